// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The tester's one source of chance: SplitMix64, the same numbers for the same seed on every
// machine and every library (std:: distributions may differ between implementations).
namespace ziru::monkey {

class RandomSource
{
public:
    explicit RandomSource(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 .. n-1; 0 when n is not positive.
    int below(int n) { return n > 0 ? int(next() % std::uint64_t(n)) : 0; }
    // True with `percent` chances out of 100.
    bool chance(int percent) { return below(100) < percent; }

private:
    std::uint64_t state_;
};

} // namespace ziru::monkey
