// SPDX-License-Identifier: GPL-3.0-or-later
#include "random_program.h"

#include "model/clock_alarms.h"

#include <algorithm>
#include <cstdio>

namespace ziru::test {

namespace {

// A clock start; minute counts from midnight, so 1437 is 23:57.
struct ClockStart
{
    int year, month, day, minute;
};

// Dates where the running clock crosses a month, a year, 29 February or the end of its
// calendar within minutes.
constexpr ClockStart kClockStarts[] = {
    {2024, 2, 28, 1437}, {2023, 2, 28, 1438}, {2024, 12, 31, 1436}, {2099, 12, 31, 1436},
    {2030, 4, 30, 1439}, {2012, 1, 1, 0},     {2024, 2, 29, 1438},  {2015, 7, 5, 719},
};

} // namespace

// Variants 0 and 1 are drawn when Chance(70) holds, and 2 or 3 otherwise. Discrete inputs and
// timers each take two of the fourteen draws, and the last draw gives a plain wire. Clock alarms
// and the password take only variants 0 and 1.
LadderCell RandomProgram::RandomContact()
{
    const int variant = Chance(70) ? Uniform(0, 1) : Uniform(2, 3);
    switch (Uniform(0, 13)) {
    case 0:
    case 1:
        return Cell(kDIn, Uniform(1, 6), variant);
    case 2:
        return Cell(kDInFlt, Uniform(1, 6), variant);
    case 3:
    case 4:
        return Cell(kTmr, Uniform(1, 8), variant);
    case 5:
        return Cell(kCnt, Uniform(1, 3), variant);
    case 6:
        return Cell(kSmA, Uniform(1, 4), variant);
    case 7:
        return Cell(kRTCWA, Uniform(1, 2), Uniform(0, 1));
    case 8:
        return Cell(kRTCYA, Uniform(1, 2), Uniform(0, 1));
    case 9:
        return Cell(kPswd, 1, Uniform(0, 1));
    case 10:
        return Cell(kAnCmp, 1, variant);
    case 11:
        return Cell(kSysFlag, kPowerONRst, variant);
    case 12:
        return Cell(kAux, Uniform(1, 4), variant);
    default:
        return Cell(kWire, 0);
    }
}

// Units above 4 take presets from 0 to 6, the same as unit 3.
std::int32_t RandomProgram::RandomPreset(std::int32_t unit)
{
    // Mostly a second or more, so that a short wait holds a few changes, not one on
    // every tick.
    switch (unit) {
    case 0:
        return Chance(5) ? Uniform(0, 100) : Uniform(200, 1500);
    case 1:
        return Chance(5) ? Uniform(0, 10) : Uniform(20, 150);
    case 2:
        return Uniform(0, 90);
    case 3:
        return Uniform(0, 6);
    case 4:
        return Uniform(0, 2);
    default:
        return Uniform(0, 6);
    }
}

void RandomProgram::AddTimers(ProjectModel &m)
{
    for (int n = 1; n <= 8; ++n) {
        TimerRecord &t = m.Timers[n - 1];
        t.TimerFunction = Uniform(0, 11);
        t.TimeUnit = Uniform(0, 8);
        t.TA = RandomPreset(t.TimeUnit);
        t.TB = RandomPreset(t.TimeUnit);
        if (t.TimerFunction >= 8 && Chance(95)) {
            // A flashing timer with a time of 0 toggles on every tick: rarely.
            t.TA = std::max<std::int32_t>(t.TA, 1);
            t.TB = std::max<std::int32_t>(t.TB, 1);
        }
        // Every timer gets a start line. Reset lines put two contacts in series, and gate lines
        // take a discrete input.
        AddLine(m, line_++, {RandomContact()}, Cell(kTmr, n, kTmrStart));
        if (Chance(30)) {
            AddLine(m, line_++, {RandomContact(), RandomContact()}, Cell(kTmr, n, kTmrReset));
        }
        if (Chance(20)) {
            AddLine(m, line_++, {Cell(kDIn, Uniform(1, 6))}, Cell(kTmr, n, kTmrGate));
        }
    }
    // Timer 8 flashes on its own and feeds the timer ticks.
    TimerRecord &flasher = m.Timers[7];
    // Timer 8 is rewritten after the loop as flashing (function 8) in unit 2, with TA from 1 to 30
    // and a TB that may be 0.
    flasher.TimerFunction = 8;
    flasher.TimeUnit = 2;
    flasher.TA = Uniform(1, 30);
    flasher.TB = Uniform(0, 30);
    // line_ - 1 is the last line the loop added, and its contact at (1, line_ - 1) becomes a wire.
    m.contact(1, line_ - 1) = Cell(kWire, 0);
    // Timer tick 1 follows timer 8, and timer tick 2 follows one of timers 1 to 7.
    AddLine(m, line_++, {Cell(kTmr, 8)}, Cell(kTmrTick, 1));
    AddLine(m, line_++, {Cell(kTmr, Uniform(1, 7))}, Cell(kTmrTick, 2));
}

void RandomProgram::AddCounters(ProjectModel &m)
{
    for (int n = 1; n <= 3; ++n) {
        m.Counters[n - 1].CounterType = Uniform(0, 1);
        m.Counters[n - 1].Preset = Uniform(0, 8);
        // Each counter counts on a random timer contact, so counts advance as timers run. Its
        // reset line puts a random contact in series with a discrete input.
        AddLine(m, line_++, {Cell(kTmr, Uniform(1, 8))}, Cell(kCnt, n, kCntCount));
        AddLine(m, line_++, {RandomContact(), Cell(kDIn, Uniform(1, 6))},
                Cell(kCnt, n, kCntReset));
    }
    m.CounterComparators[0].ParamANo = 1;
    m.CounterComparators[0].Operator = Uniform(0, 5);
    m.CounterComparators[0].ParamBType = 1;
    m.CounterComparators[0].ParamBNo = 2;
}

void RandomProgram::AddStateMachine(ProjectModel &m, int machine)
{
    // Machine 0 becomes state machine A, and any other number becomes B.
    const std::int32_t kind = machine == 0 ? kSmA : kSmB;
    StateRecord *states = m.StateMachines.states(machine);
    for (int s = 0; s < 6; ++s) {
        StateRecord &state = states[s];
        // The first condition favours operand 1. Next states are drawn from 1 to 6, the same range
        // as the six states.
        state.C1Operand = Chance(70) ? 1 : Uniform(0, 5);
        state.C1Status = Uniform(0, 3);
        state.C1Next = Uniform(1, 6);
        state.C2Operand = Uniform(0, 5);
        state.C2Status = Uniform(0, 3);
        state.C2Next = Uniform(1, 6);
        state.Unit = Uniform(0, 8);
        state.TSet = RandomPreset(state.Unit);
        for (int q = 0; q < 4; ++q) {
            state.Q[q] = Uniform(0, 2);
        }
    }
    // The enable line is usually a plain wire rather than a discrete input.
    AddLine(m, line_++, {Chance(70) ? Cell(kWire, 0) : Cell(kDIn, Uniform(1, 6))},
            Cell(kind, kSmEn));
    if (Chance(30)) {
        AddLine(m, line_++, {Cell(kDIn, Uniform(1, 6)), RandomContact()}, Cell(kind, kSmRst));
    }
    // The four input lines go to kSmIn1 through kSmIn1 + 3.
    for (int in = 1; in <= 4; ++in) {
        AddLine(m, line_++, {RandomContact()}, Cell(kind, kSmIn1 + in - 1));
    }
}

void RandomProgram::AddScreens(ProjectModel &m)
{
    // The parameter types a page may show; 19 and 20 are the time and date fields.
    static constexpr std::int32_t kValues[] = {0, 1, 2, 4, 5, 6, 8, 10, 12, 13, 19, 20};
    for (int n = 0; n <= 4; ++n) {
        for (int p = 1; p <= kPagesPerScreen; ++p) {
            ScreenPage &page = m.page(n, p);
            // Screens 0 to 4 each have kPagesPerScreen pages, each drawn afresh, so a screen may
            // end up with no active page.
            page.Active = Chance(60);
            page.Duration = Chance(10) ? 0 : Uniform(1, 6);
            page.Backlight = Uniform(0, 3);
            page.ParamType = kValues[Uniform(0, std::size(kValues) - 1)];
            page.ParamNo = Uniform(1, 8);
            page.Row = Uniform(1, 2);
            page.Column = Uniform(1, 9);
            page.Line1 = "page " + std::to_string(p);
            page.Loops = Uniform(0, 3);
        }
        // Only the welcome screen's first page is checked, since a Duration of 0 would keep that
        // page on for good.
        if (n == 0 && m.page(0, 1).Duration == 0) {
            m.page(0, 1).Duration = 2; // the welcome screen ends
        }
    }
    for (int n = 1; n <= 4; ++n) {
        // Screens 1 to 4 get coils with a coil variant from 0 to 5; screen 0 gets none.
        AddLine(m, line_++, {RandomContact()}, Cell(kScr, n, Uniform(0, 5)));
    }
    m.Display.FlashOnTime = Uniform(1, 20);
    m.Display.FlashOffTime = Uniform(1, 20);
    m.Display.IOScreenBacklight = Uniform(0, 2);
}

void RandomProgram::AddAlarms(ProjectModel &m)
{
    // The start is kept in year_, month_, day_ and minute_ for ClockCommand, so Script must run
    // after Model.
    const ClockStart start = kClockStarts[Uniform(0, std::size(kClockStarts) - 1)];
    year_ = start.year;
    month_ = start.month;
    day_ = start.day;
    minute_ = start.minute;
    for (int n = 0; n < 2; ++n) {
        for (WeeklyAlarmChannel &channel : m.WeeklyAlarms[n].Channels) {
            if (!Chance(50)) {
                continue;
            }
            channel.OnEnabled = Chance(80);
            channel.OffEnabled = Chance(70);
            // Switching times fall from 2 minutes before to 12 minutes after the start, wrapped
            // round midnight: a start of 1437 plus 12 is 1449, which becomes 9, that is 00:09.
            channel.OnTime = (minute_ + Uniform(-2, 12) + kMinutesPerDay) % kMinutesPerDay;
            channel.OffTime = (minute_ + Uniform(-2, 12) + kMinutesPerDay) % kMinutesPerDay;
            for (Int32Le &day : channel.Days) {
                day = Chance(50);
            }
        }
        YearlyAlarmChannel &yearly = m.YearlyAlarms[n].Channels[0];
        yearly.OnDay = Chance(80) ? Uniform(1, 31) : 0;
        yearly.OnMonth = Chance(60) ? month_ : 0;
        // Years are stored as offsets from 2008, so a start in 2024 gives 16; the OFF year is the
        // same year or one later.
        yearly.OnYear = Chance(30) ? year_ - 2008 : 0;
        yearly.OffDay = Chance(80) ? Uniform(1, 31) : 0;
        // The OFF month is the month after the start's, with December wrapping to 1.
        yearly.OffMonth = Chance(60) ? month_ % 12 + 1 : 0;
        yearly.OffYear = Chance(30) ? year_ - 2008 + Uniform(0, 1) : 0;
    }
}

void RandomProgram::AddOutputs(ProjectModel &m)
{
    for (int n = 1; n <= 4; ++n) {
        AddLine(m, line_++, {RandomContact(), RandomContact()}, Cell(kDQ, n, Uniform(0, 5)));
        AddLine(m, line_++, {RandomContact()}, Cell(kAux, n, Uniform(0, 5)));
    }
    // One more aux line uses the kAuxiliaries number as its coil.
    AddLine(m, line_++, {RandomContact()}, Cell(kAux, kAuxiliaries));
    for (int n = 0; n < 6; ++n) {
        // Each discrete input filter is either 0 or, about half the time, a value from 0 to 250.
        m.DiscreteInputs[n].FilterOn = Chance(50) ? Uniform(0, 250) : 0;
        m.DiscreteInputs[n].FilterOff = Chance(50) ? Uniform(0, 250) : 0;
    }
    AnalogComparatorRecord &cmp = m.AnalogComparators[0];
    cmp.ParamAType = 1;
    cmp.ParamANo = 1;
    cmp.ParamBType = 2;
    cmp.ParamBNo = 1;
    cmp.Preset = Uniform(0, 1000);
    cmp.Operator = Uniform(0, 7);
    cmp.Hys = Uniform(0, 100);
    cmp.HysNo = 1;
    cmp.FilterOn = Uniform(0, 60);
    cmp.FilterOff = Uniform(0, 60);
}

std::unique_ptr<ProjectModel> RandomProgram::Model()
{
    auto m = NewModel();
    // line_ numbers each new line and restarts at 1 for every model, so line numbers follow the
    // order of the Add steps below.
    line_ = 1;
    AddTimers(*m);
    AddCounters(*m);
    AddStateMachine(*m, 0);
    if (Chance(40)) {
        AddStateMachine(*m, 1);
    }
    AddScreens(*m);
    AddAlarms(*m);
    AddOutputs(*m);
    return m;
}

std::string RandomProgram::ClockCommand()
{
    // Forty bytes hold the longest text this format makes with the years and minutes that
    // AddAlarms sets.
    char text[40];
    std::snprintf(text, sizeof text, "clock %04d-%02d-%02d %02d:%02d\n", year_, month_, day_,
                  minute_ / 60, minute_ % 60);
    return text;
}

std::string RandomProgram::RandomWait(std::int64_t &budget)
{
    // ticks counts tenths of a second and is what the budget pays; the command writes the same
    // span in the unit the branch picks.
    std::int64_t ticks = 0;
    std::string command;
    switch (Uniform(0, 9)) {
    case 0:
        ticks = Uniform(0, 3);
        command = "tick " + std::to_string(ticks);
        break;
    case 1:
    case 2:
    case 3:
        ticks = Uniform(0, 200);
        // Tenths are written as seconds with one decimal, so 137 ticks give "wait 13.7".
        command = "wait " + std::to_string(ticks / 10) + "." + std::to_string(ticks % 10);
        break;
    case 4:
    case 5:
        ticks = 10 * Uniform(1, 120);
        command = "wait " + std::to_string(ticks / 10);
        break;
    case 6:
    case 7:
        ticks = 600 * Uniform(1, 10);
        command = "wait " + std::to_string(ticks / 600) + "m";
        break;
    default:
        // This gives 9000, 18000 or 27000 ticks, which std::to_string writes as 0.250000h,
        // 0.500000h or 0.750000h.
        ticks = 36000 * Uniform(1, 3) / 4; // fractions of an hour
        command = "wait " + std::to_string(ticks / 36000.0) + "h";
        break;
    }
    // A wait that would overspend becomes a tick command for the remainder, leaving the budget at
    // exactly zero and ending the script loop.
    if (ticks > budget) {
        ticks = budget;
        command = "tick " + std::to_string(ticks);
    }
    budget -= ticks;
    // Every wait is followed by a print, so the two runs are compared at many points.
    return command + "\nprint\n";
}

std::string RandomProgram::Script(std::int64_t tickBudget)
{
    // The clock command uses the start that AddAlarms chose, so Model must have run first.
    std::string script = "expect DQ1 on\n" + ClockCommand();
    if (Chance(70)) {
        script += "clock run\n";
    }
    std::int64_t budget = tickBudget;
    // Only the default branch spends budget, so the loop runs until the waits have used it all;
    // with a budget of 0, no commands follow.
    while (budget > 0) {
        switch (Uniform(0, 12)) {
        case 0:
            script +=
                "set DIn" + std::to_string(Uniform(1, 6)) + (Chance(50) ? " on\n" : " off\n");
            break;
        case 1:
            script += "press DIn" + std::to_string(Uniform(1, 6)) + "\n";
            break;
        case 2:
            script += "pswd 1\n";
            break;
        case 3:
            script += "analog AnIn1 " + std::to_string(Uniform(0, 10)) + "\n";
            break;
        case 4:
            script += Chance(50) ? "clock run\n" : "clock stop\n";
            break;
        case 5:
            script += ClockCommand();
            break;
        case 6:
            // An expectation of a blank display, whose result goes into the output that both runs
            // must report alike.
            script += "expect lcd \"                \" \"                \"\n";
            break;
        default:
            script += RandomWait(budget);
            break;
        }
    }
    return script + "print\n";
}

} // namespace ziru::test
