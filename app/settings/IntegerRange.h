#pragma once

#include <QMetaType>

#include <optional>

// What the stream's signed 32 bits can carry for an integer property's type: the type's range cut
// to 32 bits. A 32-bit unsigned type (TColor among them) is carried by its bit pattern instead, so
// its values above 0x7FFFFFFF stand in the stream as negative numbers.
struct TIntegerRange {
    qint64 min;
    qint64 max;
    bool bitPattern;
};

// The range of an integer type, or nothing for a type that is not an integer.
std::optional<TIntegerRange> IntegerRangeOf(QMetaType type);
