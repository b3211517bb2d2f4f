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
// is written. A program that fails the syntax check (which Download runs first) still gets
// its images, for a look at them; the check's message is printed on stderr.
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
    return WriteOutputFile(name, std::string(bytes.begin(), bytes.end()), english, prompt);
}

} // namespace

void AddImageCommand(CLI::App &app, CommandContext &context)
{
    auto *cmd = app.add_subcommand("image", "Build the device memory images of a project");
    auto args = std::make_shared<ImageArguments>();
    cmd->add_option("FILE", args->file, "Project file (.ldr)")->required();
    cmd->add_option("--program,--program-image", args->program,
                    "Program memory image to write: 7520 little-endian words")
        ->required();
    cmd->add_option("--param,--param-image", args->param,
                    "Parameter memory image to write: 512 little-endian words")
        ->required();
    auto options = AddMessageOptions(*cmd);
    AddHelpEnd(*cmd, UsualExitStatus(),
               {{"ziru image motor_start_stop.ldr --program program.bin --param param.bin",
                 "Write the two memory images that Download would send to the relay"}});
    cmd->callback([&context, args, options] {
        context.exitCode = 1;
        auto prompt = options->prompt();
        const bool english = options->english();
        const auto opened = OpenForCommand(args->file, *options, prompt, context.exitCode);
        if (!opened) {
            return;
        }
        const ProjectModel &model = opened->project->model;
        if (const SyntaxResult syntax = CheckSyntax(model, english); !syntax.ok) {
            std::cerr << syntax.text << '\n';
            if (syntax.hasCell()) {
                std::cerr << FormatWiringLocation(syntax, english) << '\n';
            }
        }
        auto program = std::make_unique<ProgramImage>();
        auto param = std::make_unique<ParamImage>();
        if (!PrepareDownload(model, *program, *param, prompt, english)) {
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
