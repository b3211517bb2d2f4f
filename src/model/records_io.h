// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/le_int32.h"
#include "model/short_string.h"

#include <cstddef>

// Parameter records of the discrete inputs and outputs, auxiliary relays, keys, timer
// ticks and the system, configuration and password flags. Each is stored raw in the
// project file, so every byte (padding included) is part of the file format.
namespace ziru {

using LadderCommentText = ShortString<20>;
using CommentText = ShortString<45>;

struct DiscreteInputRecord
{ // also the three front-panel keys
    Int32Le LC;
    std::uint8_t FilterOn = {};  // OFF-to-ON filter, hundredths of a second, 0..250
    std::uint8_t FilterOff = {}; // ON-to-OFF filter, hundredths of a second, 0..250
    LadderCommentText LadderComment;
    CommentText Comment;
    std::uint8_t Padding[3] = {};
};
static_assert(sizeof(DiscreteInputRecord) == 76);
static_assert(offsetof(DiscreteInputRecord, LadderComment) == 6);
static_assert(offsetof(DiscreteInputRecord, Comment) == 27);

struct DiscreteOutputRecord
{
    Int32Le LC;
    LadderCommentText LadderComment;
    CommentText Comment;
    std::uint8_t Padding[1] = {};
};
static_assert(sizeof(DiscreteOutputRecord) == 72);
static_assert(offsetof(DiscreteOutputRecord, Comment) == 25);

// Timer ticks and system flags share the discrete output's layout.
using TimerTickRecord = DiscreteOutputRecord;
using SystemFlagRecord = DiscreteOutputRecord;

struct AuxiliaryRecord
{
    Int32Le Retentive;
    Int32Le LC;
    LadderCommentText LadderComment;
    CommentText Comment;
    std::uint8_t Padding[1] = {};
};
static_assert(sizeof(AuxiliaryRecord) == 76);
static_assert(offsetof(AuxiliaryRecord, LadderComment) == 8);
static_assert(offsetof(AuxiliaryRecord, Comment) == 29);

struct ConfigFlagRecord
{
    Int32Le PowerOnValue; // 0 OFF, 1 ON after power-on
    Int32Le LC;
    LadderCommentText LadderComment;
    CommentText Comment;
    std::uint8_t Padding[1] = {};
};
static_assert(sizeof(ConfigFlagRecord) == 76);

struct PasswordFlagRecord
{
    ShortString<4> Password; // four characters 0-9 or A-F
    std::uint8_t Padding1[3] = {};
    Int32Le LC;
    LadderCommentText LadderComment;
    CommentText Comment;
    std::uint8_t Padding2[1] = {};
};
static_assert(sizeof(PasswordFlagRecord) == 80);
static_assert(offsetof(PasswordFlagRecord, LC) == 8);
static_assert(offsetof(PasswordFlagRecord, LadderComment) == 12);
static_assert(offsetof(PasswordFlagRecord, Comment) == 33);

} // namespace ziru
