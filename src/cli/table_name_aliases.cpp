// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/table_name_aliases.h"

#include <algorithm>

namespace ziru::cli {

namespace {

// Each pair is {print name, show name}. Both lookups below scan this table, so a name should
// appear at most once in each column, or only the first match is used.
constexpr TableNameAlias kAliases[] = {
    {"configuration-flags", "config-flags"},
    {"sma-table", "sm-a-table"},
    {"sma-inputs", "sm-a-inputs"},
    {"sma-outputs", "sm-a-outputs"},
    {"smb-table", "sm-b-table"},
    {"smb-inputs", "sm-b-inputs"},
    {"smb-outputs", "sm-b-outputs"},
    {"menu-design", "menus"},
    {"run-time-screens", "screens"},
};

// Pads to column 32 with at least one space so the "=" signs line up, for example "  menus"
// followed by 25 spaces.
std::string AliasLine(std::string_view alias, std::string_view name)
{
    std::string line = "  " + std::string(alias);
    line.resize(std::max<std::size_t>(line.size() + 1, 32), ' ');
    return line + "= " + std::string(name) + "\n";
}

} // namespace

std::span<const TableNameAlias> TableNameAliases()
{
    return kAliases;
}

// Linear search over the nine pairs. The result views either the static table or the caller's own
// string, so it lives no longer than that string when no alias matches.
std::string_view PrintDocumentName(std::string_view name)
{
    for (const TableNameAlias &alias : kAliases) {
        if (alias.showName == name) {
            return alias.printName;
        }
    }
    return name;
}

std::string_view ShowTableName(std::string_view name)
{
    for (const TableNameAlias &alias : kAliases) {
        if (alias.printName == name) {
            return alias.showName;
        }
    }
    return name;
}

// Lists every pair. The names are in the reverse order from PrintAliasHelp, so each command shows
// the other command's spelling first.
std::string ShowAliasHelp()
{
    std::string help = "Also taken, as `ziru print --docs` spells them:\n";
    for (const TableNameAlias &alias : kAliases) {
        help += AliasLine(alias.printName, alias.showName);
    }
    return help;
}

std::string PrintAliasHelp()
{
    std::string help = "Also taken, as `ziru show` spells them:\n";
    for (const TableNameAlias &alias : kAliases) {
        help += AliasLine(alias.showName, alias.printName);
    }
    return help;
}

} // namespace ziru::cli
