// SPDX-License-Identifier: GPL-3.0-or-later
#include "table_fixture.h"

using namespace ziru;
using ziru::test::TableFixture;

namespace {

// Adds nothing to TableFixture; it only gives these tests a suite name. model(), Cell, Type and
// Edit come from the fixture.
class EveryTable : public TableFixture
{
};

TEST_F(EveryTable, FillsAHeaderRowAndOneRowPerOperandInBothLanguages)
{
    struct Case
    {
        const char *name;
        // Data rows only; the filled table has one more row for the header.
        int rows;
        const char *lastRow;
        const char *title;
        const char *firstHeader = "No";
        // When null, FindRow is given lastRow instead; the state tables show only "48" in their
        // first column, so they are found by "SmA.48" and "SmB.48".
        const char *lastRowName = nullptr; // the name `ziru set` finds the last row by
    };
    const Case cases[] = {
        {"discrete-inputs", 28, "DIn28", "Discrete Input Settings"},
        {"keys", 3, "Key3", "Front Panel F Keys"},
        {"discrete-outputs", 20, "DQ20", "Discrete Output Notes"},
        {"auxiliaries", 48, "Aux48", "Auxiliary Relay Settings"},
        {"timer-ticks", 2, "TmrTick2", "Timer Tick Notes"},
        {"system-flags", 7, "ErrRTC", "System Settings"},
        {"config-flags", 4, "CfgFlg4", "Configuration Flags Power On Values"},
        {"password-flags", 4, "Pswd4", "Settings for Special Password Flags"},
        {"timers", 32, "Tmr32", "Timer Parameters"},
        {"counters", 32, "Cnt32", "Counter Parameters"},
        {"fast-counters", 2, "FstCnt2", "Fast Input Counter Parameters"},
        {"counter-comparators", 32, "CntCmp32", "Counter Comparator Parameters"},
        {"counter-comparator-presets", 32, "CntCmpPrst32", "Counter Comparator Parameters"},
        {"analog-inputs", 4, "An10VIn4", "0 - 10V Analog Input Parameters"},
        {"analog-comparators", 16, "AnCmp16", "Analog Comparator Parameters"},
        {"analog-comparator-presets", 16, "AnCmpPrst16", "Analog Comparator Parameters"},
        {"analog-comparator-hysteresis", 16, "AnCmpHys16", "Analog Comparator Parameters"},
        {"sm-a-table", 48, "48", "State Machine Designer", "State No", "SmA.48"},
        {"sm-a-inputs", 20, "SmAIn16", "State Machine Designer"},
        {"sm-a-outputs", 16, "SmAQ16", "State Machine Designer"},
        {"sm-b-table", 48, "48", "State Machine Designer", "State No", "SmB.48"},
        {"sm-b-inputs", 20, "SmBIn16", "State Machine Designer"},
        {"sm-b-outputs", 16, "SmBQ16", "State Machine Designer"},
        {"weekly-alarms", 32, "RTCWA8.4", "Weekly Alarms", "Channel No"},
        {"yearly-alarms", 8, "RTCYA8", "Yearly Alarms", "Channel No"},
        {"weekly-alarm-comments", 8, "RTCWA8", "Weekly Alarms"},
        {"yearly-alarm-comments", 8, "RTCYA8", "Yearly Alarms"},
    };
    // The cases must match ParamTables in number, so adding a table without adding a case here
    // fails this test.
    ASSERT_EQ(ParamTables().size(), std::size(cases));
    for (const Case &c : cases) {
        const ParamTable *table = FindParamTable(c.name);
        ASSERT_NE(table, nullptr) << c.name;
        EXPECT_EQ(table->title(true), c.title) << c.name;
        EXPECT_FALSE(table->title(false).empty()) << c.name;
        // Both languages must give the same shape; only the English header is pinned, and the
        // other is checked against table->header(0, false).
        for (const bool english : {true, false}) {
            const TableTexts texts = FillTable(*table, model(), english);
            ASSERT_EQ(int(texts.cells.size()), c.rows + 1) << c.name;
            EXPECT_EQ(texts.cells.back()[0].text, c.lastRow) << c.name;
            for (const auto &row : texts.cells) {
                EXPECT_EQ(row.size(), texts.columnWidths.size()) << c.name;
            }
            EXPECT_EQ(texts.cells[0][0].text, english ? c.firstHeader : table->header(0, false))
                << c.name;
        }
        // FindRow returns the 1-based data row, so finding the last row gives rows, 28 for
        // "DIn28".
        EXPECT_EQ(table->FindRow(c.lastRowName ? c.lastRowName : c.lastRow), c.rows) << c.name;
    }
    EXPECT_EQ(FindParamTable("nothing"), nullptr);
}

// Red marks a value that differs from its default; the passwords and the comparators'
// operator ">" are red by design.
TEST_F(EveryTable, NewProjectShowsNoRedButThePasswordsAndOperators)
{
    for (const ParamTable *table : ParamTables()) {
        const TableTexts texts = FillTable(*table, model(), true);
        // Starting at 1 skips the header row and the first column, which holds each row's name.
        for (std::size_t r = 1; r < texts.cells.size(); ++r) {
            for (std::size_t c = 1; c < texts.cells[r].size(); ++c) {
                // Column 1 of the password flags table holds the passwords, and any column headed
                // "Operator" is red in every row.
                const bool password = table == &PasswordFlagsTable() && c == 1;
                const bool greaterThan = texts.cells[0][c].text == "Operator";
                EXPECT_EQ(texts.cells[r][c].red, password || greaterThan)
                    << table->name() << " row " << r << " column " << c;
            }
        }
    }
}

// A damaged file may hold any value; cells still show something and edits stay in range.
TEST_F(EveryTable, OutOfRangeStoredValuesShowAsNumbersAndDoNotBreakEdits)
{
    TimerRecord &t = model().Timers[0];
    // The comma operator sets all three out-of-range values in one statement.
    t.TimerFunction = 40, t.TimeUnit = -3, t.TA = -7;
    const ParamTable &timers = TimersTable();
    EXPECT_EQ(Cell(timers, "Tmr1", "Function").text, "40");
    EXPECT_EQ(Cell(timers, "Tmr1", "Unit").text, "-3");
    EXPECT_FALSE(Cell(timers, "Tmr1", "tA").text.empty());
    // tB shows "----" rather than a number, while the raw Function and Unit values show as they
    // are stored.
    EXPECT_EQ(Cell(timers, "Tmr1", "tB").text, "----");
    EXPECT_EQ(Type(timers, "Tmr1", "tA.Max.", "1").status, EditStatus::Refused);
    EXPECT_EQ(Edit(timers, "Tmr1", "Unit", CellInput::Item(9)).status, EditStatus::Ignored);
    // Row 33 and column 13 lie past the timer table, so these edits are Ignored rather than
    // indexing out of range; cell(0, 1) on the header row returns empty text.
    EXPECT_EQ(timers.Edit(model(), 33, 3, CellInput::Number(1)).status, EditStatus::Ignored);
    EXPECT_EQ(timers.Edit(model(), 1, 13, CellInput::Number(1)).status, EditStatus::Ignored);
    EXPECT_EQ(timers.cell(model(), 0, 1, true).text, "");
}

TEST(ReadNumberText, ReadsAsTheNumberEditorDoes)
{
    // Blanks inside read as zeros ("1 2" gives 102), too many digits stop at 2147483647, a lone
    // "-" gives 0 and a minus after a digit is ignored.
    EXPECT_EQ(ReadNumberText(""), 0);
    EXPECT_EQ(ReadNumberText("  5"), 5);
    EXPECT_EQ(ReadNumberText("1 2"), 102);
    EXPECT_EQ(ReadNumberText("00250"), 250);
    EXPECT_EQ(ReadNumberText("99999999999999"), 2147483647);
    EXPECT_EQ(ReadNumberText("-0005"), -5);
    EXPECT_EQ(ReadNumberText("-"), 0);
    EXPECT_EQ(ReadNumberText("5-"), 5); // a sign after a digit is not a sign
    // The first field is the width including the sign: -5 in 5 places is "-0005", -999 in 4 is
    // "-999", and 42 unsigned in 5 is "00042".
    EXPECT_EQ(MaskDigits(-5, {5, 0, 0, true}), "-0005");
    EXPECT_EQ(MaskDigits(-999, {4, 0, 0, true}), "-999");
    EXPECT_EQ(MaskDigits(42, {5, 0, 0}), "00042");
}

} // namespace
