// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/device_options.h"
#include "cli/open_project.h"
#include "device/image/prepare_download.h"
#include "device/relay_compare.h"

#include <iostream>

// `ziru verify FILE.ldr [--port COMn|PATH] [--speed fast|normal]`: Compare with Device. Reads
// the relay's memories (it writes nothing) and compares them with the images the project
// gives. The outcome's message goes to stderr as the other device commands' do; every
// difference is printed on stdout, one per line. Exits 0 when the relay holds the project,
// 1 when it holds something else, no program, or did not answer.
namespace ziru::cli {

namespace {

struct VerifyArguments
{
    std::string file;
    std::string speed; // "fast", "normal" or empty: the project's setting
};

} // namespace

void AddVerifyCommand(CLI::App &app, CommandContext &context)
{
    auto *cmd = app.add_subcommand("verify", "Compare what the relay holds with a project");
    auto args = std::make_shared<VerifyArguments>();
    cmd->add_option("FILE", args->file, "Project file (.ldr)")->required();
    AddTransferSpeedOption(*cmd, args->speed);
    auto port = AddDevicePortOptions(*cmd);
    auto options = AddMessageOptions(*cmd);
    AddHelpEnd(*cmd,
               {{0, "the relay holds the project"},
                {1, "the relay holds something else or no program, or did not answer"},
                {2, "wrong usage"}},
               {{"ziru verify plant.ldr --port COM1",
                 "Compare the relay on the first serial port with plant.ldr"}});
    cmd->callback([&context, args, port, options] {
        context.exitCode = 1;
        auto prompt = options->prompt();
        const bool english = options->english();
        const auto opened = OpenForCommand(args->file, *options, prompt, context.exitCode);
        if (!opened) {
            return;
        }
        const ProjectModel &model = opened->project->model;
        const auto program = std::make_unique<ProgramImage>();
        const auto param = std::make_unique<ParamImage>();
        if (!PrepareDownload(model, *program, *param, prompt, english)) {
            return;
        }
        const std::int32_t speed = TransferSpeedFor(args->speed, model.TransferSpeed.get());
        DeviceLink device;
        DeviceContext devices{device.link, prompt, port->Path(model.CommPort.get()), english};
        StderrProgress progress;
        const RelayCompareReport report =
            CompareWithDeviceAll(devices, progress, speed, *program, *param);
        for (const std::string &difference : report.differences) {
            std::cout << difference << '\n';
        }
        std::cout.flush();
        context.exitCode = report.outcome == RelayCompareOutcome::Equal ? 0 : 1;
    });
}

} // namespace ziru::cli
