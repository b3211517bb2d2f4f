// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/ladder_find.h"

#include "editor_fixture.h"
#include "model/operands.h"

using namespace ziru;

using LadderFind = EditorFixture;

TEST_F(LadderFind, LoneMatchInTheSelectedCellIsFoundAgain)
{
    model.contact(4, 7) = LadderCell{kDIn, 3, kNormallyClosed}; // the variant is ignored
    selectContact(4, 7);
    state.find.contactKind = kDIn;
    state.find.contactIndex = 3;
    EXPECT_TRUE(FindContactAgain(model, state, prompt));
    EXPECT_EQ(state.selection, (GridCell{7, 7}));
    EXPECT_TRUE(prompt.shown().empty());
}

// Neither cell is DIn3: one has the wrong index, the other the wrong kind. The search fails with
// information message 204 and an OK button.
TEST_F(LadderFind, MissingContactShowsMessage204AndKeepsTheSelection)
{
    model.contact(1, 1) = LadderCell{kDIn, 4, 0};
    model.contact(2, 1) = LadderCell{kDInFlt, 3, 0};
    selectLink(2, 50);
    EXPECT_FALSE(FindNextContact(model, state, prompt, kDIn, 3));
    EXPECT_EQ(state.selection, (GridCell{50, 4}));
    ASSERT_EQ(prompt.numbers(), std::vector<int>{204});
    EXPECT_EQ(prompt.shown()[0].icon, kIconInformation);
    EXPECT_EQ(prompt.shown()[0].buttons, kButtonsOk);
}

TEST_F(LadderFind, ContactSearchOrderAndWrapAround)
{
    // Matches on line 10 (columns 2 and 5) and line 200 (column 1).
    for (auto [column, line] : {std::pair{2, 10}, {5, 10}, {1, 200}}) {
        model.contact(column, line) = LadderCell{kTmr, 9, 0};
    }
    struct Row
    {
        const char *name;
        GridCell from;
        GridCell expected;
    };
    const Row rows[] = {
        {"from contact 1 of the same line", {10, 1}, {10, 3}},
        {"from the link after contact 1", {10, 2}, {10, 3}},
        {"from the first match", {10, 3}, {10, 9}},
        {"from contact 5: next row", {10, 9}, {200, 1}},
        {"from the coil column: next row", {10, 11}, {200, 1}},
        {"from the comment column: next row", {10, 12}, {200, 1}},
        {"from the last match: wraps", {200, 1}, {10, 3}},
        {"from line 256 contact 5: wraps to line 1", {256, 9}, {10, 3}},
    };
    for (const Row &row : rows) {
        state.selection = row.from;
        EXPECT_TRUE(FindNextContact(model, state, prompt, kTmr, 9)) << row.name;
        EXPECT_EQ(state.selection, row.expected) << row.name;
    }
    EXPECT_TRUE(prompt.shown().empty());
}

// Coil search ignores the coil type and starts on the row after the selected one: from 256 it
// wraps to 1, then goes 1 → 40 → 1.
TEST_F(LadderFind, CoilSearchStartsAfterTheSelectedRowAndWraps)
{
    model.coil(1) = LadderCell{kAux, 5, 0};
    model.coil(40) = LadderCell{kAux, 5, kCoilSetPulse}; // the type is ignored
    selectCoil(256);
    EXPECT_TRUE(FindNextCoil(model, state, prompt, kAux, 5));
    EXPECT_EQ(state.selection, (GridCell{1, kCoilGridColumn}));
    EXPECT_TRUE(FindNextCoil(model, state, prompt, kAux, 5));
    EXPECT_EQ(state.selection, (GridCell{40, kCoilGridColumn}));
    EXPECT_TRUE(FindNextCoil(model, state, prompt, kAux, 5));
    EXPECT_EQ(state.selection, (GridCell{1, kCoilGridColumn}));

    model.coil(1).clear();
    EXPECT_TRUE(FindNextCoil(model, state, prompt, kAux, 5));
    EXPECT_EQ(state.selection, (GridCell{40, kCoilGridColumn}));
    EXPECT_TRUE(FindNextCoil(model, state, prompt, kAux, 5)); // the lone coil again
    EXPECT_EQ(state.selection, (GridCell{40, kCoilGridColumn}));

    EXPECT_FALSE(FindNextCoil(model, state, prompt, kAux, 6));
    EXPECT_EQ(prompt.numbers(), std::vector<int>{205});
}

TEST_F(LadderFind, FindAgainNeedsAnEarlierSearchAndIsRefusedWhileSimulating)
{
    // With no earlier search stored, Find Again fails and shows no message.
    EXPECT_FALSE(FindContactAgain(model, state, prompt));
    EXPECT_FALSE(FindCoilAgain(model, state, prompt));
    EXPECT_TRUE(prompt.shown().empty());

    model.coil(3) = LadderCell{kDQ, 1, 0};
    state.find.coilKind = kDQ;
    state.find.coilIndex = 1;
    // While simulating, the search is refused and the selection stays on the starting cell {1, 1};
    // a contact find is not even begun.
    state.simulating = true;
    EXPECT_FALSE(FindCoilAgain(model, state, prompt));
    EXPECT_EQ(state.selection, (GridCell{1, 1}));
    BeginFindContact(state);
    EXPECT_FALSE(state.find.contactFindPending);
    state.simulating = false;
    EXPECT_TRUE(FindCoilAgain(model, state, prompt));
    EXPECT_EQ(state.selection, (GridCell{3, kCoilGridColumn}));
}

TEST_F(LadderFind, FindMovesTheWireDrawingHistoryLikeAnySelectionChange)
{
    model.contact(3, 5) = LadderCell{kCnt, 2, 0};
    selectContact(1, 1);
    ASSERT_TRUE(FindNextContact(model, state, prompt, kCnt, 2));
    EXPECT_EQ(state.wire.p1, (GridCell{5, 5}));
}
