// Any bytes as an options file. Besides surviving, the reader must give bindings the game can
// use, and what it gives must be written and read back unchanged and without complaint. The
// first byte, repeated, stretches the input to a large or long one, so that the size bound and
// the line bound are reached too. Saved into the same bytes, those options read back unchanged.
#include "options/OptionsFile.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void Require(bool condition) {
    if (!condition)
        std::abort();
}

void CheckUsable(const TKeyBindings &bindings) {
    for (std::size_t i = 0; i < kCommandCount; ++i) {
        const auto command = static_cast<TCommand>(i);
        const TBinding &binding = bindings.Of(command);
        Require(!NeedsKey(command) || binding.HasKey());
        for (TKey key : binding.Keys)
            Require(key == 0 || bindings.CommandOfKey(key) == command);
        Require(binding.PadButton == kNoButton ||
                bindings.CommandOfButton(binding.PadButton) == command);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    if (size > 1 && data[0] == 0xFF) // a large file: the rest repeated past the size bound
        bytes = bytes.mid(1).repeated(static_cast<qsizetype>(kMaxOptionsFileSize / (size - 1) + 2));
    else if (size > 1 && data[0] == 0xFE) // a long line: the rest without its line ends
        bytes = QByteArray(bytes.mid(1)).replace('\n', ' ').repeated(64);
    const TOptionsRead read = ParseOptions(bytes);
    Require(!read.Problem.contains(QLatin1Char('\n')));
    CheckUsable(read.Options.Bindings);
    const TOptionsRead again = ParseOptions(FormatOptions(read.Options));
    Require(again.Problem.isEmpty());
    Require(again.Options == read.Options);
    // Saving those options into the same file keeps its other lines, and reads back the same.
    Require(ParseOptions(UpdateOptions(bytes, read.Options)).Options == read.Options);
    return 0;
}
