// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/records_io.h"

// Clock alarm records: weekly alarms of four channels each, yearly alarms with room
// for four channels of which only the first is used.
namespace ziru {

struct WeeklyAlarmChannel
{
    Int32Le LCDProg; // the channel may be changed from the relay's front panel
    Int32Le OnEnabled;
    Int32Le OnTime; // minutes after midnight, 0..1439
    Int32Le OffEnabled;
    Int32Le OffTime;
    Int32Le Days[7]; // Monday first, Sunday last
    CommentText ChannelComment;
    std::uint8_t Padding1[2] = {};
    Int32Le LC;                      // only channel 1's is used, as the alarm's
    LadderCommentText LadderComment; // only channel 1's is used
    std::uint8_t Padding2[3] = {};
};
static_assert(sizeof(WeeklyAlarmChannel) == 124);
static_assert(offsetof(WeeklyAlarmChannel, ChannelComment) == 48);
static_assert(offsetof(WeeklyAlarmChannel, LC) == 96);
static_assert(offsetof(WeeklyAlarmChannel, LadderComment) == 100);

struct WeeklyAlarmRecord
{
    WeeklyAlarmChannel Channels[4];
};
static_assert(sizeof(WeeklyAlarmRecord) == 496);

struct YearlyAlarmChannel
{
    Int32Le LCDProg;
    Int32Le OnDay;   // 0 any day, else 1..31
    Int32Le OnMonth; // 0 any month, else 1..12
    Int32Le OnYear;  // 0 any year, else year - 2008 (1..91)
    Int32Le OffDay;
    Int32Le OffMonth;
    Int32Le OffYear;
    CommentText ChannelComment;
    std::uint8_t Padding1[2] = {};
    Int32Le LC;
    LadderCommentText LadderComment;
    std::uint8_t Padding2[3] = {};
};
static_assert(sizeof(YearlyAlarmChannel) == 104);
static_assert(offsetof(YearlyAlarmChannel, ChannelComment) == 28);
static_assert(offsetof(YearlyAlarmChannel, LC) == 76);
static_assert(offsetof(YearlyAlarmChannel, LadderComment) == 80);

struct YearlyAlarmRecord
{
    YearlyAlarmChannel Channels[4]; // only channel 1 is used; the others stay zero
};
static_assert(sizeof(YearlyAlarmRecord) == 416);

} // namespace ziru
