// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/project.h"
#include "params/menu_design.h"
#include "support/scripted_prompt.h"

#include <gtest/gtest.h>

#include <memory>

namespace ziru {
namespace {

// The message table's entry a refusal names (kNone: none).
MessageId MessageOf(const EditResult &result)
{
    return result.message ? ParamMessageEntry(result.message->id) : MessageId::kNone;
}

// Each test gets a fresh project from MakeProject, so edits never carry over between tests;
// project is declared before model because members initialise in declaration order, and model
// refers into the project the unique_ptr keeps alive.
class MenuDesign : public ::testing::Test
{
protected:
    std::unique_ptr<Project> project = MakeProject();
    ProjectModel &model = project->model;
    // An answer queued with queueAnswer is used for the next question only;
    // InsertAndDeleteAskFirst relies on the default Yes coming back after one queued No.
    ScriptedPrompt prompt{1}; // Yes to every question

    // Works on level 2 unless told otherwise; target only matters for Move, where it is the
    // destination item number.
    EditResult Run(int item, LineCommand command, int target = 0, int level = 2)
    {
        return RunLineCommand(model, level, item, command, target, prompt, true);
    }
    // Line 1 of the level's items 1..count, each as its number ("1", "2" ...).
    void NameItems(int level = 2)
    {
        // Items are numbered from 1 while MenuItems is indexed [level - 1][item - 1]; distinct
        // names make every shift from Insert, Delete and Move visible through Names.
        for (int i = 1; i <= kMenuItemsPerLevel; ++i) {
            model.MenuItems[level - 1][i - 1].Line1.assign(std::to_string(i));
        }
    }
    std::string Names(int first, int last, int level = 2)
    {
        // An empty Line1 still adds its separator, so "3,,4,5" shows a blank item between 3 and 4;
        // no comma precedes the first name.
        std::string names;
        for (int i = first; i <= last; ++i) {
            names += (names.empty() ? "" : ",") + model.MenuItems[level - 1][i - 1].Line1.str();
        }
        return names;
    }
};

TEST_F(MenuDesign, ANewProjectHasEmptyListsOfEndMarkedRows)
{
    for (int level = 1; level <= kMenuLevels; ++level) {
        EXPECT_EQ(MenuItemCount(model, level), 0) << level;
        for (int item = 1; item <= kMenuItemsPerLevel; ++item) {
            // An end-marked row's sequence cell reads "<n> - End" in English and is drawn red, as
            // is its Line1 cell.
            const TableCell cell = MenuCell(model, level, item, kMenuSeqNo, true);
            EXPECT_EQ(cell.text, std::to_string(item) + " - End");
            EXPECT_TRUE(cell.red);
            EXPECT_TRUE(MenuCell(model, level, item, kMenuLine1, true).red);
        }
    }
    // The last argument selects English; false gives the other language's wording for item 4.
    EXPECT_EQ(MenuCell(model, 1, 4, kMenuSeqNo, false).text, "4 - Son");
    // line(1) is the first of the display's lines, 16 characters wide, all blank for an end-marked
    // item.
    EXPECT_TRUE(MenuItemPreview(model, 1, 1).image.line(1) == std::string(16, ' '))
        << "an end-marked item previews as an empty display";
}

TEST_F(MenuDesign, EndMarksSetTheItemCount)
{
    // The count follows the end marks, not the names: erasing item 5's mark gives 5 items, then
    // marking item 3 as last gives 2.
    EXPECT_EQ(Run(5, LineCommand::EraseMark).status, EditStatus::Stored);
    EXPECT_EQ(MenuItemCount(model, 2), 5);
    EXPECT_EQ(MenuCell(model, 2, 5, kMenuSeqNo, true).text, "5");
    EXPECT_FALSE(MenuCell(model, 2, 5, kMenuSeqNo, true).red);
    EXPECT_EQ(Run(3, LineCommand::MarkLast).status, EditStatus::Stored);
    EXPECT_EQ(MenuItemCount(model, 2), 2);
    // Marking the same item again changes nothing and reports Unchanged rather than Stored.
    EXPECT_EQ(Run(3, LineCommand::MarkLast).status, EditStatus::Unchanged);
    EXPECT_EQ(MenuItemCount(model, 1), 0) << "other levels stay";
}

TEST_F(MenuDesign, InsertAndDeleteAskFirst)
{
    NameItems();
    Run(32, LineCommand::EraseMark);
    // Inserting at item 32, the last slot, is Ignored after showing prompt number 111, and nothing
    // shifts.
    EXPECT_EQ(Run(32, LineCommand::Insert).status, EditStatus::Ignored);
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].number, 111);
    EXPECT_EQ(Names(30, 32), "30,31,32");

