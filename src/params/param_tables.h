// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "params/param_table.h"

// The description of every parameter table; the table registry (params/table_registry.h)
// lists them with their windows, names and printouts.
namespace ziru {

const ParamTable &DiscreteInputsTable();
const ParamTable &KeysTable();
const ParamTable &DiscreteOutputsTable();
const ParamTable &AuxiliariesTable();
const ParamTable &TimerTicksTable();
const ParamTable &SystemFlagsTable();
const ParamTable &ConfigFlagsTable();
const ParamTable &PasswordFlagsTable();
const ParamTable &TimersTable();
const ParamTable &CountersTable();
const ParamTable &FastCountersTable();
const ParamTable &CounterComparatorsTable();
const ParamTable &CounterComparatorPresetsTable();
const ParamTable &AnalogInputsTable();
const ParamTable &AnalogComparatorsTable();
const ParamTable &AnalogComparatorPresetsTable();
const ParamTable &AnalogComparatorHysteresisTable();
// The state machine pages of machine 0 (A) or 1 (B).
const ParamTable &StateTable(int machine);
const ParamTable &StateInputsTable(int machine);
const ParamTable &StateOutputsTable(int machine);

} // namespace ziru
