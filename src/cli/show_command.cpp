// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/alarm_chart_show.h"
#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/open_project.h"
#include "cli/table_commands_help.h"
#include "messages/message_table.h"
#include "model/project.h"
#include "params/designer_text.h"
#include "params/table_registry.h"

#include <iostream>

// `ziru show FILE.ldr TABLE [--conditions] [--lang en|tr]`: prints a parameter table as
// its window fills it: the header row, then one line per row, the cells separated by
// tabs. A row the window marks red ends with a tab and "*", and the window's message about
// the marks follows the table. With --conditions each row of a comparator table is
// followed by its condition lines, indented by two blanks.
// `screens`, `screen --number N` and `menus` print the screen and menu designers' grids,
// the screens followed by their LCD lines as the relay shows them.
namespace ziru::cli {

namespace {

void PrintTable(const ParamTable &table, const ProjectModel &model, bool english, bool conditions)
{
    const TableTexts texts = FillTable(table, model, english);
    bool marked = false;
    const int group = table.groupRows();
    for (std::size_t r = 0; r < texts.cells.size(); ++r) {
        // A table shown on tabs prints each tab's rows under the line naming it.
        if (group > 0 && r >= 1 && (int(r) - 1) % group == 0) {
            std::cout << table.groupLine(model, (int(r) - 1) / group + 1, english) << '\n';
        }
        const auto &row = texts.cells[r];
        for (std::size_t c = 0; c < row.size(); ++c) {
            std::cout << (c == 0 ? "" : "\t") << row[c].text;
        }
        if (r > 0 && table.rowMarked(model, int(r))) {
            std::cout << "\t*";
            marked = true;
        }
        std::cout << '\n';
        if (r > 0 && conditions) {
            for (const std::string &line : table.conditionLines(model, int(r), english)) {
                std::cout << "  " << line << '\n';
            }
        }
    }
    if (marked && table.markedRowsMessage() != MessageId::kNone) {
        std::cout << "* " << MessageText(table.markedRowsMessage(), english) << '\n';
    }
}

// The registry's pages (the tables, the screen and menu designers) with their other
// spellings, the alarm charts and one screen.
std::vector<std::string> ShowNames()
{
    std::vector<std::string> names = TableNames();
    for (std::string &chart : AlarmChartNames()) {
        names.push_back(std::move(chart));
    }
    names.emplace_back("screen");
    return names;
}

// Whether the table prints condition lines with --conditions (the comparators).
bool HasConditions(const ParamTable &table)
{
    const auto fresh = MakeProject();
    return !table.conditionLines(fresh->model, 1, true).empty();
}

std::string ConditionTables()
{
    std::string names;
    for (const TablePage *page : TablePages()) {
        if (page->table != nullptr && HasConditions(page->table())) {
            names += (names.empty() ? "" : " and ") + std::string(page->showName());
        }
    }
    return names;
}

// The options that only some pages use, refused for the others; returns the exit code.
int CheckOptionsFit(const std::string &name, const CLI::Option &conditions,
                    const CLI::Option &number)
{
    const TablePage *page = FindTablePage(name);
    if (conditions.count() > 0 &&
        (page == nullptr || page->table == nullptr || !HasConditions(page->table()))) {
        std::cerr << "ziru show: --conditions is for " << ConditionTables() << ", not " << name
                  << '\n';
        return 2;
    }
    if (number.count() > 0 && name != "screen") {
        std::cerr << "ziru show: --number is for screen, not " << name << '\n';
        return 2;
    }
    return 0;
}

std::string ShowHelp()
{
    return TableListHelp() + AlarmChartHelp() +
           "  screens           Run Time Screens: every screen's pages and LCD lines\n"
           "  screen --number N one screen (0: the welcome screen)\n"
           "  menus             Menu Design: per level the password, then the items\n" +
           ShowAliasHelp();
}

} // namespace

void AddShowCommand(CLI::App &app, CommandContext &context)
{
    auto *cmd = app.add_subcommand("show", "Print a parameter table as its window shows it");
    auto file = std::make_shared<std::string>();
    auto tableName = std::make_shared<std::string>();
    auto number = std::make_shared<int>(-1);
    cmd->add_option("FILE", *file, "Project file (.ldr)")->required();
    cmd->add_option("TABLE", *tableName, "Table to print (listed below)")
        ->required()
        ->check(TableNameValidator(ShowNames()));
    auto conditions = std::make_shared<bool>(false);
    const CLI::Option *conditionsOption =
        cmd->add_flag("--conditions", *conditions,
                      "Follow each comparator with its condition lines as the window spells them");
    const CLI::Option *numberOption =
        cmd->add_option("--number", *number, "The screen that `screen` prints (0..32)")
            ->check(CLI::Range(0, 32));
    cmd->footer(ShowHelp());
    AddHelpEnd(*cmd, UsualExitStatus(),
               {{"ziru show motor_start_stop.ldr discrete-inputs",
                 "Print the discrete inputs' table with their comments"},
                {"ziru show bottling.ldr counter-comparators --conditions",
                 "Print the counter comparators, each followed by its condition"}});
    auto options = AddMessageOptions(*cmd);
    auto chart = AddAlarmChartOptions(*cmd);
    cmd->callback([cmd, &context, file, tableName, conditions, number, options, chart,
                   conditionsOption, numberOption] {
        if (const TablePage *page = FindTablePage(*tableName)) {
            *tableName = std::string(page->showName());
        }
        if (CheckOptionsFit(*tableName, *conditionsOption, *numberOption) != 0) {
            context.exitCode = 2;
            return;
        }
        if (*tableName == "screen" && *number < 0) {
            std::cerr << "ziru show: screen needs --number N (0..32)\n";
            context.exitCode = 2;
            return;
        }
        if (!IsAlarmChart(*tableName) && CheckNoChartOptions(*cmd) != 0) {
            context.exitCode = 2;
            return;
        }
        auto prompt = options->prompt();
        const auto opened = OpenForCommand(*file, *options, prompt, context.exitCode);
        if (!opened) {
            return;
        }
        if (IsAlarmChart(*tableName)) {
            context.exitCode =
                PrintAlarmChart(*tableName, opened->project->model, *chart, options->english());
            return;
        }
        const ProjectModel &model = opened->project->model;
        if (*tableName == "screens" || *tableName == "screen") {
            std::cout << ScreensText(model, options->english(),
                                     *tableName == "screen" ? *number : -1);
        } else if (*tableName == "menus") {
            std::cout << MenusText(model, options->english());
        } else {
            PrintTable(FindTablePage(*tableName)->table(), model, options->english(), *conditions);
        }
        context.exitCode = 0;
    });
}

} // namespace ziru::cli
