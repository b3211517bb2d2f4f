// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/grid_input.h"

#include "editor/ladder_editing.h"
#include "editor/wire_drawing.h"

#include "editor_fixture.h"
#include "model/operands.h"

using namespace ziru;

using GridInput = EditorFixture;

TEST_F(GridInput, RightClickSelectsAndPicksTheMenu)
{
    EXPECT_EQ(ContextMenuAt(model, state, {4, 6}), PopupMenuKind::Link);
    EXPECT_EQ(state.selection, (GridCell{4, 6}));
    // The header row keeps the selection and opens the menu of the selected column.
    EXPECT_EQ(ContextMenuAt(model, state, {0, 11}), PopupMenuKind::Link);
    EXPECT_EQ(state.selection, (GridCell{4, 6}));
    EXPECT_EQ(ContextMenuAt(model, state, {9, 0}), PopupMenuKind::Link);
    EXPECT_EQ(ContextMenuAt(model, state, {9, 11}), PopupMenuKind::Coil);
    EXPECT_EQ(ContextMenuAt(model, state, {9, 12}), PopupMenuKind::None);
    EXPECT_TRUE(OpensCommentEditor(state));

    state.simulating = true;
    // In simulation no menu opens and the comment editor stays closed, even though the click still
    // moves the selection.
    EXPECT_EQ(ContextMenuAt(model, state, {2, 1}), PopupMenuKind::None);
    EXPECT_EQ(state.selection, (GridCell{2, 1})); // the selection still moves
    EXPECT_FALSE(OpensCommentEditor(state));
}

TEST_F(GridInput, KeysRouteToFindDeleteAndWireDrawing)
{
    model.coil(30) = LadderCell{kDQ, 2, 0};
    model.contact(1, 30) = LadderCell{kDIn, 1, 0};
    state.find.coilKind = kDQ;
    state.find.coilIndex = 2;
    EXPECT_TRUE(GridKeyDown(model, state, prompt, GridKey::F4, GridBlock::Of(state.selection)));
    EXPECT_EQ(state.selection, (GridCell{30, 11}));
    EXPECT_FALSE(GridKeyDown(model, state, prompt, GridKey::F3, GridBlock::Of(state.selection)));
    EXPECT_TRUE(prompt.shown().empty()); // no contact search yet: F3 does nothing

    EXPECT_TRUE(GridKeyDown(model, state, prompt, GridKey::Delete, GridBlock{30, 1, 30, 11}));
    EXPECT_TRUE(LineIsEmpty(model, 30));

    // The block selection is refused while Shift is down and allowed again once it is released.
    GridKeyDown(model, state, prompt, GridKey::Shift, {});
    EXPECT_FALSE(BlockSelectionAllowed(state));
    GridKeyUp(state, GridKey::Shift);
    EXPECT_TRUE(BlockSelectionAllowed(state));
}

TEST_F(GridInput, SimulationModeMovesTheSelectionAwayAndBack)
{
    ChangeSelection(model, state, {17, 5});
    // Entering simulation moves the selection to the comment column of the same line, and leaving
    // puts it back on {17, 5}.
    EnterSimulationMode(model, state);
    EXPECT_TRUE(state.simulating);
    EXPECT_EQ(state.selection, (GridCell{17, 12}));
    // Shift held when the simulation ends does not turn the return into a wire.
    SetShiftHeld(state, true);
    LeaveSimulationMode(model, state);
    EXPECT_FALSE(state.simulating);
    EXPECT_EQ(state.selection, (GridCell{17, 5}));
    EXPECT_TRUE(LineIsEmpty(model, 17));
}
