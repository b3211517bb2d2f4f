// SPDX-License-Identifier: GPL-3.0-or-later
#include "params/alarm_tables.h"
#include "support/scripted_prompt.h"
#include "table_fixture.h"

using namespace ziru;
using ziru::test::TableFixture;

namespace {

// As the cases use it, a NumberMask holds the total digits, the digits before the separator, the
// separator (0 for none) and whether a minus is allowed. DigitsForMask returns the digits the cell
// would hold, or nothing when the text does not fit.
TEST(DigitsForMask, TakesTheValueAsTheCellShowsIt)
{
    struct Case
    {
        const char *name;
        const char *value;
        NumberMask mask;
        std::optional<std::string> digits;
    };
    // Missing decimals are filled with zeros, so "2.5" with 3 digits, 1 of them before the point,
    // gives "250". A value such as 01:75 passes as digits and is left to the cell's rules. In a
    // signed mask the minus takes one of the five places, so "-12345" does not fit.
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
    };
    // The cases run in order on shared rows and build on each other. The unknown function still
    // shows "F:OFF delay" from the first case, and the refused 01:75 leaves 01:30 in place. A tB
    // entry is ignored while the cell shows "--:--", and LC Yes is ignored while the row has no
    // ladder comment. A password is padded with zeros, upper-cased and cut to four characters.
    const Case cases[] = {
        {"a function by its text", TimersTable(), "Tmr3", "function", "F:OFF delay", S::Done,
         "F:OFF delay"},
        {"an unknown function", TimersTable(), "Tmr3", "Function", "Z", S::Usage, "F:OFF delay"},
        {"a unit by its text", TimersTable(), "Tmr3", "Unit", "min:sec", S::Done, "Min:Sec"},
        {"a time", TimersTable(), "Tmr3", "tA", "01:30", S::Done, "01:30"},
        {"a wrong time", TimersTable(), "Tmr3", "tA", "01:75", S::Refused, "01:30"},
        {"tB without tB", TimersTable(), "Tmr3", "tB", "00:10", S::Ignored, "--:--"},
        {"toggle to the same value", TimersTable(), "Tmr3", "Retentive", "No", S::Done, "No"},
        {"toggle to the other value", TimersTable(), "Tmr3", "Retentive", "Yes", S::Done, "Yes"},
        {"LC without ladder comment", TimersTable(), "Tmr3", "LC", "Yes", S::Ignored, "No"},
        {"LC off is always allowed", TimersTable(), "Tmr3", "LC", "No", S::Done, "No"},
        {"counter direction", CountersTable(), "Cnt12", "Type", "Down", S::Done, "Down"},
        {"filter completed with zeros", DiscreteInputsTable(), "DIn5", "FtON", "2.5", S::Done,
         "2.50"},
        {"password typed", PasswordFlagsTable(), "Pswd3", "Password", "ab", S::Done, "00AB"},
        {"password cut to four", PasswordFlagsTable(), "Pswd3", "Password", "12345", S::Done,
         "1234"},
        {"the name column", TimersTable(), "Tmr3", "No", "x", S::Usage, "Tmr3"},
    };
    for (const Case &c : cases) {
        const CellEntryResult r = Enter(c.table, c.row, c.column, c.value);
        EXPECT_EQ(r.status, c.status) << c.name << ": " << r.reason;
        const int column = c.table.FindColumn(c.column);
        // Column 0 holds the row name, which cannot be entered, so it is compared through rowName
        // instead of a cell.
        EXPECT_EQ(column == 0 ? c.table.rowName(c.table.FindRow(c.row))
                              : Cell(c.table, c.row, c.column).text,
                  c.shown)
            << c.name;
    }
}

// `ziru set` notes what a cell stored when the cell does not show the value typed; the
// fault guarded against is a silent correction (a text cut, a character lost, 0 for nothing).
TEST_F(CellEntry, NotesAStoredValueOtherThanTheOneTyped)
{
    struct Case
    {
        const char *name;
        const ParamTable &table;
        const char *row;
        const char *column;
        const char *value;
        const char *stored; // the note; empty: none
    };
    const Case cases[] = {
        {"the same number written shorter", DiscreteInputsTable(), "DIn5", "FtON", "2.5", ""},
        {"a time without its leading zero", TimersTable(), "Tmr3", "tA", "2.0", ""},
        {"an item in other letters", TimersTable(), "Tmr3", "Unit", "  1/10 SEC. ", ""},
        {"a text kept", TimersTable(), "Tmr3", "Comment", "Pump", ""},
        {"a password completed", PasswordFlagsTable(), "Pswd3", "Password", "ab", "00AB"},
        {"a text cut to its capacity", TimersTable(), "Tmr3", "Ladder Comment (LC)",
         "Pump station north wing", "Pump station north w"},
        {"a character the code page lacks", TimersTable(), "Tmr3", "Comment", "Pump 日", "Pump ?"},
        {"nothing stored as 0", CountersTable(), "Cnt3", "Preset", "", "0"},
    };
    // Every case is accepted. r.stored is empty when the cell shows the typed value in any
    // spelling, and otherwise holds the stored text; for example, an empty counter preset stores
    // "0".
    for (const Case &c : cases) {
        const CellEntryResult r = Enter(c.table, c.row, c.column, c.value);
        EXPECT_EQ(r.status, CellEntryResult::Status::Done) << c.name << ": " << r.reason;
        EXPECT_EQ(r.stored, c.stored) << c.name;
    }
}

