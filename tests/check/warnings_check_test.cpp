// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/warnings_check.h"
#include "ladder_builder.h"
#include "params/analog_comparator_rules.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

using namespace ziru;
using ziru::test::LadderBuilder;
using ziru::test::Op;

namespace {

// Timer functions are stored as an offset from the letter A, so J is 9 and L is 11; the letter
// appears as the third field of warnings 10 to 13.
constexpr std::int32_t kFunctionA = 0, kFunctionB = 1, kFunctionE = 4, kFunctionJ = 9,
                       kFunctionL = 11;
// Condition operand 1 tests the timer and operand n + 1 tests input n, so In16 is 17 and In6 is
// kConditionIn1 + 5.
constexpr std::int32_t kConditionTmr = 1, kConditionIn1 = 2, kConditionIn16 = 17;

// The state number n is 1-based and machine 0 is A, 1 is B, so State(b, 1, 48) is the last state
// of machine B.
StateRecord &State(LadderBuilder &b, int machine, int n)
{
    return b.model().StateMachines.states(machine)[n - 1];
}

// Sets the first condition of a state: the operand it tests and the 1-based state it jumps to when
// it holds.
void SetC1(LadderBuilder &b, int machine, int n, std::int32_t operand, std::int32_t next)
{
    State(b, machine, n).C1Operand = operand;
    State(b, machine, n).C1Next = next;
}

void SetC2(LadderBuilder &b, int machine, int n, std::int32_t operand, std::int32_t next)
{
    State(b, machine, n).C2Operand = operand;
    State(b, machine, n).C2Next = next;
}

// The timer number is 1-based, as on the ladder, so SetTimerFunction(b, 3, ...) writes Timers[2].
void SetTimerFunction(LadderBuilder &b, int timer, std::int32_t function)
{
    b.model().Timers[timer - 1].TimerFunction = function;
}

// Sets the type and number of both parameters of comparator n (1-based); a comparator left
// untouched reads PTC1.
void SetComparator(LadderBuilder &b, int n, std::int32_t aType, std::int32_t aNo,
                   std::int32_t bType, std::int32_t bNo)
{
    AnalogComparatorRecord &r = b.model().AnalogComparators[n - 1];
    r.ParamAType = aType;
    r.ParamANo = aNo;
    r.ParamBType = bType;
    r.ParamBNo = bNo;
}

// The right side must be qualified: inside its own initializer the unqualified name would already
// mean the Op being declared here.
const Op kErrPTC1{kSysFlag, ziru::kErrPTC1};
const Op kErrPTC2{kSysFlag, ziru::kErrPTC2};
const Op kErrRTC{kSysFlag, ziru::kErrRTC};
const Op kErrRetention{kSysFlag, ziru::kErrRetention};
const Op kErrCommG1{kSysFlag, ziru::kErrCommG1};

// A case builds a model from an empty project and lists the warnings CheckWarnings must return, in
// order, as text number plus the fields it fills in.
struct WarningCase
{
    const char *name;
    std::function<void(LadderBuilder &)> build;
    std::vector<Warning> expected;
};

// clang-format off
const WarningCase kCases[] = {
    {"new project", [](LadderBuilder &) {}, {}},
    // Discrete outputs
    {"DQ read but never driven", [](LadderBuilder &b) { b.reads({{kDQ, 3}}); }, {{1, 3}}},
    {"DQ driven but never read is fine", [](LadderBuilder &b) { b.drives({{kDQ, 7}}); }, {}},
    {"DQ SET pulse without RESET",
     [](LadderBuilder &b) { b.reads({{kDQ, 4}}).drives({{kDQ, 4, kCoilSetPulse}}); }, {{2, 4}}},
    {"DQ RESET latch without SET",
     [](LadderBuilder &b) { b.reads({{kDQ, 6}}).drives({{kDQ, 6, kCoilResetLatch}}); },
     {{3, 6}}},
    {"DQ SET latch with RESET pulse",
     [](LadderBuilder &b) { b.drives({{kDQ, 6, kCoilSetLatch}, {kDQ, 6, kCoilResetPulse}}); },
     {}},
    // Auxiliaries
    {"Aux read only", [](LadderBuilder &b) { b.reads({{kAux, 1}}); }, {{4, 1}}},
    {"Aux SET latch only", [](LadderBuilder &b) { b.drives({{kAux, 10, kCoilSetLatch}}); },
     {{5, 10}, {6, 10}}},
    {"Aux RESET pulse, read",
     [](LadderBuilder &b) { b.reads({{kAux, 11}}).drives({{kAux, 11, kCoilResetPulse}}); },
     {{7, 11}}},
    {"Aux48 driven only", [](LadderBuilder &b) { b.drives({{kAux, 48}}); }, {{5, 48}}},
    {"Aux48 driving the backlight of an inactive page",
     [](LadderBuilder &b) {
         b.drives({{kAux, 48}});
         // Any page's backlight setting, even on a page that is not shown, counts as a use of
         // Aux48 and clears warning 5.
         b.model().page(32, 4).Backlight = 3;
     },
     {}},
    {"Aux48 driving the I/O screen backlight",
     [](LadderBuilder &b) {
         b.drives({{kAux, 48}});
         // The I/O screen backlight counts as well, so no page backlight is needed here.
         b.model().Display.IOScreenBacklight = 2;
     },
     {}},
    {"the backlight excuses only Aux48",
     [](LadderBuilder &b) {
         b.drives({{kAux, 47}});
         // Page backlights clear the warning only for Aux48; Aux47 still gives {5, 47}.
         b.model().page(0, 1).Backlight = 3;
     },
     {{5, 47}}},
    // Timers
    {"timer read only", [](LadderBuilder &b) { b.reads({{kTmr, 32}}); }, {{8, 32}}},
    {"timer driven only", [](LadderBuilder &b) { b.drives({{kTmr, 2, kTmrStart}}); }, {{9, 2}}},
    {"function E with a START coil and no contact",
     [](LadderBuilder &b) {
         SetTimerFunction(b, 3, kFunctionE);
         // For function E the START coil without a contact gives 14 in place of the general
         // "driven only" warning 9.
         b.drives({{kTmr, 3, kTmrStart}});
     },
     {{14, 3}}},
    // Guards against asking for a coil on a function E timer, whose coils give 14 and 15.
    {"function E read only",
     [](LadderBuilder &b) {
         SetTimerFunction(b, 30, kFunctionE);
         // Only the contact is used, so no E-specific coil warning and no "read only" warning 8
         // appear.
         b.reads({{kTmr, 30}});
     },
     {}},
    {"function E with a RESET coil",
     [](LadderBuilder &b) {
         SetTimerFunction(b, 3, kFunctionE);
         // The RESET coil on function E gives 15, the second E-specific text.
         b.reads({{kTmr, 3}}).drives({{kTmr, 3, kTmrReset}});
     },
     {{15, 3}}},
    {"function A with RESET and no START",
     [](LadderBuilder &b) { b.reads({{kTmr, 1}}).drives({{kTmr, 1, kTmrReset}}); },
     {{10, 1, 'A'}}},
    {"function L with GATE and no START",
     [](LadderBuilder &b) {
         SetTimerFunction(b, 8, kFunctionL);
         // Function L, like A, warns with 10 when the START coil is missing.
         b.reads({{kTmr, 8}}).drives({{kTmr, 8, kTmrGate}});
     },
     {{10, 8, 'L'}}},
    {"function B with GATE only",
     [](LadderBuilder &b) {
         SetTimerFunction(b, 4, kFunctionB);
         // Function B has its own text 11 for a GATE coil used on its own.
         b.reads({{kTmr, 4}}).drives({{kTmr, 4, kTmrGate}});
     },
     {{11, 4, 'B'}}},
    {"function J with RESET only",
     [](LadderBuilder &b) {
         SetTimerFunction(b, 4, kFunctionJ);
         // Function J warns with 12 when RESET is its only input.
         b.reads({{kTmr, 4}}).drives({{kTmr, 4, kTmrReset}});
     },
     {{12, 4, 'J'}}},
    {"function B with START only",
     [](LadderBuilder &b) {
         SetTimerFunction(b, 5, kFunctionB);
         // No contact is read, so 9 comes first, then 13 for the missing RESET input of function
         // B.
         b.drives({{kTmr, 5, kTmrStart}});
     },
     {{9, 5}, {13, 5, 'B'}}},
    {"function B with START and RESET",
     [](LadderBuilder &b) {
         SetTimerFunction(b, 5, kFunctionB);
         b.reads({{kTmr, 5}}).drives({{kTmr, 5, kTmrStart}, {kTmr, 5, kTmrReset}});
     },
     {}},
    {"a stored function out of range has no input rules",
     [](LadderBuilder &b) {
         // 12 lies past L and -1 lies before A; with these values no input rule from 10 to 15 may
         // fire.
         SetTimerFunction(b, 6, 12);
         SetTimerFunction(b, 7, -1);
         // Both timers are read and driven, so warnings 8 and 9 stay away as well.
         b.reads({{kTmr, 6}, {kTmr, 7}}).drives({{kTmr, 6, kTmrReset}, {kTmr, 7, kTmrGate}});
     },
     {}},
    // Counters
    {"counter read only", [](LadderBuilder &b) { b.reads({{kCnt, 1}}); }, {{16, 1}}},
    {"counter count input only", [](LadderBuilder &b) { b.drives({{kCnt, 2, kCntCount}}); },
     {{17, 2}, {20, 2}}},
    {"counter direction only",
     [](LadderBuilder &b) { b.reads({{kCnt, 3}}).drives({{kCnt, 3, kCntDirection}}); },
     {{18, 3}}},
    {"counter reset only",
     [](LadderBuilder &b) { b.reads({{kCnt, 4}}).drives({{kCnt, 4, kCntReset}}); }, {{19, 4}}},
    {"counter count and reset",
     [](LadderBuilder &b) {
         // With both count and reset coils there is no 17 or 19, and the contact clears 16.
         b.reads({{kCnt, 32}}).drives({{kCnt, 32, kCntCount}, {kCnt, 32, kCntReset}});
     },
     {}},
    // Screens
    {"screen SET latch only", [](LadderBuilder &b) { b.drives({{kScr, 1, kCoilSetLatch}}); },
     {{21, 1}}},
    {"screen RESET pulse only", [](LadderBuilder &b) { b.drives({{kScr, 2, kCoilResetPulse}}); },
     {{22, 2}}},
    {"timed screen ended by a RESET",
     [](LadderBuilder &b) { b.drives({{kScr, 3, kCoilToggle}, {kScr, 3, kCoilResetLatch}}); },
     {}},
    // State machines
    {"an unused machine is not looked at",
     [](LadderBuilder &b) { SetC1(b, 0, 5, kConditionTmr, 5); }, {}},
    {"machine A read, defaults", [](LadderBuilder &b) { b.reads({{kSmA, 1}}); },
     {{35}, {33}}},
    {"state pointed to without conditions",
     [](LadderBuilder &b) {
         b.drives({{kSmA, kSmEn}});
         // Driving SmEn clears 35, and giving state 1 a jump clears 33, so only the rule for state
         // 7 is left.
         SetC1(b, 0, 1, kConditionTmr, 3);
         // State 3 jumps to 7, and state 7 has no conditions, which gives {27, 7}.
         SetC1(b, 0, 3, kConditionTmr, 7);
     },
     {{27, 7}}},
    {"states pointing to themselves",
     [](LadderBuilder &b) {
         b.drives({{kSmA, kSmEn}});
         SetC1(b, 0, 1, kConditionTmr, 2);
         // The two self-jumps of state 2 warn separately, 23 for C1 and 24 for C2.
         SetC1(b, 0, 2, kConditionTmr, 2);
         SetC2(b, 0, 2, kConditionTmr, 2);
     },
     {{23, 2}, {24, 2}}},
    {"condition inputs without their coils",
     [](LadderBuilder &b) {
         b.drives({{kSmA, kSmEn}, {kSmA, kSmIn1}});
         // SmIn1 has a coil, so this condition passes.
         SetC1(b, 0, 1, kConditionIn1, 2);
         // In16 has no coil; on a C2 condition of machine A this gives 30.
         SetC2(b, 0, 2, kConditionIn16, 1);
         // State 9 is never jumped to yet is still checked; on C1 the missing In16 coil gives 29,
         // and the list keeps state order, so 9 follows 2.
         SetC1(b, 0, 9, kConditionIn16, 1);
     },
     {{30, 2}, {29, 9}}},
    {"machine B, every rule",
     [](LadderBuilder &b) {
         // No SmBEn coil is driven, so 36 appears, and state 1 of B has no jump, which gives 34.
         b.drives({{kSmB, kSmIn1 + 4}}); // SmBIn5
         SetC1(b, 1, 4, kConditionTmr, 4);
         // Besides the self-jumps (25 and 26 on machine B), In6 has no coil, which gives 32 for
         // this C2 condition.
         SetC2(b, 1, 4, kConditionIn1 + 5, 4); // In6
         // State 12 has no conditions (28), and In1 has no coil on a C1 condition of B (31); the
         // rules come out by state, so 4 comes before 6.
         SetC1(b, 1, 6, kConditionIn1, 12);
     },
     {{36}, {34}, {25, 4}, {26, 4}, {28, 12}, {32, 4}, {31, 6}}},
    {"machine A before machine B",
     [](LadderBuilder &b) { b.reads({{kSmB, 16}, {kSmA, 16}}); }, {{35}, {33}, {36}, {34}}},
    // Timer ticks
    {"timer counting TmrTick1 without its coil",
     [](LadderBuilder &b) { b.model().Timers[3].TimeUnit = 7; }, {{37, 1}}},
    {"state of an unused machine counting TmrTick2",
     [](LadderBuilder &b) { State(b, 1, 48).Unit = 8; }, {{37, 2}}},
    {"TmrTick1 with its coil",
     [](LadderBuilder &b) {
         // TimeUnit 7 counts TmrTick1 and the coil below is driven, so no 37 appears.
         b.model().Timers[31].TimeUnit = 7;
         b.drives({{kTmrTick, 1}});
     },
     {}},
    // Analog comparators
    {"a comparator reading PTC1 (the default) without ErrPTC1",
     [](LadderBuilder &b) { b.reads({{kAnCmp, 3}}); }, {{38, 3}}},
    {"a comparator reading PTC1 with ErrPTC1",
     [](LadderBuilder &b) { b.reads({{kAnCmp, 3}, kErrPTC1}); }, {}},
    {"an unused comparator is not looked at",
     [](LadderBuilder &b) { SetComparator(b, 1, kParamPTC, 2, kParamPTC, 1); }, {}},
    {"PTC2 sits on the extension module",
     [](LadderBuilder &b) {
         // PTC2 without ErrPTC2 gives 39, and reading it also needs the extension module, which
         // adds 42.
         SetComparator(b, 5, kParamAnIn, 1, kParamPTC, 2);
         b.reads({{kAnCmp, 5}});
     },
     {{39, 5}, {42}}},
    {"PTC2 with both error flags",
     [](LadderBuilder &b) {
         SetComparator(b, 5, kParamAnIn, 1, kParamPTC, 2);
         // ErrPTC2 clears 39 and ErrCommG1 clears 42.
         b.reads({{kAnCmp, 5}, kErrPTC2, kErrCommG1});
     },
     {}},
    // Clock
    {"yearly alarm without ErrRTC", [](LadderBuilder &b) { b.reads({{kRTCYA, 3}}); }, {{43}}},
    {"weekly alarm with ErrRTC", [](LadderBuilder &b) { b.reads({{kRTCWA, 8}, kErrRTC}); }, {}},
    // Retention
    {"two retentive counters warn once",
     [](LadderBuilder &b) {
         b.model().Counters[0].Retentive = 1;
         // Retention is one warning for the whole project, however many items are retentive.
         b.model().Counters[9].Retentive = 1;
     },
     {{41}}},
    {"retention with ErrRetention",
     [](LadderBuilder &b) {
         b.model().Auxiliaries[47].Retentive = 1;
         // Reading ErrRetention turns warning 41 into 40 rather than removing it.
         b.reads({kErrRetention});
     },
     {{40}}},
    {"retentive state machine",
     [](LadderBuilder &b) { b.model().StateMachines.RetentiveB = 1; }, {{41}}},
    {"retentive timer", [](LadderBuilder &b) { b.model().Timers[31].Retentive = 5; }, {{41}}},
    // Extension module
    {"DIn20 read without ErrCommG1", [](LadderBuilder &b) { b.reads({{kDIn, 20}}); }, {{42}}},
    {"DIn14 is on the base unit", [](LadderBuilder &b) { b.reads({{kDIn, 14}}); }, {}},
    {"DQ11 driven without ErrCommG1", [](LadderBuilder &b) { b.drives({{kDQ, 11}}); }, {{42}}},
    {"DQ20 read without ErrCommG1", [](LadderBuilder &b) { b.reads({{kDQ, 20}}); },
     {{1, 20}, {42}}},
    {"comparator on AnIn3 and AnIn4",
     [](LadderBuilder &b) {
         // Analog inputs 3 and 4 raise only the extension module warning, not a PTC one.
         SetComparator(b, 16, kParamAnIn, 3, kParamAnIn, 4);
         b.reads({{kAnCmp, 16}});
     },
     {{42}}},
    {"extension module with ErrCommG1",
     [](LadderBuilder &b) { b.reads({{kDIn, 28}, kErrCommG1}).drives({{kDQ, 15}}); }, {}},
    // Order of the rule groups
    {"groups in order",
     [](LadderBuilder &b) {
         // The setup runs in scrambled order on purpose: the expected list follows the fixed order
         // of the rule groups, not the order of these calls.
         b.model().Timers[0].Retentive = 1;
         b.reads({{kDIn, 15}, {kRTCWA, 1}, {kAnCmp, 1}});
         // Timers[0] with TimeUnit 8 counts TmrTick2 with no coil, which gives {37, 2}; comparator
         // 1 keeps its PTC1 default, which gives {38, 1}.
         b.model().Timers[0].TimeUnit = 8;
         b.drives({{kScr, 9, kCoilSetLatch}});
         // Each item is only read, so each group gives its "read only" warning with number 9.
         b.reads({{kSmA, 2}, {kCnt, 9}, {kTmr, 9}, {kAux, 9}, {kDQ, 9}});
     },
     {{1, 9}, {4, 9}, {8, 9}, {16, 9}, {21, 9}, {35}, {33}, {37, 2}, {38, 1}, {43}, {41}, {42}}},
};
// clang-format on

class WarningRules : public testing::TestWithParam<WarningCase>
{
};

TEST_P(WarningRules, ListsTheExpectedWarningsInOrder)
{
    // Each case starts from its own fresh LadderBuilder, so no state carries over from one case to
    // the next.
    const WarningCase &c = GetParam();
    LadderBuilder b;
    c.build(b);
    // true asks for English texts; the list of warnings itself is the same in both languages.
    const WarningsResult r = CheckWarnings(b.model(), true);
    EXPECT_EQ(r.warnings, c.expected);
    EXPECT_EQ(r.count, int(c.expected.size()));
    // The lines hold a summary line, an empty line, then one numbered line per warning.
    EXPECT_EQ(r.lines.size(), c.expected.size() + 2);
}

// gtest accepts only letters, digits and underscores in parameter names; after this replacement
// the case names must still be unique.
INSTANTIATE_TEST_SUITE_P(Cases, WarningRules, testing::ValuesIn(kCases), [](const auto &info) {
    std::string name = info.param.name;
    for (char &ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) {
            ch = '_';
        }
    }
    return name;
});

