// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/keystream.h"
#include "sim_test_support.h"

#include <map>
#include <vector>

namespace ziru {
namespace {

using test::AddLine;
using test::Cell;
using test::NewModel;

// Tmr1 counts in minutes and seconds, Tmr2 in tenths, Tmr3 in hours.
std::unique_ptr<ProjectModel> TimedModel()
{
    auto m = NewModel();
    m->Timers[0].TimeUnit = 2;
    m->Timers[1].TimeUnit = 1;
    m->Timers[2].TimeUnit = 4;
    return m;
}

// Guards against a line that cannot be read being skipped while the rest runs, so that
// later expectations run at the wrong time.
TEST(SimScript, ReaderRefusesEveryBadLineWithItsReason)
{
    struct Row
    {
        const char *name;
        const char *line;
        const char *why;
    };
    const Row rows[] = {
        {"wait with a space", "wait 30 s", "usage: wait SECONDS | wait Nm | wait Nh | wait Nd"},
        {"unknown command", "jump DIn1", "unknown command jump"},
        {"binary byte", "tick\x01\x02",
         "the line holds the control character 0x01: a script is text"},
        {"undefined Windows-1254 byte", "tick \x81",
         "the line holds the control character 0x81: a script is text"},
        {"unterminated quote", "expect lcd \"abc", "unterminated quoted text"},
        {"set an output", "set DQ1 on", "expected DIn1..DIn28 or Key1..Key3, got DQ1"},
        {"set without on/off", "set DIn1 up", "expected on or off, got up"},
        {"LCD line too long", "expect lcd \"12345678901234567\" \"\"",
         "an LCD line has at most 16 characters, \"12345678901234567\" has 17"},
        {"LCD line not quoted", "expect lcd abc def", "usage: expect lcd \"LINE1\" \"LINE2\""},
        {"LCD character outside the code page", "expect lcd \"a→b\" \"\"",
         "the LCD cannot show every character of \"a→b\""},
        {"volts between steps", "analog AnIn1 3.05", "volts must be 0.0..10.0 in steps of 0.1"},
        {"no PTC3", "analog PTC3 20", "expected PTC1 or PTC2, got PTC3"},
        {"year before the clock's", "clock 2008-01-01 10:00", "year must be 2009..2099"},
        {"unknown operand", "expect Foo1 on", "unknown operand Foo1"},
        {"negative ticks", "tick -1", "tick count must be 0..100000000"},
        {"count of a timer", "expect Tmr1 count 5", "expected CntN count V or TmrN remaining V"},
        {"time in another unit's form", "expect Tmr1 remaining 0.30",
         "Tmr1's remaining time is written as 00:00 or as a number, got 0.30"},
        {"sixty seconds", "expect Tmr1 remaining 00:60",
         "Tmr1's remaining time is written as 00:00 or as a number, got 00:60"},
        {"three fields", "expect Tmr1 remaining 1:00:00",
         "Tmr1's remaining time is written as 00:00 or as a number, got 1:00:00"},
        {"tenths with hundredths", "expect Tmr2 remaining 1.25",
         "Tmr2's remaining time is written as 000.0 or as a number, got 1.25"},
        {"hours with a separator", "expect Tmr3 remaining 1:30",
         "Tmr3's remaining time is a number, got 1:30"},
        {"negative remaining time", "expect Tmr2 remaining -5",
         "Tmr2's remaining time is written as 000.0 or as a number, got -5"},
        {"state out of range", "expect SmA state 49", "state must be 1..48"},
    };
    const auto m = TimedModel();
    for (const Row &row : rows) {
        // The `true` argument asks for English reasons, which are the ones the rows hold.
        const SimulationScript script = ReadSimulationScript(
            *m, std::string("tick\n") + row.line + "\nexpect DQ1 off\n", true);
        ASSERT_EQ(script.errors.size(), 1u) << row.name;
        EXPECT_EQ(script.errors[0].line, 2) << row.name;
        EXPECT_EQ(script.errors[0].why, row.why) << row.name;
    }
}

TEST(SimScript, ReaderTakesGoodLines)
{
    using namespace script;
    struct Row
    {
        const char *name;
        const char *line;
        Action action;
        const char *expected; // how a failure names the expectation; "" for a command
    };
    // Worked values: "wait 1.5m" is 90 s, so 900 ticks of 100 ms; "18:30" is 1110 minutes.
    // ExpectRemaining records whether the time was written in the timer unit's form: "01:30" gives
    // 90 s and true, while the plain "90" gives 90 and false.
    const Row rows[] = {
        {"tick", "tick", PassTime{1}, ""},
        {"wait in minutes", "wait 1.5m", PassTime{900}, ""},
        {"comment after a command", "set Key2 on # hold", HoldInput{InputGroup::kKeys, 2, true},
         ""},
        {"press", "press DIn28", PressInput{InputGroup::kDiscreteInputs, 28}, ""},
        {"clock", "clock 2026-12-24 18:30", SetClock{2026, 12, 24, 18 * 60 + 30}, ""},
        {"operand in lower case", "expect smbrst off", ExpectOperand{{kSmB, kSmRst, true}, false},
         "smbrst off"},
        {"short LCD lines padded", "expect lcd \"Motor running\" \"Starts: 00001\"",
         ExpectLcd{"Motor running   ", "Starts: 00001   "},
         "lcd \"Motor running   \" \"Starts: 00001   \""},
        {"LCD lines of 16 characters", "expect lcd \"Şalter 1 açık   \" \"\"",
         ExpectLcd{"\xDE"
                   "alter 1 a\xE7\xFDk   ",
                   std::string(16, ' ')},
         "lcd \"Şalter 1 açık   \" \"                \""},
        {"Windows-1254 text",
         "expect lcd \"\xDE"
         "alter\" \"\"",
         ExpectLcd{"\xDE"
                   "alter          ",
                   std::string(16, ' ')},
         "lcd \"Şalter          \" \"                \""},
        {"minutes and seconds", "expect Tmr1 remaining 01:30", ExpectRemaining{1, 90, true, 2},
         "Tmr1 remaining 01:30"},
        {"leading zero left out", "expect Tmr1 remaining 0:30", ExpectRemaining{1, 30, true, 2},
         "Tmr1 remaining 0:30"},
        {"plain number of seconds", "expect Tmr1 remaining 90", ExpectRemaining{1, 90, false, 2},
         "Tmr1 remaining 90"},
        {"tenths", "expect Tmr2 remaining 012.5", ExpectRemaining{2, 125, true, 1},
         "Tmr2 remaining 012.5"},
        {"tenths as the LCD shows them", "expect Tmr2 remaining \"  5.0\"",
         ExpectRemaining{2, 50, true, 1}, "Tmr2 remaining \"  5.0\""},
        {"hours", "expect Tmr3 remaining 0012", ExpectRemaining{3, 12, false, 4},
         "Tmr3 remaining 0012"},
        {"count", "expect Cnt2 count 5", ExpectCount{2, 5}, "Cnt2 count 5"},
        {"screen", "expect screen -1", ExpectScreen{-1}, "screen -1"},
    };
    const auto m = TimedModel();
    for (const Row &row : rows) {
        const SimulationScript script =
            ReadSimulationScript(*m, std::string("# one command\n\n") + row.line, true);
        ASSERT_TRUE(script.readable()) << row.name << ": " << script.errors[0].why;
        ASSERT_EQ(script.commands.size(), 1u) << row.name;
        EXPECT_EQ(script.commands[0].line, 3) << row.name;
        EXPECT_TRUE(script.commands[0].action == row.action) << row.name;
        EXPECT_EQ(script.commands[0].expected, row.expected) << row.name;
    }
}

// A script with lines that cannot be read runs nothing: no expectation, no summary.
TEST(SimScript, UnreadableScriptReportsEveryLineAndDoesNotRun)
{
    auto m = NewModel();
    AddLine(*m, 1, {Cell(kDIn, 1)}, Cell(kDQ, 1));
    int commandsRun = 0;
    ScriptOptions options;
    // afterCommand counts the commands executed, so the test can show that nothing ran in either
    // language.
    options.afterCommand = [&commandsRun](const Simulator &) { ++commandsRun; };
    for (const bool english : {true, false}) {
        options.english = english;
        std::ostringstream out;
        const ScriptResult result =
            RunSimulationScript(*m, "expect DQ1 off\nfly\nset DIn1 on\nwait 30 s\n", out, options);
        EXPECT_EQ(result.unreadable, 2);
        EXPECT_EQ(result.passed + result.failed, 0);
        EXPECT_EQ(result.exitCode(), 2);
        EXPECT_EQ(out.str(), english
                                 ? "line 2: unknown command fly\n"
                                   "line 4: usage: wait SECONDS | wait Nm | wait Nh | wait Nd\n"
                                   "the script did not run: 2 lines cannot be read\n"
                                 : "satır 2: bilinmeyen komut fly\n"
                                   "satır 4: kullanım: wait SANİYE | wait Nm | wait Nh | wait Nd\n"
                                   "betik çalışmadı: 2 satır okunamadı\n");
    }
    EXPECT_EQ(commandsRun, 0);
}

TEST(SimScript, FileThatIsNotTextIsRefusedInOneMessage)
{
    const auto m = NewModel();
    // 64 bytes that begin with kFileMagic in little-endian byte order and are zero after that.
    std::string projectFile(64, '\0');
    projectFile[0] = char(kFileMagic & 0xFF);
    projectFile[1] = char((kFileMagic >> 8) & 0xFF);
    projectFile[2] = char((kFileMagic >> 16) & 0xFF);
    projectFile[3] = char((kFileMagic >> 24) & 0xFF);
    struct Row
    {
        const char *name;
        std::string text;
        const char *why;
    };
    const Row rows[] = {
        {"project file", projectFile, "this is a project file, not a simulation script"},
        {"NUL bytes", std::string("tick\n\0\0\0expect DQ1 on\n", 22),
         "this is not text: it holds NUL bytes"},
        {"UTF-16", std::string("\xFF\xFEt\0i\0c\0k\0", 10),
         "this is not text: it holds NUL bytes"},
    };
    for (const Row &row : rows) {
        const SimulationScript script = ReadSimulationScript(*m, row.text, true);
        ASSERT_EQ(script.errors.size(), 1u) << row.name;
        EXPECT_EQ(script.errors[0].line, 0) << row.name;
        EXPECT_EQ(script.errors[0].why, row.why) << row.name;
        EXPECT_EQ(NotRunLine(script, true), "") << row.name;
    }
    // A UTF-8 byte order mark is not part of the first command.
    EXPECT_TRUE(ReadSimulationScript(*m, "\xEF\xBB\xBFtick\n", true).readable());
}

TEST(SimScript, ReportsFailuresAndGoesOn)
{
    auto m = NewModel();
    AddLine(*m, 1, {Cell(kDIn, 1)}, Cell(kDQ, 1));
    const test::ScriptRun run = test::Run(*m, "# a comment\n"
                                              "\n"
                                              "expect DQ1 on\n"
                                              "set DIn1 on   # hold\n"
                                              "expect DQ1 on\n"
                                              "expect Tmr1 remaining 10\n"
                                              "expect Cnt1 count 1\n");
    EXPECT_EQ(run.result.passed, 2);
    EXPECT_EQ(run.result.failed, 2);
    EXPECT_EQ(run.result.exitCode(), 1);
    EXPECT_EQ(run.output, "line 3: expected DQ1 on, got off\n"
                          "line 7: expected Cnt1 count 1, got 0\n"
                          "2 passed, 2 failed\n");
}

// The summary counts every expectation of the script, and the exit code follows it.
TEST(SimScript, SummaryCountsEveryExpectationAndAgreesWithTheExitCode)
{
    auto m = NewModel();
    AddLine(*m, 1, {Cell(kDIn, 1)}, Cell(kDQ, 1));
    // One script has no expectation at all, so an empty summary must still match the exit code of
    // 0.
    const char *scripts[] = {
        "expect DQ1 off\npress DIn1\nexpect DQ1 off\nexpect lcd \"\" \"\"\nexpect screen 0\n",
        "set DIn1 on\nexpect DQ1 on\nexpect backlight on\nexpect SmA state 1\n",
        "expect DQ1 on\nexpect DQ1 on\n",
        "tick\n",
    };
    for (const char *text : scripts) {
        const SimulationScript script = ReadSimulationScript(*m, text, true);
        ASSERT_TRUE(script.readable()) << text;
        const test::ScriptRun run = test::Run(*m, text);
        EXPECT_EQ(run.result.passed + run.result.failed, script.expectations()) << text;
        EXPECT_EQ(run.result.exitCode(), run.result.failed == 0 ? 0 : 1) << text;
        EXPECT_TRUE(run.output.ends_with(ScriptSummary(run.result, true))) << run.output;
    }
}

// The forms `ziru show` and the LCD give a timer's time, and a plain number.
TEST(SimScript, TimerRemainingTakesTheUnitsTimeForm)
{
    auto m = TimedModel();
    m->Timers[0].TA = 90;  // 01:30
    m->Timers[1].TA = 125; // 012.5
    AddLine(*m, 1, {Cell(kDIn, 1)}, Cell(kTmr, 1));
    AddLine(*m, 2, {Cell(kDIn, 1)}, Cell(kTmr, 2));
    const test::ScriptRun run = test::Run(*m, "set DIn1 on\n"
                                              "wait 5\n"
                                              "expect Tmr1 remaining 01:25\n"
                                              "expect Tmr1 remaining 1:25\n"
                                              "expect Tmr1 remaining 85\n"
                                              "expect Tmr2 remaining 007.5\n"
                                              "expect Tmr2 remaining \"  7.5\"\n"
                                              "expect Tmr2 remaining 75\n"
                                              "expect Tmr1 remaining 01:20\n"
                                              "expect Tmr1 remaining 80\n"
                                              "expect Tmr2 remaining 7.0\n");
    EXPECT_EQ(run.result.passed, 6) << run.output;
    EXPECT_EQ(run.output, "line 9: expected Tmr1 remaining 01:20, got 01:25\n"
                          "line 10: expected Tmr1 remaining 80, got 85\n"
                          "line 11: expected Tmr2 remaining 7.0, got 007.5\n"
                          "6 passed, 3 failed\n");
}

TEST(SimScript, LcdLinesArePaddedAsTheLcdShowsThem)
{
    auto m = NewModel();
    // The line holds double quotes. The expectation escapes them with backslashes, and a failure
    // report prints them escaped again, padded to 16 characters.
    m->page(0, 1).Line1 = "#1 \"best\" relay";
    EXPECT_SCRIPT_PASSES(*m, R"(expect lcd "#1 \"best\" relay" "www.ziru-lx7.tr" # ok)");
    EXPECT_SCRIPT_PASSES(*m, R"(expect lcd "#1 \"best\" relay " "www.ziru-lx7.tr ")");
    const test::ScriptRun run = test::Run(*m, "expect lcd \"#1\" \"\"");
    EXPECT_EQ(run.output, "line 1: expected lcd \"#1              \" \"                \", got "
                          "\"#1 \\\"best\\\" relay \" \"www.ziru-lx7.tr \"\n"
                          "0 passed, 1 failed\n");
}

TEST(SimScript, LcdLinesCompareInUtf8)
{
    auto m = NewModel();
    // The string is split because `\xDEa` would be read as one longer hex escape, since 'a' is a
    // hex digit.
    m->page(0, 1).Line1 = "\xDE"
                          "alter"; // Şalter in Windows-1254
    EXPECT_SCRIPT_PASSES(*m, "expect lcd \"Şalter          \" \"www.ziru-lx7.tr \"");
    EXPECT_SCRIPT_PASSES(*m, "expect lcd \"\xDE"
                             "alter\" \"www.ziru-lx7.tr\"");
}

TEST(SimScript, OperandNamesAsTheDiagramWritesThem)
{
    auto m = NewModel();
    AddLine(*m, 1, {Cell(kDIn, 1)}, Cell(kSmB, kSmRst));
    // The script shows that coil index 4 + 16 of SmB is named SmBIn16.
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
    // Three ticks are 0.3 s. Tmr1's default preset of 10 in tenths leaves 10 - 3 = 7, and the
    // untouched clock reads 2009-01-01, a Thursday.
    const test::ScriptRun run = test::Run(*m, "set DIn1 on\ntick 3\nprint\n");
    EXPECT_NE(run.output.find("time 0.3 s (3 ticks)"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("DIn1 on"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Tmr1: A remaining 7 running, Q off"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("Cnt2: count 0, preset 10, Q off"), std::string::npos);
    EXPECT_NE(run.output.find("clock 2009-01-01 00:00 Thursday"), std::string::npos);
    EXPECT_TRUE(run.output.ends_with("0 passed, 0 failed\n"));
}

// A value change dump read back: the signals' names by identifier and every change as
// (time, identifier, value), in the order of the file.
struct Dump
{
    std::string timescale;
    // Filled from `$var` lines. A name declared twice keeps only its last identifier.
    std::map<std::string, std::string> ids; // name -> identifier
    struct Change
    {
        long long time;
        std::string id;
        std::string value;
    };
    std::vector<Change> changes;
    // Every `#time` stamp in the order of the file, whether or not a change follows it.
    std::vector<long long> times;

    std::vector<Change> Of(const std::string &name) const
    {
        std::vector<Change> of;
        for (const Change &c : changes) {
            // ids.at throws for a name that was never declared, so a missing signal fails the test
            // instead of giving an empty list.
            if (c.id == ids.at(name)) {
                of.push_back(c);
            }
        }
        return of;
    }
};

Dump ParseDump(const std::string &text)
{
    Dump dump;
    std::istringstream in(text);
    // The time stays -1 until the first `#` stamp, so scalar-looking words in the header are not
    // taken as changes.
    long long time = -1;
    for (std::string word; in >> word;) {
        if (word == "$comment") {
            // Skips every word up to the closing `$end`, so text inside a comment is never read as
            // a change.
            while (in >> word && word != "$end") {
            }
        } else if (word == "$timescale") {
            std::string unit;
            in >> dump.timescale >> unit;
            dump.timescale += " " + unit;
        } else if (word == "$var") {
            std::string type, width, id, name;
            in >> type >> width >> id >> name;
            dump.ids[name] = id;
        } else if (word[0] == '#') {
            time = std::stoll(word.substr(1));
            dump.times.push_back(time);
        } else if (word[0] == 'b') {
            std::string id;
            in >> id;
            dump.changes.push_back({time, id, word.substr(1)});
        } else if ((word[0] == '0' || word[0] == '1') && time >= 0) {
            // Scalar values are written `<0|1><id>`, with the identifier right after the digit.
            dump.changes.push_back({time, word.substr(1), word.substr(0, 1)});
        }
    }
    return dump;
}

TEST(SimScript, TraceIsAValueChangeDumpWithTicksOf100Ms)
{
    auto m = NewModel();
    AddLine(*m, 1, {Cell(kDIn, 1)}, Cell(kTmr, 1));
    AddLine(*m, 2, {Cell(kTmr, 1)}, Cell(kDQ, 1));
    std::ostringstream vcd;
    // Twelve ticks of 100 ms each. DQ1 has two entries: its value at time 0 and its rise when Tmr1
    // expires after ten ticks, at 1000 ms.
    const test::ScriptRun run = test::Run(*m, "set DIn1 on\ntick 12\n", &vcd);
    EXPECT_EQ(run.result.exitCode(), 0) << run.output;
    const std::string text = vcd.str();
    EXPECT_NE(text.find("$var wire 1 ! DIn1 $end"), std::string::npos) << text;
    EXPECT_NE(text.find("$var integer 32 "), std::string::npos);
    EXPECT_NE(text.find("#0\n$dumpvars\n"), std::string::npos);
    const Dump dump = ParseDump(text);
    EXPECT_EQ(dump.timescale, "1 ms");
    for (const char *name : {"DIn1", "DQ1", "Tmr1", "Tmr1_remaining", "screen"}) {
        EXPECT_TRUE(dump.ids.contains(name)) << name;
    }
    const auto dq1 = dump.Of("DQ1");
    ASSERT_EQ(dq1.size(), 2u) << text;
    EXPECT_EQ(dq1[1].time, 1000) << "Tmr1 expires at the tenth tick";
    EXPECT_EQ(dump.Of("DIn1")[1].time, 1) << "DIn1 rises a millisecond after the start";
    EXPECT_EQ(dump.times.back(), 1300) << "the last step gives the last values a length";
}

// A press, and several changes of a signal between two ticks, each at a time of its own:
// a viewer shows a pile of changes at one time as one change.
TEST(SimScript, TraceShowsAPressAndEveryChangeAtItsOwnTime)
{
    auto m = NewModel();
    AddLine(*m, 1, {Cell(kDIn, 1)}, Cell(kDQ, 1, kCoilSetLatch));
    AddLine(*m, 2, {Cell(kDIn, 2)}, Cell(kDQ, 2));
    std::ostringstream vcd;
    // After "tick 5" the press falls between 500 and 600 ms. DIn2 has four entries: its value at
    // time 0 plus the three sets.
    test::Run(*m, "tick 5\npress DIn1\nset DIn2 on\nset DIn2 off\nset DIn2 on\ntick\n", &vcd);
    const Dump dump = ParseDump(vcd.str());
    const auto din1 = dump.Of("DIn1");
    ASSERT_EQ(din1.size(), 3u) << vcd.str();
    EXPECT_EQ(din1[1].value, "1");
    EXPECT_EQ(din1[2].value, "0");
    EXPECT_GE(din1[1].time, 500);
    EXPECT_LT(din1[1].time, din1[2].time);
    EXPECT_LT(din1[2].time, 600) << "the press is within its tick";
    EXPECT_EQ(dump.Of("DQ1")[1].time, din1[1].time) << "the set coil follows the rise";
    const auto din2 = dump.Of("DIn2");
    ASSERT_EQ(din2.size(), 4u) << vcd.str();
    // Time stamps must increase strictly, and no signal may change twice at one time.
    for (std::size_t i = 1; i < dump.times.size(); ++i) {
        EXPECT_LT(dump.times[i - 1], dump.times[i]) << vcd.str();
    }
    for (std::size_t i = 1; i < dump.changes.size(); ++i) {
        const bool sameSignal = dump.changes[i].id == dump.changes[i - 1].id;
        EXPECT_FALSE(sameSignal && dump.changes[i].time == dump.changes[i - 1].time)
            << "a pile of changes of one signal at " << dump.changes[i].time;
    }
}

} // namespace
} // namespace ziru
