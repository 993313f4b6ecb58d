// Any bytes as a settings file, read into a window of sample components. Besides surviving, what
// a file reads into must write and read back to the same bytes; a window left half built by a
// failed read must still write or refuse with an error.
#include "SampleWindow.h"

#include "app/settings/WindowFile.h"
#include "common/Exception.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void Require(bool condition) {
    if (!condition)
        std::abort();
}

QByteArray Reread(const QByteArray &file, const TComponentClasses &classes) {
    TSampleWindow window;
    ReadWindowResource(file, &window, classes);
    return WriteWindowResource(&window, classes);
}

// An emptied text is left out and so reads back as the constructor's text: the first rewrite may
// still differ, the ones after it may not.
void CheckRewrite(TSampleWindow &window, const TComponentClasses &classes) {
    QByteArray settled = Reread(WriteWindowResource(&window, classes), classes);
    Require(Reread(settled, classes) == settled);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    static const TComponentClasses classes = SampleClasses();
    QByteArrayView file(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    TSampleWindow window;
    try {
        ReadWindowResource(file, &window, classes);
    } catch (const Exception &) {
        try {
            WriteWindowResource(&window, classes);
        } catch (const Exception &) {
        }
        return 0;
    }
    try {
        CheckRewrite(window, classes);
    } catch (const Exception &) {
        Require(false); // what was read could not be written or read back
    }
    return 0;
}
