// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages/message_table.h"
#include "model/project.h"
#include "params/lcd_value_types.h"
#include "params/screen_design.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace ziru {
namespace {

// The message table's entry a refusal names (kNone: none).
MessageId MessageOf(const EditResult &result)
{
    return result.message ? ParamMessageEntry(result.message->id) : MessageId::kNone;
}

// Each test starts from a fresh project, as in the menu tests.
class ScreenDesign : public ::testing::Test
{
protected:
    std::unique_ptr<Project> project = MakeProject();
    ProjectModel &model = project->model;

    std::string Text(int screen, int page, int column, bool english = true)
    {
        return ScreenCell(model, screen, page, column, english).text;
    }
    // One character per page, '1' only where Active is exactly 1, so "1100" means pages 1 and 2
    // are active.
    std::string Actives(int screen)
    {
        std::string flags;
        for (int p = 1; p <= kPagesPerScreen; ++p) {
            flags += model.page(screen, p).Active == 1 ? '1' : '0';
        }
        return flags;
    }
};

TEST_F(ScreenDesign, ActivePagesChainFromPageOne)
{
    const struct
    {
        const char *name;
        const char *before;
        int page;
        EditStatus status;
        const char *after;
    } cases[] = {
        {"page 1 only switches on", "1000", 1, EditStatus::Unchanged, "1000"},
        {"page 2 follows an active page 1", "1000", 2, EditStatus::Stored, "1100"},
        {"page 3 waits for page 2", "1000", 3, EditStatus::Ignored, "1000"},
        {"page 2 off takes the later pages", "1111", 2, EditStatus::Stored, "1000"},
        {"page 4 off alone", "1111", 4, EditStatus::Stored, "1110"},
    };
    // Each case first rewrites all four pages of screen 7 from before, so the cases do not depend
    // on each other. Page 1 can only be on, a page turns on only after the page before it, and
    // turning a page off also clears every later page.
    for (const auto &c : cases) {
        for (int p = 1; p <= kPagesPerScreen; ++p) {
            model.page(7, p).Active = c.before[p - 1] == '1' ? 1 : 0;
        }
        EXPECT_EQ(FlipScreenActive(model, 7, c.page).status, c.status) << c.name;
        EXPECT_EQ(Actives(7), c.after) << c.name;
    }
}

TEST_F(ScreenDesign, LinesTakeTheDegreeSignAndSixteenCharacters)
{
    // A typed double quote is stored as the byte 0xB0, which the grid shows as a degree sign.
    EXPECT_EQ(StoreScreenLine(model, 3, 1, 1, "1\"C").status, EditStatus::Stored);
    EXPECT_EQ(model.page(3, 1).Line1.str(), "1\xB0"
                                            "C");
    EXPECT_EQ(Text(3, 1, kScreenLine1), "1°C");
    // Text past 16 characters is cut off, so storing those same 16 again is Unchanged.
    StoreScreenLine(model, 3, 1, 2, "ABCDEFGHIJKLMNOPQRS");
    EXPECT_EQ(model.page(3, 1).Line2.str(), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(StoreScreenLine(model, 3, 1, 2, "ABCDEFGHIJKLMNOP").status, EditStatus::Unchanged);
}

TEST_F(ScreenDesign, ValueTypeNumberRowAndColumn)
{
    ScreenPage &page = model.page(5, 1);
    // Choice index 6 stores ParamNo 7; choosing the same type again is Unchanged and keeps the
    // number, while another type resets it to 1.
    ChooseScreenItem(model, 5, 1, kScreenParameter, 2); // Tmr; tA
    ChooseScreenItem(model, 5, 1, kScreenParamNo, 6);
    EXPECT_EQ(page.ParamNo, 7);
    EXPECT_EQ(ChooseScreenItem(model, 5, 1, kScreenParameter, 2).status, EditStatus::Unchanged);
    EXPECT_EQ(page.ParamNo, 7) << "the same type keeps the number";
    ChooseScreenItem(model, 5, 1, kScreenParameter, 3); // Tmr; tB
    EXPECT_EQ(page.ParamNo, 1) << "another type resets the number";

    // Type 3 offers 32 numbers and type 16 only 2, so choice 2 (number 3) is Ignored; type 19
    // takes no number, so its cell shows "---".
    EXPECT_EQ(ScreenChoiceItems(model, 5, 1, kScreenParamNo, true).size(), 32u);
    ChooseScreenItem(model, 5, 1, kScreenParameter, 16);
    EXPECT_EQ(ScreenChoiceItems(model, 5, 1, kScreenParamNo, true).size(), 2u);
    EXPECT_EQ(ChooseScreenItem(model, 5, 1, kScreenParamNo, 2).status, EditStatus::Ignored);
    ChooseScreenItem(model, 5, 1, kScreenParameter, 19);
    EXPECT_FALSE(ScreenCellApplies(model, 5, 1, kScreenParamNo));
    EXPECT_EQ(Text(5, 1, kScreenParamNo), "---");
    // Type 0 means no value, so number, row and column all stop applying.
    ChooseScreenItem(model, 5, 1, kScreenParameter, 0);
    for (int column : {kScreenParamNo, kScreenRow, kScreenColumn}) {
        EXPECT_EQ(Text(5, 1, column), "---") << column;
        EXPECT_FALSE(ScreenCellApplies(model, 5, 1, column)) << column;
    }
}

TEST_F(ScreenDesign, ARowTwoValueIsMovedToEndByColumnSixteen)
{
    ScreenPage &page = model.page(9, 2);
    page.ParamType = 6; // Cnt; Counter, "#####"
    page.Row = 2;
    page.Column = 15;
    // A five-character field at column 15 on row 2 would pass column 16, so the grid shows 12 (12
    // + 4 = 16) before the model is touched.
    EXPECT_EQ(Text(9, 2, kScreenColumn), "12") << "the grid shows the corrected column";
    // CorrectScreenColumns returns true only when it changed a column, so the second call reports
    // false.
    EXPECT_TRUE(CorrectScreenColumns(model, 9));
    EXPECT_EQ(page.Column, 12);
    EXPECT_FALSE(CorrectScreenColumns(model, 9));
    // The ten-character date field moves to column 7 (7 + 9 = 16) as soon as the type changes.
    ChooseScreenItem(model, 9, 2, kScreenParameter, 20); // "##/##/####"
    EXPECT_EQ(page.Column, 7) << "a type change corrects at once";
    ChooseScreenItem(model, 9, 2, kScreenRow, 0);
    ChooseScreenItem(model, 9, 2, kScreenColumn, 15);
    EXPECT_EQ(page.Column, 16) << "a row 1 value may go on into row 2";
}

TEST_F(ScreenDesign, TheWelcomeScreenOffersNoValueOrBacklight)
{
    // On screen 0 none of these columns applies and every choice is Ignored, so the defaults
    // ParamType 0 and Backlight 1 remain; only the duration can still be set.
    for (int column :
         {kScreenParameter, kScreenParamNo, kScreenRow, kScreenColumn, kScreenBacklight}) {
        EXPECT_FALSE(ScreenCellApplies(model, 0, 1, column)) << column;
        EXPECT_EQ(ChooseScreenItem(model, 0, 1, column, 1).status, EditStatus::Ignored) << column;
    }
    EXPECT_EQ(model.page(0, 1).ParamType, 0);
    EXPECT_EQ(model.page(0, 1).Backlight, 1);
    EXPECT_TRUE(ScreenCellApplies(model, 0, 1, kScreenDuration));
}

TEST_F(ScreenDesign, DurationsLoopsAndFlashTimesRefuseOutOfRange)
{
    const struct
    {
        const char *name;
        // Captureless lambdas convert to this plain function pointer, so each case carries the
        // edit it runs.
        EditResult (*edit)(ProjectModel &, std::string_view);
        const char *typed;
        EditStatus status;
        MessageId message;
    } cases[] = {
        {"duration 0",
         [](ProjectModel &m, std::string_view t) { return EnterScreenDuration(m, 4, 1, t); }, "0",
         EditStatus::Refused, MessageId::kScreenDurationRange},
        {"duration 241",
         [](ProjectModel &m, std::string_view t) { return EnterScreenDuration(m, 4, 1, t); },
         "241", EditStatus::Refused, MessageId::kScreenDurationRange},
        {"duration blank",
         [](ProjectModel &m, std::string_view t) { return EnterScreenDuration(m, 4, 1, t); },
         "   ", EditStatus::Refused, MessageId::kScreenDurationRange},
        {"duration 240",
         [](ProjectModel &m, std::string_view t) { return EnterScreenDuration(m, 4, 1, t); },
         "240", EditStatus::Stored, MessageId::kNone},
        {"loops 251",
         [](ProjectModel &m, std::string_view t) { return EnterScreenLoops(m, 4, t); }, "251",
         EditStatus::Refused, MessageId::kLoopsRange},
        {"loops 0", [](ProjectModel &m, std::string_view t) { return EnterScreenLoops(m, 4, t); },
         "0", EditStatus::Refused, MessageId::kLoopsRange},
        {"loops 250",
         [](ProjectModel &m, std::string_view t) { return EnterScreenLoops(m, 4, t); }, "250",
         EditStatus::Stored, MessageId::kNone},
        {"flash 0.1",
         [](ProjectModel &m, std::string_view t) { return EnterFlashTime(m, true, t); }, "0.1",
         EditStatus::Refused, MessageId::kFlashTimeRange},
        {"flash 2.1",
         [](ProjectModel &m, std::string_view t) { return EnterFlashTime(m, true, t); }, "2.1",
         EditStatus::Refused, MessageId::kFlashTimeRange},
        {"flash 0.2",
         [](ProjectModel &m, std::string_view t) { return EnterFlashTime(m, true, t); }, "0.2",
         EditStatus::Stored, MessageId::kNone},
    };
    for (const auto &c : cases) {
        // A refused entry must leave the whole model byte for byte as it was, compared against a
        // copy taken just before the edit.
        const ProjectModel before = model;
        const EditResult result = c.edit(model, c.typed);
        EXPECT_EQ(result.status, c.status) << c.name;
        EXPECT_EQ(MessageOf(result), c.message) << c.name;
        if (c.status == EditStatus::Refused) {
            EXPECT_EQ(std::memcmp(&before, &model, sizeof model), 0) << c.name;
        }
    }
    // Refused entries change nothing, so the final values come from the stored cases; flash times
    // are kept in tenths, so "0.2" is stored as 2.
    EXPECT_EQ(model.page(4, 1).Duration, 240);
    EXPECT_EQ(model.page(4, 1).Loops, 250);
    EXPECT_EQ(model.Display.FlashOnTime, 2);
    EXPECT_EQ(FlashTimeText(model.Display.FlashOnTime), "0.2");
    EXPECT_EQ(std::string(MessageText(MessageId::kScreenDurationRange, true)),
              "Valid range: 1...240 seconds. Enter a new value...");
}

TEST_F(ScreenDesign, TotalDurationCountsTheChainedPagesTimesTheLoops)
{
    // Pages 1..3 of screen 2, 3 seconds each, with the default 10 loops: 3 × 3 × 10 = 90 seconds,
    // shown as "01:30".
    for (int p = 1; p <= 3; ++p) {
        model.page(2, p).Active = 1;
        model.page(2, p).Duration = 3;
    }
    model.page(2, 4).Duration = 100; // inactive: not counted
    EXPECT_EQ(model.page(2, 1).Loops, 10);
    EXPECT_EQ(TotalDurationText(model, 2, true), "Total Duration: 01:30 min:sec");
    EXPECT_EQ(TotalDurationText(model, 2, false), "Toplam Süre: 01:30 dak:san");
    EXPECT_EQ(ChainedActivePages(model, 2), 3);
}

TEST_F(ScreenDesign, LadderCommentSwitchesLc)
{
    // A non-empty comment sets LC to 1 and an empty one clears it; the flag cannot be chosen on
    // screen 0.
    StoreScreenLadderComment(model, 6, "Pompa");
    EXPECT_EQ(model.page(6, 1).LC, 1);
    StoreScreenLadderComment(model, 6, "");
    EXPECT_EQ(model.page(6, 1).LC, 0);
    EXPECT_EQ(ChooseScreenLadderCommentFlag(model, 0, 1).status, EditStatus::Ignored);
}

TEST_F(ScreenDesign, PreviewShowsThePlaceholderOrThePowerOnValue)
{
    model.page(8, 1).Line1.assign("Sayi:");
    model.page(8, 1).ParamType = 7; // Cnt; Preset
    model.page(8, 1).ParamNo = 3;
    model.Counters[2].Preset = 42;
    // Without live values the Preset field shows as "#####", right-aligned so it ends at column
    // 16; marks is 0-based, so index 11 is column 12, the first character of the field.
    const LcdPreview placeholder = ScreenPreview(model, 8, 1);
    EXPECT_EQ(placeholder.image.line(1), "Sayi:      #####");
    EXPECT_EQ(placeholder.marks[11], LcdCellMark::Value);
    EXPECT_EQ(placeholder.marks[10], LcdCellMark::None);
    const LcdLiveValues powerOn;
    // A default LcdLiveValues gives the power-on value, Counters[2].Preset for ParamNo 3,
    // right-aligned in the same field.
    EXPECT_EQ(ScreenPreview(model, 8, 1, &powerOn).image.line(1), "Sayi:         42");
}

TEST_F(ScreenDesign, SelectedScreenLabels)
{
    // A sub screen of 0 leaves out the sub-screen part; screen 0 is the welcome screen.
    EXPECT_EQ(SelectedScreenText(5, 0, true), "Screen No: 5  -  Scr5");
    EXPECT_EQ(SelectedScreenText(5, 2, true), "Screen No: 5  -  Scr5    -    2. Sub Screen");
    EXPECT_EQ(SelectedScreenText(0, 0, false), "Açılış Ekranı");
}

} // namespace
} // namespace ziru
