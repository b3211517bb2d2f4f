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
    AddHelpEnd(*cmd,
               {{0, "the relay has been reset"},
                {1, "declined, or the relay did not answer: the message is on stderr"},
                {2, "wrong usage"}},
               {{"ziru reset --port COM1 --yes", "Reboot the relay on the first serial port"}});
    cmd->callback([&context, port, options] {
        auto prompt = options->prompt();
        DeviceLink device;
        DeviceContext devices{device.link, prompt, port->Path(1), options->english()};
        if (ResetDeviceMenuItemClick(devices) != ResetOutcome::Rebooted) {
            context.exitCode = 1;
            return;
        }
        ShowComposedMessage(prompt, options->english(), MessageId::kDeviceReset,
                            DeviceResetText(options->english()), kIconInformation, kButtonsOk, 0);
        context.exitCode = 0;
    });
}

} // namespace ziru::cli
