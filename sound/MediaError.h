#pragma once

#include <QString>

// The result codes of the media layer; 0 is success. Each has a text of our own.
enum class TMediaError : int {
    None = 0,
    NoDevice,
    NoFileName,
    FileNotFound,
    FileUnreadable,
    FileEmpty,
    FileTooLarge,
    NotASound,
    DeviceTypeUnavailable,
    OutOfRange,
    PlayFailed,
    DeviceStalled,
    SoundTooLong,
};

// The text of a result code, or "Unknown error code" for a code the layer never gives.
QString MediaErrorText(int code);
inline QString MediaErrorText(TMediaError code) {
    return MediaErrorText(static_cast<int>(code));
}
