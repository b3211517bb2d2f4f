// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Whole files read back in tests; a missing file reads as empty.
namespace ziru::test {

inline std::string ReadFileText(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The first N little-endian 16-bit words of a memory dump; words past the end read as 0.
template <std::size_t N>
std::array<std::uint16_t, N> ReadFileWords(const std::filesystem::path &path)
{
    std::array<std::uint16_t, N> words{};
    std::ifstream file(path, std::ios::binary);
    for (auto &w : words) {
        const int lo = file.get();
        const int hi = file.get();
        w = static_cast<std::uint16_t>((lo & 0xFF) | ((hi & 0xFF) << 8));
    }
    return words;
}

} // namespace ziru::test
