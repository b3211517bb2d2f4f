// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/device_options.h"
#include "device/device_commands.h"
#include "messages/composed_messages.h"

#include <iostream>

// `ziru device-info [--port COMn|PATH]`: Check Device. Identifies the relay and prints its
// type and firmware on stdout; exits 1 (the message on stderr) when it does not answer, is not
// a relay or is of an unknown type.
namespace ziru::cli {

void AddDeviceInfoCommand(CLI::App &app, CommandContext &context)
{
    auto *cmd = app.add_subcommand("device-info", "Identify the relay on a serial port");
    auto port = AddDevicePortOptions(*cmd);
    auto options = AddMessageOptions(*cmd);
    AddHelpEnd(*cmd,
               {{0, "the relay answered: its type and firmware are printed to stdout"},
                {1, "no relay answered, or it is of an unknown type: the message is on stderr"},
                {2, "wrong usage"}},
               {{"ziru device-info --port COM1", "Identify the relay on the first serial port"},
                {"ziru device-info --port /dev/ttyUSB0 --lang tr",
                 "The same on a USB adapter, the answer in Turkish"}});
    cmd->callback([&context, port, options] {
        auto prompt = options->prompt();
        DeviceLink device;
        DeviceContext devices{device.link, prompt, port->Path(1), options->english()};
        const CheckDeviceReport report = CheckDevice(devices);
        if (report.outcome != CheckOutcome::Identified) {
            ShowCheckDeviceReport(devices, report);
            context.exitCode = 1;
            return;
        }
        std::cout << DeviceIdentifiedText(report.modelName, report.firmware, options->english())
                  << '\n';
        context.exitCode = 0;
    });
}

} // namespace ziru::cli
