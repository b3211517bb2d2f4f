// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/ladder_editing.h"

#include "editor_fixture.h"
#include "model/operands.h"

#include <functional>

using namespace ziru;

using LadderEditing = EditorFixture;

TEST_F(LadderEditing, SetContactKeepsVariantOnlyForTheSameOperand)
{
    selectContact(2, 5);
    ASSERT_TRUE(SetContact(model, state, kDIn, 3));
    ASSERT_TRUE(SetContactVariant(model, state, kNormallyClosed));

    // The variant survives only when both kind and index match. A new index, or a new kind with
    // the same index, resets it to normally open.
    EXPECT_TRUE(SetContact(model, state, kDIn, 3));
    EXPECT_EQ(model.contact(2, 5).Variant, kNormallyClosed);

    EXPECT_TRUE(SetContact(model, state, kDIn, 4));
    EXPECT_EQ(model.contact(2, 5).Variant, kNormallyOpen);

    ASSERT_TRUE(SetContactVariant(model, state, kRisingEdge));
    EXPECT_TRUE(SetContact(model, state, kDInFlt, 4)); // another kind, same index
    EXPECT_EQ(model.contact(2, 5).Kind, kDInFlt);
    EXPECT_EQ(model.contact(2, 5).Variant, kNormallyOpen);
}

TEST_F(LadderEditing, WireThroughAndInverterCarryNoVariant)
{
    selectContact(1, 1);
    putContact(1, 1, kTmr, 2, kFallingEdge);
    // Wire-through and inverter cells are stored with Index and Variant 0, whatever the cell held
    // before.
    ASSERT_TRUE(SetContact(model, state, kWire, 0));
    EXPECT_EQ(model.contact(1, 1).Kind, kWire);
    EXPECT_EQ(model.contact(1, 1).Index, 0);
    EXPECT_EQ(model.contact(1, 1).Variant, 0);
    // A wire-through cell already holding a stray variant (from a file) loses it too.
    model.contact(1, 1).Variant = 3;
    ASSERT_TRUE(SetContact(model, state, kWire, 0));
    EXPECT_EQ(model.contact(1, 1).Variant, 0);
    ASSERT_TRUE(SetContact(model, state, kInverter, 0));
    EXPECT_EQ(model.contact(1, 1).Kind, kInverter);
}

TEST_F(LadderEditing, SetContactRefusesWhatTheMenusDoNotOffer)
{
    struct Row
    {
        const char *name;
        std::int32_t kind;
        std::int32_t index;
    };
    // Each row is an operand no menu offers, and each must be refused without touching the cell.
    const Row rows[] = {
        {"index above range", kDIn, 29}, {"index zero", kTmr, 0},
        {"coil-only kind", kScr, 1},     {"coil-only kind TmrTick", kTmrTick, 1},
        {"unknown kind", 23, 1},         {"negative kind", -1, 1},
        {"wire with index", kWire, 1},   {"empty kind", kEmpty, 0},
        {"system flag 8", kSysFlag, 8},  {"state machine output 17", kSmA, 17},
    };
    // The same contact cell serves every row; a refusal must leave it empty.
    selectContact(3, 7);
    for (const Row &row : rows) {
        EXPECT_FALSE(SetContact(model, state, row.kind, row.index)) << row.name;
        EXPECT_TRUE(model.contact(3, 7).empty()) << row.name;
    }
}

TEST_F(LadderEditing, VariantsOnEmptyCellsAndRestrictedKinds)
{
    selectContact(1, 2);
    // Normally Open on an empty cell: allowed, leaves it empty with variant 0.
    model.contact(1, 2).Variant = 0;
    // Normally open on an empty cell counts as success but stores nothing, while any other variant
    // there fails.
    EXPECT_TRUE(SetContactVariant(model, state, kNormallyOpen));
    EXPECT_TRUE(model.contact(1, 2).empty());
    EXPECT_EQ(model.contact(1, 2).Variant, 0);
    // Normally Closed on an empty cell does nothing.
    EXPECT_FALSE(SetContactVariant(model, state, kNormallyClosed));
    EXPECT_EQ(model.contact(1, 2).Variant, 0);

    putContact(1, 2, kRTCWA, 1);
    // A weekly clock alarm contact takes normally closed but neither edge.
    EXPECT_TRUE(SetContactVariant(model, state, kNormallyClosed));
    EXPECT_FALSE(SetContactVariant(model, state, kRisingEdge));
    EXPECT_FALSE(SetContactVariant(model, state, kFallingEdge));
    EXPECT_EQ(model.contact(1, 2).Variant, kNormallyClosed);

    putContact(1, 2, kWire, 0);
    // A wire takes no variant at all, and values outside the known variants, such as 4 or -1, are
    // refused as well.
    EXPECT_FALSE(SetContactVariant(model, state, kNormallyClosed));
    EXPECT_FALSE(SetContactVariant(model, state, 4));
    EXPECT_FALSE(SetContactVariant(model, state, -1));
}

