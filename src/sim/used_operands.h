// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ladder_declarations.h"
#include "model/operands.h"

#include <cstdint>

// The operands a program uses, as the simulation panel shows them: marked from every
// contact and every coil of the ladder.
namespace ziru {

struct UsedOperands
{
    // [kind][index], index 1..48; only valid kinds and indices are marked.
    bool contact[kKindCount][kMaxOperandIndex + 1] = {};
    bool coil[kKindCount][kMaxOperandIndex + 1] = {};
    // A FstCnt contact exists, or a timer or a state uses the fast counter's unit.
    bool fastCounterNeeded[kFastCounterCount] = {};

    bool any(std::int32_t kind, std::int32_t index) const;
};

UsedOperands FindUsedOperands(const ProjectModel &model);

} // namespace ziru
