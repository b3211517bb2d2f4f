// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/syntax_check.h"
#include "ladder_builder.h"
#include "params/analog_comparator_rules.h"
#include "support/scripted_prompt.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

using namespace ziru;
using ziru::test::LadderBuilder;
using ziru::test::Op;

namespace {

// Writing it into a cell empties that contact position.
constexpr Op kNoContact{kEmpty, 0, 0};

// Link codes by the sides they join.
constexpr std::int32_t kHorizontal = 1; // L R
constexpr std::int32_t kBranchDown = 2; // L R D
constexpr std::int32_t kBarRight = 4;   // R U D
constexpr std::int32_t kBarOnly = 6;    // U D
constexpr std::int32_t kLeftDown = 8;   // L D
constexpr std::int32_t kLeftUp = 10;    // L U
constexpr std::int32_t kUpRight = 11;   // U R

// One ladder built by `build` on a new project, the first error the check must report, and the
// grid row and column it must point at (-1, -1 when it passes).
struct WiringCase
{
    const char *name;
    std::function<void(LadderBuilder &)> build;
    MessageId message; // kNone: passes
    int line;
    int gridColumn;
};

const WiringCase kWiringCases[] = {
    {"empty program passes", [](LadderBuilder &) {}, MessageId::kNone, -1, -1},
    {"full line of five contacts passes",
     [](LadderBuilder &b) {
         b.rung(7, {{kDIn, 1}, {kDIn, 2}, {kAux, 3}, {kTmr, 4}, {kCnt, 5}}, {kDQ, 1});
     },
     MessageId::kNone, -1, -1},
    {"parallel branch joined by a vertical link passes",
     [](LadderBuilder &b) {
         b.rung(1, {{kDIn, 1}}, {kDQ, 1});
         b.link(1, 1, kBranchDown).contact(1, 2, {kDIn, 2}).link(1, 2, kLeftUp);
     },
     MessageId::kNone, -1, -1},
    {"unknown contact kinds still occupy their cell",
     [](LadderBuilder &b) {
         // Kinds 99 and -4 are unknown, yet rung wires around them and the check still passes, so
         // unknown kinds are treated as contacts in their cells.
         b.rung(3, {{99, 7, 5}, {-4, 0, 0}}, {kDQ, 1});
     },
     MessageId::kNone, -1, -1},
    {"contact without a link after it fails at the contact",
     [](LadderBuilder &b) {
         b.contact(1, 12, {kDIn, 1});
     },
     MessageId::kMissingLink, 12, GridContactColumn(1)},
    {"contact in column 2 needs a link on its left",
     [](LadderBuilder &b) {
         // The link on the right is there, but link column 1 on its left is empty, so the error is
         // at the contact.
         b.contact(2, 4, {kDIn, 1}).link(2, 4, kHorizontal);
     },
     MessageId::kMissingLink, 4, GridContactColumn(2)},
    {"empty contact position inside a line fails at the link before it",
     [](LadderBuilder &b) {
         b.rung(9, {{kDIn, 1}, {kDIn, 2}, {kDIn, 3}, {kDIn, 4}, {kDIn, 5}}, {kDQ, 1});
         // Emptying contact 3 leaves link column 2 leading into nothing, and the error names that
         // link, the one before the gap.
         b.contact(3, 9, kNoContact);
     },
     MessageId::kMissingLink, 9, GridLinkColumn(2)},
    {"link into link column 5 without a coil fails at the link",
     [](LadderBuilder &b) {
         // An empty coil leaves link column 5 joined to nothing.
         b.rung(30, {{kDIn, 1}}, {kEmpty, 0, 0});
     },
     MessageId::kMissingLink, 30, GridLinkColumn(5)},
    {"coil without a link before it fails at the coil",
     [](LadderBuilder &b) {
         b.coil(200, {kDQ, 2});
     },
     MessageId::kMissingLink, 200, kGridCoilColumn},
    {"unknown coil kind still needs its link",
     [](LadderBuilder &b) {
         // Kind 77 and the odd index and variant don't matter here; the coil position still needs
         // its link.
         b.coil(5, {77, 1000, -9});
     },
     MessageId::kMissingLink, 5, kGridCoilColumn},
    {"link joining up on line 1", [](LadderBuilder &b) { b.link(3, 1, kBarOnly); },
     MessageId::kNoUpperConnection, 1, GridLinkColumn(3)},
    {"link joining down on line 256", [](LadderBuilder &b) { b.link(2, 256, kBarRight); },
     MessageId::kNoLowerConnection, 256, GridLinkColumn(2)},
    {"rails: column 1 is tested on both lines before column 2",
     [](LadderBuilder &b) { b.link(2, 1, kBarOnly).link(1, 256, kBarOnly); },
     MessageId::kNoLowerConnection, 256, GridLinkColumn(1)},
    {"rail error wins over an earlier wiring error",
     [](LadderBuilder &b) {
         b.contact(1, 1, {kDIn, 1}).link(5, 1, kUpRight);
     },
     MessageId::kNoUpperConnection, 1, GridLinkColumn(5)},
    {"link joining down over a link that does not join up: step 3 names the upper cell",
     [](LadderBuilder &b) { b.link(1, 10, kLeftDown).link(1, 11, kHorizontal); },
     MessageId::kMissingLink, 10, GridLinkColumn(1)},
    {"link joining up under a link that does not join down: step 2 names the lower cell",
     [](LadderBuilder &b) { b.link(4, 40, kHorizontal).link(4, 41, kUpRight); },
     MessageId::kMissingLink, 41, GridLinkColumn(4)},
    {"every upward error comes before any downward error",
     [](LadderBuilder &b) { b.link(1, 3, kLeftDown).link(5, 20, kLeftUp); },
     MessageId::kMissingLink, 20, GridLinkColumn(5)},
    {"contact errors come before link errors",
     [](LadderBuilder &b) {
         b.link(1, 2, kHorizontal);    // joins left with no contact: step 5
         b.contact(5, 100, {kDIn, 1}); // no links around it: step 4
     },
     MessageId::kMissingLink, 100, GridContactColumn(5)},
    {"out-of-range link codes join nothing",
     [](LadderBuilder &b) { b.link(1, 1, -1).link(2, 256, 12).link(3, 50, 1000000); },
     MessageId::kNone, -1, -1},
};

// The fixture adds nothing; each case builds its own LadderBuilder, so cases share no model.
class WiringRules : public testing::TestWithParam<WiringCase>
{
};

TEST_P(WiringRules, ReportsTheFirstErrorAtItsCell)
{
    const WiringCase &c = GetParam();
    LadderBuilder b;
    c.build(b);
    // Checked in English; only the message id, icon and cell are compared here.
    const SyntaxResult r = CheckSyntax(b.model(), true);
    if (c.message == MessageId::kNone) {
        // On an unexpected failure, the message and its cell are printed to show which rule fired.
        EXPECT_TRUE(r.ok) << r.text << " at " << FormatWiringLocation(r, true);
        // A passing result points at no cell.
        EXPECT_FALSE(r.hasCell());
        return;
    }
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, c.message);
    // Every wiring error carries the error icon.
    EXPECT_EQ(r.icon, kIconError);
    // The row is the ladder line as given to the builder, and the column is the grid column from
    // GridContactColumn, GridLinkColumn or kGridCoilColumn.
    EXPECT_EQ(r.row, c.line);
    EXPECT_EQ(r.column, c.gridColumn);
}

