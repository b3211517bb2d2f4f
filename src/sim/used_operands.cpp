// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/used_operands.h"

#include "model/operands.h"

namespace ziru {

// Only a kind in 0..kKindCount - 1 and an index in 1..kMaxOperandIndex may reach the arrays; any
// other pair counts as unused instead of being read outside them.
bool UsedOperands::any(std::int32_t kind, std::int32_t index) const
{
    if (kind < 0 || kind >= kKindCount || index < 1 || index > kMaxOperandIndex) {
        return false;
    }
    return contact[kind][index] || coil[kind][index];
}

UsedOperands FindUsedOperands(const ProjectModel &model)
{
    UsedOperands used;
    for (int c = 1; c <= kContactColumns; ++c) {
        for (int line = 1; line <= kLadderLines; ++line) {
            const LadderCell &cell = model.contact(c, line);
            const std::int32_t kind = cell.Kind;
            const std::int32_t index = cell.Index;
            // Each cell is checked against its kind's contact limit, so empty or out-of-range
            // cells mark nothing and only operands a contact can address are set.
            if (IsValidKind(kind) && index >= 1 && index <= ContactIndexLimit(kind)) {
                used.contact[kind][index] = true;
            }
        }
    }
    for (int line = 1; line <= kLadderLines; ++line) {
        const LadderCell &cell = model.coil(line);
        const std::int32_t kind = cell.Kind;
        const std::int32_t index = cell.Index;
        // Coils are checked against CoilIndexLimit, which can differ from the contact limit of the
        // same kind.
        if (IsValidKind(kind) && index >= 1 && index <= CoilIndexLimit(kind)) {
            used.coil[kind][index] = true;
        }
    }
    // Units 5 and 6 are the FstCnt1 and FstCnt2 event units of TimeBaseOfUnit, so fast counter n +
    // 1 is needed when a FstCnt contact reads it, or when any timer or any state of either machine
    // counts in its unit.
    for (int n = 0; n < 2; ++n) {
        const std::int32_t unit = 5 + n;
        bool needed = used.contact[kFstCnt][n + 1];
        for (const TimerRecord &timer : model.Timers) {
            needed = needed || timer.TimeUnit == unit;
        }
        for (int machine = 0; machine < 2; ++machine) {
            for (int s = 0; s < kStateCount; ++s) {
                needed = needed || model.StateMachines.states(machine)[s].Unit == unit;
            }
        }
        used.fastCounterNeeded[n] = needed;
    }
    return used;
}

} // namespace ziru
