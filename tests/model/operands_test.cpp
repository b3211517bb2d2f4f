// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ladder_declarations.h"
#include "model/ladder_procedures.h"
#include "model/operands.h"
#include "model/project.h"

#include <gtest/gtest.h>

using namespace ziru;

// ContactText and CoilText take the index first and the kind second. Each of these gives an empty
// string: a kind that does not fit that role, an unknown kind (99), or an index past the kind's
// range.
TEST(Operands, ContactAndCoilTexts)
{
    struct Row
    {
        std::string text;
        std::string expected;
    };
    // State-machine coils number differently from contacts. Coil index 5 of kSmB reads SmBIn1 and
    // coil index 20 of kSmA reads SmAIn16, while contact index 3 of kSmA reads SmAQ3.
    const Row rows[] = {
        {ContactText(7, kSysFlag), "ErrRTC"},
        {ContactText(1, kSysFlag), "PowerONRst"},
        {ContactText(0, kWire), ""},
        {ContactText(0, kInverter), ""},
        {ContactText(5, kDIn), "DIn5"},
        {ContactText(12, kCntCmp), "CntCmp12"},
        {ContactText(3, kSmA), "SmAQ3"},
        {ContactText(3, 99), ""},
        {ContactText(9, kSysFlag), ""},
        {CoilText(3, kSmA), "SmAInt"},
        {CoilText(5, kSmB), "SmBIn1"},
        {CoilText(20, kSmA), "SmAIn16"},
        {CoilText(7, kDQ), "DQ7"},
        {CoilText(12, kScr), "Scr12"},
        {CoilText(2, kTmrTick), "TmrTick2"},
        {CoilText(0, kEmpty), ""},
        {CoilText(1, kDIn), ""},
    };
    for (const auto &row : rows) {
        EXPECT_EQ(row.text, row.expected);
    }
}

TEST(Operands, KindRolesAndLimits)
{
    EXPECT_TRUE(IsContactKind(kWire));
    EXPECT_TRUE(IsContactKind(kInverter));
    EXPECT_FALSE(IsContactKind(kScr));
    EXPECT_FALSE(IsContactKind(kTmrTick));
    EXPECT_TRUE(IsCoilKind(kScr));
    EXPECT_FALSE(IsCoilKind(kDIn));
    // The coil range of kSmA is four wider than its contact range, which is how CoilText reaches
    // index 20 above. Kinds outside the table, -1 or 23, have limit 0.
    EXPECT_EQ(ContactIndexLimit(kSmA), 16);
    EXPECT_EQ(CoilIndexLimit(kSmA), 20);
    EXPECT_EQ(ContactIndexLimit(-1), 0);
    EXPECT_EQ(ContactIndexLimit(23), 0);
    EXPECT_EQ(ContactVariantCount(kPswd), 2);
    EXPECT_EQ(ContactVariantCount(kDIn), 4);
    EXPECT_EQ(ContactVariantCount(kWire), 1);
}

TEST(Operands, CoilTypeCaptions)
{
    // Each caption holds an english and a turkish text. Variant 5 gives the same caption for kDQ
    // and kScr, and kTmr gets an empty caption.
    EXPECT_EQ(CoilTypeCaption(kDQ, 5).english, "RESET, pulse");
    EXPECT_EQ(CoilTypeCaption(kScr, 5).english, "RESET, pulse");
    EXPECT_EQ(CoilTypeCaption(kScr, 1).turkish, "Süre Ayarlı-Yük.Ken.ile");
    EXPECT_EQ(CoilTypeCaption(kTmr, 5).english, "");
    EXPECT_EQ(ContactMenuKindCaption(kDQ).english, "DQ  - Discrete Output");
}

TEST(Operands, CommentsFollowRecords)
{
    auto project = MakeProject();
    ProjectModel &m = project->model;
    m.DiscreteInputs[4].LadderComment.assign("Start");
    m.DiscreteInputs[4].LC = 1;
    m.Screens[7].Pages[0].LadderComment.assign("Alarm");
    m.StateMachines.AnnexB.OutputLadderComment[2].assign("Pump");
    // Indices are one-based and records zero-based: contact 5 reads DiscreteInputs[4], and kDInFlt
    // shares that record with kDIn. kScr 7 instead reads Screens[7].Pages[0], and kSmB 3 reads
    // AnnexB output comment [2].
    EXPECT_EQ(ContactComment(m, 5, kDInFlt).text, "Start");
    EXPECT_EQ(ContactComment(m, 5, kDIn).lc, 1);
    EXPECT_EQ(CoilComment(m, 7, kScr).text, "Alarm");
    EXPECT_EQ(ContactComment(m, 3, kSmB).text, "Pump");
    EXPECT_EQ(ContactComment(m, 29, kDIn).text, ""); // out of range reads nothing
    EXPECT_EQ(CoilComment(m, 1, kInverter).lc, 0);
}

TEST(Formatting, FormatValue)
{
    struct Row
    {
        int code, value;
        std::string expected;
    };
    // The code picks the layout. Code 0 gives digit groups around a point (5 gives "00.05", 12345
    // gives "12.345") and code 1 one decimal. Codes 2 and 3 give minutes and seconds from seconds
    // (125 gives "02:05", 5999 gives "99:59"). Code 4 gives four digits and code 8 five.
    const Row rows[] = {
        {0, 5, "00.05"},  {1, 1234, "123.4"},   {2, 125, "02:05"},
        {3, 61, "01:01"}, {4, 7, "0007"},       {5, 65535, "65535"},
        {8, 12, "00012"}, {0, 12345, "12.345"}, {2, 5999, "99:59"},
    };
    for (const auto &row : rows) {
        EXPECT_EQ(FormatValue(row.code, row.value), row.expected) << row.code << " " << row.value;
    }
}

TEST(Formatting, TimerPresetDashesForSecondPresetOfSingleTimeFunctions)
{
    TimerRecord t{};
    t.TimerFunction = 0;
    t.TimeUnit = 1;
    // With TimerFunction 0 the second preset prints as dashes shaped like the unit's format.
    // Function 8 prints the value.
    EXPECT_EQ(FormatTimerPreset(t, 5, true), "---.-");
    t.TimeUnit = 6;
    EXPECT_EQ(FormatTimerPreset(t, 5, true), "-----");
    t.TimerFunction = 8;
    EXPECT_EQ(FormatTimerPreset(t, 5, true), "00005");
}

TEST(Formatting, Conversions)
{
    // 125 s is 2 min 5 s, packed as 2*100+5 = 205. ToBcd puts each decimal digit in its own
    // nibble, so 59 becomes 0x59.
    EXPECT_EQ(SecondsToMinSec(125), 205);
    EXPECT_EQ(MinSecToSeconds(205), 125);
    EXPECT_EQ(ToBcd(59), 0x59);
    EXPECT_EQ(FormatMaximum(3), 5999);
    EXPECT_EQ(FormatMaximum(7), 65535);
}
