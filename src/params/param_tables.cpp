// SPDX-License-Identifier: GPL-3.0-or-later
#include "params/param_tables.h"

#include "params/alarm_tables.h"

#include <array>

namespace ziru {

// Returns a view over one fixed list of every parameter table, in registry order; state machines 0
// and 1 each add their state, inputs and outputs pages one after another.
std::span<const ParamTable *const> ParamTables()
{
    // A function-local static, so the list is built on the first call only and the returned span
    // stays valid for the rest of the program.
    static const auto tables = std::to_array<const ParamTable *>({
        &DiscreteInputsTable(),
        &KeysTable(),
        &DiscreteOutputsTable(),
        &AuxiliariesTable(),
        &TimerTicksTable(),
        &SystemFlagsTable(),
        &ConfigFlagsTable(),
        &PasswordFlagsTable(),
        &TimersTable(),
        &CountersTable(),
        &FastCountersTable(),
        &CounterComparatorsTable(),
        &CounterComparatorPresetsTable(),
        &AnalogInputsTable(),
        &AnalogComparatorsTable(),
        &AnalogComparatorPresetsTable(),
        &AnalogComparatorHysteresisTable(),
        &StateTable(0),
        &StateInputsTable(0),
        &StateOutputsTable(0),
        &StateTable(1),
        &StateInputsTable(1),
        &StateOutputsTable(1),
        &WeeklyAlarmsTable(),
        &YearlyAlarmsTable(),
        &WeeklyAlarmCommentsTable(),
        &YearlyAlarmCommentsTable(),
    });
    return tables;
}

// Linear search for an exact name match; if two tables share a name, the first in registry order
// wins, and nullptr means no table matched.
const ParamTable *FindParamTable(std::string_view name)
{
    for (const ParamTable *table : ParamTables()) {
        if (table->name() == name) {
            return table;
        }
    }
    return nullptr;
}

} // namespace ziru
