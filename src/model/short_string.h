// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace ziru {

// A text of the project model: one length byte and a fixed capacity of Windows-1254
// character bytes, N + 1 bytes in all, exactly as the project file stores it. Only the
// first `Length` characters count; a stored length above the capacity (a file is taken
// unchecked) reads as the capacity.
template <int N> struct ShortString
{
    static constexpr int Capacity = N;

    std::uint8_t Length = 0;
    std::uint8_t Chars[N] = {};

    int size() const { return std::min<int>(Length, N); }
    bool empty() const { return size() == 0; }

    // The significant bytes, in Windows-1254.
    std::string str() const { return std::string(reinterpret_cast<const char *>(Chars), size()); }
    std::string_view view() const
    {
        return std::string_view(reinterpret_cast<const char *>(Chars), size());
    }

    // Stores Windows-1254 bytes, cut to the capacity. Bytes beyond the new length are
    // cleared so that equal texts have equal images.
    void assign(std::string_view text)
    {
        const int n = std::min<int>(int(text.size()), N);
        Length = std::uint8_t(n);
        if (n > 0) {
            std::memcpy(Chars, text.data(), std::size_t(n));
        }
        std::memset(Chars + n, 0, std::size_t(N - n));
    }
    void clear() { Length = 0; }

    ShortString &operator=(std::string_view text)
    {
        assign(text);
        return *this;
    }
    bool operator==(std::string_view text) const { return view() == text; }
};

} // namespace ziru
