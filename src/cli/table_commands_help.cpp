// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/table_commands_help.h"

#include "params/table_registry.h"

#include <algorithm>

namespace ziru::cli {

namespace {

std::string AliasLine(std::string_view alias, std::string_view name)
{
    std::string line = "  " + std::string(alias);
    line.resize(std::max<std::size_t>(line.size() + 1, 32), ' ');
    return line + "= " + std::string(name) + "\n";
}

} // namespace

std::vector<std::string> TableNames()
{
    std::vector<std::string> names;
    for (const TablePage *page : TablePages()) {
        names.emplace_back(page->showName());
        if (!page->alias.empty()) {
            names.emplace_back(page->alias);
        }
    }
    return names;
}

std::string TableListHelp()
{
    std::string help = "Tables:\n";
    for (const TablePage *page : TablePages()) {
        if (page->table == nullptr) {
            continue;
        }
        std::string name(page->showName());
        name.resize(std::max<std::size_t>(name.size() + 2, 18), ' ');
        help += "  " + name + page->table().printTitle(true) + "\n";
    }
    return help;
}

std::string ShowAliasHelp()
{
    std::string help = "Also taken, as `ziru print --docs` spells them:\n";
    for (const TablePage *page : TablePages()) {
        if (!page->alias.empty()) {
            help += AliasLine(page->alias, page->showName());
        }
    }
    return help;
}

std::string PrintAliasHelp()
{
    std::string help = "Also taken, as `ziru show` spells them:\n";
    for (const TablePage *page : TablePages()) {
        if (!page->alias.empty()) {
            help += AliasLine(page->showName(), page->alias);
        }
    }
    return help;
}

} // namespace ziru::cli