INSTANTIATE_TEST_SUITE_P(Cases, WiringRules, testing::ValuesIn(kWiringCases),
                         [](const auto &info) {
                             std::string name = info.param.name;
                             for (char &ch : name) {
                                 // The cast keeps isalnum from getting a negative char, which it
                                 // is not defined for.
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) {
                                     ch = '_';
                                 }
                             }
                             return name;
                         });

// The same three wiring errors are checked for their texts in both languages.
TEST(WiringRules, TextsOfTheWiringMessages)
{
    struct Row
    {
        std::function<void(LadderBuilder &)> build;
        bool english;
        std::string text;
    };
    const Row rows[] = {
        {[](LadderBuilder &b) {
             b.contact(1, 1, {kDIn, 1});
         },
         true, "Missing Link..."},
        {[](LadderBuilder &b) {
             b.contact(1, 1, {kDIn, 1});
         },
         false, "Eksik bağlantı..."},
        {[](LadderBuilder &b) { b.link(1, 1, kBarOnly); }, true,
         "No upper connection. Wrong Link..."},
        {[](LadderBuilder &b) { b.link(1, 1, kBarOnly); }, false,
         "Üst bağlantı olmamalı. Hatalı bağlantı..."},
        {[](LadderBuilder &b) { b.link(1, 256, kBarOnly); }, true,
         "No lower connection. Wrong Link..."},
        {[](LadderBuilder &b) { b.link(1, 256, kBarOnly); }, false,
         "Alt bağlantı olmamalı. Hatalı bağlantı..."},
    };
    // Each row gets a new project, so the rows do not add up.
    for (const Row &row : rows) {
        LadderBuilder b;
        row.build(b);
        // Only the text is compared; the other fields are covered by WiringRules.
        EXPECT_EQ(CheckSyntax(b.model(), row.english).text, row.text);
    }
}

