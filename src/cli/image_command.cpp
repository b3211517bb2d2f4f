// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/syntax_check.h"
#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/file_io.h"
#include "cli/open_project.h"
#include "device/image/prepare_download.h"

#include <iostream>
#include <memory>

// `ziru image FILE.ldr --program P.bin --param Q.bin [--lang en|tr]`: builds the two
// device memory images exactly as Download does and writes them as little-endian words
// (15040 and 1024 bytes). When the build fails its messages are printed and neither file
// is written. A program that fails the syntax check still gets its images; the check's
// message is printed on stderr.
namespace ziru::cli {

namespace {

struct ImageArguments
{
    std::string file;
    std::string program;
    std::string param;
};

bool WriteImage(const std::string &name, std::span<const std::uint16_t> words, UserPrompt &prompt,
                bool english)
{
    const std::vector<std::uint8_t> bytes = ImageBytes(words);
    std::string error;
    if (!WriteWholeFile(name, std::string(bytes.begin(), bytes.end()), error)) {
        ShowMessageText(prompt, english, error, kIconError, kButtonsOk, 0);
        return false;
    }
    return true;
}

} // namespace

void AddImageCommand(CLI::App &app, CommandContext &context)
{
    auto *cmd = app.add_subcommand("image", "Build the device memory images of a project");
    auto args = std::make_shared<ImageArguments>();
    cmd->add_option("FILE", args->file, "Project file (.ldr)")->required();
    // `download` names the same files --program-image and --param-image: both spellings
    // are taken by both commands.
    cmd->add_option("--program,--program-image", args->program,
                    "Program memory image to write: 7520 little-endian words")
        ->required();
    cmd->add_option("--param,--param-image", args->param,
                    "Parameter memory image to write: 512 little-endian words")
        ->required();
    auto options = AddMessageOptions(*cmd);
    cmd->footer(HelpEnding("0 both images written (a failed syntax check is printed on stderr), "
                           "1 refused (the images cannot be built or written), 2 wrong usage",
                           {"ziru image plant.ldr --program plant.prg.bin --param plant.par.bin",
                            "ziru download plant.ldr --program-image plant.prg.bin "
                            "--param-image plant.par.bin --port COM2"}));
    cmd->callback([&context, args, options] {
        context.exitCode = 1;
        auto prompt = options->prompt();
        const bool english = options->english();
        const OpenedProject opened = OpenProjectFile(args->file, *options, prompt);
        if (opened.outcome == OpenOutcome::Refused) {
            return;
        }
        // The images are built whatever the check says (a test bench may want them), but
        // the check's verdict is not kept from the user.
        if (const SyntaxResult syntax = CheckSyntax(opened.project->model, english); !syntax.ok) {
            ShowSyntaxResult(prompt, syntax, english);
        }
        auto program = std::make_unique<ProgramImage>();
        auto param = std::make_unique<ParamImage>();
        if (!PrepareDownload(opened.project->model, *program, *param, prompt, english)) {
            return;
        }
        if (!WriteImage(args->program, *program, prompt, english) ||
            !WriteImage(args->param, *param, prompt, english)) {
            return;
        }
        context.exitCode = 0;
    });
}

} // namespace ziru::cli