TEST_F(LadderEditing, DeleteContactLeavesTheLinkBesideIt)
{
    putContact(4, 9, kAux, 12, kNormallyClosed);
    model.link(4, 9) = 7;
    selectContact(4, 9);
    // Only the contact's three fields are zeroed; link 4 of the same line keeps its code 7.
    EXPECT_TRUE(DeleteContact(model, state));
    EXPECT_EQ(model.contact(4, 9).Kind, 0);
    EXPECT_EQ(model.contact(4, 9).Index, 0);
    EXPECT_EQ(model.contact(4, 9).Variant, 0);
    EXPECT_EQ(model.link(4, 9), 7);
}

TEST_F(LadderEditing, OperationsActOnlyOnTheirOwnColumn)
{
    selectLink(2, 3);
    EXPECT_FALSE(SetContact(model, state, kDIn, 1));
    EXPECT_FALSE(SetContactVariant(model, state, 0));
    // Links accept codes 0 to 11, so 12 and -1 fail and the stored 11 stays.
    EXPECT_TRUE(SetLink(model, state, 11));
    EXPECT_EQ(model.link(2, 3), 11);
    EXPECT_FALSE(SetLink(model, state, 12));
    EXPECT_FALSE(SetLink(model, state, -1));
    EXPECT_EQ(model.link(2, 3), 11);

    selectContact(2, 3);
    EXPECT_FALSE(SetLink(model, state, 1));
    // A {0, 3} selection is the header row, so even a contact column refuses the edit.
    state.selection = {0, 3}; // header row
    EXPECT_FALSE(SetContact(model, state, kDIn, 1));
}

TEST_F(LadderEditing, CoilOperandsAndTypes)
{
    selectCoil(4);
    ASSERT_TRUE(SetCoil(model, state, kDQ, 7));
    // The kind passed to SetCoilType names the submenu and must match the coil's kind, or the call
    // fails.
    EXPECT_TRUE(SetCoilType(model, state, kDQ, kCoilResetPulse));
    EXPECT_EQ(model.coil(4).Variant, kCoilResetPulse);

    // A type item of another kind's submenu does nothing.
    EXPECT_FALSE(SetCoilType(model, state, kAux, kCoilSetLatch));
    EXPECT_EQ(model.coil(4).Variant, kCoilResetPulse);
    // Timers have three types only.
    ASSERT_TRUE(SetCoil(model, state, kTmr, 3));
    // SetCoil always starts the type at 0, even when it sets the operand the coil already had.
    EXPECT_EQ(model.coil(4).Variant, 0); // a new operand starts at type 0
    EXPECT_FALSE(SetCoilType(model, state, kTmr, 3));
    EXPECT_TRUE(SetCoilType(model, state, kTmr, kTmrGate));
    // Choosing the same coil again still resets the type.
    ASSERT_TRUE(SetCoil(model, state, kTmr, 3));
    EXPECT_EQ(model.coil(4).Variant, 0);
    // State machine and timer tick coils carry type 0 only.
    ASSERT_TRUE(SetCoil(model, state, kSmB, 20));
    EXPECT_FALSE(SetCoilType(model, state, kSmB, 1));

    // These refusals leave the coil as the kSmB one set above.
    EXPECT_FALSE(SetCoil(model, state, kSmA, kSmInt));
    EXPECT_FALSE(SetCoil(model, state, kDIn, 1));
    EXPECT_FALSE(SetCoil(model, state, kScr, 0));
    EXPECT_FALSE(SetCoil(model, state, kScr, 33));
    EXPECT_FALSE(SetCoil(model, state, kTmrTick, 3));
    EXPECT_EQ(model.coil(4).Kind, kSmB);

    EXPECT_TRUE(DeleteCoil(model, state));
    EXPECT_TRUE(model.coil(4).empty());
    EXPECT_EQ(model.coil(4).Index, 0);
}

