#include "params/param_tables.h"

#include <array>

namespace ziru {

std::span<const ParamTable *const> ParamTables()
{
    static const std::array<const ParamTable *, 11> tables = {
        &DiscreteInputsTable(), &KeysTable(),          &DiscreteOutputsTable(),
        &AuxiliariesTable(),    &TimerTicksTable(),    &SystemFlagsTable(),
        &ConfigFlagsTable(),    &PasswordFlagsTable(), &TimersTable(),
        &CountersTable(),       &FastCountersTable(),
    };
    return tables;
}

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
