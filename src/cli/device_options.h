// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/comm_link.h"
#include "device/download.h"
#include "device/posix_serial_port.h"

#include <CLI/CLI.hpp>

#include <cstdint>
#include <memory>
#include <string>

// What the device commands (download, erase, device-info, reset, calibrate) share: the
// choice of port, the link over a POSIX serial port and a progress line on stderr.
namespace ziru::cli {

struct DevicePortOptions
{
    std::string port;   // "COM1".."COM4" (any case) or a device path; empty: the setting
    std::string device; // a device path that overrides --port

    // The device path: --device, else --port as a path or a COM name mapped to its
    // device, else the given CommPort setting mapped to its device.
    std::string Path(std::int32_t commPortSetting) const;
};

// The port number 1..4 when `value` is a COM name ("COM1".."COM4", any case), else 0.
int ComNameNumber(const std::string &value);

// Adds --port COMn|PATH and --device PATH (an alias for a path).
std::shared_ptr<DevicePortOptions> AddDevicePortOptions(CLI::App &command);

// Adds --speed fast|normal; `speed` stays empty when it is not given.
void AddTransferSpeedOption(CLI::App &command, std::string &speed);
// The transfer speed to use: the option's, or the project's setting when it was not given.
std::int32_t TransferSpeedFor(const std::string &speed, std::int32_t projectSetting);

// One device operation's link: the port, the key source and the link over them.
struct DeviceLink
{
    PosixSerialPort port;
    SystemRandomBytes random;
    CommLink link{port, random};
};

// The progress bar as a line on stderr: the label, then a dot every 20 steps.
class StderrProgress : public DownloadProgress
{
public:
    void Start(std::string_view label) override;
    void AppendToLabel(std::string_view text) override;
    void SetPosition(int position) override;
    void Finish() override;

private:
    int steps_ = 0;
    bool open_ = false;
};

} // namespace ziru::cli
