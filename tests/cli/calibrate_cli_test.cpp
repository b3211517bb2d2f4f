// SPDX-License-Identifier: GPL-3.0-or-later
// `ziru calibrate` end to end against the built lx7-emulator: the password gate, START,
// polls, STOP with or without the clock, and passwords never echoed in any output.
#include "device/emulator_process.h"
#include "support/file_bytes.h"
#include "support/tool_run.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>

namespace ziru {
namespace {

// Chosen here so that the built-in defaults and any user setting play no part.
constexpr const char *kLevel1 = "Qx7!pA2z";
// Both passwords appear only here, so ExpectNoPasswordShown can search the outputs for these exact
// strings.
constexpr const char *kLevel2 = "Mm9#tR4k";

// Adding the process id keeps files from test processes that run at the same time apart.
std::filesystem::path TempPath(const std::string &name)
{
    return std::filesystem::temp_directory_path() /
           ("ziru_calibrate_" + std::to_string(getpid()) + "_" + name);
}

using ::ziru::test::ReadFileText;

// Runs `ziru calibrate` with `input` on stdin (not a terminal), within a time limit.
test::ToolStreams RunCalibrate(const std::string &arguments, const std::string &input)
{
    // `env` sets the two passwords only in the tool's own environment, and `input` is what the
    // tool reads as the typed passwords.
    return test::RunToolStreams(std::string("env ZIRU_CALIBRATION_PASSWORD1='") + kLevel1 +
                                    "' ZIRU_CALIBRATION_PASSWORD2='" + kLevel2 + "' " +
                                    ZIRU_CLI_PATH,
                                "calibrate " + arguments, input);
}

// Each password ends in a newline, one line per prompt, first level first.
std::string Passwords(const std::string &first, const std::string &second)
{
    return first + "\n" + second + "\n";
}

// Session pairs what the tool printed with the emulator's own record of which frames and commands
// reached it.
struct Session
{
    test::ToolStreams run;
    nlohmann::json summary; // what the relay received
};

// `emulatorArgs` is taken by value so `--summary` can be added without changing the caller's list.
Session CalibrateThroughEmulator(std::vector<std::string> emulatorArgs,
                                 const std::string &arguments, const std::string &input)
{
    const auto summaryPath = TempPath("summary.json");
    emulatorArgs.insert(emulatorArgs.end(), {"--summary", summaryPath.string()});
    Session session;
    {
        // The emulator lives only inside this block: it is stopped (and Stop must return 0) before
        // the summary file is read.
        test::EmulatorProcess emulator(emulatorArgs);
        EXPECT_FALSE(emulator.devicePath().empty());
        session.run = RunCalibrate(arguments + " --port " + emulator.devicePath(), input);
        EXPECT_EQ(emulator.Stop(), 0);
    }
    std::ifstream file(summaryPath);
    // With exceptions off, a missing or broken summary parses to a discarded value instead of
    // throwing here.
    session.summary = nlohmann::json::parse(file, nullptr, false);
    // The file is removed so the next case cannot read an old summary.
    std::filesystem::remove(summaryPath);
    return session;
}

// The total over every frame type counts all frames the emulator received; zero means none reached
// it.
int FramesReceived(const nlohmann::json &summary)
{
    int frames = 0;
    for (const auto &count : summary.at("framesByType")) {
        frames += count.get<int>();
    }
    return frames;
}

// Both streams are searched for both passwords, since a password could leak through either.
void ExpectNoPasswordShown(const test::ToolStreams &run)
{
    for (const char *password : {kLevel1, kLevel2}) {
        EXPECT_EQ(run.out.find(password), std::string::npos);
        EXPECT_EQ(run.err.find(password), std::string::npos);
    }
}

TEST(CalibrateCliTest, RefusedPasswordsNeverReachTheRelay)
{
    struct Case
    {
        const char *name;
        std::string input;
    };
    // The cases cover empty input, a first password that differs from kLevel1, kLevel1 given
    // twice, a missing second line, and a trailing blank, which must not be trimmed away.
    const Case cases[] = {
        {"no password at all", ""},
        {"wrong first password", Passwords("Qx7!pA2Z", kLevel2)},
        {"right first, wrong second", Passwords(kLevel1, kLevel1)},
        {"right first, none second", std::string(kLevel1) + "\n"},
        {"first with a trailing blank", Passwords(std::string(kLevel1) + " ", kLevel2)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Even one poll must not happen, because the gate refuses before anything is sent.
        const Session s = CalibrateThroughEmulator({}, "--polls 1", c.input);
        EXPECT_EQ(s.run.exitCode, 1) << s.run.err;
        EXPECT_EQ(FramesReceived(s.summary), 0);
        EXPECT_EQ(s.run.out, "");
        ExpectNoPasswordShown(s.run);
    }
}

// Each case varies the firmware and `--relays`. outputsMode is the mode the summary must repeat,
// and clockCommits is how many clock commits the emulator counts.
TEST(CalibrateCliTest, PollsThenStopsAndSetsTheClockOnFirmware23)
{
    struct Case
    {
        const char *name;
        std::string firmware;
        std::string relays;
        int outputsMode;
        int clockCommits;
    };
    const Case cases[] = {
        {"firmware 2.3, outputs on", "515", "on", 3, 1},
        {"firmware 2.2, outputs off", "514", "off", 2, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Session s =
            CalibrateThroughEmulator({"--firmware", c.firmware}, "--polls 3 --relays " + c.relays,
                                     Passwords(kLevel1, kLevel2));
        EXPECT_EQ(s.run.exitCode, 0) << s.run.err;
        EXPECT_NE(s.run.err.find("Calibration - LX7-K-XXXX-14D-RTC"), std::string::npos);
        EXPECT_NE(s.run.err.find("Calibration parameters saved successfully."), std::string::npos)
            << s.run.err;
        ExpectNoPasswordShown(s.run);
        // Three reading lines, every value in the window's formats.
        int lines = 0;
        // Counting newlines counts reading lines: `--polls 3` must give exactly three.
        for (std::size_t at = s.run.out.find('\n'); at != std::string::npos;
             at = s.run.out.find('\n', at + 1)) {
            ++lines;
        }
        EXPECT_EQ(lines, 3) << s.run.out;
        EXPECT_EQ(s.run.out.find("----"), std::string::npos) << s.run.out;
        // "3:" is the number of the third reading, so this also shows that the last poll was
        // printed.
        EXPECT_NE(s.run.out.find("3:  AnCh0: "), std::string::npos) << s.run.out;
        EXPECT_NE(s.run.out.find(" Volt  An1: "), std::string::npos) << s.run.out;
        EXPECT_NE(s.run.out.find(" Ohm\n"), std::string::npos) << s.run.out;

        // For firmware 515 with relays on, the list must be 0, 3, 3, 3, 1, 2, 4; for 514 with
        // relays off, 0, 2, 2, 2, 1, 2, 4.
        const std::vector<int> expectedModes = {
            0, c.outputsMode, c.outputsMode, c.outputsMode, 1, 2, 4};
        EXPECT_EQ(s.summary.at("modes").get<std::vector<int>>(), expectedModes);
        EXPECT_EQ(s.summary.at("clockCommits").get<int>(), c.clockCommits);
        // Three polls give 15 and 12 at indexes 4 and 5: the poll count times five, then times
        // four.
        EXPECT_EQ(s.summary.at("commands").at(4).get<int>(), 3 * 5); // raw channels
        EXPECT_EQ(s.summary.at("commands").at(5).get<int>(), 3 * 4); // scaled values
    }
}

// A refused START must leave no modes and no clock commit in the summary and nothing on stdout.
TEST(CalibrateCliTest, StartRefusalsEndWithTheirMessages)
{
    struct Case
    {
        const char *name;
        std::vector<std::string> emulatorArgs;
        const char *message;
    };
    const Case cases[] = {
        {"firmware 2.1", {"--firmware", "513"}, "Device firmware version mismatch."},
        {"modem", {"--model", "1"}, "Possibly a dial-up modem"},
        {"unknown model", {"--model", "999"}, "This editor does not support the device"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Session s =
            CalibrateThroughEmulator(c.emulatorArgs, "--polls 2", Passwords(kLevel1, kLevel2));
        EXPECT_EQ(s.run.exitCode, 1);
        EXPECT_NE(s.run.err.find(c.message), std::string::npos) << s.run.err;
        EXPECT_EQ(s.run.out, "");
        EXPECT_EQ(s.summary.at("clockCommits").get<int>(), 0);
        EXPECT_TRUE(s.summary.at("modes").empty());
    }
}

// No emulator runs here: the device path does not exist, and with `--lang tr` both the open
// failure and the no-answer message must be in their Turkish texts.
TEST(CalibrateCliTest, PortThatCannotBeOpenedAndTurkishMessages)
{
    const test::ToolStreams run = RunCalibrate(
        "--polls 1 --lang tr --device /nonexistent/ziru-com1", Passwords(kLevel1, kLevel2));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("COM port açılamadı..."), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("Cihaz cevap vermiyor"), std::string::npos) << run.err;
    ExpectNoPasswordShown(run);
}

// Reads what the tool wrote to its terminal until `wanted` shows up (at most 10 s).
void ReadTerminalUntil(int fd, std::string &seen, const std::string &wanted)
{
    // Polling in 100 ms steps lets the loop check the 10 s deadline even when the tool writes
    // nothing.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (seen.find(wanted) == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) {
            continue;
        }
        char buffer[256];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        // An end of file or a read error, as when the child side of the terminal is gone, ends the
        // wait at once.
        if (n <= 0) {
            return;
        }
        seen.append(buffer, static_cast<std::size_t>(n));
    }
}

// On a terminal the passwords are typed with echo off: the terminal shows the prompts,
// never what was typed.
TEST(CalibrateCliTest, PasswordsTypedOnATerminalAreNotEchoed)
{
    // The emulator stays up for the whole test, since the child opens its device path after the
    // fork.
    test::EmulatorProcess emulator({});
    ASSERT_FALSE(emulator.devicePath().empty());
    int terminal = -1;
    // forkpty gives the child a new terminal as its standard streams; `terminal` is the parent's
    // end, where the prompts and any echo appear.
    const pid_t pid = forkpty(&terminal, nullptr, nullptr, nullptr);
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // These run in the child only, before execl replaces it with the tool.
        setenv("ZIRU_CALIBRATION_PASSWORD1", kLevel1, 1);
        setenv("ZIRU_CALIBRATION_PASSWORD2", kLevel2, 1);
        execl(ZIRU_CLI_PATH, "ziru", "calibrate", "--polls", "1", "--port",
              emulator.devicePath().c_str(), static_cast<char *>(nullptr));
        // This is reached only if execl fails; _exit keeps the child from going on into the test's
        // own code.
        _exit(127);
    }
    std::string seen;
    // Each password is written only after its prompt shows, so it reaches the tool while that
    // prompt is waiting.
    ReadTerminalUntil(terminal, seen, "Enter 1.Level Password: ");
    const std::string first = std::string(kLevel1) + "\n";
    EXPECT_EQ(write(terminal, first.data(), first.size()), ssize_t(first.size()));
    ReadTerminalUntil(terminal, seen, "Enter 2.Level Password: ");
    const std::string second = std::string(kLevel2) + "\n";
    EXPECT_EQ(write(terminal, second.data(), second.size()), ssize_t(second.size()));
    ReadTerminalUntil(terminal, seen, "Calibration parameters saved successfully.");
    int status = 0;
    // The child is reaped before its status is checked; `seen` already holds everything the
    // terminal showed.
    waitpid(pid, &status, 0);
    close(terminal);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << seen;
    EXPECT_NE(seen.find("1:  AnCh0: "), std::string::npos) << seen;
    // Anything echoed would be in `seen`, so not finding either password there shows that echo was
    // off.
    EXPECT_EQ(seen.find(kLevel1), std::string::npos) << seen;
    EXPECT_EQ(seen.find(kLevel2), std::string::npos) << seen;
}

} // namespace
} // namespace ziru
