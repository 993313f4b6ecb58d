#include "timing/TickAccount.h"

int TTickAccount::NextSleep() const {
    const std::int64_t remaining = interval_ - owed_;
    if (remaining >= 25)
        return 20;
    if (remaining >= 1)
        return static_cast<int>(remaining);
    return 1;
}

bool TTickAccount::TakeTick() {
    if (owed_ < interval_)
        return false;
    owed_ -= interval_;
    return true;
}
