#include "cli/device_options.h"

#include "device/port_names.h"

#include <iostream>

namespace ziru::cli {

std::string DevicePortOptions::Path(std::int32_t commPortSetting) const
{
    if (!device.empty()) {
        return device;
    }
    const std::int32_t setting = port.empty() ? commPortSetting : port.back() - '0';
    return CommPortPath(setting);
}

std::shared_ptr<DevicePortOptions> AddDevicePortOptions(CLI::App &command)
{
    auto options = std::make_shared<DevicePortOptions>();
    command.add_option("--port", options->port, "COM1..COM4 (ZIRU_COM1..4 name the devices)")
        ->check(CLI::IsMember({"COM1", "COM2", "COM3", "COM4"}));
    command.add_option("--device", options->device, "Serial device path (overrides --port)");
    return options;
}

void StderrProgress::Start(std::string_view label)
{
    std::cerr << label << std::flush;
    steps_ = 0;
    open_ = true;
}

void StderrProgress::AppendToLabel(std::string_view text)
{
    std::cerr << text << ' ' << std::flush;
}

void StderrProgress::SetPosition(int)
{
    if (++steps_ % 20 == 0) {
        std::cerr << '.' << std::flush;
    }
}

void StderrProgress::Finish()
{
    if (open_) {
        std::cerr << '\n';
    }
    open_ = false;
}

} // namespace ziru::cli