TEST(WarningsList, NoWarningsGiveTheSummaryAndAnEmptyLine)
{
    LadderBuilder b;
    const WarningsResult en = CheckWarnings(b.model(), true);
    EXPECT_FALSE(en.any());
    // The summary line is given even when the count is 0, followed by the empty line.
    EXPECT_EQ(en.lines, (std::vector<std::string>{"Total 0 Warning(s)...", ""}));
    // false selects Turkish.
    EXPECT_EQ(CheckWarnings(b.model(), false).lines,
              (std::vector<std::string>{"Toplam 0 uyarı...", ""}));
}

TEST(WarningsList, NumberedLinesInBothLanguages)
{
    LadderBuilder b;
    SetTimerFunction(b, 5, kFunctionB);
    b.reads({{kDQ, 3}}).drives({{kTmr, 5, kTmrStart}});
    const WarningsResult en = CheckWarnings(b.model(), true);
    EXPECT_TRUE(en.any());
    // The warnings are numbered from 1 in list order: {1, 3}, then {9, 5} and {13, 5, 'B'}, with
    // the function letter filled in.
    EXPECT_EQ(en.lines,
              (std::vector<std::string>{
                  "Total 3 Warning(s)...",
                  "",
                  "1. Discrete Output (DQ3) is used in \"Contact\" section but not in \"Coil\" "
                  "section...",
                  "2. Timer (Tmr5) is used in \"Coil\" section but not in \"Contact\" section...",
                  "3. Timer (Tmr5) (Function B) RESET input is not used...",
              }));
    EXPECT_EQ(CheckWarnings(b.model(), false).lines,
              (std::vector<std::string>{
                  "Toplam 3 uyarı...",
                  "",
                  "1. Sayısal Çıkış (DQ3), \"kontak\" kısmında var, \"çıkış\" kısmında yok...",
                  "2. Zaman Rölesi (Tmr5), \"çıkış\" kısmında var, \"kontak\" kısmında yok...",
                  "3. Zaman Rölesi (Tmr5) (Fonksiyon B), RESET girişi kullanılmamış...",
              }));
}