// The texts are compared byte for byte, so these suffixes must match the checker's strings
// exactly. The operand name, such as "DQ5", comes in front of them.
const std::string kMsg35En = ", can not be used more then once as an output coil. Refer to user "
                             "manual for output coil usage rules.";
const std::string kMsg35Tr = ", çıkış kontağı olarak birden fazla defa kullanılamaz. Çıkış "
                             "kontağının kullanım kuralları için kullanım kılavuzuna bakınız.";
// Timer and counter texts put the input's name between the operand and this suffix, for example
// "Tmr3, RESET".
const std::string kMsg56En = " (timer) input is used more then once.";
const std::string kMsg56Tr = " (zaman rölesi) girişi birden fazla defa kullanılmış.";
const std::string kMsg57En = " (counter) input is used more then once.";
const std::string kMsg57Tr = " (sayıcı) birden fazla defa kullanılmış.";

struct UsageCase
{
    const char *name;
    std::vector<Op> coils; // one well-wired line each, from line 1 on
    std::string english;   // empty: passes
    std::string turkish;
};

// A SET latch may share an operand with a RESET pulse, and a SET pulse with a RESET latch. Any
// other pair of the same kind and number fails, and so does a second timer or counter input. Kinds
// are checked in a fixed order, and the first conflict in that order is named even when it lies on
// a later line. DQ20 fails but DQ21 and DQ0 are ignored, as are variant 9 and kind 99.
const UsageCase kUsageCases[] = {
    {"single level coil", {{kDQ, 5, kCoilLevel}}, "", ""},
    {"SET latch and RESET pulse", {{kDQ, 5, kCoilSetLatch}, {kDQ, 5, kCoilResetPulse}}, "", ""},
    {"SET pulse and RESET latch", {{kAux, 9, kCoilSetPulse}, {kAux, 9, kCoilResetLatch}}, "", ""},
    {"lone toggle", {{kAux, 48, kCoilToggle}}, "", ""},
    {"same operand number of different kinds",
     {{kDQ, 3, kCoilLevel}, {kAux, 3, kCoilLevel}, {kScr, 3, kCoilLevel}},
     "",
     ""},
    {"SET latch with SET pulse",
     {{kDQ, 5, kCoilSetLatch}, {kDQ, 5, kCoilSetPulse}},
     "DQ5" + kMsg35En,
     "DQ5" + kMsg35Tr},
    {"two level coils",
     {{kDQ, 5, kCoilLevel}, {kDQ, 5, kCoilLevel}},
     "DQ5" + kMsg35En,
     "DQ5" + kMsg35Tr},
    {"level coil with a SET",
     {{kDQ, 20, kCoilSetLatch}, {kDQ, 20, kCoilLevel}},
     "DQ20" + kMsg35En,
     "DQ20" + kMsg35Tr},
    {"toggle with a RESET",
     {{kAux, 2, kCoilToggle}, {kAux, 2, kCoilResetLatch}},
     "Aux2" + kMsg35En,
     "Aux2" + kMsg35Tr},
    {"RESET latch with RESET pulse",
     {{kAux, 12, kCoilResetLatch}, {kAux, 12, kCoilResetPulse}},
     "Aux12" + kMsg35En,
     "Aux12" + kMsg35Tr},
    {"two SET latches",
     {{kAux, 1, kCoilSetLatch}, {kAux, 1, kCoilSetLatch}},
     "Aux1" + kMsg35En,
     "Aux1" + kMsg35Tr},
    {"timed screen with a RESET latch",
     {{kScr, 4, kCoilToggle}, {kScr, 4, kCoilResetLatch}},
     "",
     ""},
    {"SET and RESET screen", {{kScr, 4, kCoilSetPulse}, {kScr, 4, kCoilResetPulse}}, "", ""},
    {"timed screen with a SET pulse",
     {{kScr, 4, kCoilToggle}, {kScr, 4, kCoilSetPulse}},
     "Scr4" + kMsg35En,
     "Scr4" + kMsg35Tr},
    {"two timed screens",
     {{kScr, 32, kCoilToggle}, {kScr, 32, kCoilToggle}},
     "Scr32" + kMsg35En,
     "Scr32" + kMsg35Tr},
    {"level screen with a RESET",
     {{kScr, 1, kCoilLevel}, {kScr, 1, kCoilResetPulse}},
     "Scr1" + kMsg35En,
     "Scr1" + kMsg35Tr},
    {"one START, one RESET, one GATE",
     {{kTmr, 2, kTmrStart}, {kTmr, 2, kTmrReset}, {kTmr, 2, kTmrGate}},
     "",
     ""},
    {"two START coils and a RESET",
     {{kTmr, 2, kTmrStart}, {kTmr, 2, kTmrReset}, {kTmr, 2, kTmrStart}},
     "Tmr2, START" + kMsg56En,
     "Tmr2, Başlat - START" + kMsg56Tr},
    {"second RESET of a timer",
     {{kTmr, 3, kTmrReset}, {kTmr, 3, kTmrReset}},
     "Tmr3, RESET" + kMsg56En,
     "Tmr3, Sıfırla - RESET" + kMsg56Tr},
    {"second GATE of a timer",
     {{kTmr, 32, kTmrGate}, {kTmr, 32, kTmrGate}},
     "Tmr32, GATE" + kMsg56En,
     "Tmr32, Dondur - GATE" + kMsg56Tr},
    {"a timer's START is named before its RESET",
     {{kTmr, 1, kTmrReset}, {kTmr, 1, kTmrReset}, {kTmr, 1, kTmrStart}, {kTmr, 1, kTmrStart}},
     "Tmr1, START" + kMsg56En,
     "Tmr1, Başlat - START" + kMsg56Tr},
    {"second count input",
     {{kCnt, 6, kCntCount}, {kCnt, 6, kCntCount}},
     "Cnt6, Count IN" + kMsg57En,
     "Cnt6, Sayma Girişi" + kMsg57Tr},
    {"second reset input",
     {{kCnt, 6, kCntReset}, {kCnt, 6, kCntReset}},
     "Cnt6, Reset IN" + kMsg57En,
     "Cnt6, RESET Girişi" + kMsg57Tr},
    {"second direction input",
     {{kCnt, 7, kCntDirection}, {kCnt, 7, kCntDirection}},
     "Cnt7, Direction IN" + kMsg57En,
     "Cnt7, Yön Girişi" + kMsg57Tr},
    {"state machine enable twice",
     {{kSmA, kSmEn}, {kSmA, kSmEn}},
     "SmAEn" + kMsg35En,
     "SmAEn" + kMsg35Tr},
    {"state machine input twice",
     {{kSmB, 7}, {kSmB, 7}},
     "SmBIn3" + kMsg35En,
     "SmBIn3" + kMsg35Tr},
    {"timer tick twice",
     {{kTmrTick, 2}, {kTmrTick, 2}},
     "TmrTick2" + kMsg35En,
     "TmrTick2" + kMsg35Tr},
    {"DQ is checked before Aux",
     {{kAux, 1}, {kAux, 1}, {kDQ, 20}, {kDQ, 20}},
     "DQ20" + kMsg35En,
     "DQ20" + kMsg35Tr},
    {"Aux is checked before timers",
     {{kTmr, 1, kTmrGate}, {kTmr, 1, kTmrGate}, {kAux, 48}, {kAux, 48}},
     "Aux48" + kMsg35En,
     "Aux48" + kMsg35Tr},
    {"counters are checked before screens",
     {{kScr, 1}, {kScr, 1}, {kCnt, 32, kCntReset}, {kCnt, 32, kCntReset}},
     "Cnt32, Reset IN" + kMsg57En,
     "Cnt32, RESET Girişi" + kMsg57Tr},
    {"machine A is checked before machine B and timer ticks",
     {{kTmrTick, 1}, {kTmrTick, 1}, {kSmB, 1}, {kSmB, 1}, {kSmA, 20}, {kSmA, 20}},
     "SmAIn16" + kMsg35En,
     "SmAIn16" + kMsg35Tr},
    {"coils out of range are ignored",
     {{kDQ, 21}, {kDQ, 21}, {kDQ, 0}, {kDQ, 0}, {kDQ, 4, 9}, {kDQ, 4, 9}, {99, 1}, {99, 1}},
     "",
     ""},
};

