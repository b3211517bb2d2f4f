// SPDX-License-Identifier: GPL-3.0-or-later
#include "params/timer_time.h"
#include "table_fixture.h"

using namespace ziru;
using ziru::test::TableFixture;

namespace {

// Gives each test the timers table and a 1-based timer accessor. SetUnit edits column 5, the Unit
// column, with a list item and requires the edit to be stored.
class TimerTable : public TableFixture
{
protected:
    const ParamTable &timers = TimersTable();
    TimerRecord &timer(int n) { return model().Timers[n - 1]; }
    void SetUnit(int n, int unit)
    {
        ASSERT_EQ(timers.Edit(model(), n, 5, CellInput::Item(unit)).status, EditStatus::Stored);
    }
};

TEST(TimeText, ShowsEachUnitWithItsSeparatorAndPlaceholders)
{
    struct Case
    {
        const char *name;
        int unit;
        int value;
        bool dashes;
        const char *text;
    };
    const Case cases[] = {
        {"hundredths", 0, 5, false, "00.05"},
        {"tenths", 1, 1234, false, "123.4"},
        {"min:sec converts seconds", 2, 125, false, "02:05"},
        {"hr:min maximum", 3, 5999, false, "99:59"},
        {"hours", 4, 7, false, "0007"},
        {"pulses", 5, 65535, false, "65535"},
        {"pulses padded", 8, 12, false, "00012"},
        {"dashes hundredths", 0, 7, true, "--.--"},
        {"dashes tenths", 1, 7, true, "---.-"},
        {"dashes min:sec", 2, 7, true, "--:--"},
        {"dashes hours", 4, 7, true, "----"},
        {"dashes pulses", 6, 7, true, "-----"},
        {"long text is not cut", 0, 12345, false, "12.345"},
    };
    for (const Case &c : cases) {
        // The unit picks the separator and the digit count, and dashes replaces the digits while
        // keeping the separator. Unit 2 turns 125 seconds into 2 minutes 5 seconds, "02:05". Unit
        // 8 pads 12 to "00012", and 12345 hundredths overflows into "12.345" without being cut.
        EXPECT_EQ(TimeText(c.unit, c.value, c.dashes), c.text) << c.name;
    }
}

TEST_F(TimerTable, UnitChangeKeepsTimesOnTheSameUnitAndResetsThemOnAnother)
{
    TimerRecord &t = timer(3);
    t.TA = 50, t.TAMin = 20, t.TAMax = 900, t.TB = 7, t.TBMin = 3, t.TBMax = 800;
    // Choosing unit 1 again reports Unchanged and keeps all times.
    EXPECT_EQ(timers.Edit(model(), 3, 5, CellInput::Item(1)).status, EditStatus::Unchanged);
    EXPECT_EQ(t.TA, 50);
    EXPECT_EQ(t.TAMax, 900);

    // A different unit zeroes the times and both minimums and sets both maximums to 5999, which is
    // 99:59.
    SetUnit(3, 2);
    EXPECT_EQ(t.TimeUnit, 2);
    EXPECT_EQ(t.TA, 0);
    EXPECT_EQ(t.TB, 0);
    EXPECT_EQ(t.TAMin, 0);
    EXPECT_EQ(t.TBMin, 0);
    EXPECT_EQ(t.TAMax, 5999);
    EXPECT_EQ(t.TBMax, 5999);
    EXPECT_EQ(Cell(timers, "Tmr3", "Unit").text, "Min:Sec");
    EXPECT_EQ(Cell(timers, "Tmr3", "Unit", false).text, "Dak:San");
}

TEST_F(TimerTable, MinSecEntriesAreCheckedAndConverted)
{
    SetUnit(1, 2);
    struct Case
    {
        const char *name;
        const char *column;
        const char *digits;
        EditStatus status;
        const char *shown; // the cell afterwards
    };
    const Case cases[] = {
        {"75 seconds are refused", "tA", "0175", EditStatus::Refused, "00:00"},
        {"99:59 is the largest maximum", "tA.Max.", "9959", EditStatus::Stored, "99:59"},
        {"00:00 stores 0", "tA.Min.", "0000", EditStatus::Stored, "00:00"},
        {"one and a half minutes", "tA", "0130", EditStatus::Stored, "01:30"},
    };
    // The cases run in order on Tmr1 in unit 2. "0175" is 1 minute 75 seconds and is refused.
    // "0130" is stored as 90 seconds.
    for (const Case &c : cases) {
        const EditResult r = Type(timers, "Tmr1", c.column, c.digits);
        EXPECT_EQ(r.status, c.status) << c.name;
        EXPECT_EQ(Cell(timers, "Tmr1", c.column).text, c.shown) << c.name;
    }
    EXPECT_EQ(timer(1).TA, 90);
    EXPECT_EQ(timer(1).TAMax, 5999);
    const EditResult wrong = Type(timers, "Tmr1", "tA", "0175");
    ASSERT_TRUE(wrong.message);
    EXPECT_EQ(ParamMessageText(wrong.message->id, wrong.message->argument, true),
              "Wrong time value...");
    EXPECT_EQ(ParamMessageText(wrong.message->id, wrong.message->argument, false),
              "Hatalı giriş...");
}

TEST_F(TimerTable, MaximumBelowMinimumIsRefusedNamingTheUnitMaximum)
{
    struct Case
    {
        const char *name;
        int unit;
        const char *minDigits;
        const char *maxDigits;
        const char *message;
    };
    const Case cases[] = {
        {"hundredths", 0, "0500", "0100", "Valid range: tA.Min ... 99.99. Enter a new value..."},
        {"tenths", 1, "0500", "0100", "Valid range: tA.Min ... 999.9. Enter a new value..."},
        {"hr:min", 3, "0500", "0100", "Valid range: tA.Min ... 99:59. Enter a new value..."},
        {"pulses above 65535", 5, "00000", "70000",
         "Valid range: tA.Min ... 65535. Enter a new value..."},
    };
    for (const Case &c : cases) {
        // Each case starts from a default record whose tA.Max is the unit's largest value. A
        // tA.Max typed below tA.Min 500 is refused, the message names that largest value, and
        // tA.Max stays as it was.
        timer(2) = TimerRecord{};
        timer(2).TimeUnit = c.unit, timer(2).TAMax = UnitMaximum(c.unit);
        ASSERT_EQ(Type(timers, "Tmr2", "tA.Min.", c.minDigits).status, EditStatus::Stored)
            << c.name;
        const std::int32_t maxBefore = timer(2).TAMax;
        const EditResult r = Type(timers, "Tmr2", "tA.Max.", c.maxDigits);
        ASSERT_EQ(r.status, EditStatus::Refused) << c.name;
        EXPECT_EQ(ParamMessageText(r.message->id, r.message->argument, true), c.message) << c.name;
        EXPECT_EQ(timer(2).TAMax, maxBefore) << c.name;
    }
    // The unit and tA.Min are set directly. Every tA.Max of 0100 is then below 3000, so the
    // refusal appears in Turkish.
    timer(2).TimeUnit = 3, timer(2).TAMin = 3000;
    const EditResult r = Type(timers, "Tmr2", "tA.Max.", "0100");
    EXPECT_EQ(ParamMessageText(r.message->id, r.message->argument, false),
              "Tanımlı aralık: tA.Min ... 99:59. Yeni bir değer girin...");
}

TEST_F(TimerTable, LimitsPullTheTimeAlongWithAWarning)
{
    struct Case
    {
        const char *name;
        const char *column;
        const char *digits;
        ParamMessage warning;
        const char *time;
        const char *timeAfter;
    };
    // Unit 1 (tenths), function I so that tB is in use; tA and tB start at 10.0 s.
    const Case cases[] = {
        {"tA.Min above tA", "tA.Min.", "0200", ParamMessage::TimerTaRaised, "tA", "020.0"},
        {"tA.Max below tA", "tA.Max.", "0050", ParamMessage::TimerTaLowered, "tA", "005.0"},
        {"tB.Min above tB", "tB.Min.", "0200", ParamMessage::TimerTbRaised, "tB", "020.0"},
        {"tB.Max below tB", "tB.Max.", "0050", ParamMessage::TimerTbLowered, "tB", "005.0"},
    };
    // Each case resets timer 4 and sets tA and tB to 100 tenths, 010.0. A limit that passes the
    // time is still stored, pulls the time to the new limit and returns a warning, not an error.
    for (const Case &c : cases) {
        timer(4) = TimerRecord{};
        timer(4).TimerFunction = 8, timer(4).TimeUnit = 1;
        timer(4).TA = 100, timer(4).TB = 100, timer(4).TAMax = 9999, timer(4).TBMax = 9999;
        const EditResult r = Type(timers, "Tmr4", c.column, c.digits);
        EXPECT_EQ(r.status, EditStatus::Stored) << c.name;
        ASSERT_TRUE(r.message) << c.name;
        EXPECT_EQ(r.message->id, c.warning) << c.name;
        EXPECT_TRUE(IsParamWarning(r.message->id)) << c.name;
        EXPECT_EQ(Cell(timers, "Tmr4", c.time).text, c.timeAfter) << c.name;
    }
}

TEST_F(TimerTable, TimesOutsideTheirLimitsAreRefused)
{
    TimerRecord &t = timer(5);
    // Function 9 uses both times, with limits 10 to 20 and times of 15. Every edit that breaks a
    // limit is refused and leaves tA and tB at 15.
    t.TimerFunction = 9, t.TAMin = 10, t.TAMax = 20, t.TBMin = 10, t.TBMax = 20;
    t.TA = 15, t.TB = 15;
    struct Case
    {
        const char *name;
        const char *column;
        const char *digits;
        ParamMessage error;
    };
    const Case cases[] = {
        {"tA below tA.Min", "tA", "9", ParamMessage::TimerTaRange},
        {"tA above tA.Max", "tA", "21", ParamMessage::TimerTaRange},
        {"tB above tB.Max", "tB", "21", ParamMessage::TimerTbRange},
        {"tA.Min above tA.Max", "tA.Min.", "21", ParamMessage::TimerTaMinRange},
        {"tB.Min above tB.Max", "tB.Min.", "21", ParamMessage::TimerTbMinRange},
        {"tB.Max below tB.Min", "tB.Max.", "9", ParamMessage::TimerTbMaxRange},
    };
    for (const Case &c : cases) {
        const EditResult r = Type(timers, "Tmr5", c.column, c.digits);
        EXPECT_EQ(r.status, EditStatus::Refused) << c.name;
        ASSERT_TRUE(r.message) << c.name;
        EXPECT_EQ(r.message->id, c.error) << c.name;
    }
    EXPECT_EQ(t.TA, 15);
    EXPECT_EQ(t.TB, 15);
    // 20 equals tB.Max, so the limits include their ends.
    EXPECT_EQ(Type(timers, "Tmr5", "tB", "20").status, EditStatus::Stored);
    EXPECT_EQ(t.TB, 20);
}

TEST_F(TimerTable, SecondTimeShowsPlaceholdersAndIgnoresEditsWithoutTb)
{
    // Timer 6's default function does not use tB. Its three tB cells show unit 0's dashes, are
    // never red, and ignore typing, so tB keeps 42.
    TimerRecord &t = timer(6);
    t.TimeUnit = 0, t.TB = 42, t.TBMin = 5, t.TBMax = 100;
    for (const char *column : {"tB", "tB.Min.", "tB.Max."}) {
        EXPECT_EQ(Cell(timers, "Tmr6", column).text, "--.--") << column;
        EXPECT_FALSE(Cell(timers, "Tmr6", column).red) << column;
        EXPECT_FALSE(timers.applies(model(), 6, Column(timers, column))) << column;
        EXPECT_EQ(Type(timers, "Tmr6", column, "0001").status, EditStatus::Ignored) << column;
    }
    EXPECT_EQ(t.TB, 42);
    // Function 8 uses tB, so the stored 42 hundredths shows as 00.42. tB.Min 5 and tB.Max 100 are
    // red because they differ from the defaults.
    ASSERT_EQ(Edit(timers, "Tmr6", "Function", CellInput::Item(8)).status, EditStatus::Stored);
    EXPECT_EQ(Cell(timers, "Tmr6", "tB").text, "00.42");
    EXPECT_TRUE(Cell(timers, "Tmr6", "tB.Min.").red);
    EXPECT_TRUE(Cell(timers, "Tmr6", "tB.Max.").red);
    // Back to a function without tB: the stored values stay.
    ASSERT_EQ(Edit(timers, "Tmr6", "Function", CellInput::Item(0)).status, EditStatus::Stored);
    EXPECT_EQ(t.TB, 42);
    EXPECT_EQ(t.TBMax, 100);
}

TEST_F(TimerTable, CellsTurnRedWhereTheyLeaveTheirDefaults)
{
    // Column 0 is skipped. Each column of timer 7's default record is checked and none is red.
    for (int c = 1; c < timers.columnCount(); ++c) {
        EXPECT_FALSE(timers.cell(model(), 7, c, true).red) << timers.header(c, true);
    }
    TimerRecord &t = timer(7);
    // Only the five changed fields turn red, so tA, left at its default, stays plain.
    t.Retentive = 1, t.TimeUnit = 5, t.TAMin = 1, t.TAMax = 100, t.LC = 1;
    for (const char *column : {"Retentive", "Unit", "tA.Min.", "tA.Max.", "LC"}) {
        EXPECT_TRUE(Cell(timers, "Tmr7", column).red) << column;
    }
    EXPECT_FALSE(Cell(timers, "Tmr7", "tA").red);
}

TEST_F(TimerTable, NumberEditorGetsTheUnitsMaskAndDigits)
{
    // Unit 2's editor takes four digits with ':' and no separator in its text, so 90 seconds
    // appears as "0130". Unit 6 takes five digits, so 12 appears as "00012".
    timer(8).TimeUnit = 2, timer(8).TA = 90;
    const NumberMask mask = timers.numberMask(model(), 8, Column(timers, "tA"));
    EXPECT_EQ(mask.digits, 4);
    EXPECT_EQ(mask.separator, ':');
    EXPECT_EQ(timers.editorText(model(), 8, Column(timers, "tA")), "0130");
    timer(8).TimeUnit = 6, timer(8).TA = 12;
    EXPECT_EQ(timers.numberMask(model(), 8, Column(timers, "tA")).digits, 5);
    EXPECT_EQ(timers.editorText(model(), 8, Column(timers, "tA")), "00012");
}

} // namespace
