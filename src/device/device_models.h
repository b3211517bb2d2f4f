// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

// The LX7 models the editor knows, by the code the relay answers to CmdModel.
namespace ziru {

struct DeviceModel
{
    std::uint16_t code;
    std::string_view name;
    bool downloadable; // Download accepts it; Check Device and calibration accept all
};

// The model with this code, or nullptr.
const DeviceModel *FindDeviceModel(std::uint16_t code);

// Bit 6 of the model code: the relay has a real-time clock.
constexpr bool DeviceHasClock(std::uint16_t code)
{
    return (code & 0x40) != 0;
}

// Model code 1 is not a relay: something else (a modem) answers on the port.
constexpr std::uint16_t kModemModelCode = 1;

// The firmware a download requires (2.3), and the oldest that calibration accepts (2.2).
constexpr std::uint16_t kRequiredFirmware = 515;
constexpr std::uint16_t kOldestCalibrationFirmware = 514;

} // namespace ziru