class CoilUsageRules : public testing::TestWithParam<UsageCase>
{
};

// Checks the text a usage conflict gives in both languages, and that it points at no cell.
TEST_P(CoilUsageRules, ComposesTheTextAndSelectsNoCell)
{
    const UsageCase &c = GetParam();
    LadderBuilder b;
    int line = 1;
    for (const Op &coil : c.coils) {
        // Lines are numbered from 1, one per coil, each with the same DIn1 contact.
        b.rung(line++, {{kDIn, 1}}, coil);
    }
    const SyntaxResult en = CheckSyntax(b.model(), true);
    // The same model, checked again for the Turkish text.
    const SyntaxResult tr = CheckSyntax(b.model(), false);
    if (c.english.empty()) {
        // A passing case only needs the English result; both languages share the rules.
        EXPECT_TRUE(en.ok) << en.text;
        return;
    }
    EXPECT_FALSE(en.ok);
    // Usage errors are composed text with no message id, unlike wiring errors.
    EXPECT_EQ(en.message, MessageId::kNone);
    EXPECT_EQ(en.icon, kIconError);
    // The conflict spans several lines, so no single cell is selected.
    EXPECT_FALSE(en.hasCell());
    EXPECT_EQ(en.text, c.english);
    EXPECT_EQ(tr.text, c.turkish);
}

