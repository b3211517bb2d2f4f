// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/device_options.h"
#include "device/device_commands.h"

// `ziru reset [--port COMn|PATH] [--yes]`: Reset Device. Asks first; the relay
// reboots on Yes. Exits 1 when declined or when the relay does not answer.
namespace ziru::cli {

void AddResetCommand(CLI::App &app, CommandContext &context)
{
    auto *cmd = app.add_subcommand("reset", "Make the relay reboot");
    auto port = AddDevicePortOptions(*cmd);
    auto options = AddMessageOptions(*cmd);
    cmd->callback([&context, port, options] {
        auto prompt = options->prompt();
        DeviceLink device;
        DeviceContext devices{device.link, prompt, port->Path(1), options->english()};
        context.exitCode = ResetDeviceMenuItemClick(devices) == ResetOutcome::Rebooted ? 0 : 1;
    });
}

} // namespace ziru::cli
