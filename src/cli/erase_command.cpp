// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/device_options.h"
#include "device/download.h"
#include "messages/user_prompt.h"

// `ziru erase [--port COMn|PATH] [--yes]`: Erase. Asks message 64; on Yes
// invalidates the program in the relay. Exits 0 only when the relay reports it erased.
namespace ziru::cli {

void AddEraseCommand(CLI::App &app, CommandContext &context)
{
    auto *cmd = app.add_subcommand("erase", "Erase the program stored in the relay");
    auto port = AddDevicePortOptions(*cmd);
    auto options = AddMessageOptions(*cmd);
    AddHelpEnd(*cmd,
               {{0, "the relay reported its program erased"},
                {1, "declined, or the relay did not answer or refused: the message is on stderr"},
                {2, "wrong usage"}},
               {{"ziru erase --port COM1 --yes", "Erase the program of the relay on COM1"}});
    cmd->callback([&context, port, options] {
        auto prompt = options->prompt();
        context.exitCode = 1;
        if (ShowMessageByNumber(prompt, options->english(), MessageId::kEraseQuestion,
                                kIconWarning, kButtonsYesNo, 0) != 1) {
            return;
        }
        DeviceLink device;
        DeviceContext devices{device.link, prompt, port->Path(1), options->english()};
        StderrProgress progress;
        DownloadSettings settings;
        settings.mode = DownloadMode::Erase;
        // Erase never sends the images; empty ones stand in.
        const auto program = std::make_unique<ProgramImage>();
        const auto param = std::make_unique<ParamImage>();
        const int result = HandleDownloadAll(devices, progress, settings, *program, *param);
        context.exitCode = result == kEraseComplete ? 0 : 1;
    });
}

} // namespace ziru::cli