TEST(WarningsList, TextsWithoutPlaceholders)
{
    LadderBuilder b;
    b.model().Timers[0].Retentive = 1;
    b.reads({{kRTCWA, 1}, {kDIn, 16}, {kSmB, 1}});
    const WarningsResult tr = CheckWarnings(b.model(), false);
    // ASSERT stops the test here, so the lines[2] to lines[6] reads below cannot run past the end.
    ASSERT_EQ(tr.count, 5);
    EXPECT_EQ(tr.lines[2], "1. Durum Makinesi B; SmBEn (etkinleştir-enable) girişi "
                           "kullanılmamış...");
    EXPECT_EQ(tr.lines[3], "2. Durum Makinesi B; 1.Durum, başka bir duruma atlamıyor...");
    // The RTC text takes no item number, so it reads the same whether RTCWA, RTCYA or both are
    // used.
    EXPECT_EQ(tr.lines[4], "3. RTCWA ve/veya RTCYA kontakları kullanılmış, ErrRTC "
                           "kullanılmamış...");
    // Only the opening of these long texts is compared.
    EXPECT_TRUE(tr.lines[5].starts_with("4. \"Rezerve\" özelliği aktif, ancak ErrRetention"));
    EXPECT_TRUE(tr.lines[6].starts_with("5. LX7-W1 genişleme modülüne ait G/Ç"));
}

