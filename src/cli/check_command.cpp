#include "check/syntax_check.h"
#include "check/warnings_check.h"
#include "cli/commands.h"
#include "model/project_file.h"

#include <iostream>

// `ziru check FILE.ldr [--lang en|tr]`: opens the file as the editor does and runs the
// syntax check; a failure prints the message (and where a wiring error is) to stderr and
// exits 1. A passed check prints the warnings list as the warnings window shows it.
namespace ziru::cli {

namespace {

// Messages of the file layer go to stderr; a question takes its default answer.
class StderrPrompt : public UserPrompt {
public:
    int Show(const MessageRequest &request) override
    {
        std::cerr << request.text << '\n';
        const bool secondIsDefault = request.defaultButton == 1 || request.defaultButton == 3;
        const bool hasSecond = (request.buttons & (kButtonNo | kButtonCancel)) != 0;
        return secondIsDefault && hasSecond ? 0 : 1;
    }
};

} // namespace

void AddCheckCommand(CLI::App &app, CommandContext &context)
{
    auto *cmd = app.add_subcommand("check", "Run the syntax check and list the warnings");
    auto file = std::make_shared<std::string>();
    auto lang = std::make_shared<std::string>();
    cmd->add_option("FILE", *file, "Project file (.ldr)")->required();
    cmd->add_option("--lang", *lang, "Language of the messages (default: the project's)")
        ->check(CLI::IsMember({"en", "tr"}));
    cmd->callback([&context, file, lang] {
        auto project = MakeProject();
        StderrPrompt prompt;
        if (OpenLadderFile(*project, *file, prompt) == OpenOutcome::Refused) {
            context.exitCode = 1;
            return;
        }
        const bool english = lang->empty() ? project->model.english() : *lang == "en";
        const SyntaxResult syntax = CheckSyntax(project->model, english);
        if (!syntax.ok) {
            std::cerr << syntax.text << '\n';
            if (syntax.hasCell()) {
                std::cerr << FormatWiringLocation(syntax) << '\n';
            }
            context.exitCode = 1;
            return;
        }
        for (const std::string &line : CheckWarnings(project->model, english).lines) {
            std::cout << line << '\n';
        }
        context.exitCode = 0;
    });
}

} // namespace ziru::cli