    prompt.clear();
    // The queued 0 answers No to prompt 110, so the insert reports Unchanged and the names stay
    // put.
    prompt.queueAnswer(0);
    EXPECT_EQ(Run(4, LineCommand::Insert).status, EditStatus::Unchanged) << "No";
    EXPECT_EQ(prompt.shown().at(0).number, 110);
    EXPECT_EQ(Names(3, 5), "3,4,5");

    // With Yes, items 4..31 move down one slot and item 32's old content falls off the end, so
    // slot 32 now holds "31"; the new item 4 has a blank Line1, Column 6 and Row 2.
    EXPECT_EQ(Run(4, LineCommand::Insert).status, EditStatus::Stored);
    EXPECT_EQ(Names(3, 6), "3,,4,5");
    EXPECT_EQ(Names(32, 32), "31") << "item 32 is lost";
    const MenuItem &inserted = model.MenuItems[1][3];
    EXPECT_EQ(inserted.Column, 6);
    EXPECT_EQ(inserted.Row, 2);
    EXPECT_EQ(inserted.EndMark, 0) << "the mark of the item below";

    prompt.clear();
    // Delete asks prompt 112, moves items 2..32 up one slot and refills slot 32 as an empty
    // end-marked row, so the count drops to 31.
    EXPECT_EQ(Run(1, LineCommand::Delete).status, EditStatus::Stored);
    EXPECT_EQ(prompt.shown().at(0).number, 112);
    EXPECT_EQ(Names(1, 3), "2,3,");
    EXPECT_EQ(model.MenuItems[1][31].EndMark, 1);
    EXPECT_TRUE(model.MenuItems[1][31].Line1.empty());
    EXPECT_EQ(MenuItemCount(model, 2), 31);
}

TEST_F(MenuDesign, MoveShiftsTheItemsBetween)
{
    NameItems();
    // Moving 2 to 5 takes item 2 out and reinserts it at 5, so 3, 4 and 5 each move up:
    // "1,3,4,5,2,6"; moving 5 back to 2 restores the order.
    EXPECT_EQ(Run(2, LineCommand::Move, 5).status, EditStatus::Stored);
    EXPECT_EQ(Names(1, 6), "1,3,4,5,2,6");
    EXPECT_EQ(Run(5, LineCommand::Move, 2).status, EditStatus::Stored);
    EXPECT_EQ(Names(1, 6), "1,2,3,4,5,6");
    EXPECT_EQ(Run(5, LineCommand::Move, 5).status, EditStatus::Unchanged);
    // Moving to the same place is Unchanged; a target past item 32 is Ignored.
    EXPECT_EQ(Run(5, LineCommand::Move, 33).status, EditStatus::Ignored);
    EXPECT_TRUE(prompt.shown().empty()) << "a move asks nothing";
}

TEST_F(MenuDesign, PasswordEntry)
{
    const struct
    {
        const char *name;
        int level;
        const char *typed;
        EditStatus status;
        MessageId message;
        const char *stored;
    } cases[] = {
        {"lower case is stored upper", 1, "1a2f", EditStatus::Stored, MessageId::kNone, "1A2F"},
        {"G is refused", 1, "12G4", EditStatus::Refused, MessageId::kPasswordCharacters, "1A2F"},
        {"short is padded", 1, "7", EditStatus::Stored, MessageId::kNone, "0007"},
        {"blanks read as 0", 1, "1 2 ", EditStatus::Stored, MessageId::kNone, "1020"},
        {"empty is 0000", 1, "", EditStatus::Stored, MessageId::kNone, "0000"},
        {"B7D5 on level 2", 2, "b7d5", EditStatus::Stored, MessageId::kNone, "B7D5"},
        {"B7D5 on level 3", 3, "B7D5", EditStatus::Refused, MessageId::kReservedLevel3Password,
         "8361"},
        {"B7E0 on level 3", 3, "B7E0", EditStatus::Stored, MessageId::kNone, "B7E0"},
    };
    // Levels 1 and 2 are switched on first because typing into an inactive level is Ignored (see
    // LevelThreeStaysGuarded); level 3 starts active.
    model.MenuPasswords[0].PasswordActive = 1;
    model.MenuPasswords[1].PasswordActive = 1;
    // The cases share one model and run in order, so a refused entry leaves the value from the
    // case before it: "12G4" keeps "1A2F". Short input is padded with leading zeros ("7" gives
    // "0007") and blanks read as 0 ("1 2 " gives "1020").
    for (const auto &c : cases) {
        const EditResult result = EnterMenuPassword(model, c.level, c.typed);
        EXPECT_EQ(result.status, c.status) << c.name;
        EXPECT_EQ(MessageOf(result), c.message) << c.name;
        EXPECT_EQ(model.MenuPasswords[c.level - 1].Password.str(), c.stored) << c.name;
    }
}

