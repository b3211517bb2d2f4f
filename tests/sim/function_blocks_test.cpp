// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/simulation_panel.h"
#include "sim_test_support.h"
#include "support/alarm_channels.h"

namespace ziru {
namespace {

using test::AddLine;
using test::Cell;
using test::NewModel;

// Timer function codes 0 to 11 in order, named after the letters A to L used in the case names.
enum : std::int32_t { kFnA = 0, kFnB, kFnC, kFnD, kFnE, kFnF, kFnG, kFnH, kFnI, kFnJ, kFnK, kFnL };

// Timer 1 with START from DIn1, RESET from DIn2, GATE from DIn3; its output drives DQ1.
std::unique_ptr<ProjectModel> TimerProgram(std::int32_t function, std::int32_t unit,
                                           std::int32_t tA, std::int32_t tB = 0)
{
    auto m = NewModel();
    m->Timers[0].TimerFunction = function;
    m->Timers[0].TimeUnit = unit;
    m->Timers[0].TA = tA;
    m->Timers[0].TB = tB;
    AddLine(*m, 1, {Cell(kDIn, 1)}, Cell(kTmr, 1, kTmrStart));
    AddLine(*m, 2, {Cell(kDIn, 2)}, Cell(kTmr, 1, kTmrReset));
    AddLine(*m, 3, {Cell(kDIn, 3)}, Cell(kTmr, 1, kTmrGate));
    // The timer's contact drives DQ1, so scripts may check either Tmr1 or DQ1.
    AddLine(*m, 4, {Cell(kTmr, 1)}, Cell(kDQ, 1));
    return m;
}

// One row per script: function, unit, tA and tB build the program, and the script then runs
// against it.
struct TimerCase
{
    const char *name;
    std::int32_t function, unit, tA, tB;
    const char *script;
};

// Case A traces the ON delay: after ten ticks 10 of 20 remain, dropping START restores all 20, and
// DQ1 comes on at the twentieth tick after START returns; RESET drops it at once.
TEST(Timers, FunctionsFollowTheirTimingDiagrams)
{
    // One tick takes 1 from a unit-1 time and 10 from a unit-0 time (25 becomes 15 after one
    // tick); with unit 2, tA 2 outlasts wait 1.9 and ends on the next tick.
    const TimerCase cases[] = {
        {"A: ON delay, dropping START resets the time", kFnA, 1, 20, 0, R"(
            set DIn1 on
            tick 10
            expect Tmr1 remaining 10
            set DIn1 off
            expect Tmr1 remaining 20
            set DIn1 on
            tick 19
            expect DQ1 off
            tick
            expect DQ1 on
            set DIn2 on
            expect DQ1 off)"},
        {"B: pulsed delay stays ON until RESET", kFnB, 1, 5, 0, R"(
            press DIn1
            tick 4
            expect Tmr1 off
            tick
            expect Tmr1 on
            tick 50
            expect Tmr1 on
            press DIn2
            expect Tmr1 off)"},
        {"C: a second rising edge restarts the full time", kFnC, 1, 10, 0, R"(
            press DIn1
            expect Tmr1 on
            tick 5
            press DIn1
            tick 9
            expect Tmr1 on
            tick
            expect Tmr1 off)"},
        {"D: a second rising edge is ignored", kFnD, 1, 10, 0, R"(
            press DIn1
            tick 5
            press DIn1
            tick 4
            expect Tmr1 on
            tick
            expect Tmr1 off)"},
        {"E: delay after power on ignores RESET", kFnE, 1, 3, 0, R"(
            set DIn2 on
            tick 2
            expect Tmr1 off
            tick
            expect Tmr1 on)"},
        {"F: OFF delay", kFnF, 2, 2, 0, R"(
            set DIn1 on
            expect Tmr1 on
            set DIn1 off
            wait 1.9
            expect Tmr1 on
            tick
            expect Tmr1 off)"},
        {"G: one shot after OFF", kFnG, 1, 3, 0, R"(
            set DIn1 on
            expect Tmr1 off
            set DIn1 off
            expect Tmr1 on
            tick 3
            expect Tmr1 off)"},
        {"H: one shot after ON and after OFF", kFnH, 1, 3, 0, R"(
            set DIn1 on
            expect Tmr1 on
            tick 3
            expect Tmr1 off
            set DIn1 off
            expect Tmr1 on
            tick 3
            expect Tmr1 off)"},
        {"I: tB 0 flashes symmetrically", kFnI, 1, 5, 0, R"(
            set DIn1 on
            expect Tmr1 on
            tick 4
            expect Tmr1 on
            tick
            expect Tmr1 off
            tick 4
            expect Tmr1 off
            tick
            expect Tmr1 on
            set DIn1 off
            expect Tmr1 off)"},
        {"I: tA ON then tB OFF", kFnI, 1, 2, 4, R"(
            set DIn1 on
            tick 2
            expect Tmr1 off
            tick 3
            expect Tmr1 off
            tick
            expect Tmr1 on)"},
        {"J: flashes after a press until RESET", kFnJ, 1, 2, 3, R"(
            press DIn1
            tick 2
            expect Tmr1 off
            tick 3
            expect Tmr1 on
            press DIn2
            expect Tmr1 off
            tick 20
            expect Tmr1 off)"},
        {"K: ON tA after the falling edge, OFF tB later", kFnK, 1, 3, 2, R"(
            press DIn1
            tick 2
            expect Tmr1 off
            tick
            expect Tmr1 on
            tick 2
            expect Tmr1 off)"},
        {"L: ON tA after rising, OFF tB after falling", kFnL, 2, 5, 3, R"(
            set DIn1 on
            wait 4
            set DIn1 off
            wait 0.9
            expect Tmr1 off
            tick
            expect Tmr1 on
            wait 1.9
            expect Tmr1 on
            tick
            expect Tmr1 off)"},
        {"L: START shorter than tA - tB never turns ON", kFnL, 2, 5, 3, R"(
            set DIn1 on
            wait 1
            set DIn1 off
            expect Tmr1 remaining 5
            wait 10
            expect Tmr1 off)"},
        {"L: OFF delay after Q is ON", kFnL, 1, 2, 3, R"(
            set DIn1 on
            tick 5
            expect Tmr1 on
            set DIn1 off
            tick 2
            expect Tmr1 on
            tick
            expect Tmr1 off)"},
        {"GATE freezes a running timer", kFnA, 1, 20, 0, R"(
            set DIn1 on
            tick 5
            set DIn3 on
            tick 30
            expect Tmr1 remaining 15
            expect Tmr1 off
            set DIn3 off
            tick 14
            expect Tmr1 off
            tick
            expect Tmr1 on)"},
        {"unit 0 steps ten hundredths per tick", kFnA, 0, 25, 0, R"(
            set DIn1 on
            tick
            expect Tmr1 remaining 15
            tick 2
            expect Tmr1 on)"},
        {"a time of 0 expires at the next tick", kFnA, 1, 0, 0, R"(
            set DIn1 on
            expect Tmr1 off
            tick
            expect Tmr1 on)"},
    };
    // Case L with tA 5 and tB 3 in unit 2: START held 4 s turns Q on 1 s after the falling edge (5
    // s after the rising one) and off 3 s after the falling edge.
    for (const TimerCase &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh model per case, so no timer state carries over between scripts.
        auto m = TimerProgram(c.function, c.unit, c.tA, c.tB);
        EXPECT_SCRIPT_PASSES(*m, c.script);
    }
}

// Time unit 7 makes the timer count rising edges of TmrTick1: twenty plain ticks leave 3
// remaining, and the third edge takes effect only at the tick after it.
TEST(Timers, EventUnitCountsTimerTickRisingEdges)
{
    auto m = NewModel();
    m->Timers[0].TimeUnit = 7; // TmrTick1 events
    m->Timers[0].TA = 3;
    AddLine(*m, 1, {}, Cell(kTmr, 1, kTmrStart));
    // Each press of DIn1 pulses TmrTick1, giving one rising edge.
    AddLine(*m, 2, {Cell(kDIn, 1)}, Cell(kTmrTick, 1));
    EXPECT_SCRIPT_PASSES(*m, R"(
        tick 20
        expect Tmr1 remaining 3
        press DIn1
        tick
        press DIn1
        tick
        expect Tmr1 off
        press DIn1
        expect Tmr1 off
        tick
        expect Tmr1 on
    )");
}

// Counter 1 counts up past its preset to 6 with its output still on, and a held reset keeps it at
// 0; counter 2 starts at its preset 5, reaches 0 after five presses, stays at 0, and counts up
// once DIn4 is on.
TEST(Counters, UpAndDownCountersWithResetAndDirection)
{
    auto m = NewModel();
    m->Counters[0].Preset = 5;
    m->Counters[1].Preset = 5;
    // CounterType 1 makes counter 2 start at its preset and count down, as the first script line
    // shows.
    m->Counters[1].CounterType = 1;
    AddLine(*m, 1, {Cell(kDIn, 1)}, Cell(kCnt, 1, kCntCount));
    AddLine(*m, 2, {Cell(kDIn, 2)}, Cell(kCnt, 1, kCntReset));
    AddLine(*m, 3, {Cell(kDIn, 3)}, Cell(kCnt, 2, kCntCount));
    AddLine(*m, 4, {Cell(kDIn, 4)}, Cell(kCnt, 2, kCntDirection));
    AddLine(*m, 5, {Cell(kCnt, 1)}, Cell(kDQ, 1));
    AddLine(*m, 6, {Cell(kCnt, 2)}, Cell(kDQ, 2));
    EXPECT_SCRIPT_PASSES(*m, R"(
        expect Cnt2 count 5
        press DIn1
        press DIn1
        press DIn1
        press DIn1
        expect DQ1 off
        press DIn1
        expect DQ1 on
        press DIn1
        expect Cnt1 count 6
        expect DQ1 on
        set DIn2 on
        expect Cnt1 count 0
        press DIn1
        expect Cnt1 count 0   # held in reset
        set DIn2 off
        press DIn3
        press DIn3
        press DIn3
        press DIn3
        expect DQ2 off
        press DIn3
        expect DQ2 on
        press DIn3
        expect Cnt2 count 0   # counting down stops at 0
        set DIn4 on
        press DIn3
        expect Cnt2 count 1   # the direction input reverses it
        expect DQ2 off
    )");
}

// Three presses from 65534 end at 65535, though the preset 70000 lies above that ceiling.
TEST(Counters, UpCounterStopsAt65535)
{
    auto m = NewModel();
    m->Counters[0].Preset = 70000;
    AddLine(*m, 1, {Cell(kDIn, 1)}, Cell(kCnt, 1, kCntCount));
    Simulator sim(*m);
    SimulationPanel panel(sim);
    panel.Start();
    // Written after Start, so the presses below act on this count.
    sim.mutableState().counters[0].count = 65534;
    for (int i = 0; i < 3; ++i) {
        // A mouse-down followed by a mouse-up on DIn1 is one press.
        panel.InputMouseDown(InputGroup::kDiscreteInputs, 1);
        panel.InputMouseUp(InputGroup::kDiscreteInputs, 1);
    }
    EXPECT_EQ(sim.state().counters[0].count, 65535);
}

// Cnt1 plus offset -2 is compared with preset 3: counts 3 and 4 give 1 and 2, so the comparator is
// off; count 5 gives 3 and it turns on.
TEST(CounterComparators, OffsetIsAddedToParameterA)
{
    auto m = NewModel();
    m->Counters[0].Preset = 3;
    CounterComparatorRecord &cmp = m->CounterComparators[0];
    cmp.ParamAType = 0; // Cnt1
    cmp.ParamANo = 1;
    cmp.Offset = -2;
    cmp.Operator = 1;   // >=
    cmp.ParamBType = 1; // CntPrst1
    cmp.ParamBNo = 1;
    AddLine(*m, 1, {Cell(kDIn, 1)}, Cell(kCnt, 1, kCntCount));
    AddLine(*m, 2, {Cell(kCntCmp, 1)}, Cell(kDQ, 1));
    // Comparator 2 stays as NewModel builds it, and the script expects it off.
    AddLine(*m, 3, {Cell(kCntCmp, 2)}, Cell(kDQ, 2));
    EXPECT_SCRIPT_PASSES(*m, R"(
        press DIn1
        press DIn1
        press DIn1
        expect Cnt1 on
        press DIn1
        expect CntCmp1 off
        press DIn1
        expect CntCmp1 on
        expect DQ1 on
        expect CntCmp2 off   # Cnt1 > Cnt1
    )");
}

std::unique_ptr<ProjectModel> AnalogProgram(std::int32_t op, std::int32_t filterOn)
{
    auto m = NewModel();
    m->AnalogInputs[0].Reading10V = 100; // AnIn1 reads tenths of a volt
    AnalogComparatorRecord &cmp = m->AnalogComparators[0];
    cmp.ParamAType = 1; // AnIn1
    cmp.ParamANo = 1;
    cmp.Operator = op;
    cmp.ParamBType = 2; // AnCmpPrst1
    cmp.ParamBNo = 1;
    cmp.Preset = 50;
    // HysNo 2 takes its hysteresis from the second comparator record, whose Hys 5 is set below;
    // the scripts show it as a 0.5 V band around the 5.0 V preset.
    cmp.HysNo = 2;
    cmp.FilterOn = filterOn;
    m->AnalogComparators[1].Hys = 5;
    AddLine(*m, 1, {Cell(kAnCmp, 1)}, Cell(kDQ, 1));
    return m;
}

TEST(AnalogComparators, HysteresisAndFilters)
{
    // Operator 6 turns on at preset plus hysteresis (5.5 V), stays on down to 5.1 V and turns off
    // at the preset 5.0 V.
    auto plus = AnalogProgram(6, 0);
    EXPECT_SCRIPT_PASSES(*plus, R"(
        analog AnIn1 5.4
        expect AnCmp1 off
        analog AnIn1 5.5
        expect AnCmp1 on
        analog AnIn1 5.1
        expect AnCmp1 on
        analog AnIn1 5.0
        expect AnCmp1 off
        analog AnIn1 5.4
        expect AnCmp1 off
    )");
    // Operator 7 mirrors it: on at 4.5 V, still on at 4.9 V, off at 5.0 V.
    auto minus = AnalogProgram(7, 0);
    EXPECT_SCRIPT_PASSES(*minus, R"(
        analog AnIn1 6.0
        expect AnCmp1 off
        analog AnIn1 4.6
        expect AnCmp1 off
        analog AnIn1 4.5
        expect AnCmp1 on
        analog AnIn1 4.9
        expect AnCmp1 on
        analog AnIn1 5.0
        expect AnCmp1 off
    )");
    // FilterOn 10 holds the ON result back for ten ticks and does not delay OFF; a condition
    // failing after five ticks cancels the pending ON.
    auto filtered = AnalogProgram(0, 10);
    EXPECT_SCRIPT_PASSES(*filtered, R"(
        analog AnIn1 6.0
        tick 9
        expect AnCmp1 off
        tick
        expect AnCmp1 on
        analog AnIn1 1.0
        expect AnCmp1 off    # no OFF filter
        analog AnIn1 6.0
        tick 5
        analog AnIn1 1.0
        tick 20
        expect AnCmp1 off    # the condition failed before the filter ran out
    )");
}

// Lowering PTC2 by 20 makes PTC2 < PTC1 true, so raw is 1 while the three-tick filter keeps
// filtered at 0.
TEST(AnalogComparators, PtcAndPendingState)
{
    auto m = NewModel();
    AnalogComparatorRecord &cmp = m->AnalogComparators[0];
    cmp.ParamAType = 0; // PTC2
    cmp.ParamANo = 2;
    cmp.Operator = 4;   // <
    cmp.ParamBType = 0; // PTC1
    cmp.ParamBNo = 1;
    cmp.FilterOn = 3;
    AddLine(*m, 1, {Cell(kAnCmp, 1)}, Cell(kDQ, 1));
    Simulator sim(*m);
    SimulationPanel panel(sim);
    panel.Start();
    panel.MovePtc(2, -20);
    const AnalogComparatorState &c = sim.state().analogComparators[0];
    EXPECT_EQ(c.raw, 1);
    EXPECT_EQ(c.filtered, 0) << "pending while the filter runs";
    // While the filter is pending the scan is expected to run the full kMaxPasses.
    EXPECT_EQ(sim.lastScanPasses(), kMaxPasses);
    panel.Tick();
    panel.Tick();
    panel.Tick();
    // After three ticks the filtered result follows raw and DQ1 turns on.
    EXPECT_EQ(c.filtered, 1);
    EXPECT_TRUE(sim.OperandLevel(kDQ, 1));
}

TEST(ClockAlarms, FollowTheClockTrackBars)
{
    auto m = NewModel();
    // 8 * 60 is 480; the script shows this channel on at 08:00 and off at 07:59 and after
    // midnight.
    test::SetWeekly(m->WeeklyAlarms[2].Channels[1], 8 * 60, 17 * 60, {0});
    test::SetYearly(m->YearlyAlarms[7].Channels[0], 1, 6, 31, 8);
    // Contact numbers are one-based: RTCWA3 reads WeeklyAlarms[2] and RTCYA8 reads
    // YearlyAlarms[7].
    AddLine(*m, 1, {Cell(kRTCWA, 3)}, Cell(kDQ, 1));
    AddLine(*m, 2, {Cell(kRTCYA, 8)}, Cell(kDQ, 2));
    // The yearly alarm is off on 31 May at 08:00, on from 1 June 08:00 through 31 August 23:59,
    // and off on 1 September.
    EXPECT_SCRIPT_PASSES(*m, R"(
        expect DQ1 off
        clock 2024-03-04 12:00   # a Monday
        expect RTCWA3 on
        expect DQ1 on
        clock 2024-03-05 00:00
        expect DQ1 off
        clock 2024-03-04 07:59
        expect DQ1 off
        clock 2024-03-04 08:00
        expect DQ1 on
        clock 2030-05-31 08:00
        expect DQ2 off
        clock 2030-06-01 08:00
        expect RTCYA8 on
        clock 2030-08-31 23:59
        expect DQ2 on
        clock 2030-09-01 00:00
        expect DQ2 off
    )");
}

// Machine A: state 1 waits for SmAIn1 to go to state 3 (C1) or SmAIn2 to go to state 4
// (C2); state 3 goes on to 4 on its timer; state 4 pulses Q1 and holds Q2.
std::unique_ptr<ProjectModel> StateMachineProgram()
{
    auto m = NewModel();
    StateRecord *a = m->StateMachines.StatesA;
    // StatesA[n] is state n + 1, so a[0] is state 1 and a[3] is state 4.
    a[0].C1Operand = 2; // In1
    a[0].C1Status = 0;
    a[0].C1Next = 3;
    a[0].C2Operand = 3; // In2
    a[0].C2Status = 2;  // rising edge
    a[0].C2Next = 4;
    a[2].C1Operand = 1; // Tmr
    a[2].C1Next = 4;
    a[2].TSet = 15;
    // Output 3 is held in state 3 only; the script sees it drop on entering state 4.
    a[2].Q[2] = 1;
    // The pulse output drives counter 1's count coil, so Cnt1 counts entries into state 4.
    a[3].Q[0] = 2; // PLS
    a[3].Q[1] = 1;
    a[3].C1Operand = 1;
    a[3].C1Next = 4; // re-entered whenever its timer ran out
    a[3].TSet = 0;
    a[3].Unit = 5; // FstCnt1 events: never without presses
    AddLine(*m, 1, {}, Cell(kSmA, kSmEn));
    // Coils 4 + 1 and 4 + 2 feed the machine's In1 and In2, read by state 1's operands 2 and 3.
    AddLine(*m, 2, {Cell(kDIn, 1)}, Cell(kSmA, 4 + 1));
    AddLine(*m, 3, {Cell(kDIn, 2)}, Cell(kSmA, 4 + 2));
    AddLine(*m, 4, {Cell(kDIn, 3)}, Cell(kSmA, kSmRst));
    AddLine(*m, 5, {Cell(kDIn, 4)}, Cell(kSmA, kSmJmp));
    AddLine(*m, 6, {Cell(kSmA, 1)}, Cell(kCnt, 1, kCntCount));
    AddLine(*m, 7, {Cell(kSmA, 2)}, Cell(kDQ, 2));
    AddLine(*m, 8, {Cell(kSmA, 3)}, Cell(kDQ, 3));
    return m;
}

// DIn1 sends state 1 to 3 at once; 15 ticks later state 3 moves to 4; a held reset returns to 1
// and beats a jump, which takes state 2 once reset is released.
TEST(StateMachines, TransitionsTimerAndPulseOutputs)
{
    auto m = StateMachineProgram();
    EXPECT_SCRIPT_PASSES(*m, R"(
        expect SmA state 1
        set DIn1 on
        expect SmA state 3
        expect SmAQ3 on
        set DIn1 off
        tick 14
        expect SmA state 3
        tick
        expect SmA state 4
        expect SmAQ2 on
        expect SmAQ3 off
        expect Cnt1 count 1     # the pulse output, once per entry
        tick 5
        expect Cnt1 count 1
        set DIn3 on             # SmARst
        expect SmA state 1
        expect DQ2 off
        set DIn4 on             # SmAJmp loses to SmARst
        expect SmA state 1
        set DIn3 off
        expect SmA state 2
        set DIn4 off
        set DIn3 on
        set DIn3 off
        set DIn2 on             # C2 on a rising edge
        expect SmA state 4
        expect Cnt1 count 2
    )");
}

// State 2's zero-time condition sends it to state 3 in the next pass, so the single press already
// ends in state 3, and a second look still finds it there.
TEST(StateMachines, TimerZeroConditionLeavesTheStateInTheNextPass)
{
    auto m = StateMachineProgram();
    m->StateMachines.StatesA[1].C1Operand = 1;
    m->StateMachines.StatesA[1].C1Next = 3;
    m->StateMachines.StatesA[1].TSet = 0;
    m->StateMachines.StatesA[2].TSet = 10;
    EXPECT_SCRIPT_PASSES(*m, R"(
        press DIn4      # jump to state 2, whose timer is already 0
        expect SmA state 3
        expect SmA state 3
    )");
}

// With reset held, state 1 is re-entered in every pass, so the scan runs to kMaxPasses while
// passesSinceEntry stays 1.
TEST(StateMachines, HeldResetReentersStateOneInEveryPassAndDisabledMachineIsOff)
{
    auto m = StateMachineProgram();
    m->StateMachines.StatesA[0].Q[4] = 1;
    Simulator sim(*m);
    SimulationPanel panel(sim);
    panel.Start();
    EXPECT_TRUE(sim.state().machines[0].outputs[4].value);
    panel.InputMouseDown(InputGroup::kDiscreteInputs, 3);
    EXPECT_EQ(sim.lastScanPasses(), kMaxPasses);
    EXPECT_EQ(sim.state().machines[0].passesSinceEntry, 1);
    EXPECT_FALSE(sim.state().machines[1].outputs[4].value) << "machine B is not enabled";
}

// Password 3 stays on through one following tick and is off after the second; CfgFlg2 reads its
// power-on value 1, and CfgFlg1 stays at the default, off.
TEST(FlagsAndPasswords, PasswordIsOnForTwoTicksAndConfigFlagsReadTheirValue)
{
    auto m = NewModel();
    m->ConfigFlags[1].PowerOnValue = 1;
    AddLine(*m, 1, {Cell(kPswd, 3)}, Cell(kDQ, 1));
    AddLine(*m, 2, {Cell(kCfgFlg, 2)}, Cell(kDQ, 2));
    AddLine(*m, 3, {Cell(kCfgFlg, 1)}, Cell(kDQ, 3));
    EXPECT_SCRIPT_PASSES(*m, R"(
        expect DQ1 off
        pswd 3
        expect Pswd3 on
        expect DQ1 on
        tick
        expect DQ1 on
        tick
        expect DQ1 off
        expect DQ2 on
        expect DQ3 off
    )");
}

// Fast counter 2 with preset 3 pulses once per three presses of DIn2; its contact is already off
// when checked, yet the level contact counted Cnt2 once, and six presses give Cnt1 two rising
// edges.
TEST(FastCounters, OnePulsePerPresetPresses)
{
    auto m = NewModel();
    m->FastCounters[1].Preset = 3;
    AddLine(*m, 1, {Cell(kFstCnt, 2, kRisingEdge)}, Cell(kCnt, 1, kCntCount));
    AddLine(*m, 2, {Cell(kFstCnt, 2)}, Cell(kCnt, 2, kCntCount));
    EXPECT_SCRIPT_PASSES(*m, R"(
        tick 5
        press DIn2
        press DIn2
        expect Cnt1 count 0
        press DIn2
        expect Cnt1 count 1
        expect Cnt2 count 1
        expect FstCnt2 off
        press DIn2
        press DIn2
        press DIn2
        expect Cnt1 count 2
    )");
}

} // namespace
} // namespace ziru