TEST(WarningsList, AnyModelContentsAreSafe)
{
    // Every seed is fixed, so a failure repeats on each run.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        LadderBuilder b;
        std::mt19937 random(seed);
        // Each byte of the model is overwritten, so the stored fields, functions and units take
        // values that no builder call would set.
        for (std::uint8_t &byte : ModelBytes(b.model())) {
            // Half the seeds use small values, which hit the rules rather than miss them.
            const std::uint32_t r = random();
            // Odd seeds use whole random bytes; on even seeds two thirds of the bytes are 0 and
            // the rest are 0 to 49, e.g. r = 300 gives 300 % 3 == 0 and (300 >> 8) % 50 = 1.
            byte = seed % 2 ? std::uint8_t(r) : std::uint8_t(r % 3 ? 0 : (r >> 8) % 50);
        }
        // Every third seed uses English, so both languages run over random models.
        const WarningsResult r = CheckWarnings(b.model(), seed % 3 == 0);
        // Whatever the model holds, the two leading lines and one line per counted warning must
        // still match.
        EXPECT_EQ(r.lines.size(), std::size_t(r.count) + 2);
        for (const Warning &w : r.warnings) {
            // Text numbers must stay within 1 to 43, the range the cases above use.
            EXPECT_GE(w.text, 1);
            EXPECT_LE(w.text, 43);
        }
    }
}

} // namespace
