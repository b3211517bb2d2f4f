// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/device_operation.h"

#include <array>
#include <cstdint>
#include <ctime>
#include <functional>
#include <string>

// The calibration conversation behind TCalibrationForm: START synchronises with the
// relay and leaves the port open, the 300 ms poll reads the analog channels, the scroll
// bars send calibration steps, STOP has the relay store its calibration and, on
// firmware 2.3, sets its clock. The window only shows what these return.
namespace ziru {

// Result codes of SynchDevice (messages as for a download).
enum CalibrationResult : int {
    kCalibrationNoAnswer = -1,
    kCalibrationReady = 0,
    kCalibrationModelUnknown = 1,
    kCalibrationFirmwareRefused = 2,
    kCalibrationModem = 4,
};

// Channels of the calibration commands.
enum CalibrationChannel : std::uint8_t {
    kChannelV12 = 0,
    kChannelAn1 = 1,
    kChannelAn2 = 2,
    kChannelPTC = 3,
};

constexpr int kScrollRest = 50;
constexpr int kRawChannels = 5;
constexpr int kScaledChannels = 4;

struct CalibrationReadings
{
    std::array<std::uint16_t, kRawChannels> raw{};
    // V12, An1, An2 in hundredths of a volt, PTC in tenths of an ohm.
    std::array<std::uint16_t, kScaledChannels> scaled{};
    int rawRead = 0;    // how many raw channels arrived in this poll
    int scaledRead = 0; // how many scaled values arrived
};

// "12.34 Volt" from hundredths of a volt, "123.4 Ohm" from tenths of an ohm.
std::string FormatVolts(std::uint16_t hundredths);
std::string FormatOhms(std::uint16_t tenths);

// The text the nine value labels show while idle.
constexpr const char *kNoReading = "----";

class CalibrationSession
{
public:
    using LocalTime = std::function<std::tm()>;

    CalibrationSession(DeviceContext &context, LocalTime localTime);

    // START: opens the port and runs SynchDevice. Ready leaves the port open; any other
    // result shows its message and closes the port.
    int Start();

    // Identification and calibration mode (CmdMode 0).
    int SynchDevice();

    // One poll of the 300 ms timer; `readings` holds what arrived, in order.
    // False when the budget was spent: STOP then ran and message 34 was shown.
    bool Poll(bool relaysOn, CalibrationReadings &readings);

    // A scroll bar moved to `position`: sends its steps (none at the rest position).
    // False when the budget was spent: STOP then ran and message 34 was shown.
    bool ScrollBarChanged(CalibrationChannel channel, int position);

    // STOP: store the calibration, set the clock on firmware 2.3, message 195 or 34,
    // port closed. True when the stop sequence completed.
    bool Stop();

    bool running() const { return running_; }
    std::uint16_t DeviceModelCode() const { return model_; }
    std::uint16_t DeviceFirmwareVersion() const { return firmware_; }
    // " - " and the model name, for the window's title after a START that found a model.
    const std::string &titleSuffix() const { return titleSuffix_; }

private:
    bool SendSteps(CalibrationChannel channel, bool up, int count);
    bool StopSequence();
    void FailAndStop();

    DeviceContext &context_;
    LocalTime localTime_;
    std::uint16_t model_ = 0;
    std::uint16_t firmware_ = 0;
    std::string titleSuffix_;
    bool running_ = false;
};

// The two access passwords of the Calibration menu item (8 characters each). They are a
// setting: ZIRU_CALIBRATION_PASSWORD1 / ZIRU_CALIBRATION_PASSWORD2, else the lines
// "level1=..." and "level2=..." of calibration.conf in the user's configuration folder
// ($XDG_CONFIG_HOME/ziru, else ~/.config/ziru), else built-in defaults. Never shown.
struct CalibrationPasswords
{
    std::string level1;
    std::string level2;
};

CalibrationPasswords LoadCalibrationPasswords();

// Exactly the password, which must be 8 characters long.
bool CalibrationPasswordMatches(const std::string &answer, const std::string &password);

} // namespace ziru
