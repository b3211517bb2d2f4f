// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <random>

// Where the link draws the bytes of its key exchanges. Device operations reseed it at
// their start; tests give a fixed sequence.
namespace ziru {

class RandomBytes
{
public:
    virtual ~RandomBytes() = default;
    virtual void Reseed() = 0;
    virtual std::uint8_t Next() = 0; // uniform 0..255
};

class SystemRandomBytes : public RandomBytes
{
public:
    SystemRandomBytes() { Reseed(); }
    void Reseed() override
    {
        std::random_device device;
        engine_.seed(device());
    }
    std::uint8_t Next() override { return static_cast<std::uint8_t>(byte_(engine_)); }

private:
    std::mt19937 engine_;
    std::uniform_int_distribution<int> byte_{0, 255};
};

} // namespace ziru