TEST_F(LadderEditing, NothingChangesWhileSimulating)
{
    putContact(1, 1, kDIn, 1);
    putCoil(1, kDQ, 1);
    model.link(1, 1) = 1;
    model.lineComment(1).assign("x");
    // A raw snapshot of the model, used to prove that none of the refused calls below changed a
    // byte.
    const std::vector<std::uint8_t> before(ModelBytes(model).begin(), ModelBytes(model).end());
    state.simulating = true;

    selectContact(1, 1);
    EXPECT_FALSE(SetContact(model, state, kDIn, 2));
    EXPECT_FALSE(SetContactVariant(model, state, 1));
    EXPECT_FALSE(DeleteContact(model, state));
    EXPECT_FALSE(InsertLineClick(model, state, prompt));
    EXPECT_FALSE(DeleteLineClick(model, state, prompt));
    selectLink(1, 1);
    EXPECT_FALSE(SetLink(model, state, 0));
    selectCoil(1);
    EXPECT_FALSE(SetCoil(model, state, kAux, 1));
    EXPECT_FALSE(SetCoilType(model, state, kDQ, 1));
    EXPECT_FALSE(DeleteCoil(model, state));
    EXPECT_FALSE(DeleteBlock(model, state, {1, 1, 256, 12}));
    EXPECT_FALSE(StoreLineComment(model, state, 1, "changed"));
    selectComment(1);
    EXPECT_FALSE(CanEditLineComment(state));

    const std::vector<std::uint8_t> after(ModelBytes(model).begin(), ModelBytes(model).end());
    EXPECT_EQ(before, after);
    EXPECT_TRUE(prompt.shown().empty());
}

// Fills every cell of a line with values derived from the line number.
static void MarkLine(ProjectModel &model, int line)
{
    for (int c = 1; c <= 5; ++c) {
        // The contact index stays in 1 to 48 and the variant alternates with the column. Link c
        // gets code c.
        model.contact(c, line) = LadderCell{kAux, line % 48 + 1, c % 2};
        model.link(c, line) = c;
    }
    model.coil(line) = LadderCell{kDQ, line % 20 + 1, 2};
    model.lineComment(line).assign("line " + std::to_string(line));
}

static bool LineMarkedAs(const ProjectModel &model, int line, int mark)
{
    // Samples one contact, one link, the coil and the comment. Because the values come from the
    // mark, a line that moved from 10 to 11 still matches mark 10.
    return model.contact(3, line).Index == mark % 48 + 1 && model.link(5, line) == 5 &&
           model.coil(line).Index == mark % 20 + 1 &&
           model.lineComment(line) == "line " + std::to_string(mark);
}

TEST_F(LadderEditing, InsertLineMovesLinesDownWithoutAskingWhenLastLineIsEmpty)
{
    for (int line = 1; line <= 255; ++line) {
        MarkLine(model, line);
    }
    selectContact(1, 10);
    ASSERT_TRUE(InsertLineClick(model, state, prompt));
    EXPECT_TRUE(prompt.shown().empty());
    EXPECT_TRUE(LineIsEmpty(model, 10));
    EXPECT_TRUE(LineMarkedAs(model, 9, 9));
    EXPECT_TRUE(LineMarkedAs(model, 11, 10));
    EXPECT_TRUE(LineMarkedAs(model, 256, 255));
}

TEST_F(LadderEditing, InsertLineAsksWhenLastLineHoldsAnything)
{
    // Each part of a line alone makes it non-empty.
    const std::function<void(ProjectModel &)> fills[] = {
        [](ProjectModel &m) { m.contact(5, 256).Kind = kWire; },
        [](ProjectModel &m) { m.link(1, 256) = 6; },
        [](ProjectModel &m) { m.coil(256).Kind = kAux; },
        [](ProjectModel &m) { m.lineComment(256).assign("end"); },
    };
    for (const auto &fill : fills) {
        ClearContact_Link(model, 5, 256);
        ClearContact_Link(model, 1, 256);
        ClearCoil_Comment(model, 256);
        fill(model);
        MarkLine(model, 20);
        selectContact(1, 20);
        // The record of shown prompts is emptied so that numbers() holds only this pass's
        // question.
        prompt.clear();
        prompt.queueAnswer(0); // No
        EXPECT_FALSE(InsertLineClick(model, state, prompt));
        ASSERT_EQ(prompt.numbers(), std::vector<int>{19});
        EXPECT_EQ(prompt.shown()[0].icon, kIconWarning);
        EXPECT_EQ(prompt.shown()[0].buttons, kButtonsYesNo);
        EXPECT_EQ(prompt.shown()[0].defaultButton, 1);
        EXPECT_TRUE(LineMarkedAs(model, 20, 20));
        EXPECT_FALSE(LineIsEmpty(model, 256));
    }
    prompt.queueAnswer(1); // Yes: line 256 is lost
    MarkLine(model, 255);
    EXPECT_TRUE(InsertLineClick(model, state, prompt));
    EXPECT_TRUE(LineIsEmpty(model, 20));
    EXPECT_TRUE(LineMarkedAs(model, 21, 20));
    EXPECT_TRUE(LineMarkedAs(model, 256, 255));
}

