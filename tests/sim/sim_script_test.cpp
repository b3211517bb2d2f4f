// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim_test_support.h"

namespace ziru {
namespace {

using test::AddLine;
using test::Cell;
using test::NewModel;

TEST(SimScript, ReportsFailuresAndUnreadableLinesAndGoesOn)
{
    auto m = NewModel();
    AddLine(*m, 1, {Cell(kDIn, 1)}, Cell(kDQ, 1));
    const test::ScriptRun run = test::Run(*m, "# a comment\n"
                                              "\n"
                                              "expect DQ1 on\n"
                                              "jump DIn1\n"
                                              "set DQ1 on\n"
                                              "set DIn1 on   # hold\n"
                                              "expect DQ1 on\n"
                                              "expect lcd \"short\" \"x\"\n"
                                              "analog AnIn1 3.05\n"
                                              "analog PTC3 20\n"
                                              "clock 2008-01-01 10:00\n"
                                              "expect Tmr1 remaining 10\n"
                                              "expect Cnt1 count 0\n"
                                              "expect Foo1 on\n"
                                              "tick -1\n");
    EXPECT_EQ(run.result.passed, 3);
    EXPECT_EQ(run.result.failed, 1);
    EXPECT_EQ(run.result.unreadable, 8);
    EXPECT_EQ(run.result.exitCode(), 1);
    EXPECT_NE(run.output.find("line 3: expected DQ1 on, got off\n"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("line 4: unknown command jump\n"), std::string::npos);
    EXPECT_NE(run.output.find("line 5: expected DIn1..DIn28 or Key1..Key3, got DQ1\n"),
              std::string::npos);
    EXPECT_NE(run.output.find("line 14: unknown operand Foo1\n"), std::string::npos);
    EXPECT_TRUE(run.output.ends_with("3 passed, 1 failed\n")) << run.output;
}

TEST(SimScript, QuotedTextsKeepHashesAndQuotes)
{
    auto m = NewModel();
    m->page(0, 1).Line1 = "#1 \"best\" relay";
    const test::ScriptRun run =
        test::Run(*m, R"(expect lcd "#1 \"best\" relay " "www.ziru-lx7.tr " # ok)");
    EXPECT_EQ(run.result.passed, 1) << run.output;
    EXPECT_EQ(run.result.exitCode(), 0);
    const test::ScriptRun open = test::Run(*m, "expect lcd \"abc");
    EXPECT_EQ(open.result.unreadable, 1);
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
    EXPECT_NE(text.find("$timescale 100 ms $end"), std::string::npos);
    EXPECT_NE(text.find("$var wire 1 ! DIn1 $end"), std::string::npos) << text;
    EXPECT_NE(text.find(" DQ1 $end"), std::string::npos);
    EXPECT_NE(text.find("$var integer 32 "), std::string::npos);
    EXPECT_NE(text.find(" Tmr1_remaining $end"), std::string::npos);
    EXPECT_NE(text.find(" screen $end"), std::string::npos);
    EXPECT_NE(text.find("#0\n$dumpvars\n"), std::string::npos);
    EXPECT_NE(text.find("1!\n"), std::string::npos) << "DIn1 rises at time 0";
    EXPECT_NE(text.find("#10\n"), std::string::npos) << "Tmr1 expires at the tenth tick";
    EXPECT_TRUE(text.ends_with("#13\n")) << text;
    EXPECT_EQ(text.find("#14"), std::string::npos);
}

} // namespace
} // namespace ziru
