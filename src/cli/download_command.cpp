// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/syntax_check.h"
#include "check/warnings_check.h"
#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/device_options.h"
#include "cli/file_io.h"
#include "cli/open_project.h"
#include "device/download.h"
#include "device/image/prepare_download.h"
#include "device/rtc_usage.h"
#include "messages/user_prompt.h"

#include <iostream>

// `ziru download FILE.ldr [--port COMn|PATH] [--speed fast|normal] [--yes]`:
// Download as the Data Transfer menu runs it: the syntax check, the warnings (printed
// rather than asked about), the device images built from the project, then the transfer. Given
// --program-image and --param-image (files of 7520 and 512 little-endian words), those
// images are sent instead. Exits 0 only after a verified download.
namespace ziru::cli {

namespace {

template <std::size_t N>
bool ReadImage(const std::string &name, std::array<std::uint16_t, N> &words, bool english,
               UserPrompt &prompt)
{
    std::string bytes;
    if (!ReadInputFile(name, bytes, english, prompt)) {
        return false;
    }
    if (bytes.size() != 2 * N) {
        std::cerr << "ziru download: " << name << " holds " << bytes.size()
                  << " bytes; the image has " << 2 * N << '\n';
        return false;
    }
    for (std::size_t i = 0; i < N; ++i) {
        words[i] = static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                              static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
    }
    return true;
}

struct DownloadArguments
{
    std::string file;
    std::string programImage;
    std::string paramImage;
    std::string speed; // "fast", "normal" or empty: the project's setting
};

} // namespace

void AddDownloadCommand(CLI::App &app, CommandContext &context)
{
    auto *cmd = app.add_subcommand("download", "Send a project's device images to the relay");
    auto args = std::make_shared<DownloadArguments>();
    cmd->add_option("FILE", args->file, "Project file (.ldr)")->required();
    auto *programOption = cmd->add_option("--program-image,--program", args->programImage,
                                          "Send this program memory image (7520 words)");
    auto *paramOption = cmd->add_option("--param-image,--param", args->paramImage,
                                        "Send this parameter memory image (512 words)");
    programOption->needs(paramOption);
    paramOption->needs(programOption);
    AddTransferSpeedOption(*cmd, args->speed);
    auto port = AddDevicePortOptions(*cmd);
    auto options = AddMessageOptions(*cmd);
    AddHelpEnd(*cmd,
               {{0, "the relay holds the project: the download was verified"},
                {1, "refused, declined or failed: the message is on stderr"},
                {2, "wrong usage"}},
               {{"ziru download plant.ldr --port COM1 --yes",
                 "Check plant.ldr and send it to the relay on the first serial port"},
                {"ziru download plant.ldr --program p.bin --param q.bin --port /dev/ttyUSB0",
                 "Send images that ziru image wrote"}});
    cmd->callback([&context, args, port, options] {
        context.exitCode = 1;
        auto prompt = options->prompt();
        const bool english = options->english();
        const auto opened = OpenForCommand(args->file, *options, prompt, context.exitCode);
        if (!opened) {
            return;
        }
        const ProjectModel &model = opened->project->model;
        const SyntaxResult syntax = CheckSyntax(model, english);
        if (!syntax.ok) {
            ShowSyntaxResult(prompt, syntax, english);
            return;
        }
        // The terminal cannot show the warnings window, so the warnings are printed
        // (to stderr, beside the other messages) and the download goes on.
        const WarningsResult warnings = CheckWarnings(model, english);
        if (warnings.any()) {
            for (const std::string &line : warnings.lines) {
                std::cerr << line << '\n';
            }
        }
        const auto program = std::make_unique<ProgramImage>();
        const auto param = std::make_unique<ParamImage>();
        if (args->programImage.empty()) {
            if (!PrepareDownload(model, *program, *param, prompt, english)) {
                return;
            }
        } else if (!ReadImage(args->programImage, *program, english, prompt) ||
                   !ReadImage(args->paramImage, *param, english, prompt)) {
            return;
        }
        DownloadSettings settings;
        settings.mode = DownloadMode::Download;
        settings.transferSpeed = TransferSpeedFor(args->speed, model.TransferSpeed.get());
        settings.rtcUsage = CheckRTCUsage(model);
        DeviceLink device;
        DeviceContext devices{device.link, prompt, port->Path(model.CommPort.get()), english};
        StderrProgress progress;
        const int result = HandleDownloadAll(devices, progress, settings, *program, *param);
        context.exitCode = result == kDownloadComplete ? 0 : 1;
    });
}

} // namespace ziru::cli
