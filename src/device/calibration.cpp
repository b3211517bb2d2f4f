// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/calibration.h"

#include "device/device_models.h"
#include "messages/user_prompt.h"
#include "model/user_directories.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace ziru {

namespace {

// Built-in access passwords, used until the user's settings name others.
constexpr const char *kDefaultLevel1Password = "LX7CALIB";
constexpr const char *kDefaultLevel2Password = "ZIRU2300";
// CalibrationPasswordMatches refuses any password that is not exactly 8 characters long, including
// one loaded from the settings file or the environment.
constexpr std::size_t kPasswordLength = 8;

// Precondition: `digits` has at least `decimals` characters, which both callers ensure by padding
// to four.
std::string InsertPoint(std::string digits, std::size_t decimals)
{
    digits.insert(digits.size() - decimals, ".");
    return digits;
}

// `count` is the number of up or down commands sent for one scroll event. `upWhenBelowRest` sets
// which side of the rest position moves the value up.
struct StepRule
{
    int count;
    bool upWhenBelowRest;
};

StepRule StepsFor(CalibrationChannel channel)
{
    switch (channel) {
    case kChannelV12:
        return {1, false};
    case kChannelAn1:
    case kChannelAn2:
        return {3, false};
    case kChannelPTC:
        return {2, true}; // the PTC scale runs the other way
    }
    // An unlisted channel gets zero steps, so ScrollBarChanged sends nothing and still reports
    // success.
    return {0, false};
}

} // namespace

std::string FormatVolts(std::uint16_t hundredths)
{
    std::string digits = std::to_string(hundredths);
    if (digits.size() < 4) {
        digits.insert(0, 4 - digits.size(), '0');
    }
    return InsertPoint(digits, 2) + " Volt";
}

// Values below 1000 are padded to four digits with a leading space, then the point goes before the
// last digit. For example, 12 gives " 0012", which becomes " 001.2 Ohm".
std::string FormatOhms(std::uint16_t tenths)
{
    std::string digits = std::to_string(tenths);
    if (digits.size() < 4) {
        digits = " " + std::string(4 - digits.size(), '0') + digits;
    }
    return InsertPoint(digits, 1) + " Ohm";
}

CalibrationSession::CalibrationSession(DeviceContext &context, LocalTime localTime)
    : context_(context), localTime_(std::move(localTime))
{
}

int CalibrationSession::Start()
{
    static constexpr ResultMessage kRefusals[] = {
        {kCalibrationModelUnknown, MessageId::kDeviceNotSupported, kIconError},
        {kCalibrationFirmwareRefused, MessageId::kFirmwareMismatch, kIconError},
        {kCalibrationModem, MessageId::kModemConnected, kIconError},
    };
    // On success the port stays open for Poll, ScrollBarChanged and Stop. Any refusal shows its
    // message and closes the port again.
    OpenCommPort(context_);
    const int result = SynchDevice();
    if (result == kCalibrationReady) {
        running_ = true;
        return result;
    }
    ShowResultMessage(context_, kRefusals, result);
    context_.link.port().Close();
    return result;
}

int CalibrationSession::SynchDevice()
{
    CommLink &link = context_.link;
    link.BeginOperation();
    // Clears the previous model and firmware first, so a failed sync never leaves values from an
    // earlier device.
    model_ = 0;
    firmware_ = 0;
    if (!SendAttentionRepeated(link, kDownloadAttentionResetFrom, kDownloadAttentionLimit)) {
        return kCalibrationNoAnswer;
    }
    std::uint16_t model = 0;
    if (!RepeatStep(link, kStepErrorLimit,
                    [&] { return link.KeyExchange() && link.ReadModel(model); })) {
        return kCalibrationNoAnswer;
    }
    model_ = model;
    // The modem is refused before the model table lookup, because its code names no relay.
    if (model_ == kModemModelCode) {
        return kCalibrationModem;
    }
    const DeviceModel *known = FindDeviceModel(model_);
    if (known == nullptr) {
        return kCalibrationModelUnknown;
    }
    titleSuffix_ += " - " + std::string(known->name);
    std::uint16_t firmware = 0;
    if (!RepeatStep(link, kStepErrorLimit,
                    [&] { return link.KeyExchange() && link.ReadVersion(firmware); })) {
        return kCalibrationNoAnswer;
    }
    firmware_ = firmware;
    // A firmware version of 0 is also taken as the modem answering.
    if (firmware_ == 0) {
        return kCalibrationModem;
    }
    // The accepted firmware lies between kOldestCalibrationFirmware and kRequiredFirmware
    // inclusive. For example, a version above kRequiredFirmware is refused even though it is
    // newer.
    if (firmware_ < kOldestCalibrationFirmware || firmware_ > kRequiredFirmware) {
        return kCalibrationFirmwareRefused;
    }
    if (!RepeatStep(link, kStepErrorLimit,
                    [&] { return link.KeyExchange() && link.SetMode(0); })) {
        return kCalibrationNoAnswer;
    }
    return kCalibrationReady;
}

bool CalibrationSession::Poll(bool relaysOn, CalibrationReadings &readings)
{
    CommLink &link = context_.link;
    // Each failed round retries from the key exchange. The loop ends only on success or when the
    // link's error count reaches kStepErrorLimit, and the second case stops the session.
    while (link.CommErrorCount() < kStepErrorLimit) {
        // The counts restart each round, so after a success they show all channels read. The ok
        // guard stops at the first failed read.
        readings.rawRead = 0;
        readings.scaledRead = 0;
        bool ok = link.KeyExchange();
        for (int c = 0; ok && c < kRawChannels; ++c) {
            ok = link.ReadAnalogRaw(static_cast<std::uint8_t>(c), readings.raw[c]);
            readings.rawRead += ok ? 1 : 0;
        }
        for (int c = 0; ok && c < kScaledChannels; ++c) {
            ok = link.ReadAnalogValue(static_cast<std::uint8_t>(c), readings.scaled[c]);
            readings.scaledRead += ok ? 1 : 0;
        }
        // Mode 3 is sent when relays are on and mode 2 otherwise. The round counts only if this
        // last command also succeeds.
        if (ok && link.SetMode(relaysOn ? 3 : 2)) {
            return true;
        }
    }
    FailAndStop();
    return false;
}