INSTANTIATE_TEST_SUITE_P(Cases, CoilUsageRules, testing::ValuesIn(kUsageCases),
                         [](const auto &info) {
                             std::string name = info.param.name;
                             for (char &ch : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) {
                                     ch = '_';
                                 }
                             }
                             return name;
                         });

TEST(SyntaxCheck, WiringErrorHidesUsageError)
{
    LadderBuilder b;
    b.rung(1, {{kDIn, 1}}, {kDQ, 1}).rung(2, {{kDIn, 2}}, {kDQ, 1});
    b.coil(3, {kDQ, 1}); // no link: a wiring error on line 3
    const SyntaxResult r = CheckSyntax(b.model(), true);
    EXPECT_EQ(r.message, MessageId::kMissingLink);
    EXPECT_EQ(r.row, 3);
    EXPECT_EQ(r.column, kGridCoilColumn);
}

// A comparator whose parameter A is AnIn2 (format 1) against preset 2 (format 0).
void MakeInconsistentComparator(ProjectModel &m, int number)
{
    // Comparators are numbered from 1, so comparator 3 is the record at index 2.
    AnalogComparatorRecord &r = m.AnalogComparators[number - 1];
    r.ParamAType = kParamAnIn;
    r.ParamANo = 2;
    r.ParamBType = kParamAnCmpPrst;
    r.ParamBNo = 2;
    // Index 1 holds AnIn2, so parameter A takes format 1 while the preset keeps the new project's
    // format.
    m.AnalogInputs[1].LCDFormat = 1;
}

