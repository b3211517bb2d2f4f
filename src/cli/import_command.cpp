// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/file_io.h"
#include "model/project_file.h"
#include "model/project_json.h"
#include "params/table_rules.h"

#include <iostream>

// `ziru import IN.json -o OUT.ldr [--v22]`: reads a project in its JSON form and writes it
// as a project file. A refused JSON file (its message names the field) writes nothing; a
// file that stands at OUT is kept as its backup. Besides each field's own range the
// document must keep the tables' rules, as the table windows and `ziru set` do; a document
// with {"raw": N} values (a damaged project's export) is taken as it stands, and so is any
// document with --unchecked (a project whose values broke a rule when it was exported).
namespace ziru::cli {

namespace {

// Message 244 when the project uses what version 2.2 lacks, in the command's language.
bool FitsVersion22(const Project &project, const MessageOptions &options, UserPrompt &prompt)
{
    auto probe = std::make_unique<Project>();
    probe->model = project.model;
    probe->model.Language = options.english() ? 0 : 1;
    return CanSaveAsV22(*probe, prompt);
}

} // namespace

void AddImportCommand(CLI::App &app, CommandContext &context)
{
    auto *cmd = app.add_subcommand("import", "Write a project file from its JSON form");
    auto in = std::make_shared<std::string>();
    auto out = std::make_shared<std::string>();
    auto v22 = std::make_shared<bool>(false);
    auto unchecked = std::make_shared<bool>(false);
    cmd->add_option("IN", *in, "JSON file to read")->required();
    cmd->add_option("-o,--output", *out, "Project file to write (.ldr)")->required();
    cmd->add_flag("--v22", *v22, "Write the version 2.2 format instead of 2.3");
    cmd->add_flag("--unchecked", *unchecked,
                  "Take values that break a table's rule as they stand (each field's own range "
                  "still holds)");
    auto options = AddMessageOptions(*cmd);
    AddHelpEnd(*cmd, UsualExitStatus(),
               {{"ziru import motor_start_stop.json -o motor.ldr",
                 "Build a project file from the example's JSON form"},
                {"ziru import motor_start_stop.json -o motor22.ldr --v22",
                 "The same as a version 2.2 project file"}});
    cmd->callback([&context, in, out, v22, unchecked, options] {
        context.exitCode = 1;
        auto prompt = options->prompt();
        const bool english = options->english();
        std::string text;
        if (!ReadInputFile(*in, text, english, prompt)) {
            return;
        }
        auto project = MakeProject();
        JsonImportReport report;
        const std::string error = ImportProjectJson(text, project->model, english, &report);
        if (!error.empty()) {
            std::cerr << *in << ": " << error << '\n';
            return;
        }
        if (!report.rawValues && !*unchecked) {
            if (const std::optional<RuleBreach> breach = FindRuleBreach(project->model)) {
                std::cerr << *in << ": " << RuleBreachText(*breach, english) << '\n';
                return;
            }
        }
        if (*v22 && !FitsVersion22(*project, *options, prompt)) {
            return;
        }
        if (SaveProject(*project, *out, *v22 ? kFileVersion22 : kFileVersion23, english, prompt)) {
            context.exitCode = 0;
        }
    });
}

} // namespace ziru::cli
