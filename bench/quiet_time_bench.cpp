// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/operands.h"
#include "model/project.h"
#include "sim/sim_script.h"
#include "support/alarm_channels.h"
#include "support/ladder_lines.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <ostream>
#include <streambuf>
#include <string>

// Long waits of `ziru simulate`: relay time with quiet time skipped and with every
// tick run one by one.
namespace ziru {
namespace {

using test::AddLine;
using test::Cell;

void SetTimer(ProjectModel &m, int n, int function, int unit, int ta, int tb = 0)
{
    TimerRecord &t = m.Timers[n - 1];
    t.TimerFunction = function;
    t.TimeUnit = unit;
    t.TA = ta;
    t.TB = tb;
}

// A plant that keeps every kind of timing busy: timers in every time unit and one on
// timer-tick events, a counter, a state machine stepping through timed states, screens
// looping with a flashing page and a timed screen, weekly and yearly alarms.
std::unique_ptr<ProjectModel> BusyPlant()
{
    auto m = std::make_unique<ProjectModel>();
    InitializeLadder(*m);
    constexpr int kOnDelay = 0, kRetriggerable = 2, kFlashing = 8;
    SetTimer(*m, 1, kFlashing, 4, 2, 1);    // pump: 2 h ON, 1 h OFF
    SetTimer(*m, 2, kFlashing, 3, 15, 45);  // fan: 15 min ON, 45 min OFF
    SetTimer(*m, 3, kFlashing, 2, 30, 30);  // beacon: 30 s ON, 30 s OFF
    SetTimer(*m, 4, kRetriggerable, 1, 50); // 5.0 s pulse on each beacon flash
    SetTimer(*m, 5, kOnDelay, 0, 250);      // 2.50 s after the beacon
    SetTimer(*m, 6, kOnDelay, 7, 10);       // ten beacon flashes (TmrTick1)
    int line = 1;
    for (int n = 1; n <= 3; ++n) {
        AddLine(*m, line++, {Cell(kWire, 0)}, Cell(kTmr, n, kTmrStart));
    }
    AddLine(*m, line++, {Cell(kTmr, 3)}, Cell(kTmr, 4, kTmrStart));
    AddLine(*m, line++, {Cell(kTmr, 3)}, Cell(kTmr, 5, kTmrStart));
    AddLine(*m, line++, {Cell(kTmr, 3)}, Cell(kTmrTick, 1));
    AddLine(*m, line++, {Cell(kWire, 0)}, Cell(kTmr, 6, kTmrStart));
    AddLine(*m, line++, {Cell(kTmr, 6)}, Cell(kTmr, 6, kTmrReset));
    AddLine(*m, line++, {Cell(kTmr, 2)}, Cell(kCnt, 1, kCntCount));
    m->Counters[0].Preset = 1000;
    for (int n = 1; n <= 6; ++n) {
        AddLine(*m, line++, {Cell(kTmr, n)}, Cell(kAux, n));
    }
    // State machine A: 10 minutes, 1 hour, 30 seconds, round again.
    StateRecord *states = m->StateMachines.StatesA;
    const int units[3] = {3, 4, 2};
    const int times[3] = {10, 1, 30};
    for (int s = 0; s < 3; ++s) {
        states[s].C1Operand = 1;
        states[s].C1Next = s == 2 ? 1 : s + 2;
        states[s].Unit = units[s];
        states[s].TSet = times[s];
        states[s].Q[s] = 1;
    }
    AddLine(*m, line++, {Cell(kWire, 0)}, Cell(kSmA, kSmEn));
    // Screen 1 always shown: pages of 2, 3 and 5 s, the second flashing; screen 2 for
    // two loops when the fan starts.
    for (int p = 1; p <= 3; ++p) {
        ScreenPage &page = m->page(1, p);
        page.Active = 1;
        page.Duration = p == 3 ? 5 : p + 1;
        page.Backlight = p == 2 ? 2 : 1;
        page.ParamType = p == 1 ? 1 : p == 2 ? 10 : 19;
        page.ParamNo = 1;
        page.Row = 2;
        page.Column = 1;
    }
    m->page(2, 1).Duration = 4;
    m->page(2, 1).Loops = 2;
    m->Display.FlashOnTime = 5;
    m->Display.FlashOffTime = 5;
    AddLine(*m, line++, {Cell(kWire, 0)}, Cell(kScr, 1));
    AddLine(*m, line++, {Cell(kTmr, 2)}, Cell(kScr, 2, kCoilToggle));
    // Lighting Monday to Friday 08:00-17:00, heating daily 06:30-22:15, summer June to
    // August.
    test::SetWeekly(m->WeeklyAlarms[0].Channels[0], 8 * 60, 17 * 60, test::kWorkdays);
    test::SetWeekly(m->WeeklyAlarms[1].Channels[0], 6 * 60 + 30, 22 * 60 + 15, test::kEveryDay);
    test::SetYearly(m->YearlyAlarms[0].Channels[0], 1, 6, 31, 8);
    AddLine(*m, line++, {Cell(kRTCWA, 1)}, Cell(kDQ, 1));
    AddLine(*m, line++, {Cell(kRTCWA, 2)}, Cell(kDQ, 2));
    AddLine(*m, line++, {Cell(kRTCYA, 1)}, Cell(kDQ, 3));
    return m;
}

// Only one timer of 9999 hours runs.
std::unique_ptr<ProjectModel> LongestTimer()
{
    auto m = std::make_unique<ProjectModel>();
    InitializeLadder(*m);
    SetTimer(*m, 1, 0, 4, 9999);
    AddLine(*m, 1, {Cell(kWire, 0)}, Cell(kTmr, 1, kTmrStart));
    AddLine(*m, 2, {Cell(kTmr, 1)}, Cell(kDQ, 1));
    return m;
}

// Nothing to skip: a 10 ms flashing timer changes on every tick, under a flashing
// backlight.
std::unique_ptr<ProjectModel> NothingToSkip()
{
    auto m = std::make_unique<ProjectModel>();
    InitializeLadder(*m);
    SetTimer(*m, 1, 8, 0, 1);
    AddLine(*m, 1, {Cell(kWire, 0)}, Cell(kTmr, 1, kTmrStart));
    AddLine(*m, 2, {Cell(kTmr, 1)}, Cell(kDQ, 1));
    AddLine(*m, 3, {Cell(kWire, 0)}, Cell(kScr, 1));
    m->page(1, 1).Backlight = 2;
    m->page(0, 1).Duration = 1;
    return m;
}

class NullBuffer : public std::streambuf
{
protected:
    int overflow(int c) override { return c; }
};

void RunScript(benchmark::State &state, const ProjectModel &model, const std::string &script,
               bool everyTick)
{
    NullBuffer buffer;
    std::ostream out(&buffer);
    ScriptOptions options;
    options.everyTick = everyTick;
    options.wallClock = WallClockTime{};
    for (auto _ : state) {
        const ScriptResult result = RunSimulationScript(model, script, out, options);
        if (result.exitCode() != 0) {
            state.SkipWithError("the script failed");
        }
    }
}

const std::string kBusyStart = "clock 2026-01-05 00:00\nclock run\n";

void BM_BusyPlant(benchmark::State &state, const char *wait, bool everyTick)
{
    const auto m = BusyPlant();
    RunScript(state, *m, kBusyStart + "wait " + wait + "\n", everyTick);
}
BENCHMARK_CAPTURE(BM_BusyPlant, hour_skipping, "1h", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BusyPlant, hour_every_tick, "1h", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BusyPlant, week_skipping, "7d", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BusyPlant, week_every_tick, "7d", true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_BusyPlant, year_skipping, "365d", false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_BusyPlant, year_every_tick, "365d", true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_LongestTimerToItsEnd(benchmark::State &state)
{
    const auto m = LongestTimer();
    RunScript(state, *m, "wait 9999h\nexpect DQ1 on\n", false);
}
BENCHMARK(BM_LongestTimerToItsEnd)->Unit(benchmark::kMillisecond);

void BM_NothingToSkip(benchmark::State &state, bool everyTick)
{
    const auto m = NothingToSkip();
    RunScript(state, *m, "wait 1h\n", everyTick);
}
BENCHMARK_CAPTURE(BM_NothingToSkip, hour_skipping, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NothingToSkip, hour_every_tick, true)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ziru

BENCHMARK_MAIN();
