#pragma once

#include "game/rules/PlayEvents.h"

#include <QByteArray>

#include <cstdint>
#include <vector>

// One recorded game: who claims what, how it started, and every event in order.
struct TReplay {
    std::uint64_t GameId = 0;  // tells apart two games of the same name and score
    QByteArray Name;           // the entry's name as typed (ReplayName.h)
    std::int32_t Score = 0;    // the score the entry claims
    std::int32_t Lines = 0;
    TPlayStart Start;
    std::vector<TPlayEvent> Events;

    // The steps among the events: what playing it back costs.
    std::int64_t StepCount() const {
        std::int64_t n = 0;
        for (const TPlayEvent &e : Events)
            n += e.Action == TPlayAction::Step;
        return n;
    }
};

// Bounds a reader holds to before it trusts a replay. A ten-minute game takes a few KiB and
// at most 20,000 steps (600 s at the fast drop's 30 ms); the bounds leave hours of play.
namespace ReplayLimits {
inline constexpr int kVersion = 1;
inline constexpr qsizetype kMaxBytes = 512 * 1024;
inline constexpr std::int64_t kMaxSteps = 400'000;
inline constexpr std::int64_t kMaxEvents = 1'000'000;
inline constexpr int kMaxName = 255;
} // namespace ReplayLimits
