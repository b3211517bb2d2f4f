// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/wire_drawing.h"

#include "editor/ladder_editing.h"

#include "editor_fixture.h"
#include "model/operands.h"

#include <set>

using namespace ziru;

class WireDrawing : public EditorFixture
{
protected:
    // Moves the selection to (row, grid column) as the grid would report it.
    void go(int row, int column) { ChangeSelection(model, state, GridCell{row, column}); }
    void shiftDown() { SetShiftHeld(state, true); }
};

TEST_F(WireDrawing, ArrowKeysRightLeaveAHorizontalWire)
{
    go(3, 1); // click on contact column 1 of line 3
    shiftDown();
    go(3, 2);
    go(3, 3);
    go(3, 4);
    EXPECT_EQ(model.link(1, 3), 1);
    EXPECT_EQ(model.contact(2, 3).Kind, kWire);
    EXPECT_EQ(model.link(2, 3), 0); // not until the selection reaches contact column 3
    go(3, 5);
    EXPECT_EQ(model.link(2, 3), 1);
    EXPECT_EQ(model.contact(3, 3).Kind, kWire);
    // The contact the drawing started from is left as it was.
    EXPECT_TRUE(model.contact(1, 3).empty());
}

TEST_F(WireDrawing, ExistingContactsAreKept)
{
    model.contact(2, 3) = LadderCell{kDIn, 4, kNormallyClosed};
    go(3, 1);
    shiftDown();
    go(3, 2);
    go(3, 3);
    EXPECT_EQ(model.contact(2, 3).Kind, kDIn);
    EXPECT_EQ(model.contact(2, 3).Variant, kNormallyClosed);
    EXPECT_EQ(model.link(1, 3), 1);
}

TEST_F(WireDrawing, ShiftClickFillsADistantContactOnTheSameRow)
{
    go(3, 1);
    shiftDown();
    go(3, 9);
    EXPECT_EQ(model.contact(5, 3).Kind, kWire);
    for (int c = 1; c <= 5; ++c) {
        EXPECT_EQ(model.link(c, 3), 0);
    }
    go(4, 7); // another row: contacts are not filled
    EXPECT_TRUE(model.contact(4, 4).empty());
}

TEST_F(WireDrawing, GoingDownALinkColumnLeavesCornerBarAndCorner)
{
    go(3, 1);
    shiftDown();
    go(3, 2);
    go(4, 2);
    go(5, 2);
    go(5, 3);
    EXPECT_EQ(model.link(1, 3), 8);  // joins left and down
    EXPECT_EQ(model.link(1, 4), 6);  // vertical bar
    EXPECT_EQ(model.link(1, 5), 11); // joins up and right
    EXPECT_EQ(model.link(1, 6), 0);
    EXPECT_EQ(model.contact(2, 5).Kind, kWire);
}

TEST_F(WireDrawing, GoingUpALinkColumnLeavesCornerBarAndCorner)
{
    go(5, 1);
    shiftDown();
    go(5, 2);
    go(4, 2);
    go(3, 2);
    go(3, 3);
    EXPECT_EQ(model.link(1, 5), 10); // joins left and up
    EXPECT_EQ(model.link(1, 4), 6);
    EXPECT_EQ(model.link(1, 3), 9); // joins down and right
}

TEST_F(WireDrawing, BranchingOffAnExistingWireAddsSides)
{
    model.link(1, 3) = 1;
    model.link(1, 4) = 6;
    go(3, 2);
    shiftDown();
    go(4, 2); // down from the horizontal wire: it gains D; the bar below gains U (kept)
    EXPECT_EQ(model.link(1, 3), 2);
    EXPECT_EQ(model.link(1, 4), 6);

    SetShiftHeld(state, false);
    go(4, 1);
    shiftDown();
    go(4, 2); // from the left onto the bar: it gains L
    EXPECT_EQ(model.link(1, 4), 5);
}

TEST_F(WireDrawing, StepOntoTheCoilJoinsLinkColumnFive)
{
    go(2, 9);
    shiftDown();
    go(2, 10);
    go(2, 11);
    EXPECT_EQ(model.link(5, 2), 1);
    EXPECT_TRUE(model.coil(2).empty()); // the coil itself is not changed

    model.link(5, 6) = 6;
    go(6, 10);
    go(6, 11);
    EXPECT_EQ(model.link(5, 6), 4);

    SetShiftHeld(state, false);
    go(10, 9);
    go(10, 10);
    shiftDown();
    go(11, 10); // the link above gains D: from contact 5 on the left, a corner
    go(11, 11); // P0 one row above: the link of the coil's row joins up and right
    EXPECT_EQ(model.link(5, 10), 8);
    EXPECT_EQ(model.link(5, 11), 11);
}