bool CalibrationSession::ScrollBarChanged(CalibrationChannel channel, int position)
{
    if (position == kScrollRest) {
        return true;
    }
    const StepRule rule = StepsFor(channel);
    // Direction comes from which side of rest the bar is on. For An1 below rest: below=true and
    // upWhenBelowRest=false, so up=false and 3 down steps are sent. For PTC below rest, up=true
    // and 2 up steps are sent.
    const bool below = position < kScrollRest;
    const bool up = below == rule.upWhenBelowRest;
    if (!SendSteps(channel, up, rule.count)) {
        FailAndStop();
        return false;
    }
    return true;
}

bool CalibrationSession::SendSteps(CalibrationChannel channel, bool up, int count)
{
    CommLink &link = context_.link;
    for (int i = 0; i < count; ++i) {
        bool sent = false;
        // Each step is retried on its own until it is sent or the link's error count reaches
        // kStepErrorLimit. A failed step abandons the steps still to send.
        while (!sent && link.CommErrorCount() < kStepErrorLimit) {
            sent = link.KeyExchange() &&
                   (up ? link.CalibrationUp(channel) : link.CalibrationDown(channel));
        }
        if (!sent) {
            return false;
        }
    }
    return true;
}

bool CalibrationSession::StopSequence()
{
    CommLink &link = context_.link;
    while (link.CommErrorCount() < kStepErrorLimit) {
        // The mode sequence 1, 2, 4 must all succeed in one round, otherwise the whole round is
        // repeated while errors remain under the limit.
        if (!link.KeyExchange() || !link.SetMode(1) || !link.SetMode(2) || !link.SetMode(4)) {
            continue;
        }
        // Firmware below kRequiredFirmware finishes after the modes and gets no clock update.
        if (firmware_ < kRequiredFirmware) {
            return true;
        }
        // Each field reads the computer's clock as its frame is built.
        const auto field = [this](DeviceCommand code) {
            const std::tm now = localTime_();
            const int year = now.tm_year + 1900;
            switch (code) {
            case kCmdYear:
                // tm_year counts from 1900, so 124 gives 2024 and is sent as 24. A year before
                // 2000 is sent as 0.
                return year >= 2000 ? year - 2000 : 0;
            case kCmdMonth:
                return now.tm_mon + 1;
            case kCmdDay:
                return now.tm_mday;
            case kCmdHour:
                return now.tm_hour;
            case kCmdMinute:
                return now.tm_min;
            default:
                return now.tm_sec;
            }
        };
        bool ok = true;
        for (const DeviceCommand code :
             {kCmdYear, kCmdMonth, kCmdDay, kCmdHour, kCmdMinute, kCmdSecond}) {
            // Once a field fails, the remaining fields are not sent and CommitClock is skipped.
            // The round then repeats from the key exchange.
            ok = ok && link.SendClockField(code, field(code));
        }
        if (ok && link.CommitClock()) {
            return true;
        }
    }
    return false;
}

bool CalibrationSession::Stop()
{
    // `running_` is cleared before the device is contacted, so the session counts as stopped even
    // when the stop sequence fails.
    running_ = false;
    const bool complete = StopSequence();
    ShowMessageByNumber(context_.prompt, context_.english,
                        complete ? MessageId::kCalibrationSaved : MessageId::kDeviceNoResponse,
                        complete ? kIconInformation : kIconError, kButtonsOk, 0);
    context_.link.port().Close();
    return complete;
}

void CalibrationSession::FailAndStop()
{
    // Stop shows its own result message and closes the port. A no-response message follows it.
    Stop();
    ShowMessageByNumber(context_.prompt, context_.english, MessageId::kDeviceNoResponse,
                        kIconError, kButtonsOk, 0);
}

CalibrationPasswords LoadCalibrationPasswords()
{
    // Precedence runs from lowest to highest: the built-in defaults, then calibration.conf, then
    // the environment variables. A missing file or config directory leaves the defaults in place.
    CalibrationPasswords passwords{kDefaultLevel1Password, kDefaultLevel2Password};
    const std::filesystem::path dir = UserConfigDirectory();
    if (!dir.empty()) {
        std::ifstream file(dir / "calibration.conf");
        std::string line;
        while (std::getline(file, line)) {
            // Strips the carriage return, so a file written with CRLF line endings still yields
            // the exact password.
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            // A later line for the same level overrides an earlier one. The 7 is the length of
            // "level1=" and of "level2=".
            if (line.rfind("level1=", 0) == 0) {
                passwords.level1 = line.substr(7);
            } else if (line.rfind("level2=", 0) == 0) {
                passwords.level2 = line.substr(7);
            }
        }
    }
    // An empty variable is ignored rather than clearing the password.
    if (const char *p = std::getenv("ZIRU_CALIBRATION_PASSWORD1"); p != nullptr && *p != '\0') {
        passwords.level1 = p;
    }
    if (const char *p = std::getenv("ZIRU_CALIBRATION_PASSWORD2"); p != nullptr && *p != '\0') {
        passwords.level2 = p;
    }
    return passwords;
}

bool CalibrationPasswordMatches(const std::string &answer, const std::string &password)
{
    return password.size() == kPasswordLength && answer == password;
}

} // namespace ziru
