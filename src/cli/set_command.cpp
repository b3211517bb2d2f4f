// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/file_io.h"
#include "cli/open_project.h"
#include "cli/table_commands_help.h"
#include "params/cell_entry.h"
#include "params/designer_entry.h"

#include <iostream>

// `ziru set FILE.ldr [-o OUT.ldr] [--lang en|tr] ROW/COLUMN=VALUE ...`: edits table cells
// one after another through the tables' edit functions, as a user would in the windows.
// A refusal prints the window's message and exits 1; a warning, and a note when the cell
// stored another value than the one typed, are printed and the edits go on; the file is
// written only when every edit succeeded.
namespace ziru::cli {

namespace {

struct Assignment
{
    std::string row;    // empty for a setting outside the grid
    std::string column; // the column header, or the setting's name
    std::string value;
};

std::optional<Assignment> ParseAssignment(const std::string &text)
{
    const std::size_t eq = text.find('=');
    if (eq == std::string::npos) {
        return std::nullopt;
    }
    Assignment a;
    const std::string target = text.substr(0, eq);
    a.value = text.substr(eq + 1);
    const std::size_t slash = target.find('/');
    if (slash == std::string::npos) {
        a.column = target;
    } else {
        a.row = target.substr(0, slash);
        a.column = target.substr(slash + 1);
    }
    return a;
}

// "Scr1.1/Col. = '15' was stored as '12'": what an edit stored when it is not what was typed.
std::string StoredNote(const Assignment &a, const std::string &stored, bool english)
{
    const std::string target =
        (a.row.empty() ? "" : a.row + "/") + a.column + " = '" + a.value + "'";
    return english ? target + " was stored as '" + stored + "'"
                   : target + " değeri '" + stored + "' olarak saklandı";
}

// Applies every assignment in order; returns the exit code (0 when all succeeded).
int ApplyAssignments(ProjectModel &model, const std::vector<std::string> &assignments,
                     bool english, UserPrompt &prompt)
{
    for (const std::string &text : assignments) {
        const std::optional<Assignment> a = ParseAssignment(text);
        if (!a) {
            std::cerr << "ziru set: '" << text << "' is not ROW/COLUMN=VALUE\n";
            return 2;
        }
        // The designers' rows first (Scr…, Welcome, Menu…), then the tables'.
        const CellEntryResult result =
            IsDesignerRow(a->row)
                ? EnterDesignerValue(model, a->row, a->column, a->value, prompt, english)
                : EnterTableValue(model, a->row, a->column, a->value, prompt, english);
        switch (result.status) {
        case CellEntryResult::Status::Usage:
            std::cerr << "ziru set: " << result.reason << '\n';
            return 2;
        case CellEntryResult::Status::Ignored:
            std::cerr << "ziru set: " << result.reason << '\n';
            return 1;
        case CellEntryResult::Status::Refused:
            if (result.message) {
                ShowEditMessage(prompt, english, *result.message);
            } else if (!result.reason.empty()) {
                std::cerr << "ziru set: " << result.reason << '\n';
            }
            return 1;
        case CellEntryResult::Status::Done:
            if (result.message) {
                ShowEditMessage(prompt, english, *result.message);
            }
            if (!result.stored.empty()) {
                std::cerr << "ziru set: " << StoredNote(*a, result.stored, english) << '\n';
            }
            break;
        }
    }
    return 0;
}

} // namespace

void AddSetCommand(CLI::App &app, CommandContext &context)
{
    auto *cmd = app.add_subcommand("set", "Edit parameter table cells as the windows do");
    auto file = std::make_shared<std::string>();
    auto out = std::make_shared<std::string>();
    auto assignments = std::make_shared<std::vector<std::string>>();
    cmd->add_option("FILE", *file, "Project file (.ldr)")->required();
    cmd->add_option("-o,--output", *out, "Write the result here instead of saving FILE");
    cmd->add_option("ROW/COLUMN=VALUE", *assignments,
                    "Cells to edit, in order: the row's name, the English column header and "
                    "the value the cell shows after the edit; DaylightSaving=ITEM and "
                    "TimeZone=ITEM for the system settings, SmA/Retentive=Yes|No and "
                    "SmB/Retentive=Yes|No for the state machines; SmA.5/State No=Insert State "
                    "or Delete State moves states (the question is answered by --yes); "
                    "Scr5.2/COLUMN, Scr5/Loops, Welcome/SETTING, Menu2.7/COLUMN (Seq.No=Insert "
                    "Line ...) and Menu3/Password for the screens and menus; "
                    "Language=English|Türkçe (also Project/Language) for the project's "
                    "language. A value that is stored otherwise than typed (a corrected "
                    "column, a text cut to its field) is noted on stderr")
        ->required()
        ->expected(1, -1);
    cmd->footer(SetTableHelp());
    AddHelpEnd(
        *cmd, UsualExitStatus(),
        {{"ziru set motor_start_stop.ldr -o motor.ldr Tmr1/tA=2.5 'Tmr1/Comment=Star delay'",
          "Set timer 1's tA to 2.5 seconds and its comment, writing motor.ldr"},
         {"ziru set motor_start_stop.ldr -o motor_en.ldr Language=English",
          "Make the project English"}});
    auto options = AddMessageOptions(*cmd);
    cmd->callback([&context, file, out, assignments, options] {
        auto prompt = options->prompt();
        const auto opened = OpenForCommand(*file, *options, prompt, context.exitCode);
        if (!opened) {
            return;
        }
        Project &project = *opened->project;
        context.exitCode =
            ApplyAssignments(project.model, *assignments, options->english(), prompt);
        if (context.exitCode != 0) {
            return;
        }
        if (out->empty() && project.fileName.empty()) {
            std::cerr << "ziru set: " << *file << " was imported from version 1.1; give -o\n";
            context.exitCode = 1;
            return;
        }
        const std::string name = out->empty() ? project.fileName : *out;
        context.exitCode =
            SaveProject(project, name, kFileVersion23, options->english(), prompt) ? 0 : 1;
    });
}

} // namespace ziru::cli
