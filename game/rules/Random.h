#pragma once

#include <chrono>
#include <cstdint>

// The game's pseudo-random generator. Its whole sequence is defined here (SplitMix64, and a
// bounded draw by rejection), so a seed makes the same shapes, colours and angles with every
// compiler and standard library; a replay is a seed and the player's moves.
class TRandom {
  public:
    explicit TRandom(std::uint64_t seed) : state_(seed) {}

    // Differs from run to run; for the start of a game, never for anything that must repeat.
    static std::uint64_t ClockSeed() {
        return static_cast<std::uint64_t>(
            std::chrono::steady_clock::now().time_since_epoch().count() ^
            (std::chrono::system_clock::now().time_since_epoch().count() << 17));
    }
    static TRandom FromClock() { return TRandom(ClockSeed()); }

    std::uint64_t Next64() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // A uniform integer from 0 to n - 1; 0 when n is not above 1. The low values that would
    // make some results likelier than others are drawn again.
    int operator()(int n) {
        if (n <= 1)
            return 0;
        const auto bound = static_cast<std::uint32_t>(n);
        const std::uint32_t reject = (0u - bound) % bound; // 2^32 mod n
        for (;;) {
            const auto r = static_cast<std::uint32_t>(Next64() >> 32);
            if (r >= reject)
                return static_cast<int>(r % bound);
        }
    }

    // As the draw above, but drawing again while the top 32 bits are below `floor`, whatever n:
    // draws below several n that share a floor take the same number of results.
    int operator()(int n, std::uint32_t floor) {
        for (;;) {
            const auto r = static_cast<std::uint32_t>(Next64() >> 32);
            if (r >= floor)
                return static_cast<int>(r % static_cast<std::uint32_t>(n));
        }
    }

  private:
    std::uint64_t state_;
};
