// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "params/param_table.h"

#include <span>
#include <string_view>

// Every parameter table, in the order `ziru show --help` lists them. A new table is one
// accessor here and one line in the registry.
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

std::span<const ParamTable *const> ParamTables();

// The table `ziru show` names `name` ("timers"); null when none is.
const ParamTable *FindParamTable(std::string_view name);

} // namespace ziru