TEST_F(LadderEditing, InsertLineOnLine256ClearsItAfterYes)
{
    MarkLine(model, 255);
    MarkLine(model, 256);
    selectCoil(256);
    prompt.queueAnswer(1);
    ASSERT_TRUE(InsertLineClick(model, state, prompt));
    EXPECT_EQ(prompt.numbers(), std::vector<int>{19});
    EXPECT_TRUE(LineIsEmpty(model, 256));
    EXPECT_TRUE(LineMarkedAs(model, 255, 255));
}

TEST_F(LadderEditing, DeleteLineAsksAndMovesLinesUp)
{
    for (int line = 1; line <= 256; ++line) {
        MarkLine(model, line);
    }
    selectContact(2, 100);
    prompt.queueAnswer(0); // Cancel
    EXPECT_FALSE(DeleteLineClick(model, state, prompt));
    EXPECT_TRUE(LineMarkedAs(model, 100, 100));
    // Deleting asks question 18 with OK/Cancel and button 1 as the default. Answer 0 cancels and
    // changes nothing.
    ASSERT_EQ(prompt.numbers(), std::vector<int>{18});
    EXPECT_EQ(prompt.shown()[0].buttons, kButtonsOkCancel);
    EXPECT_EQ(prompt.shown()[0].defaultButton, 1);

    prompt.queueAnswer(1);
    ASSERT_TRUE(DeleteLineClick(model, state, prompt));
    EXPECT_TRUE(LineMarkedAs(model, 99, 99));
    EXPECT_TRUE(LineMarkedAs(model, 100, 101));
    EXPECT_TRUE(LineMarkedAs(model, 255, 256));
    EXPECT_TRUE(LineIsEmpty(model, 256));
}

TEST_F(LadderEditing, DeleteLineOn256JustClearsIt)
{
    MarkLine(model, 255);
    MarkLine(model, 256);
    selectLink(3, 256);
    prompt.queueAnswer(1);
    ASSERT_TRUE(DeleteLineClick(model, state, prompt));
    EXPECT_TRUE(LineIsEmpty(model, 256));
    EXPECT_TRUE(LineMarkedAs(model, 255, 255));
}

TEST_F(LadderEditing, DeleteBlockClearsEachColumnByItsRule)
{
    for (int line = 1; line <= 4; ++line) {
        MarkLine(model, line);
    }
    // Rows 2..3, from link column 1 to the comment, given with its corners swapped.
    ASSERT_TRUE(DeleteBlock(model, state, GridBlock{3, 12, 2, 2}));
    for (int line = 2; line <= 3; ++line) {
        EXPECT_EQ(model.contact(1, line).Kind, kAux) << line; // grid column 1 is outside
        EXPECT_EQ(model.link(1, line), 0);
        for (int c = 2; c <= 5; ++c) {
            EXPECT_TRUE(model.contact(c, line).empty());
            EXPECT_EQ(model.contact(c, line).Index, 0);
            EXPECT_EQ(model.link(c, line), 0);
        }
        EXPECT_TRUE(model.coil(line).empty());
        EXPECT_TRUE(model.lineComment(line).empty());
    }
    EXPECT_TRUE(LineMarkedAs(model, 1, 1));
    EXPECT_TRUE(LineMarkedAs(model, 4, 4));

    // A block reaching outside the ladder is clamped to it.
    EXPECT_TRUE(DeleteBlock(model, state, GridBlock{-5, -5, 1000, 1000}));
    for (int line = 1; line <= 4; ++line) {
        EXPECT_TRUE(LineIsEmpty(model, line)) << line;
    }
}

TEST_F(LadderEditing, LineCommentEditor)
{
    selectComment(8);
    EXPECT_TRUE(CanEditLineComment(state));
    selectCoil(8);
    EXPECT_FALSE(CanEditLineComment(state));

    // 40 Turkish characters: stored as 38 single-byte characters.
    std::string text;
    for (int i = 0; i < 20; ++i) {
        text += "ğü";
    }
    ASSERT_TRUE(StoreLineComment(model, state, 8, text));
    // Each Turkish letter is one code page 1254 byte, and the stored comment is cut after 38 of
    // them.
    EXPECT_EQ(model.lineComment(8).size(), 38);
    const std::string back = LineCommentForEditor(model, 8);
    // Reading back converts to UTF-8, where ğ and ü take two bytes each, so 38 characters are 76
    // bytes.
    EXPECT_EQ(back, text.substr(0, 38 * 2)); // two UTF-8 bytes per character
    EXPECT_FALSE(StoreLineComment(model, state, 257, "x"));
    EXPECT_FALSE(StoreLineComment(model, state, 0, "x"));
    EXPECT_EQ(LineCommentForEditor(model, 0), "");

    // An empty string is accepted and clears the stored comment.
    ASSERT_TRUE(StoreLineComment(model, state, 8, ""));
    EXPECT_TRUE(model.lineComment(8).empty());
}
