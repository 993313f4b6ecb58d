// Any bytes as a replay file. Besides surviving, the reader must refuse or take the bytes within
// its bounds, what it takes must write back to the same bytes, and playing it back by the rules
// must end within the bound on steps.
#include "replay/ReplayCheck.h"
#include "replay/ReplayFormat.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void Require(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    const TReplayRead read = DecodeReplay(bytes);
    if (!read.Replay) {
        Require(!read.Error.isEmpty());
        return 0;
    }
    const TReplay &replay = *read.Replay;
    Require(bytes.size() <= ReplayLimits::kMaxBytes);
    Require(replay.StepCount() <= ReplayLimits::kMaxSteps);
    Require(replay.Name.size() <= ReplayLimits::kMaxName);
    // Runs of steps may be cut differently; the events, and so the bytes, come back the same
    // once written by the writer.
    const QByteArray written = EncodeReplay(replay);
    const TReplayRead again = DecodeReplay(written);
    Require(again.Replay.has_value());
    Require(EncodeReplay(*again.Replay) == written);
    Require(again.Replay->Events.size() == replay.Events.size());

    TGameRules rules;
    long long events = 0;
    const TReplayVerdict verdict =
        PlayReplay(replay, rules, [&](const TPlayEvent &) { ++events; });
    Require(events <= static_cast<long long>(replay.Events.size()));
    Require(rules.StepCount() <= replay.StepCount() + 1 + static_cast<long long>(replay.Events.size()));
    Require(verdict.Verified() == (verdict.Played && verdict.Reached == replay.Score));
    return 0;
}
