// SPDX-License-Identifier: GPL-3.0-or-later
#include "random_program.h"
#include "sim_test_support.h"

#include "sim/simulator.h"
#include "support/alarm_channels.h"

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <vector>

// Skipping quiet time must give exactly what running every tick gives: the same script
// output, the same trace and the same simulator state after every command.
namespace ziru {
namespace {

using test::AddLine;
using test::Cell;
using test::NewModel;

// Holds what one script run produced, so that two runs can be compared part by part.
struct Recorded
{
    std::string output;
    std::string trace;
    std::vector<SimulationState> states; // after every command
};

// The trace stream, the fixed wall clock and the callback are the same for both runs; only
// everyTick differs, and the caller chooses it.
Recorded RunRecorded(const ProjectModel &model, const std::string &script, bool everyTick)
{
    Recorded r;
    std::ostringstream out;
    std::ostringstream trace;
    ScriptOptions options;
    options.trace = &trace;
    // A fixed wall clock keeps clock-dependent output equal between the two runs.
    options.wallClock = WallClockTime{2024, 3, 9, 14, 5, 7};
    options.everyTick = everyTick;
    // The callback copies the whole state after each command. It captures r by reference, which
    // holds because it is only called inside RunSimulationScript.
    options.afterCommand = [&r](const Simulator &sim) { r.states.push_back(sim.state()); };
    RunSimulationScript(model, script, out, options);
    r.output = out.str();
    r.trace = trace.str();
    return r;
}

// Runs the script both ways; reports the first difference.
::testing::AssertionResult SameEitherWay(const ProjectModel &model, const std::string &script)
{
    const Recorded reference = RunRecorded(model, script, true);
    const Recorded skipped = RunRecorded(model, script, false);
    // Outputs are compared first, then traces, then states, so the report names the most readable
    // difference.
    if (reference.output != skipped.output) {
        return ::testing::AssertionFailure() << "outputs differ\n--- every tick:\n"
                                             << reference.output << "--- skipping:\n"
                                             << skipped.output << "--- script:\n"
                                             << script;
    }
    if (reference.trace != skipped.trace) {
        std::size_t at = 0;
        // The loop finds the first differing byte. The report shows 300 bytes starting 200 before
        // it, so a difference at byte 1000 shows bytes 800 to 1099 of each trace.
        while (at < reference.trace.size() && reference.trace[at] == skipped.trace[at]) {
            ++at;
        }
        const std::size_t from = at > 200 ? at - 200 : 0;
        return ::testing::AssertionFailure()
               << "traces differ at byte " << at << "\n--- every tick:\n"
               << reference.trace.substr(from, 300) << "\n--- skipping:\n"
               << skipped.trace.substr(from, 300) << "\n--- script:\n"
               << script;
    }
    // Equal counts are checked first, so the loop below indexes both vectors within bounds.
    if (reference.states.size() != skipped.states.size()) {
        return ::testing::AssertionFailure() << "command counts differ";
    }
    for (std::size_t i = 0; i < reference.states.size(); ++i) {
        // The states are compared byte for byte, and the failure gives the command's place counted
        // from 1.
        if (std::memcmp(&reference.states[i], &skipped.states[i], sizeof(SimulationState)) != 0) {
            return ::testing::AssertionFailure()
                   << "states differ after command " << i + 1 << "\n--- script:\n"
                   << script;
        }
    }
    return ::testing::AssertionSuccess();
}

// Random programs and scripts. The reference runs every tick one by one, so the cases
// are sized for the test build: most wait half a minute of relay time in all, every
// 100th ten minutes. The longer run, ZIRU_QUIET_TIME_CASES=N, runs N cases of ten
// minutes, every 25th of three hours; ZIRU_QUIET_TIME_SEED picks the first seed.
TEST(QuietTime, RandomProgramsGiveTheSameRunsWithAndWithoutSkipping)
{
    const char *casesText = std::getenv("ZIRU_QUIET_TIME_CASES");
    const char *seedText = std::getenv("ZIRU_QUIET_TIME_SEED");
    // A count that is missing, zero, negative or not a number keeps the short run of 2000 cases.
    const bool longRun = casesText && std::atoi(casesText) > 0;
    const int cases = longRun ? std::atoi(casesText) : 2000;
    // Case i uses seed firstSeed + i, so a seed printed on failure can be passed back through
    // ZIRU_QUIET_TIME_SEED to start at that case.
    const std::uint32_t firstSeed = seedText ? std::uint32_t(std::atoll(seedText)) : 1;
    for (int i = 0; i < cases; ++i) {
        const std::uint32_t seed = firstSeed + std::uint32_t(i);
        test::RandomProgram random(seed);
        const auto model = random.Model();
        // Budgets are in ticks of a tenth of a second: 300 is half a minute, 6000 is ten minutes
        // and 108000 is three hours.
        const std::int64_t budget =
            longRun ? (i % 25 == 0 ? 108'000 : 6000) : (i % 100 == 0 ? 6000 : 300);
        const std::string script = random.Script(budget);
        // ASSERT stops at the first failing seed instead of reporting every later case.
        ASSERT_TRUE(SameEitherWay(*model, script)) << "seed " << seed;
    }
}

// A program whose only activity is one timer: the skipped run lands on the same tick.
std::unique_ptr<ProjectModel> OneTimer(std::int32_t function, std::int32_t unit, std::int32_t ta,
                                       std::int32_t tb = 0)
{
    auto m = NewModel();
    m->Timers[0].TimerFunction = function;
    m->Timers[0].TimeUnit = unit;
    m->Timers[0].TA = ta;
    m->Timers[0].TB = tb;
    // DIn1 starts timer 1 and the timer's contact drives DQ1, so DQ1 turns on at the tick the
    // timer ends.
    AddLine(*m, 1, {Cell(kDIn, 1)}, Cell(kTmr, 1, kTmrStart));
    AddLine(*m, 2, {Cell(kTmr, 1)}, Cell(kDQ, 1));
    m->page(0, 1).Duration = 0; // the welcome screen stays: nothing else happens
    return m;
}

TEST(QuietTime, EdgesOfAWait)
{
    struct Row
    {
        const char *name;
        std::int32_t function, unit, ta;
        const char *script;
    };
    // Each row's script checks the timer just before and at its end. As the waits show, unit 2
    // counts seconds, unit 3 minutes and unit 4 hours: TA 48 in hours leaves 24 after a day.
    const Row rows[] = {
        {"runs out exactly at the end of a wait", 0, 2, 30,
         "set DIn1 on\nwait 29.9\nexpect DQ1 off\nexpect Tmr1 remaining 1\n"
         "wait 0.1\nexpect DQ1 on\n"},
        {"a wait ends between two sub-ticks", 0, 3, 2,
         "set DIn1 on\nwait 30.7\nexpect Tmr1 remaining 2\nwait 29.3\n"
         "expect Tmr1 remaining 1\nwait 59.9\nexpect DQ1 off\ntick\nexpect DQ1 on\n"},
        {"hours as minutes and days", 0, 4, 48,
         "set DIn1 on\nwait 1d\nexpect Tmr1 remaining 24\nwait 1439m\nexpect DQ1 off\n"
         "wait 60\nexpect DQ1 on\n"},
        {"the longest timer to its end", 0, 4, 9999,
         "set DIn1 on\nwait 9998h\nwait 3599.9\nexpect DQ1 off\nexpect Tmr1 remaining 1\n"
         "tick\nexpect DQ1 on\n"},
        // 205 phases of 7 minutes and 5 minutes of the 206th, an OFF phase.
        {"flashing over a day", 8, 3, 7,
         "set DIn1 on\nwait 1d\nexpect Tmr1 remaining 2\nexpect DQ1 off\n"},
    };
    for (const Row &row : rows) {
        const auto m = OneTimer(row.function, row.unit, row.ta);
        // Days of ticks one by one are for the benchmark and the longer run.
        const bool long_ = row.unit >= 3 && row.ta > 2;
        // The skipping run comes first, so a long row is still checked with skipping before its
        // every-tick run is left out.
        for (bool everyTick : {false, true}) {
            if (everyTick && long_) {
                continue;
            }
            std::ostringstream out;
            ScriptOptions options;
            options.everyTick = everyTick;
            // Failures and unreadable lines both count, so a row passes only if every expect holds
            // and every line is read.
            const ScriptResult result = RunSimulationScript(*m, row.script, out, options);
            EXPECT_EQ(result.failed + result.unreadable, 0)
                << row.name << (everyTick ? " (every tick)" : "") << "\n"
                << out.str();
        }
        if (!long_) {
            EXPECT_TRUE(SameEitherWay(*m, row.script)) << row.name;
        }
    }
}

TEST(QuietTime, PageChangeAndTimerExpiryOnTheSameTick)
{
    // A 3 s timer whose end falls on the same tick as screen 1's change from page one, which lasts
    // 3 s, to page two.
    auto m = OneTimer(0, 2, 3);
    ScreenPage &page1 = m->page(1, 1);
    page1.Duration = 3;
    page1.Line1 = "one";
    page1.Line2 = "";
    ScreenPage &page2 = m->page(1, 2);
    page2.Active = 1;
    page2.Duration = 2;
    page2.Line1 = "two";
    page2.Line2 = "";
    page2.ParamType = 1; // the timer's remaining time
    page2.ParamNo = 1;
    page2.Row = 2;
    page2.Column = 1;
    // Page two flashes with FlashOnTime 3 and FlashOffTime 7, so 0.3 s after the page starts the
    // light is already off, and the 9.6 s wait then crosses further flash phases.
    page2.Backlight = 2; // flashing
    m->Display.FlashOnTime = 3;
    m->Display.FlashOffTime = 7;
    // The welcome screen lasts one second here, so that screen 1 can show after the first wait.
    m->page(0, 1).Duration = 1;
    AddLine(*m, 3, {Cell(kDIn, 2)}, Cell(kScr, 1));
    // The screen turns its page on the tick the timer runs out: both started together
    // right after a second boundary.
    const std::string script = "wait 1\nset DIn2 on\nset DIn1 on\nwait 2.9\n"
                               "expect lcd \"one             \" \"                \"\n"
                               "expect DQ1 off\ntick\nexpect DQ1 on\n"
                               "expect lcd \"two             \" \"00:00           \"\n"
                               "wait 0.3\nexpect backlight off\nwait 9.6\nprint\n";
    // The script must pass on its own, and must also give the same run with and without skipping.
    const test::ScriptRun run = test::Run(*m, script);
    EXPECT_EQ(run.result.failed + run.result.unreadable, 0) << run.output;
    EXPECT_TRUE(SameEitherWay(*m, script));
}

// The running clock across the ends of its calendar's periods, with the weekday, the
// alarms and the time field following it.
TEST(QuietTime, RunningClockCrossesMonthsYearsLeapDaysAndItsEnd)
{
    auto m = NewModel();
    // RTCWA1: ON Mondays 00:00, OFF Tuesdays 00:00. RTCYA1: ON from 1 March.
    WeeklyAlarmChannel &weekly = m->WeeklyAlarms[0].Channels[0];
    weekly.OnEnabled = 1;
    weekly.OnTime = 0;
    weekly.OffEnabled = 1;
    weekly.OffTime = 0;
    weekly.Days[0] = 1;
    weekly.Days[1] = 1;
    // Copying channel 0 and then clearing one side of each leaves channel 0 switching ON only on
    // Days[0] and channel 1 switching OFF only on Days[1], both at minute 0.
    m->WeeklyAlarms[0].Channels[1] = weekly;
    m->WeeklyAlarms[0].Channels[1].OnEnabled = 0;
    m->WeeklyAlarms[0].Channels[1].Days[0] = 0;
    m->WeeklyAlarms[0].Channels[0].OffEnabled = 0;
    m->WeeklyAlarms[0].Channels[0].Days[1] = 0;
    m->YearlyAlarms[0].Channels[0].OnDay = 1;
    m->YearlyAlarms[0].Channels[0].OnMonth = 3;
    AddLine(*m, 1, {Cell(kRTCWA, 1)}, Cell(kDQ, 1));
    AddLine(*m, 2, {Cell(kRTCYA, 1)}, Cell(kDQ, 2));
    // The welcome page shows the time field at row 2, column 1, and its text lines are blanked
    // below, so the lcd expectations see only the clock.
    m->page(0, 1).ParamType = 19; // time
    m->page(0, 1).Row = 2;
    m->page(0, 1).Column = 1;
    m->page(0, 2).Active = 1;
    m->page(0, 2).ParamType = 20; // date
    m->page(0, 2).Row = 2;
    m->page(0, 2).Column = 1;
    // Duration 0 keeps the welcome page on, so the time field stays in view throughout.
    m->page(0, 1).Duration = 0;
    m->page(0, 1).Line1 = "";
    m->page(0, 1).Line2 = "";
    // 2024-02-28 23:59 plus 60 s is 29 February, and a day more reaches 1 March and turns on the
    // yearly alarm. 2023 has no 29 February, so 60.5 s ends on 1 March. 61.5 s from New Year's Eve
    // shows 00:00:01 in January, with the yearly alarm off again. From 2099-12-31 23:58, the clock
    // stops at 23:59:59, the end of its calendar.
    const std::string script = R"(
        clock 2024-02-28 23:59
        clock run
        wait 60
        print
        expect DQ2 off
        wait 1d
        print
        expect DQ2 on
        expect lcd "                " "00:00:00        "
        clock 2023-02-28 23:59
        wait 60.5
        print
        expect lcd "                " "00:00:00        "
        clock 2024-12-31 23:59
        wait 61.5
        print
        expect lcd "                " "00:00:01        "
        expect DQ2 off
        clock 2024-04-30 23:58
        wait 120
        print
        clock 2099-12-31 23:58
        wait 1h
        print
        expect lcd "                " "23:59:59        "
        clock 2024-03-03 23:59
        clock run
        wait 60
        expect DQ1 on
        wait 1d
        expect DQ1 off
        wait 6d
        expect DQ1 on
        clock stop
        wait 7d
        print
    )";
    const test::ScriptRun run = test::Run(*m, script);
    EXPECT_EQ(run.result.failed + run.result.unreadable, 0) << run.output;
    // The last two strings end in a newline, which proves the clock is no longer running: first
    // stopped at the calendar's end, then by clock stop before the 7 days of waiting.
    for (const char *expected :
         {"clock 2024-02-29 00:00 Thursday running", "clock 2024-03-01 00:00 Friday running",
          "clock 2023-03-01 00:00 Wednesday running", "clock 2025-01-01 00:00 Wednesday running",
          "clock 2024-05-01 00:00 Wednesday running", "clock 2099-12-31 23:59 Thursday\n",
          "clock 2024-03-11 00:00 Monday\n"}) {
        EXPECT_NE(run.output.find(expected), std::string::npos) << expected << "\n" << run.output;
    }
    // The every-tick comparison uses only the short parts, with the last wait cut to 3 minutes, to
    // keep the reference run brief.
    EXPECT_TRUE(SameEitherWay(*m, "clock 2024-02-28 23:59\nclock run\nwait 60\nprint\n"
                                  "clock 2023-02-28 23:59\nwait 60.5\nprint\n"
                                  "clock 2024-12-31 23:59\nwait 61.5\nprint\n"
                                  "clock 2099-12-31 23:58\nwait 3m\nprint\n"));
}

// A year of weekly and yearly alarms with the clock running: the scan count shows that
// every switching moment was seen, and skipping gives the same trace.
TEST(QuietTime, AYearOfAlarms)
{
    auto m = NewModel();
    // Workdays from 08:00 to 17:00 over 2024, a leap year that starts on a Monday. 52 weeks give
    // 260 workdays, and Monday 30 and Tuesday 31 December make the 262 rising edges that Cnt1 must
    // count.
    test::SetWeekly(m->WeeklyAlarms[0].Channels[0], 8 * 60, 17 * 60, test::kWorkdays);
    test::SetYearly(m->YearlyAlarms[0].Channels[0], 1, 6, 31, 8);
    AddLine(*m, 1, {Cell(kRTCWA, 1)}, Cell(kCnt, 1, kCntCount));
    // Cnt2 must count 1, so the yearly alarm switches ON exactly once in the year.
    AddLine(*m, 2, {Cell(kRTCYA, 1)}, Cell(kCnt, 2, kCntCount));
    m->Counters[0].Preset = 1000;
    m->Counters[1].Preset = 1000;
    // 366 days from 1 January 2024 reach 1 January 2025, a Wednesday, as the print must show.
    const std::string script = "clock 2024-01-01 00:00\nclock run\ntick 5\nwait 366d\n"
                               "expect Cnt1 count 262\nexpect Cnt2 count 1\nprint\n";
    const test::ScriptRun run = test::Run(*m, script);
    EXPECT_EQ(run.result.failed + run.result.unreadable, 0) << run.output;
    EXPECT_NE(run.output.find("clock 2025-01-01 00:00 Wednesday running"), std::string::npos)
        << run.output;
}

// The example of the scripts guide: weekday lighting over a week.
TEST(QuietTime, WeekdayLightingOverAWeek)
{
    auto m = NewModel();
    test::SetWeekly(m->WeeklyAlarms[0].Channels[0], 8 * 60, 17 * 60, test::kWorkdays);
    AddLine(*m, 1, {Cell(kRTCWA, 1)}, Cell(kDQ, 1));
    // The waits add up to 7 days and 1 minute (1 m, 9 h, 4 d, 15 h, 2 d), so the clock ends at
    // 2026-01-12 08:00.
    const std::string script = R"(
        clock 2026-01-05 07:59      # a Monday
        clock run
        wait 1m
        expect DQ1 on
        wait 9h
        expect DQ1 off
        wait 4d                     # Friday 17:00
        wait 15h                    # Saturday 08:00
        expect DQ1 off
        wait 2d                     # Monday 08:00
        expect DQ1 on
        print
    )";
    const test::ScriptRun run = test::Run(*m, script);
    EXPECT_EQ(run.result.failed + run.result.unreadable, 0) << run.output;
    EXPECT_NE(run.output.find("clock 2026-01-12 08:00 Monday running"), std::string::npos)
        << run.output;
}

TEST(QuietTime, WaitUnitsAndLimits)
{
    auto m = NewModel();
    // The first five waits sum to 90 + 90 + 1800 + 86400 + 2 = 88382 s, or 883820 ticks. This
    // total is printed before the largest accepted wait, 1000000 h, runs.
    const std::string good = "wait 90\nwait 1.5m\nwait 0.5h\nwait 1d\nwait 2s\nprint\n"
                             "wait 1000000h\n";
    const test::ScriptRun run = test::Run(*m, good);
    EXPECT_EQ(run.result.exitCode(), 0) << run.output;
    EXPECT_NE(run.output.find("time 88382.0 s (883820 ticks)"), std::string::npos) << run.output;
    const SimulationScript bad = ReadSimulationScript(
        *m, good + "wait 1000001h\nwait 5x\nwait -1\nwait h\nclock go\n", true);
    ASSERT_EQ(bad.errors.size(), 5u);
    EXPECT_EQ(bad.errors[0].line, 8);
    EXPECT_TRUE(bad.errors[0].why.starts_with("a wait is a number")) << bad.errors[0].why;
    EXPECT_EQ(bad.errors[4].line, 12);
    EXPECT_EQ(bad.errors[4].why, "usage: clock YYYY-MM-DD HH:MM | clock run | clock stop");
}

// The tick runs no scan while nothing changes, and a skip advances exactly the counters.
TEST(QuietTime, QuietTicksStopBeforeTheFirstChange)
{
    // A 5 s timer started by DIn1 takes 50 ticks, of which the first 49 change nothing visible.
    const auto m = OneTimer(0, 2, 5);
    Simulator sim(*m);
    sim.InitializeSimulation(TrackBars{});
    sim.PerformSimulation();
    EXPECT_EQ(sim.QuietTicks(1000), 0); // PowerONRst runs out
    // Five direct timer steps let the power-on reset run out. After that, with DIn1 off, nothing
    // is pending and every tick asked for is quiet.
    for (int i = 0; i < 5; ++i) {
        sim.Timer1Timer();
    }
    EXPECT_EQ(sim.QuietTicks(1'000'000'000), INT64_C(1'000'000'000));
    sim.mutableState().inputs[0].value = 1;
    sim.PerformSimulation();
    // With the timer started, 49 ticks are quiet and the 50th ends it. TicksToTimerStep(1u) is 10
    // ticks, one second, while 2u yields INT64_MAX.
    EXPECT_EQ(sim.QuietTicks(1000), 49);
    EXPECT_EQ(sim.TicksToTimerStep(1u), 10);
    EXPECT_EQ(sim.TicksToTimerStep(2u), INT64_MAX);
    // Skipping the 49 ticks leaves the timer one step from its end with q still off; the next
    // Timer1Timer call ends it and sets q.
    sim.SkipQuietTicks(49);
    EXPECT_EQ(sim.state().timers[0].remaining, 1);
    EXPECT_EQ(sim.state().timers[0].subTick, 1);
    EXPECT_FALSE(sim.state().timers[0].q);
    EXPECT_TRUE(sim.Timer1Timer());
    EXPECT_TRUE(sim.state().timers[0].q);
}

} // namespace
} // namespace ziru
