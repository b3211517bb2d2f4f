// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/file_io.h"
#include "model/project_file.h"
#include "model/project_json.h"
#include "params/table_rules.h"

#include <iostream>

// `ziru import IN.json -o OUT.ldr [--v22] [--unchecked]`: reads a project in its JSON form
// and writes it as a project file. A refused JSON file (its message names the field) writes
// nothing; so does one whose values break a table's rule (a counter preset outside
// Min.SET..Max.SET), unless --unchecked takes them as they are.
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
    cmd->add_option("IN", *in, "JSON file to read")->required();
    cmd->add_option("-o,--output", *out, "Project file to write (.ldr)")->required();
    cmd->add_flag("--v22", *v22, "Write the version 2.2 format instead of 2.3");
    auto unchecked = std::make_shared<bool>(false);
    cmd->add_flag("--unchecked", *unchecked,
                  "Take values that break the tables' rules (to keep a file made elsewhere "
                  "as it is)");
    auto options = AddMessageOptions(*cmd);
    cmd->footer(HelpEnding("0 written, 1 refused (the message names the field, the value and "
                           "the rule; nothing is written), 2 wrong usage",
                           {"ziru import examples/plant.json -o plant.ldr",
                            "ziru export plant.ldr | sed 's/Pump/Fan/' > fan.json && ziru "
                            "import fan.json -o fan.ldr"}));
    cmd->callback([&context, in, out, v22, unchecked, options] {
        context.exitCode = 1;
        std::string text;
        std::string error;
        if (!ReadWholeFile(*in, text, error)) {
            std::cerr << error << '\n';
            return;
        }
        auto project = MakeProject();
        error = ImportProjectJson(text, project->model, options->english());
        if (!error.empty()) {
            std::cerr << *in << ": " << error << '\n';
            return;
        }
        // The same rules as the table windows and `ziru set` apply to every value.
        if (!*unchecked) {
            if (const std::optional<RuleBreak> rule = FindRuleBreak(project->model)) {
                std::cerr << *in << ": " << RuleBreakText(*rule, options->english()) << '\n';
                return;
            }
        }
        auto prompt = options->prompt();
        if (*v22 && !FitsVersion22(*project, *options, prompt)) {
            return;
        }
        if (SaveFile(*project, *out, *v22 ? kFileVersion22 : kFileVersion23, prompt)) {
            context.exitCode = 0;
        }
    });
}

} // namespace ziru::cli