// The comparator rule is reported only when nothing else fails, and a usage error hides it.
TEST(SyntaxCheck, AnalogComparatorFormatRuleComesLast)
{
    LadderBuilder b;
    MakeInconsistentComparator(b.model(), 3);
    SyntaxResult r = CheckSyntax(b.model(), true);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, MessageId::kAnalogComparatorLcdFormat);
    // It is a warning, not an error, and it points at no ladder cell.
    EXPECT_EQ(r.icon, kIconWarning);
    EXPECT_FALSE(r.hasCell());
    EXPECT_EQ(r.text, "The lines highlighted with red color, at Analog Comparator Table, have "
                      "inconsistency in LCD format. Parameter A, Parameter B and Hysteresis "
                      "all should have the same LCD format. Please correct before simulation "
                      "or download.");
    EXPECT_EQ(CheckSyntax(b.model(), false).text,
              "Analog Karşılaştırıcı Tablosunda kırmızı ile işaretlenmiş satırlardaki "
              "Parametre A, Parametre B ve kullanılıyorsa Histeresiz'in LCD formatlarının aynı "
              "olması gerekir. Lütfen simülasyon veya veri aktarımından önce düzeltin.");

    // Two level coils on DQ1 add a usage conflict, which is now reported instead of the comparator
    // warning.
    b.rung(1, {{kDIn, 1}}, {kDQ, 1}).rung(2, {{kDIn, 1}}, {kDQ, 1});
    EXPECT_EQ(CheckSyntax(b.model(), true).text, "DQ1" + kMsg35En);
}

TEST(AnalogComparatorRules, MarksInconsistentRows)
{
    LadderBuilder b;
    ProjectModel &m = b.model();
    // A new project has no inconsistent comparator.
    EXPECT_FALSE(CheckAnCmpLCDFormats(m).any);

    MakeInconsistentComparator(m, 2);
    AnCmpFormatMarks marks = CheckAnCmpLCDFormats(m);
    EXPECT_TRUE(marks.any);
    // Comparator 2 is marked at index 1.
    EXPECT_TRUE(marks.marks[1]);
    // Only that one row is marked.
    EXPECT_EQ(std::count(marks.marks.begin(), marks.marks.end(), true), 1);

    m.AnalogComparators[1].PresetLCDFormat = 1; // the preset now matches AnIn2
    EXPECT_FALSE(CheckAnCmpLCDFormats(m).any);

    // With a hysteresis operator, the hysteresis format must match too. Setting
    // AnalogComparators[8].HysLCDFormat below clears the mark, which shows that hysteresis 9's
    // format is read from index 8.
    m.AnalogComparators[1].Operator = kOperatorMinusHys;
    m.AnalogComparators[1].HysNo = 9; // hysteresis 9 keeps format 0
    EXPECT_TRUE(CheckAnCmpLCDFormats(m).marks[1]);
    m.AnalogComparators[8].HysLCDFormat = 1;
    EXPECT_FALSE(CheckAnCmpLCDFormats(m).any);

    // The format 2 set next would clash if the hysteresis still counted.
    m.AnalogComparators[1].Operator = 5; // a plain operator ignores the hysteresis
    m.AnalogComparators[8].HysLCDFormat = 2;
    EXPECT_FALSE(CheckAnCmpLCDFormats(m).any);
}

