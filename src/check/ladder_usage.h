// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/operand_counts.h"
#include "model/operands.h"

#include <array>
#include <cstdint>

// Which operands the ladder program reads as contacts and drives as coils, gathered in
// one pass over the cells. Cells of unknown kinds, indices outside 1..kMaxOperandIndex
// and unknown coil types are still counted as "a coil names the operand" where the
// index fits, but never as a particular coil type.
namespace ziru {

struct ProjectModel;

constexpr int kMaxCoilTypes = 6; // DQ, Aux and Scr coils have six types

class LadderUsage
{
public:
    explicit LadderUsage(const ProjectModel &model);

    // Whether any contact cell names kind/index.
    bool contactUsed(std::int32_t kind, std::int32_t index) const;

    // Number of coil cells naming kind/index with the given coil type.
    int coilCount(std::int32_t kind, std::int32_t index, std::int32_t type) const;
    bool hasCoilType(std::int32_t kind, std::int32_t index, std::int32_t type) const
    {
        return coilCount(kind, index, type) > 0;
    }
    // Whether any coil cell names kind/index, whatever its type.
    bool coilUsed(std::int32_t kind, std::int32_t index) const;

private:
    static bool Fits(std::int32_t kind, std::int32_t index)
    {
        return kind >= 0 && kind < kKindCount && index >= 0 && index <= kMaxOperandIndex;
    }

    using PerIndex = std::array<std::uint16_t, kMaxOperandIndex + 1>;
    std::array<std::array<bool, kMaxOperandIndex + 1>, kKindCount> contacts_{};
    std::array<std::array<std::array<std::uint16_t, kMaxCoilTypes>, kMaxOperandIndex + 1>,
               kKindCount>
        coilTypes_{};
    std::array<PerIndex, kKindCount> coils_{};
};

} // namespace ziru
