// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/operand_ref.h"
#include "sim/simulation_panel.h"

#include <cstdint>
#include <string>
#include <variant>

// The commands of a simulation script as the reader makes them of its lines (the language
// is in sim_script.h): every value is checked and in the simulator's terms, so running a
// command cannot fail. Indices are 1-based as the operands' names write them. Commands
// compare by value.
namespace ziru::script {

// `tick N` and `wait S`: the time in 100 ms ticks.
struct PassTime
{
    std::int64_t ticks = 0;
    friend bool operator==(const PassTime &, const PassTime &) = default;
};

// `set DInN|KeyN on|off`: holds or releases the input's button.
struct HoldInput
{
    InputGroup group = InputGroup::kDiscreteInputs;
    int index = 1;
    bool on = false;
    friend bool operator==(const HoldInput &, const HoldInput &) = default;
};

// `press DInN|KeyN`.
struct PressInput
{
    InputGroup group = InputGroup::kDiscreteInputs;
    int index = 1;
    friend bool operator==(const PressInput &, const PressInput &) = default;
};

// `click DQN|AuxN`: kind is kDQ or kAux.
struct ClickOutput
{
    std::int32_t kind = 0;
    int index = 1;
    friend bool operator==(const ClickOutput &, const ClickOutput &) = default;
};

// `pswd N`.
struct PressPassword
{
    int index = 1;
    friend bool operator==(const PressPassword &, const PressPassword &) = default;
};

// `analog PTCN DEGREES`.
struct MovePtc
{
    int index = 1;
    int degrees = 0;
    friend bool operator==(const MovePtc &, const MovePtc &) = default;
};

// `analog AnInN VOLTS`, in tenths of a volt.
struct MoveAnalogInput
{
    int index = 1;
    int tenths = 0;
    friend bool operator==(const MoveAnalogInput &, const MoveAnalogInput &) = default;
};

// `clock YYYY-MM-DD HH:MM`.
struct SetClock
{
    int year = 2009;
    int month = 1;
    int day = 1;
    int minuteOfDay = 0;
    friend bool operator==(const SetClock &, const SetClock &) = default;
};

// `clock run` and `clock stop`.
struct RunClock
{
    bool run = false;
    friend bool operator==(const RunClock &, const RunClock &) = default;
};

struct PrintState
{
    friend bool operator==(const PrintState &, const PrintState &) = default;
};

// `expect OPERAND on|off`.
struct ExpectOperand
{
    OperandRef operand;
    bool on = false;
    friend bool operator==(const ExpectOperand &, const ExpectOperand &) = default;
};

// `expect CntN count V`.
struct ExpectCount
{
    int counter = 1;
    std::int32_t count = 0;
    friend bool operator==(const ExpectCount &, const ExpectCount &) = default;
};

// `expect TmrN remaining V`, V in the steps of the timer's unit `timeUnit`. `timeForm`: V was
// written in the unit's time form ("00:30"), and the report shows what it found in it too.
struct ExpectRemaining
{
    int timer = 1;
    std::int32_t remaining = 0;
    bool timeForm = false;
    std::int32_t timeUnit = 0;
    friend bool operator==(const ExpectRemaining &, const ExpectRemaining &) = default;
};

// `expect SmA|SmB state S`: machine 0 is SmA.
struct ExpectState
{
    int machine = 0;
    int state = 1;
    friend bool operator==(const ExpectState &, const ExpectState &) = default;
};

// `expect screen N`.
struct ExpectScreen
{
    int screen = 0;
    friend bool operator==(const ExpectScreen &, const ExpectScreen &) = default;
};

// `expect lcd "LINE1" "LINE2"`: both lines in the LCD's Windows-1254 bytes, padded with
// blanks to its width.
struct ExpectLcd
{
    std::string line1;
    std::string line2;
    friend bool operator==(const ExpectLcd &, const ExpectLcd &) = default;
};

// `expect backlight on|off`.
struct ExpectBacklight
{
    bool on = false;
    friend bool operator==(const ExpectBacklight &, const ExpectBacklight &) = default;
};

using Action =
    std::variant<PassTime, HoldInput, PressInput, ClickOutput, PressPassword, MovePtc,
                 MoveAnalogInput, SetClock, RunClock, PrintState, ExpectOperand, ExpectCount,
                 ExpectRemaining, ExpectState, ExpectScreen, ExpectLcd, ExpectBacklight>;

struct Command
{
    int line = 0; // the script's line, counted from 1
    Action action;
    // An expectation as the report names it ("DQ1 on", "Tmr1 remaining 00:30"); empty for
    // the other commands.
    std::string expected;

    bool isExpectation() const { return !expected.empty(); }
};

} // namespace ziru::script
