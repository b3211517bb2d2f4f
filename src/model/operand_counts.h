// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How many of each operand, function block and display element the relay has. Every
// array of the model is sized by these, and every other part of the system (checks,
// simulator, device images, tables) walks its ranges by these names. Indices are 1-based.
namespace ziru {

constexpr int kDiscreteInputCount = 28;
constexpr int kDiscreteOutputCount = 20;
constexpr int kAuxiliaryCount = 48;
constexpr int kTimerCount = 32;
constexpr int kCounterCount = 32;
constexpr int kCounterComparatorCount = 32;
constexpr int kFastCounterCount = 2;
constexpr int kTimerTickCount = 2;
constexpr int kAnalogInputCount = 4;
constexpr int kPtcInputCount = 2;
constexpr int kAnalogComparatorCount = 16;
constexpr int kKeyCount = 3;
constexpr int kSystemFlagCount = 7;        // the flags a contact may name
constexpr int kSystemFlagRecordCount = 16; // records the file keeps for them
constexpr int kPasswordFlagCount = 4;
constexpr int kConfigFlagCount = 4;
constexpr int kWeeklyAlarmCount = 8;
constexpr int kYearlyAlarmCount = 8;
constexpr int kRuntimeScreenCount = 32; // Scr1..Scr32; screen 0 is the welcome screen
constexpr int kSetMenuItemCount = 32;
constexpr int kSetMenuNoteCount = 8;

// A state machine: its contacts SmAQ1..16 are the outputs, its coils are Rst, Jmp, Int,
// En and the inputs In1..In16.
constexpr int kStateMachineOutputCount = 16;
constexpr int kStateMachineInputCount = 16;
constexpr int kStateMachineCoilCount = 4 + kStateMachineInputCount;

// The largest index range of any kind (Aux).
constexpr int kMaxOperandIndex = kAuxiliaryCount;

// The LCD module: two lines of 16 characters.
constexpr int kLcdColumns = 16;
constexpr int kLcdLines = 2;
constexpr int kLcdCharacters = kLcdColumns * kLcdLines;

} // namespace ziru
