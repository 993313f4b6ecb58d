/*
 * Turns the numeric result codes of the media layer into English sentences, which the sound
 * component uses as the text of the exceptions it throws; code 3, for instance, gives "The sound
 * file was not found."
 */
#include "sound/MediaError.h"

QString MediaErrorText(int code) {
    // The enum is based on int, so the cast is valid for any number. Without a default label, an
    // unlisted one such as 13 or -1 drops out of the switch to the last return.
    switch (static_cast<TMediaError>(code)) {
    case TMediaError::None:
        return QStringLiteral("The command succeeded.");
    case TMediaError::NoDevice:
        return QStringLiteral("No sound device could be opened; sounds are off.");
    case TMediaError::NoFileName:
        return QStringLiteral("No sound file was named.");
    case TMediaError::FileNotFound:
        return QStringLiteral("The sound file was not found.");
    case TMediaError::FileUnreadable:
        return QStringLiteral("The sound file cannot be read.");
    case TMediaError::FileEmpty:
        return QStringLiteral("The sound file is empty.");
    case TMediaError::FileTooLarge:
        return QStringLiteral("The sound file is too large.");
    case TMediaError::NotASound:
        return QStringLiteral("The file is not a sound that can be played, or it is damaged.");
    case TMediaError::DeviceTypeUnavailable:
        return QStringLiteral("There is no device of this type on this system.");
    case TMediaError::OutOfRange:
        return QStringLiteral("The position is outside the track.");
    case TMediaError::PlayFailed:
        return QStringLiteral("The sound device refused to play.");
    case TMediaError::DeviceStalled:
        return QStringLiteral("The sound device stopped playing.");
    // The limit is spelled out in this text, so it has to be edited along with the limit.
    case TMediaError::SoundTooLong:
        return QStringLiteral("The sound is longer than 30 seconds, too long for the game.");
    }
    return QStringLiteral("Unknown error code");
}
