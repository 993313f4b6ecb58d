#pragma once

#include <QObject>

#include <functional>

// Enumerations of the sound component, known to Qt's meta-object system by their value names.
namespace DravexSoundEnums {
Q_NAMESPACE

// dtAutoSelect picks the device from the file. Of the others only dtWaveAudio exists here: a
// wave device opened without a medium, whose one track is empty. Every other type fails to open.
enum TDeviceType {
    dtAutoSelect,
    dtAVIVideo,
    dtCDAudio,
    dtDAT,
    dtDigitalVideo,
    dtMMMovie,
    dtOther,
    dtOverlay,
    dtScanner,
    dtSequencer,
    dtVCR,
    dtVideodisc,
    dtWaveAudio
};
Q_ENUM_NS(TDeviceType)

// The operation an outcome belongs to; saNone and saPause are never reported.
enum TSoundAction { saNone, saOpen, saClose, saPlayStart, saPlayResult, saStop, saPause };
Q_ENUM_NS(TSoundAction)

enum TSoundMsg { snSuccessful, snSuperseded, snAborted, snFailure };
Q_ENUM_NS(TSoundMsg)

enum TSoundMode { smNotReady, smStopped, smPlaying, smRecording, smSeeking, smPaused, smOpen };
Q_ENUM_NS(TSoundMode)

} // namespace DravexSoundEnums

using DravexSoundEnums::TDeviceType;
using DravexSoundEnums::TSoundAction;
using DravexSoundEnums::TSoundMode;
using DravexSoundEnums::TSoundMsg;
using enum DravexSoundEnums::TDeviceType;
using enum DravexSoundEnums::TSoundAction;
using enum DravexSoundEnums::TSoundMode;
using enum DravexSoundEnums::TSoundMsg;

// The handler of a sound's outcomes: the sound itself, the operation, the outcome.
using TSoundNotify = std::function<void(QObject *sender, TSoundAction action, TSoundMsg msg)>;
Q_DECLARE_METATYPE(TSoundNotify)

// The name each device type is known by, indexed by its value; empty for dtAutoSelect.
const char *DeviceTypeName(TDeviceType type);
