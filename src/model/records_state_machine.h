// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/records_io.h"

// The two 48-state machines: state rows and, per machine, the comments of its coil
// inputs and outputs.
namespace ziru {

constexpr int kStateCount = 48;

struct StateRecord
{
    Int32Le C1Operand; // 0 none, 1 the machine's timer, 2..17 In1..In16
    Int32Le C1Status;  // 0 ON, 1 OFF, 2 rising edge, 3 falling edge
    Int32Le C1Next;    // next state 1..48
    Int32Le C2Operand;
    Int32Le C2Status;
    Int32Le C2Next;
    Int32Le Q[16]; // 0 OFF, 1 ON, 2 PLS (ON for one pass after entry)
    Int32Le TSet;  // the state's timer preset
    Int32Le Unit;  // 0..8, as timers
    Int32Le TMin;
    Int32Le TMax;
    CommentText Comment;
    std::uint8_t Padding[2] = {};
};
static_assert(sizeof(StateRecord) == 152);
static_assert(offsetof(StateRecord, Q) == 24);
static_assert(offsetof(StateRecord, TSet) == 88);
static_assert(offsetof(StateRecord, Comment) == 104);

// Coil inputs 1..20 of a machine (SmARst, SmAJmp, SmAInt, SmAEn, SmAIn1..16) and its
// outputs Q1..Q16.
struct StateMachineAnnex
{
    Int32Le InputLC[20];
    LadderCommentText InputLadderComment[20];
    CommentText InputComment[20];
    Int32Le OutputLC[16];
    LadderCommentText OutputLadderComment[16];
    CommentText OutputComment[16];
};
static_assert(sizeof(StateMachineAnnex) == 2556);
static_assert(offsetof(StateMachineAnnex, InputLadderComment) == 80);
static_assert(offsetof(StateMachineAnnex, InputComment) == 500);
static_assert(offsetof(StateMachineAnnex, OutputLC) == 1420);
static_assert(offsetof(StateMachineAnnex, OutputLadderComment) == 1484);
static_assert(offsetof(StateMachineAnnex, OutputComment) == 1820);

struct StateMachineBlock
{
    Int32Le RetentiveA;
    Int32Le RetentiveB;
    StateRecord StatesA[kStateCount];
    StateRecord StatesB[kStateCount];
    StateMachineAnnex AnnexA;
    StateMachineAnnex AnnexB;

    // machine 0 is A, 1 is B
    StateRecord *states(int machine) { return machine == 0 ? StatesA : StatesB; }
    const StateRecord *states(int machine) const { return machine == 0 ? StatesA : StatesB; }
    StateMachineAnnex &annex(int machine) { return machine == 0 ? AnnexA : AnnexB; }
    const StateMachineAnnex &annex(int machine) const { return machine == 0 ? AnnexA : AnnexB; }
};
static_assert(sizeof(StateMachineBlock) == 19712);
static_assert(offsetof(StateMachineBlock, StatesB) == 7304);
static_assert(offsetof(StateMachineBlock, AnnexA) == 14600);
static_assert(offsetof(StateMachineBlock, AnnexB) == 17156);

} // namespace ziru
