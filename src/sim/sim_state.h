// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ladder_declarations.h"

#include <array>
#include <cstdint>

// The simulator's own state: plain records in fixed arrays, so that a scan never
// allocates and the whole state is reset by assigning a fresh value. Every Boolean is
// a byte holding 0 or 1.
namespace ziru {

// Short names for the model's counts, as the scan reads them.
constexpr int kDiscreteInputs = kDiscreteInputCount;
constexpr int kDiscreteOutputs = kDiscreteOutputCount;
constexpr int kAuxiliaries = kAuxiliaryCount;
constexpr int kTimers = kTimerCount;
constexpr int kCounters = kCounterCount;
constexpr int kCounterComparators = kCounterComparatorCount;
constexpr int kAnalogComparators = kAnalogComparatorCount;
constexpr int kKeys = kKeyCount;
constexpr int kFastCounters = kFastCounterCount;
constexpr int kTimerTicks = kTimerTickCount;
constexpr int kPasswordFlags = kPasswordFlagCount;
constexpr int kConfigFlags = kConfigFlagCount;
constexpr int kClockAlarms = kWeeklyAlarmCount;
static_assert(kWeeklyAlarmCount == kYearlyAlarmCount);
constexpr int kAnalogInputs = kAnalogInputCount;
constexpr int kPtcInputs = kPtcInputCount;
constexpr int kStateMachineOutputs = kStateMachineOutputCount;
constexpr int kStateMachineInputs = kStateMachineCoilCount; // every coil index, In1 at 5
constexpr int kMaxPasses = 15;
constexpr int kPowerOnTicks = 5;
constexpr int kPasswordTicks = 2;

// Value, previous value, rising flag, falling flag.
struct FlagRecord
{
    std::uint8_t value = 0;
    std::uint8_t previous = 0;
    std::uint8_t rising = 0;
    std::uint8_t falling = 0;
};

// A discrete input or a front-panel key: the raw value as clicked and the value after
// the ON/OFF filter, which DInFlt and KeyFlt contacts read.
struct InputRecord
{
    std::uint8_t value = 0;
    std::uint8_t previous = 0;
    std::uint8_t rising = 0;
    std::uint8_t falling = 0;
    std::uint8_t filtered = 0;
    std::uint8_t previousFiltered = 0;
    std::uint8_t filteredRising = 0;
    std::uint8_t filteredFalling = 0;
    std::uint8_t countdown = 0; // hundredths of a second
};

// A discrete output, an auxiliary relay, or the coil part of a run-time screen.
struct OutputRecord
{
    std::uint8_t value = 0;
    std::uint8_t previous = 0;
    std::uint8_t rising = 0;
    std::uint8_t falling = 0;
    std::uint8_t set = 0;   // current of the last set-side coil of this pass
    std::uint8_t reset = 0; // current of the last reset-side coil of this pass
    std::uint8_t previousSet = 0;
    std::uint8_t previousReset = 0;
    std::uint8_t driven[6] = {}; // by coil type 0..5 in this pass
};

struct ScreenCoilRecord
{
    OutputRecord coil; // type 1 is the timed screen in place of the toggle
    std::uint8_t display = 0;
    std::int32_t page = 1;      // 1..4
    std::int32_t countdown = 0; // seconds left on the page; 0: the page is never left
    std::int32_t loops = 0;     // loops left; 0: endless
};

struct TimerState
{
    std::int32_t remaining = 0; // in the timer's unit
    std::int32_t subTick = 0;
    std::int32_t ticksPerStep = 1;
    std::int32_t step = 1;
    std::int32_t savedSubTick = 0;   // function L
    std::int32_t savedRemaining = 0; // function L
    std::uint8_t offPending = 0;     // function L
    std::uint8_t start = 0;
    std::uint8_t previousStart = 0;
    std::uint8_t startRising = 0;
    std::uint8_t startFalling = 0;
    std::uint8_t reset = 0;
    std::uint8_t previousReset = 0;
    std::uint8_t resetRising = 0;
    std::uint8_t gate = 0;
    std::uint8_t q = 0;
    std::uint8_t previousQ = 0;
    std::uint8_t qRising = 0;
    std::uint8_t qFalling = 0;
    std::uint8_t running = 0;
};

struct CounterState
{
    std::int32_t count = 0;
    std::uint8_t countInput = 0;
    std::uint8_t previousCountInput = 0;
    std::uint8_t direction = 0;
    std::uint8_t reset = 0;
    std::uint8_t q = 0;
    std::uint8_t previousQ = 0;
    std::uint8_t qRising = 0;
    std::uint8_t qFalling = 0;
    std::uint8_t counted = 0; // set by a count step, cleared by a reset
};

struct AnalogComparatorState
{
    std::uint8_t raw = 0;
    std::uint8_t previousRaw = 0;
    std::uint8_t filtered = 0;
    std::uint8_t previousFiltered = 0;
    std::uint8_t rawRising = 0;
    std::uint8_t rawFalling = 0;
    std::uint8_t filteredRising = 0;
    std::uint8_t filteredFalling = 0;
    std::uint8_t countdown = 0; // tenths of a second
};

// Inputs 1..20 are SmxRst, SmxJmp, SmxInt, SmxEn, SmxIn1..SmxIn16.
struct StateMachineState
{
    FlagRecord outputs[kStateMachineOutputs];
    FlagRecord inputs[kStateMachineInputs];
    std::int32_t state = 1;            // 1..48
    std::int32_t passesSinceEntry = 0; // 0..5
    std::int32_t remaining = 0;
    std::int32_t subTick = 0;
    std::int32_t ticksPerStep = 1;
    std::int32_t step = 1;
};

// The positions of the panel's track bars: they outlive a simulation and are read into
// the simulated values when one starts and whenever one moves.
struct TrackBars
{
    std::int32_t ptc[kPtcInputs] = {25, 25};                    // degrees C, -50..150
    std::int32_t analogInput[kAnalogInputs] = {10, 10, 10, 10}; // tenths of a volt, 0..100
    std::int32_t year = 2009;                                   // 2009..2099
    std::int32_t month = 1;                                     // 1..12
    std::int32_t day = 1;                                       // 1..31, within the month
    std::int32_t minute = 0;                                    // minute of the day, 0..1439
};

constexpr int kTicksPerMinute = 600;

struct SimulatedClock
{
    std::int32_t day = 1;
    std::int32_t month = 1;
    std::int32_t year = 2009;
    std::int32_t minute = 0;
    std::int32_t weekday = 4; // 1 Monday .. 7 Sunday
    std::uint8_t changed = 0;
    // A running clock advances with simulated time (scripts only; the panel's clock
    // stands still): `subMinute` counts the ticks of the current minute, 0..599.
    std::uint8_t running = 0;
    std::int32_t subMinute = 0;
};

// What the emulated LCD shows and its timing.
struct DisplayState
{
    std::int32_t displayed = 0;      // -1 the I/O states screen, 0 welcome, 1..32
    std::int32_t secondDivider = 10; // ticks, 10 down to 1
    std::int32_t flashCountdown = 0; // ticks
    std::uint8_t flashPhase = 1;     // 1 ON, 0 OFF
};

// Event counters of the timers that count events instead of time.
enum EventSource : int { kEventFstCnt1 = 0, kEventFstCnt2, kEventTmrTick1, kEventTmrTick2 };

struct SimulationState
{
    InputRecord inputs[kDiscreteInputs];
    InputRecord keys[kKeys];
    OutputRecord outputs[kDiscreteOutputs];
    OutputRecord auxiliaries[kAuxiliaries];
    ScreenCoilRecord screens[kScreenCount];
    TimerState timers[kTimers];
    CounterState counters[kCounters];
    FlagRecord counterComparators[kCounterComparators];
    AnalogComparatorState analogComparators[kAnalogComparators];
    StateMachineState machines[2];
    FlagRecord fastCounters[kFastCounters];
    std::int32_t fastCounterCountdown[kFastCounters] = {};
    FlagRecord timerTicks[kTimerTicks]; // value and previous only
    std::int32_t events[4] = {};
    std::uint8_t weeklyAlarms[kClockAlarms] = {};
    std::uint8_t yearlyAlarms[kClockAlarms] = {};
    std::int32_t passwordCountdown[kPasswordFlags] = {};
    std::uint8_t passwordOn[kPasswordFlags] = {}; // countdown != 0, as the contacts read it
    FlagRecord powerOnReset;
    std::int32_t powerOnCountdown = 0;
    std::int32_t ptc[kPtcInputs] = {};
    std::int32_t analogInput[kAnalogInputs] = {};
    SimulatedClock clock;
    DisplayState display;
    // Column 0 is the left rail; column c (1..5) is the current leaving contact column c
    // after the vertical links of link column c.
    std::uint8_t power[kContactColumns + 1][kLadderLines] = {};
    // Per contact cell, the operand state read in the last pass before a normally
    // closed contact inverts it.
    std::uint8_t contactStates[kContactColumns][kLadderLines] = {};
    std::uint8_t firstPass = 0;
    std::uint8_t changed = 0;
    std::int32_t lastScanPasses = 0;
};

} // namespace ziru
