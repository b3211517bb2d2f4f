// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/device_commands.h"
#include "messages/composed_messages.h"

#include "relay_fixture.h"

#include <gtest/gtest.h>

namespace ziru {
namespace {

using CommandFixture = test::RelayFixture;

// Each case builds a fresh fixture whose relay reports the given model and firmware, so nothing
// carries over between cases. Identified devices get an information prompt with a composed text,
// marked by number -1. Unlisted models get warning 210. A model of 1 and a firmware of 0 both
// count as a modem and get error 170. Every case expects exactly one prompt and a closed port
// afterwards.
TEST(DeviceCommandsTest, CheckDeviceOutcomes)
{
    struct Case
    {
        const char *name;
        std::uint16_t model;
        std::uint16_t firmware;
        CheckOutcome outcome;
        int message;
        int icon;
    };
    const Case cases[] = {
        {"download model", 322, 515, CheckOutcome::Identified, -1, kIconInformation},
        {"W1 model, old firmware", 386, 514, CheckOutcome::Identified, -1, kIconInformation},
        {"unlisted", 999, 515, CheckOutcome::Unlisted, 210, kIconWarning},
        {"modem model", 1, 515, CheckOutcome::Modem, 170, kIconError},
        {"modem firmware", 258, 0, CheckOutcome::Modem, 170, kIconError},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CommandFixture f(RelayOptions{.model = c.model, .firmware = c.firmware});
        const auto report = CheckDeviceMenuItemClick(f.context);
        EXPECT_EQ(report.outcome, c.outcome);
        ASSERT_EQ(f.prompt.shown().size(), 1u);
        EXPECT_EQ(f.prompt.shown()[0].number, c.message);
        EXPECT_EQ(f.prompt.shown()[0].icon, c.icon);
        EXPECT_FALSE(f.port.IsOpen());
    }
    // Model 386 with firmware 514 is identified here, although the download refuses that model.
    // The firmware word 514 is 0x0202, which prints as version 2.2.
    CommandFixture f(RelayOptions{.model = 386, .firmware = 514});
    CheckDeviceMenuItemClick(f.context);
    EXPECT_EQ(f.prompt.shown()[0].text, "Device Type: LX7-W1-XXXX-14D, Firmware Version: 2.2");
}

TEST(DeviceCommandsTest, CheckDeviceGivesUpAfterFourErrors)
{
    // With the relay silent for its first 100 frames no answer ever arrives. The check stops after
    // four communication errors and shows only message 34.
    CommandFixture f(RelayOptions{.silentFirst = 100});
    EXPECT_EQ(CheckDeviceMenuItemClick(f.context).outcome, CheckOutcome::NoAnswer);
    EXPECT_EQ(f.prompt.numbers(), std::vector<int>{34});
    EXPECT_EQ(f.link.CommErrorCount(), 4);
    EXPECT_EQ(f.relay.summary().silenced, 4); // attention, attention, reset, attention
}

TEST(DeviceCommandsTest, ResetAsksFirstAndRebootsOnYes)
{
    {
        // With no answer queued the reset is declined and the port is never opened, so the
        // question comes before any traffic.
        CommandFixture f;
        EXPECT_EQ(ResetDeviceMenuItemClick(f.context), ResetOutcome::Declined);
        EXPECT_EQ(f.prompt.numbers(), std::vector<int>{213});
        EXPECT_EQ(f.port.opens, 0);
    }
    {
        // Answer 1 confirms the reset. The relay counts one reboot, and the port is closed
        // afterwards.
        CommandFixture f;
        f.prompt.queueAnswer(1);
        EXPECT_EQ(ResetDeviceMenuItemClick(f.context), ResetOutcome::Rebooted);
        EXPECT_EQ(f.prompt.numbers(), std::vector<int>{213});
        EXPECT_EQ(f.relay.summary().reboots, 1);
        EXPECT_FALSE(f.port.IsOpen());
    }
    {
        // A relay that stays silent after confirmation adds message 34 after the question.
        CommandFixture f(RelayOptions{.silentFirst = 100});
        f.prompt.queueAnswer(1);
        EXPECT_EQ(ResetDeviceMenuItemClick(f.context), ResetOutcome::Failed);
        EXPECT_EQ(f.prompt.numbers(), (std::vector<int>{213, 34}));
    }
    {
        // When the port cannot be opened, message 33 comes before 34: first the open failure, then
        // the missing answer.
        CommandFixture f;
        f.port.canOpen = false;
        f.prompt.queueAnswer(1);
        EXPECT_EQ(ResetDeviceMenuItemClick(f.context), ResetOutcome::Failed);
        EXPECT_EQ(f.prompt.numbers(), (std::vector<int>{213, 33, 34}));
    }
}

// Message 33 keeps its text; the port's path with the system's reason and, when access was
// denied, what the user must do follow on lines of their own, in the message's language.
TEST(DeviceCommandsTest, APortThatCannotBeOpenedIsNamedWithTheReason)
{
    CommandFixture f;
    f.port.canOpen = false;
    // The fake port's refusal reason follows this path on its own line in message 33.
    f.context.portPath = "/dev/ttyS0";
    EXPECT_EQ(CheckDeviceMenuItemClick(f.context).outcome, CheckOutcome::NoAnswer);
    ASSERT_EQ(f.prompt.numbers(), (std::vector<int>{33, 34}));
    EXPECT_EQ(f.prompt.shown()[0].text,
              "Can not open COM port...\n/dev/ttyS0: No such file or directory");

    struct Case
    {
        const char *group;
        bool english;
        const char *expected;
    };
    // Each case checks only a fragment through find. A named group appears in the hint, and an
    // empty group falls back to a generic hint naming dialout, in English or in the other
    // language.
    const Case cases[] = {
        {"dialout", true,
         "Can not open COM port...\n/dev/ttyUSB0: Permission denied\nTo use the port, your user "
         "must be in the group that owns the device (dialout); add it and log in again."},
        {"", true, "(dialout on Debian)"},
        {"uucp", false,
         "COM port açılamadı...\n/dev/ttyUSB0: Permission denied\nPortu kullanmak için "
         "kullanıcınız aygıtın sahibi olan grupta (uucp) olmalı; ekleyip yeniden oturum açın."},
        {"", false, "(Debian'da dialout)"},
    };
    for (const Case &c : cases) {
        const std::string text =
            CannotOpenPortText("/dev/ttyUSB0", "Permission denied", true, c.group, c.english);
        EXPECT_NE(text.find(c.expected), std::string::npos) << text;
    }
}

} // namespace
} // namespace ziru
