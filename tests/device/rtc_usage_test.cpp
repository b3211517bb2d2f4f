// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/rtc_usage.h"

#include "model/operands.h"
#include "model/project.h"

#include <gtest/gtest.h>

namespace ziru {
namespace {

TEST(RtcUsageTest, ClockContactsAnywhereInTheLadder)
{
    auto project = MakeProject();
    ProjectModel &model = project->model;
    EXPECT_FALSE(CheckRTCUsage(model).any());

    model.contact(5, 256) = LadderCell{kSysFlag, kErrCommG1, 0};
    EXPECT_FALSE(CheckRTCUsage(model).any());
    model.contact(5, 256) = LadderCell{kSysFlag, kErrRTC, 0};
    EXPECT_TRUE(CheckRTCUsage(model).errRtc);

    model.contact(1, 1) = LadderCell{kRTCYA, 3, 0};
    model.contact(3, 100) = LadderCell{kRTCWA, 8, 1};
    const RtcUsage usage = CheckRTCUsage(model);
    EXPECT_TRUE(usage.weeklyAlarm);
    EXPECT_TRUE(usage.yearlyAlarm);

    // A coil of a clock kind is not a use of the clock by this rule.
    auto other = MakeProject();
    other->model.coil(1) = LadderCell{kRTCWA, 1, 0};
    EXPECT_FALSE(CheckRTCUsage(other->model).any());
}

} // namespace
} // namespace ziru
