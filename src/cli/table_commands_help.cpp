// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/table_commands_help.h"

#include "params/param_tables.h"

namespace ziru::cli {

std::vector<std::string> TableNames()
{
    std::vector<std::string> names;
    for (const ParamTable *table : ParamTables()) {
        names.emplace_back(table->name());
    }
    return names;
}

std::string TableListHelp()
{
    std::string help = "Tables:\n";
    for (const ParamTable *table : ParamTables()) {
        std::string name(table->name());
        name.resize(std::max<std::size_t>(name.size() + 2, 18), ' ');
        help += "  " + name + table->printTitle(true) + "\n";
    }
    return help;
}

} // namespace ziru::cli
