// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The editor offers the ports "COM1".."COM4". On this system each name stands for a
// device path: ZIRU_COM<n> when that environment variable is set, else the n-th serial
// device the system lists, else /dev/ttyS<n-1>.
namespace ziru {

// `CommPort` outside 1..4 stands for port 1.
int ClampCommPort(std::int32_t commPort);

// "COM1".."COM4" for the setting (clamped).
std::string CommPortName(std::int32_t commPort);

struct PortNameSources
{
    // Reads an environment variable; nullopt when it is not set.
    std::function<std::optional<std::string>(const std::string &)> environment;
    // The serial devices the system lists (any order).
    std::function<std::vector<std::string>()> listDevices;
};

// Environment and /dev listing of this process.
PortNameSources SystemPortNameSources();

// Serial device entries of /dev: ttyS*, ttyUSB*, ttyACM*, sorted by name with numbers
// in numeric order.
std::vector<std::string> ListSerialDevices(const std::string &devDirectory = "/dev");

std::string CommPortPath(std::int32_t commPort, const PortNameSources &sources);
std::string CommPortPath(std::int32_t commPort);

} // namespace ziru
