// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/calibration.h"

#include "relay_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace ziru {
namespace {

// Fixed clock handed to each session, so the clock fields that Stop sends are known in advance.
// tm_year 124 and tm_mon 2 come out as 0x24 and 0x03 in the Stop test.
std::tm FixedTime()
{
    std::tm t{};
    t.tm_year = 2024 - 1900;
    t.tm_mon = 2; // March
    t.tm_mday = 9;
    t.tm_hour = 15;
    t.tm_min = 7;
    t.tm_sec = 42;
    return t;
}

// Inherits the relay fixture's constructors, so a test can pass RelayOptions. It adds a session
// over the fixture's context that reads the time from FixedTime.
struct CalibrationFixture : test::RelayFixture
{
    using RelayFixture::RelayFixture;
    // Initialised after the base subobject, so the context it binds to already exists.
    CalibrationSession session{context, FixedTime};
};

// Volts are hundredths with at least two integer digits, zero-padded: 5 gives "00.05", and 12345
// simply widens to "123.45". Ohms are tenths padded to a six-character field, with a leading space
// and three zero-padded integer digits. 65535 gives "6553.5", which fills the field with no space.
TEST(CalibrationTest, ReadingFormats)
{
    EXPECT_EQ(FormatVolts(1234), "12.34 Volt");
    EXPECT_EQ(FormatVolts(5), "00.05 Volt");
    EXPECT_EQ(FormatVolts(0), "00.00 Volt");
    EXPECT_EQ(FormatVolts(12345), "123.45 Volt");
    EXPECT_EQ(FormatOhms(1234), "123.4 Ohm");
    EXPECT_EQ(FormatOhms(123), " 012.3 Ohm");
    EXPECT_EQ(FormatOhms(7), " 000.7 Ohm");
    EXPECT_EQ(FormatOhms(0), " 000.0 Ohm");
    EXPECT_EQ(FormatOhms(65535), "6553.5 Ohm");
}

// Only a ready result leaves the port open and the session running. Each refusal shows exactly one
// message (63, 62 or 170). Firmware 514 is shown as ready only on the model 386 row.
TEST(CalibrationTest, StartResults)
{
    struct Case
    {
        const char *name;
        std::uint16_t model;
        std::uint16_t firmware;
        int result;
        std::vector<int> messages;
    };
    const Case cases[] = {
        {"2.3", 322, 515, kCalibrationReady, {}},
        {"2.2 on a W1 model", 386, 514, kCalibrationReady, {}},
        {"2.1", 322, 513, kCalibrationFirmwareRefused, {63}},
        {"unknown model", 999, 515, kCalibrationModelUnknown, {62}},
        {"modem", 1, 0, kCalibrationModem, {170}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CalibrationFixture f(RelayOptions{.model = c.model, .firmware = c.firmware});
        EXPECT_EQ(f.session.Start(), c.result);
        EXPECT_EQ(f.prompt.numbers(), c.messages);
        EXPECT_EQ(f.port.IsOpen(), c.result == kCalibrationReady);
        EXPECT_EQ(f.session.running(), c.result == kCalibrationReady);
        if (c.result == kCalibrationReady) {
            // A successful Start has sent exactly one mode command, mode 0.
            EXPECT_EQ(f.relay.summary().modes, std::vector<int>{0});
        }
    }
    // A relay that stays silent for its first 100 frames makes Start give up with message 34 and
    // close the port.
    CalibrationFixture f(RelayOptions{.silentFirst = 100});
    EXPECT_EQ(f.session.Start(), kCalibrationNoAnswer);
    EXPECT_EQ(f.prompt.numbers(), std::vector<int>{34});
    EXPECT_FALSE(f.port.IsOpen());
}

// Stop does not clear the suffix, so a second Start appends the model name again.
TEST(CalibrationTest, TitleGrowsWithEveryStart)
{
    CalibrationFixture f;
    f.session.Start();
    f.session.Stop();
    f.session.Start();
    EXPECT_EQ(f.session.titleSuffix(), " - LX7-K-XXXX-14D-RTC - LX7-K-XXXX-14D-RTC");
}

// One Poll with true reads five raw and four scaled values. Channel 0 shows 24.00 V and channel 3
// shows 100.0 Ohm. After the two polls, modes 3 and 2 follow the 0 sent by Start.
TEST(CalibrationTest, PollReadsEveryChannelAndSetsOutputs)
{
    CalibrationFixture f;
    ASSERT_EQ(f.session.Start(), kCalibrationReady);
    CalibrationReadings readings;
    EXPECT_TRUE(f.session.Poll(true, readings));
    EXPECT_EQ(readings.rawRead, 5);
    EXPECT_EQ(readings.scaledRead, 4);
    EXPECT_EQ(FormatVolts(readings.scaled[0]), "24.00 Volt");
    EXPECT_EQ(FormatOhms(readings.scaled[3]), "100.0 Ohm");
    EXPECT_TRUE(f.session.Poll(false, readings));
    EXPECT_EQ(f.relay.summary().modes, (std::vector<int>{0, 3, 2}));
}

// Positions are taken relative to 50, which sends nothing. Below 50 gives negative net steps on
// the voltage and analog channels: 49 gives -1 and 40 gives -3. The PTC channel is reversed at two
// steps per position, so 49 gives +2.
TEST(CalibrationTest, ScrollBarsSendTheirSteps)
{
    struct Case
    {
        CalibrationChannel channel;
        int position;
        int expected; // net steps up minus down
    };
    const Case cases[] = {
        {kChannelV12, 49, -1}, {kChannelV12, 51, 1},  {kChannelAn1, 40, -3}, {kChannelAn2, 60, 3},
        {kChannelPTC, 49, 2},  {kChannelPTC, 51, -2}, {kChannelPTC, 50, 0},
    };
    for (const auto &c : cases) {
        // A fresh fixture per case keeps each row's step counts from adding up.
        CalibrationFixture f;
        ASSERT_EQ(f.session.Start(), kCalibrationReady);
        EXPECT_TRUE(f.session.ScrollBarChanged(c.channel, c.position));
        EXPECT_EQ(f.relay.summary().calibrationSteps[c.channel], c.expected)
            << int(c.channel) << " at " << c.position;
    }
}

// The first block uses the fixture's default relay. Stop shows message 195, sends modes 1, 2 and
// 4, writes six clock fields and one commit, and closes the port. On firmware 514 it skips the
// clock entirely, down to the year command.
TEST(CalibrationTest, StopSetsTheClockOnlyOnCurrentFirmware)
{
    {
        CalibrationFixture f;
        ASSERT_EQ(f.session.Start(), kCalibrationReady);
        EXPECT_TRUE(f.session.Stop());
        EXPECT_EQ(f.prompt.numbers(), std::vector<int>{195});
        EXPECT_EQ(f.relay.summary().modes, (std::vector<int>{0, 1, 2, 4}));
        // Each decimal value is sent with its digits as hex digits: year 2024 becomes 0x24, month
        // index 2 plus one becomes 0x03, and 15:07:42 becomes 0x15, 0x07, 0x42.
        EXPECT_EQ(f.relay.summary().clockFields,
                  (std::array<int, 6>{0x24, 0x03, 0x09, 0x15, 0x07, 0x42}));
        EXPECT_EQ(f.relay.summary().clockCommits, 1);
        EXPECT_FALSE(f.port.IsOpen());
    }
    {
        CalibrationFixture f(RelayOptions{.firmware = 514});
        ASSERT_EQ(f.session.Start(), kCalibrationReady);
        EXPECT_TRUE(f.session.Stop());
        EXPECT_EQ(f.prompt.numbers(), std::vector<int>{195});
        EXPECT_EQ(f.relay.summary().clockCommits, 0);
        EXPECT_EQ(f.relay.summary().commands[kCmdYear], 0);
    }
}

TEST(CalibrationTest, RelayLostDuringPollingStopsWithMessage34)
{
    CalibrationFixture f;
    ASSERT_EQ(f.session.Start(), kCalibrationReady);
    // From here the relay answers nothing. Poll keeps failing until the link has counted
    // kStepErrorLimit errors, then shows message 34 twice, stops the session and closes the port.
    f.port.setResponder([](std::span<const std::uint8_t>) { return std::vector<std::uint8_t>{}; });
    CalibrationReadings readings;
    EXPECT_FALSE(f.session.Poll(false, readings));
    EXPECT_EQ(f.link.CommErrorCount(), kStepErrorLimit);
    EXPECT_EQ(f.prompt.numbers(), (std::vector<int>{34, 34}));
    EXPECT_FALSE(f.session.running());
    EXPECT_FALSE(f.port.IsOpen());
}

TEST(CalibrationTest, PasswordsComeFromSettingsAndMustBeEightCharacters)
{
    const auto dir = std::filesystem::temp_directory_path() / "ziru_calibration_test";
    std::filesystem::create_directories(dir / "ziru");
    // The level1 line ends in CRLF. The match below shows that the trailing carriage return is not
    // kept in the password.
    std::ofstream(dir / "ziru" / "calibration.conf") << "level1=Abc12345\r\nlevel2=short\n";
    // The last argument 1 overwrites any existing value, so the settings file is looked up under
    // the temporary directory.
    setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
    unsetenv("ZIRU_CALIBRATION_PASSWORD1");
    // Level 2 is supplied through the environment, while level 1 is left to the file because its
    // variable is unset.
    setenv("ZIRU_CALIBRATION_PASSWORD2", "Zz998877", 1);
    const CalibrationPasswords passwords = LoadCalibrationPasswords();
    unsetenv("ZIRU_CALIBRATION_PASSWORD2");
    unsetenv("XDG_CONFIG_HOME");
    std::filesystem::remove_all(dir);
    // Matching is case-sensitive. A password counts only when it is eight characters, so "short"
    // fails even against itself, and empty fails too.
    EXPECT_TRUE(CalibrationPasswordMatches("Abc12345", passwords.level1));
    EXPECT_FALSE(CalibrationPasswordMatches("abc12345", passwords.level1));
    EXPECT_TRUE(CalibrationPasswordMatches("Zz998877", passwords.level2));
    EXPECT_FALSE(CalibrationPasswordMatches("short", "short"));
    EXPECT_FALSE(CalibrationPasswordMatches("", ""));
}

} // namespace
} // namespace ziru
