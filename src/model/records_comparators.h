// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/records_io.h"

// Parameter records of the counter comparators, the 0-10 V inputs and the analog
// comparators.
namespace ziru {

struct CounterComparatorRecord
{
    Int32Le ParamAType; // 0 Cnt, 1 CntPrst, 2 CntCmpPrst
    Int32Le ParamANo;
    Int32Le Offset;   // -9999..9999, added to parameter A
    Int32Le Operator; // 0 >, 1 >=, 2 =, 3 <>, 4 <, 5 <=
    Int32Le ParamBType;
    Int32Le ParamBNo;
    Int32Le Preset; // comparator preset CntCmpPrst n
    Int32Le MinSet;
    Int32Le MaxSet;
    Int32Le LC;
    LadderCommentText LadderComment;
    CommentText Comment;
    CommentText PresetComment;
    std::uint8_t Padding[3] = {};
};
static_assert(sizeof(CounterComparatorRecord) == 156);
static_assert(offsetof(CounterComparatorRecord, LadderComment) == 40);
static_assert(offsetof(CounterComparatorRecord, Comment) == 61);
static_assert(offsetof(CounterComparatorRecord, PresetComment) == 107);

struct AnalogInputRecord
{
    Int32Le Reading0V;
    Int32Le Reading10V;
    Int32Le Samples;   // index 0..4 = 1, 2, 4, 8, 16 samples
    Int32Le LCDFormat; // decimals 0..2
    CommentText Comment;
    std::uint8_t Padding[2] = {};
};
static_assert(sizeof(AnalogInputRecord) == 64);

struct AnalogComparatorRecord
{
    Int32Le ParamAType; // 0 PTC, 1 AnIn, 2 AnCmpPrst
    Int32Le ParamANo;
    Int32Le Operator; // 0..5 as counter comparators, 6 (+) Hys, 7 (-) Hys
    Int32Le ParamBType;
    Int32Le ParamBNo;
    Int32Le HysNo;
    Int32Le FilterOn;  // tenths of a second, 0..250
    Int32Le FilterOff; // tenths of a second, 0..250
    Int32Le LC;
    LadderCommentText LadderComment;
    CommentText Comment;
    std::uint8_t Padding1[1] = {};
    Int32Le Preset;
    Int32Le MinSet;
    Int32Le MaxSet;
    Int32Le PresetLCDFormat;
    CommentText PresetComment;
    std::uint8_t Padding2[2] = {};
    Int32Le Hys;
    Int32Le HysMinSet;
    Int32Le HysMaxSet;
    Int32Le HysLCDFormat;
    CommentText HysComment;
    std::uint8_t Padding3[2] = {};
};
static_assert(sizeof(AnalogComparatorRecord) == 232);
static_assert(offsetof(AnalogComparatorRecord, LadderComment) == 36);
static_assert(offsetof(AnalogComparatorRecord, Comment) == 57);
static_assert(offsetof(AnalogComparatorRecord, Preset) == 104);
static_assert(offsetof(AnalogComparatorRecord, PresetComment) == 120);
static_assert(offsetof(AnalogComparatorRecord, Hys) == 168);
static_assert(offsetof(AnalogComparatorRecord, HysComment) == 184);

} // namespace ziru
