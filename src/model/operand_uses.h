// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/le_int32.h"

#include <cstdint>
#include <vector>

// Every place of the project that names an operand: the ladder's contact and coil cells, and
// the parameter fields that name one. The cross-reference, Replace Operand, the grid's
// tooltips and `ziru xref` / `ziru replace` all read this one list.
//
//   counter comparator A/B   Cnt n, CntPrst n (counter n), CntCmpPrst n (comparator n)
//   analog comparator A/B    PTC n, AnIn n, AnCmpPrst n; the hysteresis AnCmpHys n names
//                            comparator n while the operator is (+) Hys or (-) Hys
//   screen page value        timers, counters, comparator presets, a state machine's timer
//                            or state, the PTC and 0-10 V readings
//   menu item value          timers, counters, comparator presets, a state's time, the
//                            configuration flags, the offsets, the special passwords
//   state condition C1/C2    1 the machine's timer, 2..17 its inputs In1 .. In16
//   state / timer unit       units 5..8 count FstCnt1, FstCnt2, TmrTick1, TmrTick2
//
// So that a new project's records name nothing (every comparator of a new project compares
// Cnt1 with Cnt1), a comparator's fields count only while the comparator is in use (a
// contact reads it) or set up (its record is not a new project's), a screen page's only
// while the page is active, a menu item's only before its level's end mark. A number outside
// its list names nothing.
//
// The order is fixed: the ladder line by line (contacts left to right, then the coil), then
// the counter comparators, the analog comparators, the screens, the menus, the state
// machines (per state C1, C2, the unit) and the timers' units.
namespace ziru {

struct ProjectModel;

// Operands that only parameters name, beside the ladder's kinds.
constexpr std::int32_t kAnalogInputOperand = 100; // AnIn1 .. AnIn4
constexpr std::int32_t kPtcOperand = 101;         // PTC1, PTC2

enum class UseKind {
    Contact,           // `number` the line, `item` the contact column 1..5
    Coil,              // `number` the line
    CounterComparator, // `number` the comparator, `item` 0 parameter A, 1 parameter B
    AnalogComparator,  // `number` the comparator, `item` 0 A, 1 B, 2 the hysteresis
    ScreenValue,       // `number` the screen 0..32, `item` the page 1..4
    MenuValue,         // `number` the menu level 1..3, `item` the item 1..32
    StateCondition,    // `number` the machine 0 (A) or 1 (B), `item` the state, `part` 1 C1, 2 C2
    StateUnit,         // `number` the machine, `item` the state
    TimerUnit,         // `number` the timer
};

struct OperandUse
{
    UseKind kind = UseKind::Contact;
    int number = 0;
    int item = 0;
    int part = 0;
    // The operand named: an operand kind, kAnalogInputOperand or kPtcOperand, and its 1-based
    // index; index 0 names state machine A or B as a whole (its timer or one of its states).
    std::int32_t operandKind = 0;
    std::int32_t operandIndex = 0;
    // Kinds SmA, SmB: the machine's coil input (SmARst .. SmAIn16) rather than its output.
    bool machineCoil = false;
    // A parameter field that stores the operand's number (a replacement may change it); the
    // units and the fields that name a machine as a whole do not.
    bool byNumber = false;

    friend bool operator==(const OperandUse &, const OperandUse &) = default;
    bool inLadder() const { return kind == UseKind::Contact || kind == UseKind::Coil; }
};

std::vector<OperandUse> OperandUses(const ProjectModel &model);

// Where the use stores its number: a cell's index, a parameter field's number (a state
// condition stores In k as k + 1, a unit its code).
Int32Le &StoredNumber(ProjectModel &model, const OperandUse &use);

} // namespace ziru
