#include "cli/commands.h"
#include "cli/open_project.h"
#include "cli/table_commands_help.h"
#include "params/param_tables.h"

#include <iostream>

// `ziru show FILE.ldr TABLE [--lang en|tr]`: prints a parameter table as its window fills
// it: the header row, then one line per row, the cells separated by tabs.
namespace ziru::cli {

namespace {

void PrintTable(const ParamTable &table, const ProjectModel &model, bool english)
{
    const TableTexts texts = FillTable(table, model, english);
    for (const auto &row : texts.cells) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            std::cout << (c == 0 ? "" : "\t") << row[c].text;
        }
        std::cout << '\n';
    }
}

} // namespace

void AddShowCommand(CLI::App &app, CommandContext &context)
{
    auto *cmd = app.add_subcommand("show", "Print a parameter table as its window shows it");
    auto file = std::make_shared<std::string>();
    auto tableName = std::make_shared<std::string>();
    cmd->add_option("FILE", *file, "Project file (.ldr)")->required();
    cmd->add_option("TABLE", *tableName, "Table to print (listed below)")
        ->required()
        ->check(CLI::IsMember(TableNames()));
    cmd->footer(TableListHelp());
    auto options = AddMessageOptions(*cmd);
    cmd->callback([&context, file, tableName, options] {
        auto prompt = options->prompt();
        const OpenedProject opened = OpenProjectFile(*file, *options, prompt);
        if (opened.outcome == OpenOutcome::Refused) {
            context.exitCode = 1;
            return;
        }
        PrintTable(*FindParamTable(*tableName), opened.project->model, options->english());
        context.exitCode = 0;
    });
}

} // namespace ziru::cli
