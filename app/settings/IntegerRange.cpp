/*
 * Maps each integer type Qt knows by id to the span a signed 32-bit stream number can carry for
 * it. The ranges come from the compiler's own types, so `long` and plain `char` follow the
 * platform.
 */
#include "app/settings/IntegerRange.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace {

template <class T> TIntegerRange RangeOf() {
    constexpr qint64 low = std::numeric_limits<std::int32_t>::min();
    constexpr qint64 high = std::numeric_limits<std::int32_t>::max();
    // Four-byte unsigned types keep all 32 bits: 0xFFFFFFFF travels as -1. Others are cut:
    // unsigned char gives 0 to 255, unsigned long long 0 to 2147483647. That minimum is taken in
    // 64 unsigned bits, where the type's maximum still fits.
    if constexpr (std::is_unsigned_v<T> && sizeof(T) == 4)
        return {low, high, true};
    else if constexpr (std::is_unsigned_v<T>)
        return {0,
                static_cast<qint64>(std::min<std::uint64_t>(std::numeric_limits<T>::max(), high)),
                false};
    else
        return {std::max<qint64>(std::numeric_limits<T>::min(), low),
                std::min<qint64>(std::numeric_limits<T>::max(), high), false};
}

} // namespace

std::optional<TIntegerRange> IntegerRangeOf(QMetaType type) {
    switch (type.id()) {
    case QMetaType::Char:
        return RangeOf<char>();
    case QMetaType::SChar:
        return RangeOf<signed char>();
    case QMetaType::UChar:
        return RangeOf<unsigned char>();
    case QMetaType::Short:
        return RangeOf<short>();
    case QMetaType::UShort:
        return RangeOf<unsigned short>();
    case QMetaType::Int:
        return RangeOf<int>();
    case QMetaType::UInt:
        return RangeOf<unsigned int>();
    case QMetaType::Long:
        return RangeOf<long>();
    case QMetaType::ULong:
        return RangeOf<unsigned long>();
    case QMetaType::LongLong:
        return RangeOf<long long>();
    case QMetaType::ULongLong:
        return RangeOf<unsigned long long>();
    default:
        return std::nullopt;
    }
}
