// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/port_names.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <tuple>

namespace ziru {

namespace {

// The position of each prefix in this array is its rank in DeviceOrder: ttyS first, then ttyUSB,
// then ttyACM.
constexpr const char *kDevicePrefixes[] = {"ttyS", "ttyUSB", "ttyACM"};

// Sorting key: the prefix's rank, then the number after it, so ttyS10 follows ttyS9.
std::tuple<int, unsigned long, std::string> DeviceOrder(const std::string &path)
{
    // Only the file name is compared, so the directory part never changes the order.
    const std::string name = std::filesystem::path(path).filename().string();
    for (int rank = 0; rank < 3; ++rank) {
        const std::string prefix = kDevicePrefixes[rank];
        if (name.rfind(prefix, 0) == 0) {
            const std::string digits = name.substr(prefix.size());
            // A digit string shorter than 9 characters always fits in stoul. A suffix that is not
            // numeric counts as 0, and the tuple's name then breaks the tie. Example:
            // "/dev/ttyUSB3" gives {1, 3, "ttyUSB3"}.
            const bool numeric = !digits.empty() && digits.size() < 9 &&
                                 std::all_of(digits.begin(), digits.end(),
                                             [](char c) { return c >= '0' && c <= '9'; });
            return {rank, numeric ? std::stoul(digits) : 0ul, name};
        }
    }
    // A name that matches no prefix gets rank 3, so it sorts after every serial device.
    return {3, 0ul, name};
}

bool IsSerialDeviceName(const std::string &name)
{
    for (const char *prefix : kDevicePrefixes) {
        const std::string p = prefix;
        // At least one character must follow the prefix, so a bare "ttyS" is not listed.
        if (name.size() > p.size() && name.rfind(p, 0) == 0) {
            return true;
        }
    }
    return false;
}

} // namespace

int ClampCommPort(std::int32_t commPort)
{
    // Example: 0 or 5 both become 1.
    return commPort >= 1 && commPort <= 4 ? commPort : 1;
}

std::string CommPortName(std::int32_t commPort)
{
    return "COM" + std::to_string(ClampCommPort(commPort));
}

std::vector<std::string> ListSerialDevices(const std::string &devDirectory)
{
    std::vector<std::string> result;
    std::error_code error;
    // This error_code overload does not throw. A missing or unreadable directory yields an empty
    // loop and an empty result.
    for (const auto &entry : std::filesystem::directory_iterator(devDirectory, error)) {
        const std::string name = entry.path().filename().string();
        if (IsSerialDeviceName(name)) {
            result.push_back(entry.path().string());
        }
    }
    std::sort(result.begin(), result.end(), [](const std::string &a, const std::string &b) {
        return DeviceOrder(a) < DeviceOrder(b);
    });
    return result;
}

PortNameSources SystemPortNameSources()
{
    PortNameSources sources;
    sources.environment = [](const std::string &name) -> std::optional<std::string> {
        const char *value = std::getenv(name.c_str());
        // An empty value counts as unset, so "ZIRU_COM1=" falls through to the device listing.
        if (value == nullptr || *value == '\0') {
            return std::nullopt;
        }
        return std::string(value);
    };
    sources.listDevices = [] { return ListSerialDevices(); };
    return sources;
}

std::string CommPortPath(std::int32_t commPort, const PortNameSources &sources)
{
    const int n = ClampCommPort(commPort);
    if (sources.environment) {
        if (auto value = sources.environment("ZIRU_COM" + std::to_string(n))) {
            return *value;
        }
    }
    if (sources.listDevices) {
        auto devices = sources.listDevices();
        // The list is sorted again because an injected listDevices may return its devices in any
        // order.
        std::sort(devices.begin(), devices.end(), [](const std::string &a, const std::string &b) {
            return DeviceOrder(a) < DeviceOrder(b);
        });
        // Example: with three devices, COM2 takes devices[1]. With only two devices, COM3 falls
        // through to the default path.
        if (static_cast<std::size_t>(n) <= devices.size()) {
            return devices[static_cast<std::size_t>(n - 1)];
        }
    }
    // The default numbers ports from 0, so COM1 becomes /dev/ttyS0.
    return "/dev/ttyS" + std::to_string(n - 1);
}

std::string CommPortPath(std::int32_t commPort)
{
    return CommPortPath(commPort, SystemPortNameSources());
}

} // namespace ziru