TEST_F(MenuDesign, LevelThreeStaysGuarded)
{
    // Inactive level 1 shows "No" and dashes for its text and row; after it is switched on its
    // text reads "8361".
    EXPECT_EQ(PasswordCell(model, 1, kPasswordActive, true).text, "No");
    EXPECT_EQ(PasswordCell(model, 1, kPasswordText, true).text, "----");
    EXPECT_EQ(PasswordCell(model, 1, kPasswordRow, true).text, "--");
    EXPECT_EQ(EnterMenuPassword(model, 1, "1234").status, EditStatus::Ignored);
    EXPECT_EQ(FlipPasswordActive(model, 1).status, EditStatus::Stored);
    EXPECT_EQ(PasswordCell(model, 1, kPasswordText, true).text, "8361");
    EXPECT_EQ(FlipPasswordActive(model, 1).status, EditStatus::Stored);
    EXPECT_EQ(model.MenuPasswords[0].PasswordActive, 0);
    // Level 3 cannot be switched off: the flip is Ignored and PasswordActive stays 1.
    EXPECT_EQ(FlipPasswordActive(model, 3).status, EditStatus::Ignored);
    EXPECT_EQ(model.MenuPasswords[2].PasswordActive, 1);
}

TEST_F(MenuDesign, PasswordFieldOnRowTwoEndsByColumnThirteen)
{
    // Column choices are 0-based, so 15 means column 16; on the default row 2 the four-character
    // field is pulled back to start at 13 so it ends at 16.
    ChoosePasswordItem(model, 3, kPasswordColumn, 15);
    EXPECT_EQ(model.MenuPasswords[2].Column, 13);
    ChoosePasswordItem(model, 3, kPasswordRow, 0);
    ChoosePasswordItem(model, 3, kPasswordColumn, 15);
    EXPECT_EQ(model.MenuPasswords[2].Column, 16) << "row 1 may go on into row 2";
    const LcdPreview preview = PasswordPreview(model, 3);
    EXPECT_EQ(preview.image.line(2).substr(0, 3), "###");
}

TEST_F(MenuDesign, ItemTypesAndTheirNumberLists)
{
    // The ParamNo choice index is one below the stored number, so choice 1 stores ParamNo 2.
    ChooseMenuItem(model, 1, 1, kMenuParameter, 10); // AnIn Offset
    const std::vector<std::string> names = MenuChoiceItems(model, 1, 1, kMenuParamNo, true);
    EXPECT_EQ(names, (std::vector<std::string>{"AnIn1 Offset", "AnIn2 Offset", "AnIn3 Offset",
                                               "AnIn4 Offset"}));
    ChooseMenuItem(model, 1, 1, kMenuParamNo, 1);
    EXPECT_EQ(model.MenuItems[0][0].ParamNo, 2);
    EXPECT_EQ(MenuCell(model, 1, 1, kMenuParamNo, true).text, "AnIn2 Offset");
    // Another parameter type resets ParamNo to 1; type 9 offers 2 numbers and type 4 offers 48.
    ChooseMenuItem(model, 1, 1, kMenuParameter, 9);
    EXPECT_EQ(model.MenuItems[0][0].ParamNo, 1);
    EXPECT_EQ(MenuChoiceItems(model, 1, 1, kMenuParamNo, true).size(), 2u);
    ChooseMenuItem(model, 1, 1, kMenuParameter, 4);
    EXPECT_EQ(MenuChoiceItems(model, 1, 1, kMenuParamNo, true).size(), 48u);
    // A typed double quote is stored as the byte 0xB0, the same conversion StoreScreenLine makes
    // for the degree sign.
    EXPECT_EQ(StoreMenuLine(model, 1, 1, 2, "25\"C").status, EditStatus::Stored);
    EXPECT_EQ(model.MenuItems[0][0].Line2.str(), "25\xB0"
                                                 "C");
}

TEST_F(MenuDesign, ItemPreviewMarksThePlaceholder)
{
    // Erasing the mark first matters: an end-marked item previews as an empty display.
    Run(1, LineCommand::EraseMark, 0, 1);
    MenuItem &item = model.MenuItems[0][0];
    item.Line1.assign("Isi \xDCst S\xFDn\xFDr"); // "Isı Üst Sınır"
    item.ItemType = 6;                           // AnCmp; Preset
    model.AnalogComparators[0].PresetLCDFormat = 1;
    const LcdPreview preview = MenuItemPreview(model, 1, 1);
    EXPECT_EQ(preview.image.line(2), "L1   ###.#      ");
    ASSERT_EQ(preview.losses.size(), 1u);
    EXPECT_EQ(preview.losses[0].position, 5);
    EXPECT_EQ(preview.losses[0].shown, '\xFC');
}

} // namespace
} // namespace ziru