// A value the mask has no room for is a refused value like any other out of range (exit 1
// for `ziru set`), with the rule's message; only a value that is no number is wrong usage.
TEST_F(CellEntry, NumbersLongerThanTheMaskAreRefusedByTheRules)
{
    using S = CellEntryResult::Status;
    struct Case
    {
        const char *name;
        const char *column;
        const char *value;
        S status;
        std::optional<ParamMessage> message;
    };
    // A value too long for the mask is judged by the same range rule as one that fits, so 65536
    // and 100000 get the same message. "-1" on an unsigned Min.SET is out of range, whereas
    // letters or a decimal point make the entry no number at all.
    const Case cases[] = {
        {"fits the mask, out of range", "Max.SET", "65536", S::Refused,
         ParamMessage::CounterMaxSetRange},
        {"six digits", "Max.SET", "100000", S::Refused, ParamMessage::CounterMaxSetRange},
        {"ten digits", "Preset", "1234567890", S::Refused, ParamMessage::CounterPresetRange},
        {"a sign the mask lacks", "Min.SET", "-1", S::Refused, ParamMessage::CounterMinSetRange},
        {"letters", "Preset", "1a", S::Usage, std::nullopt},
        {"a decimal point", "Preset", "1.5", S::Usage, std::nullopt},
    };
    for (const Case &c : cases) {
        const CellEntryResult r = Enter(CountersTable(), "Cnt1", c.column, c.value);
        EXPECT_EQ(r.status, c.status) << c.name << ": " << r.reason;
        EXPECT_EQ(r.message ? std::optional(r.message->id) : std::nullopt, c.message) << c.name;
    }
    // The refused entries left Max.SET at 65535 and Preset at 10.
    EXPECT_EQ(model().Counters[0].MaxSet, 65535);
    EXPECT_EQ(model().Counters[0].Preset, 10);
}

TEST_F(CellEntry, ListItemsIgnoreCaseAndBlanksAndDaysTakeTheirEnglishNames)
{
    EXPECT_EQ(Enter(TimersTable(), "Tmr3", "Function", " f:off DELAY").status,
              CellEntryResult::Status::Done);
    // Item matching ignores case and blanks at the ends, so " f:off DELAY" finds item 5.
    EXPECT_EQ(model().Timers[2].TimerFunction, 5);
    const ParamTable &weekly = WeeklyAlarmsTable();
    const int thursday = weekly.FindColumn("Thr");
    ASSERT_GT(thursday, 0);
    // Thursday's column answers to Thr and to English spellings such as Thu, thur, Thurs and
    // THURSDAY, but "Th" finds nothing.
    for (const char *name : {"Thu", "thur", "Thurs", "THURSDAY"}) {
        EXPECT_EQ(weekly.FindColumn(name), thursday) << name;
    }
    EXPECT_EQ(weekly.FindColumn("Th"), -1);
    // Tue is found two columns before Thursday. A table without day columns finds none.
    EXPECT_EQ(weekly.FindColumn("Tue"), thursday - 2);
    EXPECT_EQ(TimersTable().FindColumn("Thu"), -1);
}

TEST_F(CellEntry, UnknownNamesSuggestOrListWhatIsKnown)
{
    ScriptedPrompt prompt;
    // A row name close to a known one gets a suggestion. An unknown column gets the table's full
    // column list in order.
    const CellEntryResult row = EnterTableValue(model(), "Tmrr3", "tA", "1.0", prompt, true);
    EXPECT_EQ(row.status, CellEntryResult::Status::Usage);
    EXPECT_EQ(row.reason, "'Tmrr3' is not a row of any table; did you mean 'Tmr3'?");
    const CellEntryResult column = EnterTableValue(model(), "Cnt1", "Colour", "x", prompt, true);
    EXPECT_EQ(column.reason, "'Colour' is not a column of the counters table; its columns are "
                             "'Type', 'Retentive', 'Preset', 'Min.SET', 'Max.SET', "
                             "'Ladder Comment (LC)', 'LC', 'Comment'");
}

TEST_F(CellEntry, TheProjectLanguageIsASetting)
{
    ScriptedPrompt prompt;
    // Language 1 is Turkish, which is the starting value here, and 0 is English. The row may be
    // empty or "Project", the column name ignores case, and "en" or "tr" are also accepted.
    EXPECT_EQ(model().Language, 1);
    EXPECT_EQ(EnterTableValue(model(), "", "Language", "English", prompt, true).status,
              CellEntryResult::Status::Done);
    EXPECT_EQ(model().Language, 0);
    EXPECT_EQ(EnterTableValue(model(), "Project", "language", "Türkçe", prompt, true).status,
              CellEntryResult::Status::Done);
    EXPECT_EQ(model().Language, 1);
    EXPECT_EQ(EnterTableValue(model(), "", "Language", "en", prompt, true).status,
              CellEntryResult::Status::Done);
    EXPECT_EQ(model().Language, 0);
    const CellEntryResult german =
        EnterTableValue(model(), "", "Language", "Deutsch", prompt, true);
    EXPECT_EQ(german.status, CellEntryResult::Status::Usage);
    EXPECT_EQ(german.reason, "Language takes 'English', 'Türkçe' (also 'Turkish', 'en', 'tr')");
}

TEST_F(CellEntry, SettingsTakeTheirItemTexts)
{
    const ParamTable &table = SystemFlagsTable();
    // EnterSettingValue picks the setting by index: 0 is daylight saving ("Manual" stores 0) and 1
    // is the time zone. "GMT +4; Baku" stores 4, while "GMT +9" matches no item text and is wrong
    // usage.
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
