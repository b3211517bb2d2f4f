// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/operand_ref.h"
#include "sim/simulator.h"
#include "sim/used_operands.h"

#include <vector>

// The state of operands (named as in model/operand_ref.h) in a running simulation.
namespace ziru {

// The state as a normally open contact reads it; Scr n gives the screen's display
// flag, TmrTick n and the state machine inputs the value their coils wrote.
bool OperandState(const Simulator &sim, const OperandRef &operand);

// Every operand the program uses, in kind and index order, each once: contacts and
// the coils of kinds that a contact can read (DQ, Aux, Tmr, Cnt) by their contact
// name; Scr, TmrTick and the state machine inputs by their coil name.
std::vector<OperandRef> ProgramOperands(const UsedOperands &used);

} // namespace ziru
