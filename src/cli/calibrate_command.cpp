// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/device_options.h"
#include "device/calibration.h"
#include "messages/message_table.h"

#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <iostream>
#include <optional>
#include <thread>

// `ziru calibrate [--port COMn|PATH] [--polls N] [--relays on|off]`: the
// Calibration window without a window. After the two access passwords it runs START,
// N polls at the window's 300 ms pace (each reading printed to stdout in the window's
// formats), then STOP, which has the relay store its calibration and, on firmware 2.3,
// sets the relay's clock from this computer's. Messages and progress go to stderr.
// Exits 0 only when STOP completed.
namespace ziru::cli {

namespace {

constexpr std::chrono::milliseconds kPollInterval{300};
constexpr const char *kLevel1Prompt = "1.Seviye Şifre / Enter 1.Level Password";
constexpr const char *kLevel2Prompt = "2.Seviye Şifre / Enter 2.Level Password";

struct CalibrateArguments
{
    int polls = 10;
    std::string relays = "off";
};

// Terminal echo off for the life of the object; put back as it was.
class EchoOff
{
public:
    explicit EchoOff(int fd) : fd_(fd)
    {
        if (tcgetattr(fd_, &saved_) == 0) {
            termios quiet = saved_;
            quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
            quiet.c_lflag |= ECHONL;
            active_ = tcsetattr(fd_, TCSANOW, &quiet) == 0;
        }
    }
    EchoOff(const EchoOff &) = delete;
    EchoOff &operator=(const EchoOff &) = delete;
    ~EchoOff()
    {
        if (active_) {
            tcsetattr(fd_, TCSANOW, &saved_);
        }
    }

private:
    int fd_;
    termios saved_{};
    bool active_ = false;
};

// One password: asked on the terminal without echo, or taken as the next line of stdin
// when stdin is not a terminal. Nothing when no answer came.
std::optional<std::string> ReadPassword(const char *prompt)
{
    std::string line;
    if (StdinIsTerminal()) {
        // Echo goes off before the prompt shows, so nothing typed after it is echoed; the
        // terminal's input is kept (a second password typed ahead is not lost).
        EchoOff quiet(STDIN_FILENO);
        std::cerr << "Kalibrasyon / Calibration - " << prompt << ": " << std::flush;
        if (!std::getline(std::cin, line)) {
            return std::nullopt;
        }
    } else if (!std::getline(std::cin, line)) {
        return std::nullopt;
    }
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return line;
}

// The Calibration menu item's gate: the second password is asked only after the first
// one matched. Never prints what was typed.
bool AccessGranted()
{
    const CalibrationPasswords passwords = LoadCalibrationPasswords();
    const std::optional<std::string> first = ReadPassword(kLevel1Prompt);
    if (!first) {
        std::cerr << "ziru calibrate: no password given (type it on a terminal, or give both "
                     "passwords on stdin, one per line)\n";
        return false;
    }
    if (!CalibrationPasswordMatches(*first, passwords.level1)) {
        std::cerr << "ziru calibrate: access refused\n";
        return false;
    }
    const std::optional<std::string> second = ReadPassword(kLevel2Prompt);
    if (!second || !CalibrationPasswordMatches(*second, passwords.level2)) {
        std::cerr << "ziru calibrate: access refused\n";
        return false;
    }
    return true;
}

std::tm LocalNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

// One line per poll, with the captions and formats of the window's labels.
void PrintReadings(int poll, const CalibrationReadings &readings)
{
    std::cout << poll << ':';
    for (int c = 0; c < kRawChannels; ++c) {
        std::cout << "  AnCh" << c << ": ";
        if (c < readings.rawRead) {
            std::cout << readings.raw[static_cast<std::size_t>(c)];
        } else {
            std::cout << kNoReading;
        }
    }
    const char *captions[kScaledChannels] = {"V12", "An1", "An2", "PTC"};
    for (int c = 0; c < kScaledChannels; ++c) {
        const std::uint16_t value = readings.scaled[static_cast<std::size_t>(c)];
        std::cout << "  " << captions[c] << ": ";
        if (c >= readings.scaledRead) {
            std::cout << kNoReading;
        } else if (c == kChannelPTC) {
            std::cout << FormatOhms(value);
        } else {
            std::cout << FormatVolts(value);
        }
    }
    std::cout << std::endl;
}

} // namespace

void AddCalibrateCommand(CLI::App &app, CommandContext &context)
{
    auto *cmd = app.add_subcommand(
        "calibrate",
        "Calibrate the relay's analog inputs: START, polls every 300 ms, STOP (which also sets "
        "the relay clock on firmware 2.3). The two access passwords are asked on the terminal "
        "without echo; when stdin is not a terminal they are read from stdin, one per line. "
        "ZIRU_CALIBRATION_PASSWORD1/2 or calibration.conf set them.");
    auto args = std::make_shared<CalibrateArguments>();
    cmd->add_option("--polls", args->polls, "Number of 300 ms polls between START and STOP")
        ->check(CLI::Range(0, 100000))
        ->capture_default_str();
    cmd->add_option("--relays", args->relays, "Relay outputs during the polls: on or off")
        ->check(CLI::IsMember({"on", "off"}))
        ->capture_default_str();
    auto port = AddDevicePortOptions(*cmd);
    auto options = AddMessageOptions(*cmd);
    AddHelpEnd(*cmd,
               {{0, "STOP completed: the relay stored its calibration"},
                {1, "a password did not match, or the relay did not answer"},
                {2, "wrong usage"}},
               {{"ziru calibrate --port COM1 --polls 10",
                 "Ask both passwords, then print ten readings and store the calibration"}});
    cmd->callback([&context, args, port, options] {
        context.exitCode = 1;
        if (!AccessGranted()) {
            return;
        }
        auto prompt = options->prompt();
        DeviceLink device;
        DeviceContext devices{device.link, prompt, port->Path(1), options->english()};
        CalibrationSession session(devices, LocalNow);
        std::cerr << "START" << std::endl;
        if (session.Start() != kCalibrationReady) {
            return;
        }
        std::cerr << MessageText(MessageId::kCalibration, devices.english) << session.titleSuffix()
                  << std::endl;
        const bool relaysOn = args->relays == "on";
        auto next = std::chrono::steady_clock::now();
        for (int poll = 1; poll <= args->polls; ++poll) {
            std::this_thread::sleep_until(next);
            next += kPollInterval;
            CalibrationReadings readings;
            const bool ok = session.Poll(relaysOn, readings);
            PrintReadings(poll, readings);
            if (!ok) {
                return; // STOP ran and its message was shown
            }
        }
        std::cerr << "STOP\n";
        context.exitCode = session.Stop() ? 0 : 1;
    });
}

} // namespace ziru::cli