// A parameter's format comes from the table of its kind: PTC 2 gives 0, AnIn4 reads
// AnalogInputs[3] (2), and preset 16 reads AnalogComparators[15] (1).
TEST(AnalogComparatorRules, ParameterFormats)
{
    LadderBuilder b;
    ProjectModel &m = b.model();
    m.AnalogInputs[3].LCDFormat = 2;
    m.AnalogComparators[15].PresetLCDFormat = 1;
    EXPECT_EQ(AnalogParamLCDFormat(m, kParamPTC, 2), 0);
    EXPECT_EQ(AnalogParamLCDFormat(m, kParamAnIn, 4), 2);
    EXPECT_EQ(AnalogParamLCDFormat(m, kParamAnCmpPrst, 16), 1);
    // Stored kinds and numbers out of range are clamped, never read past the tables.
    EXPECT_EQ(AnalogParamLCDFormat(m, kParamAnIn, 99), 2);
    // Clamped numbers land on entries set above: 99 gives AnIn4's 2, 1<<30 gives preset 16's 1,
    // and -5 gives 0.
    EXPECT_EQ(AnalogParamLCDFormat(m, kParamAnCmpPrst, 1 << 30), 1);
    EXPECT_EQ(AnalogParamLCDFormat(m, kParamAnIn, -5), 0);
    // An unknown kind is clamped too: kind 7 with number 16 gives 1, and kind -7 with number 4
    // gives 0.
    EXPECT_EQ(AnalogParamLCDFormat(m, 7, 16), 1);
    EXPECT_EQ(AnalogParamLCDFormat(m, -7, 4), 0);
    m.AnalogComparators[0].Operator = kOperatorPlusHys;
    // HysNo -100 is clamped instead of read out of range. Comparator 1 then counts as
    // inconsistent, so the hysteresis format read is the 1 set here, not the 0 of A and B.
    m.AnalogComparators[0].HysNo = -100;
    m.AnalogComparators[0].HysLCDFormat = 1;
    EXPECT_TRUE(IsAnCmpLCDFormatInconsistent(m, 1));
    // Comparator numbers 0 and 17 are reported consistent rather than looked up.
    EXPECT_FALSE(IsAnCmpLCDFormatInconsistent(m, 0));
    EXPECT_FALSE(IsAnCmpLCDFormatInconsistent(m, 17));
}

TEST(SyntaxCheck, WiringLocationForTheCommandLine)
{
    const auto at = [](int row, int column, bool english = true) {
        SyntaxResult r;
        r.ok = false;
        r.row = row;
        r.column = column;
        // Only the row, the column and the language shape the text; the rest of the result is left
        // at its defaults.
        return FormatWiringLocation(r, english);
    };
    EXPECT_EQ(at(12, GridContactColumn(1)), "line 12, contact column 1");
    EXPECT_EQ(at(256, GridContactColumn(5)), "line 256, contact column 5");
    EXPECT_EQ(at(1, GridLinkColumn(3)), "line 1, link column 3");
    EXPECT_EQ(at(4, GridLinkColumn(5)), "line 4, link column 5");
    EXPECT_EQ(at(200, kGridCoilColumn), "line 200, coil");
    // A result without a cell gives no location.
    EXPECT_EQ(at(-1, -1), "");
    // 12 is not the value of any grid column tested here, and it gives no location either.
    EXPECT_EQ(at(3, 12), "");
    EXPECT_EQ(at(12, GridContactColumn(1), false), "satır 12, kontak sütunu 1");
    EXPECT_EQ(at(1, GridLinkColumn(3), false), "satır 1, bağlantı sütunu 3");
    EXPECT_EQ(at(200, kGridCoilColumn, false), "satır 200, bobin");
}

