/*
 * Checks how a text becomes an int score. A table pairs each text with its expected number, and a
 * second test covers a view that ends before its buffer does. A text converts as a whole or counts
 * as 0, so a stray character never leaves a partial number.
 */
#include "scores/ScoreText.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct Conversion {
    const char *text;
    int score;
};

TEST(ScoreTextToInt, ConvertsAsAWholeOrGivesZero) {
    // A "$", "x" or "0x" after the optional sign marks hex digits, which fill the 32 bits as they
    // stand, so "$FFFFFFFF" is -1. Nine hex digits give 0 even with leading zeros, while decimal
    // zeros may lead freely.
    const Conversion cases[] = {
        {"42", 42},
        {" 42", 42},
        {"    -7", -7},
        {"+5", 5},
        {"-0", 0},
        {"0000000000042", 42},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"$1F", 31},
        {"x1f", 31},
        {"X1F", 31},
        {"0x1F", 31},
        {"0X1f", 31},
        {" -$10", -16},
        {"+$10", 16},
        {"$FFFFFFFF", -1},
        {"$80000000", INT_MIN},
        {"-$80000000", INT_MIN},
        {"$00000001", 1},
        // everything below gives 0
        {"", 0},
        {"   ", 0},
        {"42 ", 0},
        {"\t42", 0},
        {"42\t", 0},
        {"1e3", 0},
        {"4 2", 0},
        {"- 7", 0},
        {"--7", 0},
        {"+", 0},
        {"-", 0},
        {"99999999999", 0},
        {"2147483648", 0},
        {"-2147483649", 0},
        {"18446744073709551617", 0}, // 2^64 + 1: must not wrap into range
        {"$", 0},
        {"0x", 0},
        {"$123456789", 0},
        {"$000000001", 0},
        {"$1G", 0},
        {"$-1", 0},
        {"0x 1", 0},
        {"00x1", 0},
        {"1.5", 0},
        {"word", 0},
        {"\xB2", 0},
    };
    for (const Conversion &c : cases)
        EXPECT_EQ(ScoreTextToInt(c.text), c.score) << '"' << c.text << '"';
}

TEST(ScoreTextToInt, StopsAtTheEndOfTheViewNotAtTheNextByte) {
    const char text[] = "12345";
    // A '3' follows right behind the view, so a conversion that ran on to the terminator would
    // give 12345.
    EXPECT_EQ(ScoreTextToInt(QByteArrayView(text, 2)), 12);
    EXPECT_EQ(ScoreTextToInt(QByteArrayView(text, 0)), 0);
}

} // namespace
