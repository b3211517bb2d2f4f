// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/table_commands_help.h"

#include "params/name_compare.h"
#include "params/param_tables.h"

#include <algorithm>
#include <cctype>

namespace ziru::cli {

namespace {

// Adds `item` to `text`, breaking the line before it would pass 100 characters.
void AddWrapped(std::string &text, std::size_t &lineStart, const std::string &item,
                const std::string &indent)
{
    if (text.size() - lineStart + item.size() > 98) {
        text += "\n";
        lineStart = text.size();
        text += indent;
    }
    text += item;
}

// Letters to insert, delete or change to turn one text into the other, case ignored.
std::size_t EditDistance(std::string_view a, std::string_view b)
{
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) {
        row[j] = j;
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            const bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                              std::tolower(static_cast<unsigned char>(b[j - 1]));
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

} // namespace

std::string NearestName(std::string_view typed, const std::vector<std::string> &names)
{
    std::string nearest;
    std::size_t best = std::max<std::size_t>(typed.size() / 3, 2) + 1;
    for (const std::string &name : names) {
        // A name that begins with what was typed is near whatever its length ("analog").
        const std::size_t distance =
            name.size() > typed.size() && SameIgnoringCase(name.substr(0, typed.size()), typed) &&
                    typed.size() >= 3
                ? 1
                : EditDistance(typed, name);
        if (distance < best) {
            best = distance;
            nearest = name;
        }
    }
    return nearest;
}

CLI::Validator NameAmong(std::vector<std::string> names, std::string what, std::string listedBy)
{
    return CLI::Validator(
        [names = std::move(names), what, listedBy](std::string &value) -> std::string {
            if (std::find(names.begin(), names.end(), value) != names.end()) {
                return {};
            }
            const std::string nearest = NearestName(value, names);
            return "'" + value + "' is not " + what +
                   (nearest.empty() ? "" : "; did you mean " + nearest + "?") + " (" + listedBy +
                   " lists them)";
        },
        "", what);
}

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

std::string TableCellsHelp()
{
    std::string help = "Rows and columns of the tables (ROW .. ROW: COLUMN, ...; `ziru show FILE "
                       "TABLE` prints a table with them):\n";
    for (const ParamTable *table : ParamTables()) {
        std::size_t lineStart = help.size();
        help += "  " + std::string(table->name()) + ": " + table->rowName(1) + " .. " +
                table->rowName(table->rowCount());
        for (int c = 1; c < table->columnCount(); ++c) {
            AddWrapped(help, lineStart, (c == 1 ? ": " : ", ") + table->header(c, true), "    ");
        }
        for (const TableSetting &setting : table->settings()) {
            AddWrapped(help, lineStart, "; " + std::string(setting.key) + "=ITEM", "    ");
        }
        help += "\n";
    }
    return help;
}

} // namespace ziru::cli
