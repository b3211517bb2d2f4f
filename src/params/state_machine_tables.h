// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/records_state_machine.h"
#include "params/param_table.h"

#include <string>
#include <vector>

// The names and texts the state machine pages share with the transition diagram and the
// printouts: condition operands and statuses, unit names, the machine's letter.
namespace ziru {

constexpr int kConditionOperandCount = 18; // "---", "Tmr", "In1" .. "In16"
constexpr int kConditionStatusCount = 4;   // ON, OFF, rising edge, falling edge
constexpr int kStateOutputCount = 16;
constexpr int kStateInputCount = 20; // SmARst, SmAJmp, SmAInt, SmAEn, SmAIn1 .. SmAIn16

const std::vector<BilingualText> &ConditionOperandNames();
const std::vector<BilingualText> &ConditionStatusNames();
const std::vector<BilingualText> &OutputValueNames(); // "OFF", "ON", "PLS"

// "SmA" or "SmB".
std::string_view MachinePrefix(int machine);
// The machine (0 A, 1 B) whose page `table` is, -1 for any other table.
int StateMachineOfTable(const ParamTable &table);

// Whether next state `next` of state `state` is the one it leads to by default (the
// following state; 1 after state 48).
bool IsFollowingState(int state, std::int32_t next);

} // namespace ziru