TEST_F(WireDrawing, CommentColumnAndPlainMovesDrawNothing)
{
    go(3, 1);
    go(3, 2);
    go(3, 3); // no Shift
    EXPECT_TRUE(model.contact(2, 3).empty());
    EXPECT_EQ(model.link(1, 3), 0);

    shiftDown();
    go(3, 12);
    go(4, 12);
    EXPECT_TRUE(LineIsEmpty(model, 3));
    EXPECT_TRUE(LineIsEmpty(model, 4));
}

TEST_F(WireDrawing, NothingIsDrawnWhileSimulatingButTheCellsStillMove)
{
    state.simulating = true;
    go(3, 1);
    shiftDown();
    go(3, 2);
    go(3, 3);
    EXPECT_TRUE(model.contact(2, 3).empty());
    EXPECT_EQ(model.link(1, 3), 0);
    EXPECT_EQ(state.wire.p1, (GridCell{3, 3}));
    EXPECT_EQ(state.wire.p0, (GridCell{3, 2}));
}

TEST_F(WireDrawing, SelectionHistoryAndShiftState)
{
    EXPECT_EQ(state.wire.p1, (GridCell{1, 1}));
    go(7, 5);
    go(7, 5); // the same cell again is no change
    EXPECT_EQ(state.wire.p0, (GridCell{1, 1}));
    EXPECT_EQ(state.wire.p1, (GridCell{7, 5}));
    EXPECT_EQ(state.selection, (GridCell{7, 5}));
    go(0, 5); // fixed cells are never selected
    EXPECT_EQ(state.selection, (GridCell{7, 5}));

    EXPECT_TRUE(BlockSelectionAllowed(state));
    shiftDown();
    EXPECT_FALSE(BlockSelectionAllowed(state));
    GridFocusChanged(state);
    EXPECT_TRUE(BlockSelectionAllowed(state));
    EXPECT_FALSE(state.wire.shiftHeld);

    ResetAfterNewOrOpen(state);
    EXPECT_EQ(state.wire.p0, (GridCell{1, 1}));
    EXPECT_EQ(state.wire.p1, (GridCell{1, 1}));
}

TEST_F(WireDrawing, EdgesOfTheLadderStayInside)
{
    // Row 256 and row 1 moves, link column 5 and contact column 1 ends: no cell outside
    // the arrays is touched (the sanitizer build checks the accesses).
    go(256, 10);
    shiftDown();
    go(255, 10);
    go(256, 10);
    go(256, 9);
    go(256, 11);
    go(1, 2);
    go(2, 2);
    go(1, 2);
    go(1, 1);
    EXPECT_EQ(model.contact(5, 256).Kind, kWire);
    EXPECT_EQ(model.link(5, 256), 3); // joined left and up, then right to the coil
    EXPECT_EQ(model.contact(1, 1).Kind, kWire);
    EXPECT_EQ(model.link(1, 1), 8); // P0 one row below: joins left and down
}

// The sides each code joins, from the table of link shapes.
static int Sides(std::int32_t code)
{
    static const std::set<int> L{1, 2, 3, 5, 7, 8, 10}, R{1, 2, 3, 4, 7, 9, 11},
        U{3, 4, 5, 6, 7, 10, 11}, D{2, 4, 5, 6, 7, 8, 9};
    return (L.count(code) ? 1 : 0) | (R.count(code) ? 2 : 0) | (U.count(code) ? 4 : 0) |
           (D.count(code) ? 8 : 0);
}

TEST(LinkSides, AddingASideKeepsTheOthersForEveryCode)
{
    struct Row
    {
        const char *name;
        std::int32_t (*add)(std::int32_t);
        int side;
    };
    const Row rows[] = {{"L", LinkWithLeft, 1},
                        {"R", LinkWithRight, 2},
                        {"U", LinkWithUp, 4},
                        {"D", LinkWithDown, 8}};
    for (const Row &row : rows) {
        EXPECT_EQ(row.add(0), 0) << row.name;
        EXPECT_EQ(row.add(12), 12) << row.name;
        for (std::int32_t code = 1; code <= 11; ++code) {
            const std::int32_t added = row.add(code);
            EXPECT_EQ(Sides(added), Sides(code) | row.side) << row.name << " code " << code;
        }
    }
}
