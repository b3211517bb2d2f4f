// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace ziru {

// A signed 32-bit integer kept as four little-endian bytes, so that a record made of
// such fields has the project file's byte layout on any host and has no alignment
// padding of its own. Reads and writes convert; the compiler turns them into plain
// loads and stores on little-endian machines.
struct Int32Le
{
    std::uint8_t bytes[4] = {0, 0, 0, 0};

    constexpr Int32Le() = default;
    constexpr Int32Le(std::int32_t v) { set(v); }

    constexpr std::int32_t get() const
    {
        const std::uint32_t u = std::uint32_t(bytes[0]) | (std::uint32_t(bytes[1]) << 8) |
                                (std::uint32_t(bytes[2]) << 16) | (std::uint32_t(bytes[3]) << 24);
        return std::int32_t(u);
    }
    constexpr void set(std::int32_t v)
    {
        const auto u = std::uint32_t(v);
        bytes[0] = std::uint8_t(u);
        bytes[1] = std::uint8_t(u >> 8);
        bytes[2] = std::uint8_t(u >> 16);
        bytes[3] = std::uint8_t(u >> 24);
    }

    constexpr operator std::int32_t() const { return get(); }
    constexpr Int32Le &operator=(std::int32_t v)
    {
        set(v);
        return *this;
    }
    constexpr Int32Le &operator+=(std::int32_t v)
    {
        set(std::int32_t(std::uint32_t(get()) + std::uint32_t(v)));
        return *this;
    }
    constexpr Int32Le &operator-=(std::int32_t v)
    {
        set(std::int32_t(std::uint32_t(get()) - std::uint32_t(v)));
        return *this;
    }
};
static_assert(sizeof(Int32Le) == 4 && alignof(Int32Le) == 1);

// Reads a little-endian word out of a byte buffer (file headers, device frames).
inline std::uint32_t ReadU32Le(const std::uint8_t *p)
{
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}

inline void WriteU32Le(std::uint8_t *p, std::uint32_t v)
{
    p[0] = std::uint8_t(v);
    p[1] = std::uint8_t(v >> 8);
    p[2] = std::uint8_t(v >> 16);
    p[3] = std::uint8_t(v >> 24);
}

} // namespace ziru
