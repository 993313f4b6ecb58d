#pragma once

#include <chrono>
#include <cstdint>
#include <random>

// The game's pseudo-random generator: uniform integers, seeded once by its owner.
class TRandom {
  public:
    explicit TRandom(std::uint64_t seed) : engine_(seed) {}

    static TRandom FromClock() {
        return TRandom(static_cast<std::uint64_t>(
            std::chrono::steady_clock::now().time_since_epoch().count() ^
            std::chrono::system_clock::now().time_since_epoch().count()));
    }

    // A uniform integer from 0 to n - 1; 0 when n is not positive.
    int operator()(int n) {
        if (n <= 1)
            return 0;
        return std::uniform_int_distribution<int>(0, n - 1)(engine_);
    }

  private:
    std::mt19937_64 engine_;
};
