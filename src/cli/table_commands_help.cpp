// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/table_commands_help.h"

#include "params/name_compare.h"
#include "params/table_registry.h"

#include <algorithm>

namespace ziru::cli {

namespace {

// Pads the alias to column 32 with at least one space, then adds "= name". For example, "
// sm-a-table" (12 characters) gets 20 spaces, so every "=" lines up unless an alias runs past
// column 31.
std::string AliasLine(std::string_view alias, std::string_view name)
{
    std::string line = "  " + std::string(alias);
    line.resize(std::max<std::size_t>(line.size() + 1, 32), ' ');
    return line + "= " + std::string(name) + "\n";
}

} // namespace

// Both spellings of a page go in, so a check made from this list accepts either name for the same
// table.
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
        // Pages with no table description have no title to print, so they stay out of the table
        // list.
        if (page->table == nullptr) {
            continue;
        }
        std::string name(page->showName());
        // Pads the name to at least 18 characters, with at least two spaces before the title, so
        // the titles form a column.
        name.resize(std::max<std::size_t>(name.size() + 2, 18), ' ');
        help += "  " + name + page->table().printTitle(true) + "\n";
    }
    return help;
}

namespace {

// Wrapped lines stay within 100 characters. Continuation lines start at column 20.
constexpr std::size_t kHelpWidth = 100;
constexpr std::size_t kHelpIndent = 20;

// Appends `items` separated by ", ", wrapped under the indent.
void AppendWrapped(std::string &help, const std::vector<std::string> &items)
{
    // `used` counts the characters on the current output line, starting after the indent. A line
    // breaks only after it already holds an item, so a single item wider than the space is printed
    // whole rather than looping on an empty line. Every item except the last carries its trailing
    // comma, so the comma counts toward the width.
    std::size_t used = kHelpIndent;
    help += std::string(kHelpIndent, ' ');
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string item = items[i] + (i + 1 < items.size() ? "," : "");
        if (used > kHelpIndent && used + 1 + item.size() > kHelpWidth) {
            help += "\n" + std::string(kHelpIndent, ' ');
            used = kHelpIndent;
        } else if (used > kHelpIndent) {
            help += ' ';
            ++used;
        }
        help += item;
        used += item.size();
    }
    help += '\n';
}

} // namespace

std::string SetTableHelp()
{
    std::string help = "Rows and columns (`ziru show FILE TABLE` prints a table with them):\n";
    for (const ParamTable *table : ParamTables()) {
        std::string name(table->name());
        // Pads to 18 characters after the two-space indent, so the rows text starts at column 20,
        // the same column AppendWrapped indents the columns to.
        name.resize(std::max<std::size_t>(name.size() + 2, kHelpIndent - 2), ' ');
        help += "  " + name + table->entryName(1);
        // Rows are shown as first .. last, for example "1 .. 16". A one-row table shows only its
        // single entry name.
        if (table->rowCount() > 1) {
            help += " .. " + table->entryName(table->rowCount());
        }
        for (const TableSetting &setting : table->settings()) {
            help += ", " + std::string(setting.key);
        }
        help += "\n";
        // The name column takes the row commands ("SmA.5/State No=Insert State").
        bool commands = false;
        // Column 0 is listed only when at least one row has row commands. The scan stops at the
        // first such row.
        for (int r = 1; r <= table->rowCount() && !commands; ++r) {
            commands = !table->rowCommands(r).empty();
        }
        std::vector<std::string> columns;
        for (int c = commands ? 0 : 1; c < table->columnCount(); ++c) {
            columns.push_back(table->header(c, true));
        }
        AppendWrapped(help, columns);
    }
    return help;
}

std::string UnknownTableText(const std::string &name, const std::vector<std::string> &names)
{
    // An empty string is how a CLI::Validator reports success, so a known name passes.
    if (std::find(names.begin(), names.end(), name) != names.end()) {
        return {};
    }
    std::string text = "unknown table '" + name + "'";
    // NearestName may return empty when no name is close enough. The message then points to --help
    // instead of suggesting a name.
    if (const std::string nearest = NearestName(name, names); !nearest.empty()) {
        text += "; did you mean '" + nearest + "'?";
    } else {
        text += "; see --help for the tables";
    }
    return text;
}

CLI::Validator TableNameValidator(const std::vector<std::string> &names)
{
    std::string members;
    for (const std::string &name : names) {
        // Joins the names with commas, giving the "{a,b,c}" form that CLI::IsMember shows.
        members += (members.empty() ? "" : ",") + name;
    }
    // `names` is captured by value, so the validator keeps its own copy after the caller's vector
    // is gone.
    return CLI::Validator([names](std::string &name) { return UnknownTableText(name, names); },
                          "{" + members + "}");
}

std::string ShowAliasHelp()
{
    std::string help = "Also taken, as `ziru print --docs` spells them:\n";
    // Only pages with an alias get a line, with the alias on the left and the show name on the
    // right.
    for (const TablePage *page : TablePages()) {
        if (!page->alias.empty()) {
            help += AliasLine(page->alias, page->showName());
        }
    }
    return help;
}

// This is the mirror of ShowAliasHelp: the show name is on the left and the alias on the right.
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
