// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim_test_support.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace ziru {
namespace {

using test::AddLine;
using test::Cell;
using test::NewModel;

// Every line is read before anything runs: one table of lines, each either read or refused
// with its reason.
TEST(SimScript, ReadsEveryLineBeforeRunning)
{
    struct Case
    {
        const char *line;
        const char *refusal; // empty: the line is read
    };
    const Case cases[] = {
        {"# a comment", ""},
        {"", ""},
        {"set DIn1 on   # hold", ""},
        {"wait 30s", ""},
        {"wait 30 s", "usage: wait SECONDS | wait Nm | wait Nh | wait Nd"},
        {"jump DIn1", "unknown command jump"},
        {"set DQ1 on", "expected DIn1..DIn28 or Key1..Key3, got DQ1"},
        {"expect lcd \"short\" \"x\"", ""},
        {"expect lcd \"seventeen chars!!\" \"x\"", "an LCD line has at most 16 characters"},
        {"expect lcd \"open", "unterminated quoted text"},
        {"analog AnIn1 3.05", "volts must be 0.0..10.0 in steps of 0.1"},
        {"analog PTC3 20", "expected PTC1 or PTC2, got PTC3"},
        {"clock 2008-01-01 10:00", "year must be 2009..2099"},
        {"expect Tmr1 remaining 10", ""},
        {"expect Tmr1 remaining 001.0", ""},
        {"expect Tmr1 remaining 00:10",
         "expected a number or a time as Tmr1 shows it (000.0), got 00:10"},
        {"expect Cnt1 count 0", ""},
        {"expect Cnt1 count 00:10", "expected a number, got 00:10"},
        {"expect Foo1 on", "unknown operand Foo1"},
        {"tick -1", "tick count must be 0..100000000"},
    };
    auto m = NewModel();
    AddLine(*m, 1, {Cell(kDIn, 1)}, Cell(kDQ, 1));
    for (const Case &c : cases) {
        const test::ScriptRun run = test::Run(*m, std::string("expect DQ1 on\n") + c.line);
        if (*c.refusal == 0) {
            const int expectations = std::string_view(c.line).starts_with("expect") ? 2 : 1;
            EXPECT_EQ(run.result.unreadable, 0) << c.line << "\n" << run.output;
            EXPECT_EQ(run.result.passed + run.result.failed, expectations)
                << c.line << ": the script ran\n"
                << run.output;
            continue;
        }
        EXPECT_EQ(run.result.unreadable, 1) << c.line;
        EXPECT_EQ(run.result.exitCode(), 2) << c.line;
        EXPECT_EQ(run.result.passed + run.result.failed, 0) << c.line << ": nothing ran";
        EXPECT_EQ(run.output, "line 2: " + std::string(c.refusal) +
                                  "\n1 line(s) cannot be read; the script was not run\n")
            << c.line;
    }
}

TEST(SimScript, CountsEveryExpectationAndAgreesWithTheExitCode)
{
    auto m = NewModel();
    AddLine(*m, 1, {Cell(kDIn, 1)}, Cell(kDQ, 1));
    const test::ScriptRun run = test::Run(*m, "expect DQ1 on\nset DIn1 on\nexpect DQ1 on\n"
                                              "expect Cnt1 count 0\nexpect lcd \"x\" \"y\"\n");
    EXPECT_EQ(run.result.passed, 2);
    EXPECT_EQ(run.result.failed, 2);
    EXPECT_EQ(run.result.exitCode(), 1);
    EXPECT_NE(run.output.find("line 1: expected DQ1 on, got off\n"), std::string::npos)
        << run.output;
    EXPECT_TRUE(run.output.ends_with("2 passed, 2 failed\n")) << run.output;
}

// A file that is not text (a project file given as the script) is refused in one line.
TEST(SimScript, RefusesAFileThatIsNotText)
{
    auto m = NewModel();
    for (const std::string script :
         {std::string("tick\nexpect DQ1 off\n\x01\x02", 17), std::string("tick\0\n", 6),
          std::string("expect lcd \"\xFF\" \"x\"\n"), std::string("tick\n\xC3")}) {
        const test::ScriptRun run = test::Run(*m, script);
        EXPECT_TRUE(run.result.notText);
        EXPECT_EQ(run.result.exitCode(), 2);
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
        EXPECT_EQ(run.output.rfind("the script is not a text file: line ", 0), 0u) << run.output;
    }
}

// A timer's remaining time is taken as the LCD shows it in the timer's unit, or as a number
// of the unit's steps.
TEST(SimScript, TimerTimesInTheirUnitsForm)
{
    auto m = NewModel();
    m->Timers[0].TimeUnit = 2; // Min:Sec, kept in seconds
    m->Timers[0].TA = 90;
    m->Timers[1].TimeUnit = 0; // hundredths
    m->Timers[1].TA = 250;
    AddLine(*m, 1, {Cell(kDIn, 1)}, Cell(kTmr, 1));
    AddLine(*m, 2, {Cell(kDIn, 1)}, Cell(kTmr, 2));
    EXPECT_SCRIPT_PASSES(*m, R"(
        set DIn1 on
        wait 30
        expect Tmr1 remaining 01:00
        expect Tmr1 remaining 60
        expect Tmr2 remaining 00.00
        expect Tmr2 remaining 0
    )");
    const test::ScriptRun run = test::Run(*m, "set DIn1 on\nwait 1\nexpect Tmr1 remaining 00:30\n"
                                              "expect Tmr1 remaining 3\n");
    EXPECT_NE(run.output.find("line 3: expected Tmr1 remaining 00:30, got 01:29\n"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("line 4: expected Tmr1 remaining 3, got 89\n"), std::string::npos)
        << run.output;
    const test::ScriptRun seconds = test::Run(*m, "expect Tmr1 remaining 00:60\n");
    EXPECT_EQ(seconds.result.unreadable, 1) << seconds.output;
}

TEST(SimScript, QuotedTextsKeepHashesAndQuotes)
{
    auto m = NewModel();
    m->page(0, 1).Line1 = "#1 \"best\" relay";
    const test::ScriptRun run =
        test::Run(*m, R"(expect lcd "#1 \"best\" relay " "www.ziru-lx7.tr " # ok)");
    EXPECT_EQ(run.result.passed, 1) << run.output;
    EXPECT_EQ(run.result.exitCode(), 0);
}

TEST(SimScript, LcdLinesCompareInUtf8)
{
    auto m = NewModel();
    m->page(0, 1).Line1 = "\xDE"
                          "alter"; // Şalter in Windows-1254
    EXPECT_SCRIPT_PASSES(*m, "expect lcd \"Şalter          \" \"www.ziru-lx7.tr \"");
}

TEST(SimScript, OperandNamesAsTheDiagramWritesThem)
{
    auto m = NewModel();
    AddLine(*m, 1, {Cell(kDIn, 1)}, Cell(kSmB, kSmRst));
    AddLine(*m, 2, {Cell(kDIn, 2)}, Cell(kSmB, 4 + 16));
    AddLine(*m, 3, {Cell(kDIn, 3)}, Cell(kTmrTick, 2));
    EXPECT_SCRIPT_PASSES(*m, R"(
        expect smbrst off
        set DIn1 on
        set DIn2 on
        set DIn3 on
        expect SmBRst on
        expect SmBIn16 on
        expect TmrTick2 on
        expect ErrPTC1 off
        expect DInFlt1 on
        expect KeyFlt3 off
        expect SmBQ16 off
        expect SmB state 1
    )");
}

TEST(SimScript, PrintSummarisesTheState)
{
    auto m = NewModel();
    AddLine(*m, 1, {Cell(kDIn, 1)}, Cell(kTmr, 1));
    AddLine(*m, 2, {Cell(kTmr, 1)}, Cell(kCnt, 2));
    const test::ScriptRun run = test::Run(*m, "set DIn1 on\ntick 3\nprint\n");
    EXPECT_NE(run.output.find("time 0.3 s (3 ticks)"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("DIn1 on"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Tmr1: A remaining 7 running, Q off"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("Cnt2: count 0, preset 10, Q off"), std::string::npos);
    EXPECT_NE(run.output.find("clock 2009-01-01 00:00 Thursday"), std::string::npos);
    EXPECT_TRUE(run.output.ends_with("0 passed, 0 failed\n"));
}

TEST(SimScript, TraceIsAValueChangeDumpWithOneStepPerTick)
{
    auto m = NewModel();
    AddLine(*m, 1, {Cell(kDIn, 1)}, Cell(kTmr, 1));
    AddLine(*m, 2, {Cell(kTmr, 1)}, Cell(kDQ, 1));
    std::ostringstream vcd;
    const test::ScriptRun run = test::Run(*m, "set DIn1 on\ntick 12\n", &vcd);
    EXPECT_EQ(run.result.exitCode(), 0) << run.output;
    const std::string text = vcd.str();
    EXPECT_NE(text.find("$timescale 10 ms $end"), std::string::npos);
    EXPECT_NE(text.find("$var wire 1 ! DIn1 $end"), std::string::npos) << text;
    EXPECT_NE(text.find(" DQ1 $end"), std::string::npos);
    EXPECT_NE(text.find("$var integer 32 "), std::string::npos);
    EXPECT_NE(text.find(" Tmr1_remaining $end"), std::string::npos);
    EXPECT_NE(text.find(" screen $end"), std::string::npos);
    EXPECT_NE(text.find("#0\n$dumpvars\n"), std::string::npos);
    EXPECT_NE(text.find("#1\n1!\n"), std::string::npos) << "DIn1 rises after the first sample";
    EXPECT_NE(text.find("#100\n"), std::string::npos) << "Tmr1 expires at the tenth tick";
    EXPECT_TRUE(text.ends_with("#130\n")) << text;
    EXPECT_EQ(text.find("#140"), std::string::npos);
}

// A press shows its rise and its fall, and no signal changes twice at one time.
TEST(SimScript, TraceShowsAPressAndOneChangePerSignalAndTime)
{
    auto m = NewModel();
    AddLine(*m, 1, {Cell(kDIn, 1)}, Cell(kCnt, 1));
    std::ostringstream vcd;
    const test::ScriptRun run = test::Run(*m, "tick 5\npress DIn1\npress DIn1\ntick\n", &vcd);
    ASSERT_EQ(run.result.exitCode(), 0) << run.output;
    const std::string text = vcd.str();
    // DIn1 is the first wire, "!". Its changes after the dump, each with its time.
    std::istringstream lines(text.substr(text.find("$end\n", text.find("$dumpvars")) + 5));
    long long time = -1;
    std::vector<std::pair<long long, char>> changes;
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line[0] == '#') {
            const long long next = std::stoll(line.substr(1));
            EXPECT_GT(next, time) << "times rise, each written once: " << line;
            time = next;
        } else if (line == "1!" || line == "0!") {
            changes.emplace_back(time, line[0]);
        }
    }
    ASSERT_EQ(changes.size(), 4u) << text;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        EXPECT_EQ(changes[i].second, i % 2 == 0 ? '1' : '0') << text;
        EXPECT_EQ(changes[i].first / 10, 5) << "within the fifth tick\n" << text;
        EXPECT_TRUE(i == 0 || changes[i].first > changes[i - 1].first) << text;
    }
}

} // namespace
} // namespace ziru
