/*
 * Keeps the due time of a held move's next repeat and steps it on as each move is taken.
 */
#include "game/control/MoveRepeat.h"

#include <algorithm>

void TMoveRepeat::Start(std::int64_t nowMs) {
    running_ = true;
    dueMs_ = nowMs + timing_.DelayMs;
}

std::int64_t TMoveRepeat::PeriodMs() const {
    return 1000 / std::max(timing_.Rate, 1);
}

bool TMoveRepeat::Take(std::int64_t nowMs) {
    if (!running_ || nowMs < dueMs_)
        return false;
    // Due at 200 with a period of 50, a check at 210 sets 250, but one at 260 sets 310.
    dueMs_ += PeriodMs();
    if (dueMs_ <= nowMs)
        dueMs_ = nowMs + PeriodMs();
    return true;
}
