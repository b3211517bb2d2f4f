// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sim/simulator.h"
#include "sim/used_operands.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Operands as the diagram writes them ("DIn3", "SmAQ4", "PowerONRst", "SmARst") and
// their state in a running simulation.
namespace ziru {

struct OperandRef
{
    std::int32_t kind = 0;
    std::int32_t index = 0;
    bool coil = false; // a coil-only name: Scr, TmrTick, the state machine inputs
};

// Parses an operand name (prefixes are matched without regard to case). Returns
// nothing for an unknown name or an index outside the kind's range.
std::optional<OperandRef> ParseOperand(std::string_view text);

// The name as the diagram writes it.
std::string OperandName(const OperandRef &operand);

// The state as a normally open contact reads it; Scr n gives the screen's display
// flag, TmrTick n and the state machine inputs the value their coils wrote.
bool OperandState(const Simulator &sim, const OperandRef &operand);

// Every operand the program uses, in kind and index order, each once: contacts and
// the coils of kinds that a contact can read (DQ, Aux, Tmr, Cnt) by their contact
// name; Scr, TmrTick and the state machine inputs by their coil name.
std::vector<OperandRef> ProgramOperands(const UsedOperands &used);

} // namespace ziru
