// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/device_options.h"

#include "device/port_names.h"

#include <algorithm>
#include <cctype>
#include <iostream>

namespace ziru::cli {

namespace {

// "COM" followed by digits, in any case: a port name rather than a path.
bool LooksLikeComName(const std::string &value)
{
    // Values under four characters are never COM names; without this check, "COM" alone would
    // pass, since all_of is true over an empty tail.
    if (value.size() < 4) {
        return false;
    }
    const std::string prefix = value.substr(0, 3);
    // Only the value's character is uppercased before comparing it with the literal, so "com5" and
    // "Com12" both match the prefix.
    const bool com = std::equal(prefix.begin(), prefix.end(), "COM", [](char a, char b) {
        return std::toupper(static_cast<unsigned char>(a)) == b;
    });
    // Every character after the prefix must be a digit, so "COM1a" is taken as a path.
    return com && std::all_of(value.begin() + 3, value.end(), [](char c) {
               return std::isdigit(static_cast<unsigned char>(c)) != 0;
           });
}

// Refuses a COM name other than COM1..COM4; any other value is taken as a path.
std::string CheckPortValue(const std::string &value)
{
    if (value.empty()) {
        return "give COM1..COM4 or a device path";
    }
    // "COM7", "com12" and "COM0" look like COM names but get 0 from ComNameNumber and are refused.
    // "/dev/ttyUSB0" falls through, and the empty string returned tells CLI11 the value is
    // accepted.
    if (LooksLikeComName(value) && ComNameNumber(value) == 0) {
        return value + " is not one of COM1..COM4; give a COM name or a device path";
    }
    return {};
}

} // namespace

int ComNameNumber(const std::string &value)
{
    // Requiring exactly four characters allows a single digit only, so "COM12" gives 0 even though
    // it looks like a COM name.
    if (!LooksLikeComName(value) || value.size() != 4) {
        return 0;
    }
    // For "com3", '3' - '0' gives 3, which is in 1..4 and is returned.
    const int number = value[3] - '0';
    return number >= 1 && number <= 4 ? number : 0;
}

std::string DevicePortOptions::Path(std::int32_t commPortSetting) const
{
    // --device wins even when --port is also given.
    if (!device.empty()) {
        return device;
    }
    if (port.empty()) {
        return CommPortPath(commPortSetting);
    }
    const int number = ComNameNumber(port);
    // For port "COM2" the result is CommPortPath(2); for port "/dev/ttyS0" the string itself is
    // returned.
    return number != 0 ? CommPortPath(number) : port;
}

void AddTransferSpeedOption(CLI::App &command, std::string &speed)
{
    command.add_option("--speed", speed, "fast (32-word blocks) or normal (word by word)")
        ->check(CLI::IsMember({"fast", "normal"}));
}

std::int32_t TransferSpeedFor(const std::string &speed, std::int32_t projectSetting)
{
    if (speed.empty()) {
        return projectSetting;
    }
    // Any non-empty value other than "normal" means fast; the IsMember check on --speed limits the
    // values to these two.
    return speed == "normal" ? kTransferNormal : kTransferFast;
}

std::shared_ptr<DevicePortOptions> AddDevicePortOptions(CLI::App &command)
{
    // CLI11 writes into the fields when parsing, after this function has returned. Callers keep
    // the shared pointer in their callbacks so the object outlives both the parse and the
    // callback.
    auto options = std::make_shared<DevicePortOptions>();
    command
        .add_option("--port", options->port,
                    "COM1..COM4 (mapped to a device, see ZIRU_COM1..4) or a device path")
        ->type_name("COMn|PATH")
        ->check(CLI::Validator(CheckPortValue, "", "port"));
    command.add_option("--device", options->device, "Serial device path (overrides --port)")
        ->type_name("PATH");
    return options;
}

void StderrProgress::Start(std::string_view label)
{
    std::cerr << label << std::flush;
    // The step count restarts, so each operation's dots count from its own Start.
    steps_ = 0;
    open_ = true;
}

void StderrProgress::AppendToLabel(std::string_view text)
{
    std::cerr << text << ' ' << std::flush;
}

void StderrProgress::SetPosition(int)
{
    // The position is ignored; only the calls are counted. After 45 calls, two dots have been
    // printed, at the 20th and the 40th.
    if (++steps_ % 20 == 0) {
        std::cerr << '.' << std::flush;
    }
}

void StderrProgress::Finish()
{
    // A newline is written only if Start opened the line, so a second Finish prints nothing more.
    if (open_) {
        std::cerr << '\n';
    }
    open_ = false;
}

} // namespace ziru::cli
