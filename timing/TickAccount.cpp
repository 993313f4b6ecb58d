/*
 * Turns owed milliseconds into waits and due ticks.
 */
#include "timing/TickAccount.h"

std::int64_t TTickAccount::NextWait() const {
    const std::int64_t remaining = interval_ - owed_;
    return remaining >= 1 ? remaining : 1;
}

bool TTickAccount::TakeTick() {
    if (owed_ < interval_)
        return false;
    // With interval 10, owed 25 leaves 15, still due.
    owed_ -= interval_;
    return true;
}
