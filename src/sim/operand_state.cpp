// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/operand_state.h"

#include "model/operands.h"

namespace ziru {

bool OperandState(const Simulator &sim, const OperandRef &operand)
{
    if (!operand.coil) {
        // Contacts take their level from the simulator.
        return sim.OperandLevel(operand.kind, operand.index);
    }
    const SimulationState &s = sim.state();
    const int i = operand.index;
    // Only Scr, TmrTick and the state machine inputs are read as coils. Their 1-based indices are
    // bounds-checked, and every other coil kind reads false. Scr 0, the welcome screen, is
    // excluded.
    switch (operand.kind) {
    case kScr:
        return i >= 1 && i < kScreenCount && s.screens[i].display;
    case kTmrTick:
        return i >= 1 && i <= kTimerTicks && s.timerTicks[i - 1].value;
    case kSmA:
    case kSmB:
        return i >= 1 && i <= kStateMachineInputs &&
               s.machines[operand.kind - kSmA].inputs[i - 1].value;
    default:
        return false;
    }
}

std::vector<OperandRef> ProgramOperands(const UsedOperands &used)
{
    std::vector<OperandRef> operands;
    for (std::int32_t kind = 0; kind < kKindCount; ++kind) {
        const bool coilOnly = kind == kScr || kind == kTmrTick;
        const bool machine = kind == kSmA || kind == kSmB;
        for (std::int32_t index = 1; index <= kMaxOperandIndex; ++index) {
            const bool asContact = used.contact[kind][index];
            const bool asCoil = used.coil[kind][index];
            // Coils of kinds that contacts can read share the contact entry, so a DQ used both
            // ways appears once.
            if (asContact || (asCoil && !machine && !coilOnly)) {
                operands.push_back({kind, index, false});
            } else if (asCoil && coilOnly) {
                operands.push_back({kind, index, true});
            }
            // A state machine input used as both contact and coil gets a contact entry and a coil
            // entry.
            if (asCoil && machine) {
                operands.push_back({kind, index, true});
            }
        }
    }
    return operands;
}

} // namespace ziru
