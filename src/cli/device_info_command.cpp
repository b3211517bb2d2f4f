// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/device_options.h"
#include "device/device_commands.h"

// `ziru device-info [--port COMn|PATH]`: Check Device. Identifies the relay
// and prints its type and firmware; exits 1 when it does not answer, is not a relay or
// is of an unknown type.
namespace ziru::cli {

void AddDeviceInfoCommand(CLI::App &app, CommandContext &context)
{
    auto *cmd = app.add_subcommand("device-info", "Identify the relay on a serial port");
    auto port = AddDevicePortOptions(*cmd);
    auto options = AddMessageOptions(*cmd);
    cmd->callback([&context, port, options] {
        auto prompt = options->prompt();
        DeviceLink device;
        DeviceContext devices{device.link, prompt, port->Path(1), options->english()};
        const CheckDeviceReport report = CheckDeviceMenuItemClick(devices);
        context.exitCode = report.outcome == CheckOutcome::Identified ? 0 : 1;
    });
}

} // namespace ziru::cli
