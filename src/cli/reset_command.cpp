// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/device_options.h"
#include "device/device_commands.h"
#include "messages/composed_messages.h"

// `ziru reset [--port COMn|PATH] [--yes]`: Reset Device. Asks first; the relay
// reboots on Yes and the command says so. Exits 1 when declined or when the relay does not
// answer.
namespace ziru::cli {

void AddResetCommand(CLI::App &app, CommandContext &context)
{
    auto *cmd = app.add_subcommand("reset", "Make the relay reboot");
    auto port = AddDevicePortOptions(*cmd);
    auto options = AddMessageOptions(*cmd);
    cmd->footer(HelpEnding("0 the relay was reset, 1 declined, or the relay did not answer, 2 "
                           "wrong usage",
                           {"ziru reset --port COM2 --yes", "ziru reset --port /dev/ttyUSB0"}));
    cmd->callback([&context, port, options] {
        auto prompt = options->prompt();
        DeviceLink device;
        DeviceContext devices{device.link, prompt, port->Path(1), options->english()};
        if (ResetDeviceMenuItemClick(devices) != ResetOutcome::Rebooted) {
            context.exitCode = 1;
            return;
        }
        ShowMessageText(prompt, options->english(), DeviceResetText(options->english()),
                        kIconInformation, kButtonsOk, 0);
        context.exitCode = 0;
    });
}

} // namespace ziru::cli
