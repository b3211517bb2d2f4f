// SPDX-License-Identifier: GPL-3.0-or-later
#include "table_fixture.h"

using namespace ziru;
using ziru::test::TableFixture;

namespace {

TEST(DigitsForMask, TakesTheValueAsTheCellShowsIt)
{
    struct Case
    {
        const char *name;
        const char *value;
        NumberMask mask;
        std::optional<std::string> digits;
    };
    const Case cases[] = {
        {"hundredths", "12.34", {4, 2, '.'}, "1234"},
        {"fewer decimals are completed", "2.5", {3, 1, '.'}, "250"},
        {"no decimals", "2", {3, 1, '.'}, "200"},
        {"too many decimals", "2.505", {3, 1, '.'}, std::nullopt},
        {"too many whole digits", "1000.0", {4, 3, '.'}, std::nullopt},
        {"minutes and seconds", "01:30", {4, 2, ':'}, "0130"},
        {"75 seconds pass to the rules", "01:75", {4, 2, ':'}, "0175"},
        {"seconds need two digits", "1:5", {4, 2, ':'}, std::nullopt},
        {"a time needs its colon", "130", {4, 2, ':'}, std::nullopt},
        {"five digits", "65535", {5, 0, 0}, "65535"},
        {"six digits", "100000", {5, 0, 0}, std::nullopt},
        {"a sign", "-1", {5, 0, 0}, std::nullopt},
        {"letters", "1a", {5, 0, 0}, std::nullopt},
        {"empty", "", {5, 0, 0}, ""},
        {"signed mask: minus and four digits", "-9999", {5, 0, 0, true}, "-9999"},
        {"signed mask: five digits", "12345", {5, 0, 0, true}, "12345"},
        {"signed mask: minus and five digits", "-12345", {5, 0, 0, true}, std::nullopt},
        {"signed mask: a lone minus", "-", {5, 0, 0, true}, std::nullopt},
        {"signed mask: a plus", "+5", {5, 0, 0, true}, std::nullopt},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(DigitsForMask(c.value, c.mask), c.digits) << c.name;
    }
}

class CellEntry : public TableFixture
{
};

TEST_F(CellEntry, EntersValuesAsAUserWould)
{
    using S = CellEntryResult::Status;
    struct Case
    {
        const char *name;
        const ParamTable &table;
        const char *row;
        const char *column;
        const char *value;
        S status;
        const char *shown; // the cell afterwards
        bool noted;        // `ziru set` notes that it shows something else than the value
    };
    const Case cases[] = {
        {"a function by its text", TimersTable(), "Tmr3", "function", "F:OFF delay", S::Done,
         "F:OFF delay", false},
        {"an unknown function", TimersTable(), "Tmr3", "Function", "Z", S::Usage, "F:OFF delay", false},
        {"a unit by its text", TimersTable(), "Tmr3", "Unit", "min:sec", S::Done, "Min:Sec", false},
        {"a time", TimersTable(), "Tmr3", "tA", "01:30", S::Done, "01:30", false},
        {"a wrong time", TimersTable(), "Tmr3", "tA", "01:75", S::Refused, "01:30", false},
        {"tB without tB", TimersTable(), "Tmr3", "tB", "00:10", S::Ignored, "--:--", false},
        {"toggle to the same value", TimersTable(), "Tmr3", "Retentive", "No", S::Done, "No", false},
        {"toggle to the other value", TimersTable(), "Tmr3", "Retentive", "Yes", S::Done, "Yes", false},
        {"LC without ladder comment", TimersTable(), "Tmr3", "LC", "Yes", S::Ignored, "No", false},
        {"LC off is always allowed", TimersTable(), "Tmr3", "LC", "No", S::Done, "No", false},
        {"counter direction", CountersTable(), "Cnt12", "Type", "Down", S::Done, "Down", false},
        {"filter completed with zeros", DiscreteInputsTable(), "DIn5", "FtON", "2.5", S::Done,
         "2.50", false},
        {"password typed", PasswordFlagsTable(), "Pswd3", "Password", "ab", S::Done, "00AB", true},
        {"password cut to four", PasswordFlagsTable(), "Pswd3", "Password", "12345", S::Done,
         "1234", true},
        {"the name column", TimersTable(), "Tmr3", "No", "x", S::Usage, "Tmr3", false},
        {"a text cut to its capacity", TimersTable(), "Tmr3", "Comment",
         "Runs the fan on after the oven is switched off", S::Done,
         "Runs the fan on after the oven is switched of", true},
        {"a character the code page lacks", TimersTable(), "Tmr3", "Comment",
         "a\xC4\x85"
         "b",
         S::Done, "a?b", true},
        {"a text as given", TimersTable(), "Tmr3", "Comment", "Fan", S::Done, "Fan", false},
        {"an empty number stored as 0", CountersTable(), "Cnt3", "Preset", "", S::Done, "0",
         true},
        {"a time without its leading zero", TimersTable(), "Tmr3", "tA", "1:30", S::Done, "01:30",
         false},
        {"a list item in another case, with blanks", TimersTable(), "Tmr3", "Unit", " min:sec ",
         S::Done, "Min:Sec", false},
        {"a digit too many is a value out of range", CountersTable(), "Cnt3", "Preset", "100000",
         S::Refused, "0", false},
        {"a negative number in an unsigned cell", CountersTable(), "Cnt3", "Preset", "-5",
         S::Refused, "0", false},
        {"letters are not a number", CountersTable(), "Cnt3", "Preset", "1x", S::Usage, "0",
         false},
    };
    for (const Case &c : cases) {
        const CellEntryResult r = Enter(c.table, c.row, c.column, c.value);
        EXPECT_EQ(r.status, c.status) << c.name << ": " << r.reason;
        const int column = c.table.FindColumn(c.column);
        EXPECT_EQ(column == 0 ? c.table.rowName(c.table.FindRow(c.row))
                              : Cell(c.table, c.row, c.column).text,
                  c.shown)
            << c.name;
        EXPECT_EQ(r.stored, c.noted ? std::optional<std::string>(c.shown) : std::nullopt)
            << c.name;
        EXPECT_TRUE(r.status != S::Refused || r.message || !r.reason.empty())
            << c.name << ": a refusal says why";
    }
}

// Entering what a cell shows changes nothing and gives no note, in every cell of every table:
// the note's comparison reads each cell as the cell is written.
TEST_F(CellEntry, EnteringWhatACellShowsGivesNoNote)
{
    for (const ParamTable *table : ParamTables()) {
        for (int row = 1; row <= table->rowCount(); ++row) {
            for (int column = 1; column < table->columnCount(); ++column) {
                const std::string shown = table->cell(model(), row, column, true).text;
                const CellEntryResult r = EnterCellValue(*table, model(), row, column, shown);
                EXPECT_FALSE(r.status == CellEntryResult::Status::Done && r.stored)
                    << table->name() << " " << table->rowName(row) << "/"
                    << table->header(column, true) << " shows '" << shown << "', noted '"
                    << r.stored.value_or("") << "'";
            }
        }
    }
}

TEST_F(CellEntry, DayColumnsTakeTheUsualEnglishNames)
{
    const ParamTable &weekly = *FindParamTable("weekly-alarms");
    const int thursday = weekly.FindColumn("Thr");
    ASSERT_GT(thursday, 0);
    for (const char *name : {"Thu", "thur", "Thurs", "Thursday"}) {
        EXPECT_EQ(weekly.FindColumn(name), thursday) << name;
    }
    EXPECT_EQ(weekly.FindColumn("Sunday"), weekly.FindColumn("Sun"));
    EXPECT_EQ(TimersTable().FindColumn("Thu"), -1) << "only a table with day columns has them";
}

TEST_F(CellEntry, SettingsTakeTheirItemTexts)
{
    const ParamTable &table = SystemFlagsTable();
    EXPECT_EQ(EnterSettingValue(table, model(), 0, "Manual").status,
              CellEntryResult::Status::Done);
    EXPECT_EQ(model().DaylightSaving, 0);
    EXPECT_EQ(EnterSettingValue(table, model(), 1, "GMT +4; Baku").status,
              CellEntryResult::Status::Done);
    EXPECT_EQ(model().TimeZone, 4);
    EXPECT_EQ(EnterSettingValue(table, model(), 1, "GMT +9").status,
              CellEntryResult::Status::Usage);
}

} // namespace
