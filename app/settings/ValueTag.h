#pragma once

#include <cstdint>

// The tag byte in front of every value of the component stream.
enum class TValueTag : std::uint8_t {
    Int8 = 2,
    Int16 = 3,
    Int32 = 4,
    String = 6, // length byte, then ASCII
    Ident = 7,
    False = 8,
    True = 9,
    Set = 11,       // member names as short strings, then an empty one
    LString = 12,   // 4-byte length, then ASCII
    Utf8String = 20 // 4-byte length, then UTF-8
};
