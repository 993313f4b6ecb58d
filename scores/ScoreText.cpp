/*
 * Turns the text of a score into an int and reports no errors, so a caller cannot tell bad text
 * from a real zero. ScoreTextToInt strips spaces and sign and picks the base by prefix; the digit
 * helpers return a bare magnitude or nothing, and the sign is applied last.
 */
#include "scores/ScoreText.h"

#include <cstdint>
#include <optional>

namespace {

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Length of a hexadecimal prefix at the start of `text`, or 0 when there is none.
qsizetype HexPrefixLength(QByteArrayView text) {
    // A leading zero alone is no prefix, so "010" is decimal ten.
    if (text.startsWith("$") || text.startsWith("x") || text.startsWith("X"))
        return 1;
    if (text.startsWith("0x") || text.startsWith("0X"))
        return 2;
    return 0;
}

std::optional<std::uint32_t> HexDigits(QByteArrayView digits) {
    // Eight digits fill the 32 bits; a ninth would push the first out. Leading zeros count as
    // digits, so "$000000001" is refused.
    if (digits.isEmpty() || digits.size() > 8)
        return std::nullopt;
    std::uint32_t value = 0;
    for (char c : digits) {
        int digit = HexDigitValue(c);
        if (digit < 0)
            return std::nullopt;
        value = value << 4 | static_cast<std::uint32_t>(digit);
    }
    return value;
}

// `limit` is the largest magnitude the sign allows: 2147483647, or 2147483648 when negative.
std::optional<std::uint32_t> DecimalDigits(QByteArrayView digits, std::uint32_t limit) {
    if (digits.isEmpty())
        return std::nullopt;
    // Checked after each digit, the value never exceeds ten times the limit plus 9, which 64 bits
    // hold easily, however long the text.
    std::uint64_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        if (value > limit)
            return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

} // namespace

int ScoreTextToInt(QByteArrayView text) {
    qsizetype start = 0;
    while (start < text.size() && text[start] == ' ')
        ++start;
    text = text.sliced(start);

    bool negative = false;
    // Takes one sign only: in "--5" or "- 5" the rest starts with no digit, and the result is 0.
    if (text.startsWith("+") || text.startsWith("-")) {
        negative = text.front() == '-';
        text = text.sliced(1);
    }

    std::optional<std::uint32_t> magnitude;
    if (qsizetype prefix = HexPrefixLength(text); prefix > 0)
        magnitude = HexDigits(text.sliced(prefix));
    else
        magnitude = DecimalDigits(text, negative ? 2147483648u : 2147483647u);
    if (!magnitude)
        return 0;
    // Unsigned arithmetic wraps, so "-$80000000" and "-2147483648" both land on the lowest int.
    std::uint32_t bits = negative ? 0u - *magnitude : *magnitude;
    // The bits are read as two's complement: "-5" gives 4294967291, which becomes -5, and
    // "-$FFFFFFFF" gives 1.
    return static_cast<int>(bits);
}
