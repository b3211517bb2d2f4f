// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/memory_reads.h"

#include <algorithm>

namespace ziru {

namespace {

constexpr int kBlock = static_cast<int>(kBlockWords);

bool Fits(int index, int count, std::span<std::uint16_t> memory)
{
    // Negative indices are rejected before the sum is converted. With a 512-word memory and count
    // 32, index 480 fits exactly (480 + 32 = 512), while index 481 does not.
    return index >= 0 && static_cast<std::size_t>(index + count) <= memory.size();
}

std::uint16_t Address(int index)
{
    // Both callers pass only indices that Fits has already accepted, so the conversion does not
    // wrap.
    return static_cast<std::uint16_t>(index);
}

} // namespace

bool ReadProgramStep(CommLink &link, bool fast, int index, std::span<std::uint16_t> memory)
{
    // Each step does its own key exchange and sets its own read address. A step the caller repeats
    // therefore starts from a fresh exchange at the same position.
    if (!Fits(index, kBlock, memory) || !link.KeyExchange() ||
        !link.SetProgramReadAddress(Address(index))) {
        return false;
    }
    if (fast) {
        BlockWords words{};
        if (!link.ReadProgramBlock(words)) {
            return false;
        }
        std::copy(words.begin(), words.end(), memory.begin() + index);
        return true;
    }
    // Normal mode passes each word's own address instead of reading one block.
    for (int i = index; i < index + kBlock; ++i) {
        std::uint16_t word = 0;
        if (!link.ReadProgramWord(Address(i), word)) {
            return false;
        }
        memory[static_cast<std::size_t>(i)] = word;
    }
    return true;
}

bool ReadParamPass(CommLink &link, bool block, int index, std::span<std::uint16_t> memory)
{
    // The range check covers 32 words in block mode and a single word otherwise.
    if (!Fits(index, block ? kBlock : 1, memory) || !link.KeyExchange() ||
        !link.SetParamReadAddress(Address(index))) {
        return false;
    }
    if (block) {
        BlockWords words{};
        if (!link.ReadParamBlock(words)) {
            return false;
        }
        std::copy(words.begin(), words.end(), memory.begin() + index);
        return true;
    }
    std::uint16_t word = 0;
    if (!link.ReadParamWord(Address(index), word)) {
        return false;
    }
    memory[static_cast<std::size_t>(index)] = word;
    return true;
}

} // namespace ziru
