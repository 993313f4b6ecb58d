// Any bytes as a names file, and as the bytes of a score file's name. The first byte picks the
// code page. Besides surviving, the reader must keep its bounds and take only names the query
// could have given, and a name read in any page must show no control character.
#include "scores/CodePage.h"
#include "scores/ScoreNames.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void Require(bool condition) {
    if (!condition)
        std::abort();
}

bool HasControl(const QString &text) {
    return std::any_of(text.begin(), text.end(), IsControlCharacter);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size < 1)
        return 0;
    static const std::array<const char *, 6> pages = {"windows-1250", "windows-1251",
                                                      "windows-1252", "windows-1254",
                                                      "windows-31j",  "windows-936"};
    const QByteArrayView bytes(data + 1, static_cast<qsizetype>(size - 1));

    const std::vector<TNamedScore> names = ParseScoreNames(bytes);
    Require(names.size() <= 64);
    for (const TNamedScore &named : names) {
        Require(named.Name.Exact.size() <= 255);
        Require(!HasControl(named.Name.Exact));
    }

    const TCodePage page(pages[data[0] % pages.size()]);
    Require(!HasControl(page.Decode(bytes.toByteArray())));
    return 0;
}
