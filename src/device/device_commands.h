// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/device_operation.h"

#include <cstdint>
#include <string>

// Check Device and Reset Device: short conversations that open the port, identify or
// reboot the relay, close the port and tell the user the outcome.
namespace ziru {

enum class CheckOutcome { NoAnswer, Identified, Unlisted, Modem };

struct CheckDeviceReport
{
    CheckOutcome outcome = CheckOutcome::NoAnswer;
    std::uint16_t model = 0;
    std::uint16_t firmware = 0;
    std::string modelName; // empty unless the model is in the model table
};

// Identifies the relay (any of the ten known models, any firmware). Opens and closes the
// port; shows nothing but message 33 when the port cannot be opened.
CheckDeviceReport CheckDevice(DeviceContext &context);

// The message for a Check Device outcome: 34, the identification box, 210 or 170.
void ShowCheckDeviceReport(DeviceContext &context, const CheckDeviceReport &report);

// Check Device from the menu: CheckDevice, then its message.
CheckDeviceReport CheckDeviceMenuItemClick(DeviceContext &context);

enum class ResetOutcome { Declined, Failed, Rebooted };

// Asks message 213; Yes makes the relay reboot. A failure shows message 34.
ResetOutcome ResetDeviceMenuItemClick(DeviceContext &context);

} // namespace ziru
