// SPDX-License-Identifier: GPL-3.0-or-later
#include "table_fixture.h"

using namespace ziru;
using ziru::test::TableFixture;

namespace {

// Uses TableFixture unchanged; each test picks its own tables.
class IoTables : public TableFixture
{
};

TEST_F(IoTables, FilterTimesUpTo250Hundredths)
{
    struct Case
    {
        const char *name;
        const char *digits; // as typed into the 9.99 editor
        EditStatus status;
        const char *shown;
    };
    // FilterOff is kept in hundredths of a second. 250 shows as 2.50, and the starting 7 as 0.07,
    // which is what the refused entry leaves.
    const Case cases[] = {
        {"2.50 is the largest", "250", EditStatus::Stored, "2.50"},
        {"2.51 is refused", "251", EditStatus::Refused, "0.07"},
        {"an empty entry is 0.00", "", EditStatus::Stored, "0.00"},
        {"blanks count as zeros", "2 5", EditStatus::Stored, "2.05"},
    };
    // Discrete inputs and keys share the filter rules, so each case runs on both tables.
    for (const ParamTable *table : {&DiscreteInputsTable(), &KeysTable()}) {
        const std::string row = table == &KeysTable() ? "Key2" : "DIn5";
        for (const Case &c : cases) {
            // Binds r to the record behind the row: Keys[1] for Key2 or DiscreteInputs[4] for
            // DIn5.
            auto &r = table == &KeysTable() ? model().Keys[1] : model().DiscreteInputs[4];
            r.FilterOff = 7;
            const EditResult result = Type(*table, row, "FtOFF", c.digits);
            EXPECT_EQ(result.status, c.status) << row << ": " << c.name;
            EXPECT_EQ(Cell(*table, row, "FtOFF").text, c.shown) << row << ": " << c.name;
            // The cell is red exactly when the filter time is not zero.
            EXPECT_EQ(Cell(*table, row, "FtOFF").red, r.FilterOff != 0) << c.name;
            // When a message comes, its English text must be the filter range text.
            if (result.message) {
                EXPECT_EQ(ParamMessageText(result.message->id, {}, true),
                          "Valid filter time interval is: 0.00 - 2.50 seconds. Please enter a "
                          "new value...");
            }
        }
    }
}

TEST_F(IoTables, PasswordKeystrokesAreNormalised)
{
    const ParamTable &table = PasswordFlagsTable();
    struct Case
    {
        const char *name;
        const char *typed;
        EditStatus status;
        const char *stored;
    };
    // Each keystroke starts from the stored "D41A".
    const Case cases[] = {
        {"a lower-case letter after emptying", "a", EditStatus::Stored, "000A"},
        {"short passwords are zero-padded", "12", EditStatus::Stored, "0012"},
        {"an emptied editor stores zeros", "", EditStatus::Stored, "0000"},
        {"blanks count as zeros", "1 2", EditStatus::Stored, "0102"},
        {"lower case is upper-cased", "beef", EditStatus::Stored, "BEEF"},
        {"a character outside 0-9, A-F", "12G", EditStatus::Refused, "D41A"},
        {"a Turkish letter", "ı", EditStatus::Refused, "D41A"},
        {"the same password", "d41a", EditStatus::Unchanged, "D41A"},
    };
    for (const Case &c : cases) {
        // Every keystroke starts from the stored D41A, so a refusal can be seen leaving it.
        model().PasswordFlags[2].Password.assign("D41A");
        // Blanks become zeros, letters are upper-cased, and the text is zero-padded on the left to
        // four characters. So 1 2 becomes 0102, and d41a matches the stored D41A, giving
        // Unchanged.
        const EditResult r = Edit(table, "Pswd3", "Password", CellInput::Text(c.typed));
        EXPECT_EQ(r.status, c.status) << c.name;
        EXPECT_EQ(model().PasswordFlags[2].Password.str(), c.stored) << c.name;
        if (c.status == EditStatus::Refused) {
            ASSERT_TRUE(r.message) << c.name;
            // Characters outside 0-9 and A-F, the Turkish dotless i among them, are refused with
            // this message.
            EXPECT_EQ(ParamMessageText(r.message->id, {}, true),
                      "Valid Characters; 0...9,A,B,C,D,E,F. Enter a new value...");
        }
    }
    // D41A is shown in red, and the test expects 8361 to be shown without red.
    EXPECT_TRUE(Cell(table, "Pswd3", "Password").red);
    model().PasswordFlags[2].Password.assign("8361");
    EXPECT_FALSE(Cell(table, "Pswd3", "Password").red);
}

TEST_F(IoTables, LadderCommentKeepsTheLcInvariant)
{
    // Every table with both ladder comment columns is checked the same way.
    for (const ParamTable *table : ParamTables()) {
        // The tables with the standard ladder comment columns (a clock alarm's LC is set
        // directly by its radio buttons).
        if (table->FindColumn("LC") < 0 || table->FindColumn("Ladder Comment (LC)") < 0) {
            continue;
        }
        const std::string row = table->rowName(1);
        const std::string name(table->name());
        // With an empty ladder comment, flipping LC is ignored and LC stays No.
        EXPECT_EQ(Edit(*table, row, "LC", CellInput::Flip()).status, EditStatus::Ignored) << name;
        EXPECT_EQ(Cell(*table, row, "LC").text, "No") << name;

        Edit(*table, row, "Ladder Comment (LC)",
             CellInput::Text("Pompa çalışıyor, uzun bir açıklama"));
        // Only the first 20 characters are kept, counted by character and not by byte, since the
        // Turkish letters each count once.
        EXPECT_EQ(Cell(*table, row, "Ladder Comment (LC)").text, "Pompa çalışıyor, uzu") << name;
        // Writing a comment turns LC to Yes, shown in red and as Var in Turkish.
        EXPECT_EQ(Cell(*table, row, "LC").text, "Yes") << name;
        EXPECT_TRUE(Cell(*table, row, "LC").red) << name;
        EXPECT_EQ(Cell(*table, row, "LC", false).text, "Var") << name;

        // Once a comment exists, LC can be flipped off and on again.
        EXPECT_EQ(Edit(*table, row, "LC", CellInput::Flip()).status, EditStatus::Stored) << name;
        EXPECT_EQ(Cell(*table, row, "LC").text, "No") << name;
        EXPECT_EQ(Edit(*table, row, "LC", CellInput::Flip()).status, EditStatus::Stored) << name;
        EXPECT_EQ(Cell(*table, row, "LC").text, "Yes") << name;

        Edit(*table, row, "Ladder Comment (LC)", CellInput::Text(""));
        // Emptying the comment forces LC back to No.
        EXPECT_EQ(Cell(*table, row, "LC").text, "No") << name;

        const std::string longComment(60, 'x');
        Edit(*table, row, "Comment", CellInput::Text(longComment));
        // The Comment column keeps 45 of the 60 characters.
        EXPECT_EQ(Cell(*table, row, "Comment").text, std::string(45, 'x')) << name;
    }
}

TEST_F(IoTables, TogglesOfAuxiliariesAndConfigurationFlags)
{
    const ParamTable &aux = AuxiliariesTable();
    // One flip makes Aux48 retentive: the cell shows Yes, in red, and Var in Turkish.
    EXPECT_EQ(Edit(aux, "Aux48", "Retentive", CellInput::Flip()).status, EditStatus::Stored);
    EXPECT_EQ(Cell(aux, "Aux48", "Retentive").text, "Yes");
    EXPECT_EQ(Cell(aux, "Aux48", "Retentive", false).text, "Var");
    EXPECT_TRUE(Cell(aux, "Aux48", "Retentive").red);
    const ParamTable &cfg = ConfigFlagsTable();
    model().ConfigFlags[1].PowerOnValue = 5; // a damaged file: any value but 0 flips to 0
    // A stored value that is neither on nor off is shown as its number.
    EXPECT_EQ(Cell(cfg, "CfgFlg2", "Value").text, "5");
    Edit(cfg, "CfgFlg2", "Value", CellInput::Flip());
    // The first flip gives OFF, and the second gives ON.
    EXPECT_EQ(Cell(cfg, "CfgFlg2", "Value").text, "OFF");
    Edit(cfg, "CfgFlg2", "Value", CellInput::Flip());
    EXPECT_EQ(Cell(cfg, "CfgFlg2", "Value", false).text, "ON");
}

TEST_F(IoTables, SystemSettingsShowSevenFlagsAndTheClockSettings)
{
    const ParamTable &table = SystemFlagsTable();
    // Rows count from 1: rowName(7) is the seventh and last flag, and FindRow matches its name
    // regardless of case.
    EXPECT_EQ(table.rowCount(), 7);
    EXPECT_EQ(table.rowName(7), "ErrRTC");
    EXPECT_EQ(table.FindRow("errrtc"), 7);
    ASSERT_EQ(table.settings().size(), 2u);
    // The first setting holds item 1, Automatic (European), and the time zone setting holds 2.
    EXPECT_EQ(table.settingValue(model(), 0), 1);
    EXPECT_EQ(table.settings()[0].items[1].english, "Automatic (European)");
    EXPECT_EQ(table.settingValue(model(), 1), 2);
    EXPECT_EQ(table.settings()[1].items[2].turkish, "GMT +2; İstanbul");
    // Setting the time zone to 4 writes model().TimeZone. The value 5 is ignored and leaves 4 in
    // place.
    EXPECT_EQ(table.SetSetting(model(), 1, 4).status, EditStatus::Stored);
    EXPECT_EQ(model().TimeZone, 4);
    EXPECT_EQ(table.SetSetting(model(), 1, 5).status, EditStatus::Ignored);
    EXPECT_EQ(model().TimeZone, 4);
}

} // namespace