TEST(SyntaxCheck, ShowsTheResultThroughThePrompt)
{
    LadderBuilder b;
    b.coil(8, {kDQ, 1});
    ScriptedPrompt prompt;
    ShowSyntaxResult(prompt, CheckSyntax(b.model(), false), false);
    ASSERT_EQ(prompt.shown().size(), 1u);
    // A wiring error is shown by its message number, with the error icon and only an OK button.
    EXPECT_EQ(prompt.shown()[0].number, MessageNumber(MessageId::kMissingLink));
    EXPECT_EQ(prompt.shown()[0].icon, kIconError);
    EXPECT_EQ(prompt.shown()[0].buttons, kButtonsOk);
    // The dialog's language follows the argument, not the text the check was run in.
    EXPECT_FALSE(prompt.shown()[0].english);

    b.rung(8, {{kDIn, 1}}, {kDQ, 1}).rung(9, {{kDIn, 1}}, {kDQ, 1});
    prompt.clear();
    const SyntaxResult usage = CheckSyntax(b.model(), true);
    ShowSyntaxResult(prompt, usage, true);
    ASSERT_EQ(prompt.shown().size(), 1u);
    // Composed usage texts have no message number (-1) and are shown as they are.
    EXPECT_EQ(prompt.shown()[0].number, -1);
    EXPECT_EQ(prompt.shown()[0].text, usage.text);

    prompt.clear();
    // A default-constructed result shows no message at all.
    ShowSyntaxResult(prompt, SyntaxResult{}, true);
    EXPECT_TRUE(prompt.shown().empty());
}

// A model of random bytes (a file that passed its checksum is taken unchecked) must be
// checked without reading outside any table, also when its wiring is sound and the
// garbage reaches the coil usage and comparator rules.
TEST(SyntaxCheck, AnyModelContentsAreSafe)
{
    // Fixed seeds make each run the same, so a failure can be repeated.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        LadderBuilder b;
        std::mt19937 random(seed);
        // Every byte of the model is overwritten, the ladder and the parameter tables alike.
        for (std::uint8_t &byte : ModelBytes(b.model())) {
            byte = std::uint8_t(random());
        }
        // Even seeds then rewire every line, so the garbage reaches the usage and comparator
        // rules.
        const bool wired = seed % 2 == 0;
        if (wired) {
            const auto anyValue = [&random] {
                // Half the values are small, -3 to 26 (random() % 30 − 3), near real kinds and
                // numbers; the other half are any 32-bit value.
                return random() % 2 ? std::int32_t(random() % 30) - 3 : std::int32_t(random());
            };
            for (int line = 1; line <= kLadderLines; ++line) {
                const auto cell = [&] {
                    const std::int32_t kind = anyValue();
                    // A drawn kind of 0 becomes 1, so each of the six cells gets a nonzero kind.
                    return Op{kind == 0 ? 1 : kind, anyValue(), anyValue()};
                };
                // Every line gets five contacts, all horizontal links and a coil.
                b.rung(line, {cell(), cell(), cell(), cell(), cell()}, cell());
            }
        }
        // The language changes with the seed: English on multiples of 3.
        const SyntaxResult r = CheckSyntax(b.model(), seed % 3 == 0);
        if (wired) {
            // A wired model gets past the wiring step, so any error it reports points at no cell.
            EXPECT_FALSE(r.hasCell()) << FormatWiringLocation(r, true);
        } else {
            // For the odd seeds tried here, raw random bytes always fail the check.
            EXPECT_FALSE(r.ok);
        }
    }
}

} // namespace
