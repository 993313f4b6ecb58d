#pragma once

#include "replay/Replay.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The replay file: see docs/replay-format.md.

// CRC-32 (the one of zip and PNG) of the bytes: the last four bytes of a replay hold it.
std::uint32_t ReplayChecksum(QByteArrayView bytes);
QByteArray EncodeReplay(const TReplay &replay);

struct TReplayRead {
    std::optional<TReplay> Replay; // empty when refused
    QString Error;                 // why it was refused
};
// Takes any bytes: more than ReplayLimits::kMaxBytes, a newer version, a damaged or cut file,
// an unknown event and more steps than the bounds are refused with a message, before anything
// large is allocated.
TReplayRead DecodeReplay(QByteArrayView bytes);
