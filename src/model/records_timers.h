// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/records_io.h"

// Parameter records of the timers, counters and fast counters.
namespace ziru {

struct TimerRecord
{
    Int32Le TimerFunction; // A..L as 0..11
    Int32Le Retentive;
    Int32Le TimeUnit; // 0..8, a numeric display format code
    Int32Le TA;
    Int32Le TB; // second time, functions I..L only
    Int32Le TAMin;
    Int32Le TAMax;
    Int32Le TBMin;
    Int32Le TBMax;
    Int32Le LC;
    LadderCommentText LadderComment;
    CommentText Comment;
    std::uint8_t Padding[1] = {};
};
static_assert(sizeof(TimerRecord) == 108);
static_assert(offsetof(TimerRecord, LadderComment) == 40);
static_assert(offsetof(TimerRecord, Comment) == 61);

struct CounterRecord
{
    Int32Le CounterType; // 0 up, 1 down
    Int32Le Retentive;
    Int32Le Preset;
    Int32Le MinSet;
    Int32Le MaxSet;
    Int32Le LC;
    LadderCommentText LadderComment;
    CommentText Comment;
    std::uint8_t Padding[1] = {};
};
static_assert(sizeof(CounterRecord) == 92);
static_assert(offsetof(CounterRecord, LadderComment) == 24);
static_assert(offsetof(CounterRecord, Comment) == 45);

struct FastCounterRecord
{
    Int32Le Preset; // rising edges of the fast input per output pulse, 1..250
    Int32Le LC;
    LadderCommentText LadderComment;
    CommentText Comment;
    std::uint8_t Padding[1] = {};
};
static_assert(sizeof(FastCounterRecord) == 76);

} // namespace ziru
