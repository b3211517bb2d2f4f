// SPDX-License-Identifier: GPL-3.0-or-later
// The edit history: the class's own contract (bytes per step, nested scopes, the redo
// branch, the memory limit) and, over the ladder editor, that every gesture is one step.
#include "editor/edit_labels.h"
#include "editor/editor_fixture.h"
#include "editor/grid_input.h"
#include "editor/line_clipboard.h"
#include "editor/popup_menus.h"
#include "editor/project_edits.h"
#include "editor/wire_drawing.h"
#include "model/edit_history.h"
#include "model/operands.h"
#include "model/project.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace ziru;

namespace {
// Each history step carries a label in two languages. The tests compare the English text and
// require the Turkish text to be non-empty.
constexpr EditLabel kLabel{"Change", "Değiştir"};
constexpr EditLabel kOuter{"Outer", "Dış"};
} // namespace

// A step stores only the bytes that differ: a one-cell change costs about its bytes.
TEST(EditHistory, StepCostsAboutTheChangedBytes)
{
    auto project = MakeProject();
    RecordEdit(*project, kLabel, {}, [&] { project->model.contact(2, 9).Kind = kAux; });
    ASSERT_EQ(project->history.stepCount(), 1u);
    // One changed contact cell costs under 200 bytes. This shows that a step holds the differing
    // bytes rather than a whole copy of the model.
    EXPECT_LT(project->history.memoryBytes(), 200u);
    RecordEdit(*project, kLabel, {}, [&] { project->model.Timers[31].TA = 99; });
    // An edit that changes no byte leaves no step, so the count stays at 2.
    RecordEdit(*project, kLabel, {}, [] {});
    EXPECT_EQ(project->history.stepCount(), 2u);
}

// Nested scopes make one step under the outermost label; a new step after Undo drops
// the steps that were undone.
TEST(EditHistory, NestedScopesAndRedoBranch)
{
    auto project = MakeProject();
    EXPECT_TRUE(project->history.openStepImage().empty()) << "no step is open";
    // ModelBytes is a view over the live model (FillRandom writes through it). The bytes must
    // therefore be copied before the scope changes them.
    const auto opened = ModelBytes(project->model);
    const std::vector<std::uint8_t> before(opened.begin(), opened.end());
    {
        // The outer scope opens one step with place {0, 4, 2}. The step closes when the scope ends
        // at the brace below and takes in every change made before then, even the TransferSpeed
        // assignment made outside RecordEdit.
        EditScope outer(*project, kOuter, {0, 4, 2});
        RecordEdit(*project, kLabel, {}, [&] { project->model.CommPort = 2; });
        // The inner RecordEdit adds no image of its own. The open step's image is still the model
        // as it was before the CommPort change.
        const auto image = project->history.openStepImage();
        EXPECT_TRUE(std::equal(image.begin(), image.end(), before.begin(), before.end()))
            << "the model as the outer step began";
        project->model.TransferSpeed = 2;
        EXPECT_FALSE(project->history.canUndo()) << "no undo inside an open step";
    }
    ASSERT_EQ(project->history.stepCount(), 1u);
    EXPECT_EQ(project->history.undoLabel().english, "Outer");
    RecordEdit(*project, kLabel, {}, [&] { project->model.CommPort = 3; });
    // Undoing the newest step (CommPort 3) leaves CommPort at 2, the value set inside the outer
    // step.
    const auto place = project->history.Undo(project->model);
    EXPECT_EQ(project->model.CommPort, 2);
    // A new step recorded after an Undo discards the undone CommPort 3 step, so nothing is left to
    // redo.
    RecordEdit(*project, kLabel, {}, [&] { project->model.CommPort = 4; });
    EXPECT_FALSE(project->history.canRedo());
    ASSERT_TRUE(project->history.Undo(project->model).has_value());
    // The second Undo removes the outer step and returns the place it was opened with. Both fields
    // go back to 1, their values before the scope.
    EXPECT_EQ(*project->history.Undo(project->model), (EditPlace{0, 4, 2}));
    EXPECT_EQ(project->model.CommPort, 1);
    EXPECT_EQ(project->model.TransferSpeed, 1);
    EXPECT_TRUE(place.has_value());
}

// At least 1000 steps are kept; past the memory limit the oldest beyond those go.
TEST(EditHistory, KeepsTheNewestStepsWithinItsMemory)
{
    auto project = MakeProject();
    // The comment lines cycle through 1 to 256 with different text each time. All 1100 small steps
    // fit within the memory limit and are kept.
    for (int n = 0; n < 1100; ++n) {
        RecordEdit(*project, kLabel, {},
                   [&] { project->model.lineComment(1 + n % 256).assign(std::to_string(n)); });
    }
    EXPECT_EQ(project->history.stepCount(), 1100u) << "small steps stay";

    // Steps over every contact (about 30 KB each) pass 64 MB well before 3000 steps.
    for (int n = 0; n < 3000; ++n) {
        RecordEdit(*project, kLabel, {}, [&] {
            for (int column = 1; column <= kContactColumns; ++column) {
                for (int line = 1; line <= kLadderLines; ++line) {
                    LadderCell &cell = project->model.contact(column, line);
                    // The comma operator sets all three fields. Each value comes from n, so every
                    // step differs from the one before it.
                    cell.Kind = n + 1, cell.Index = n + 1, cell.Variant = n + 1;
                }
            }
        });
    }
    EXPECT_GE(project->history.stepCount(), EditHistory::kMinimumSteps);
    // 1100 plus 3000 steps were recorded, so a count below 4100 proves that the oldest steps were
    // dropped.
    EXPECT_LT(project->history.stepCount(), 4100u);
    EXPECT_LE(project->history.memoryBytes(), EditHistory::kMemoryLimit);
    // Initialize_All resets the project, and the test expects the history to be emptied along with
    // it.
    Initialize_All(*project);
    EXPECT_EQ(project->history.stepCount(), 0u) << "New clears the history";
}

namespace {

// Copies the model's bytes so that a later state can be compared with this one.
std::vector<std::uint8_t> Image(const ProjectModel &model)
{
    const auto bytes = ModelBytes(model);
    return {bytes.begin(), bytes.end()};
}

// Ids of every command item of a menu, submenu items included.
void CollectCommands(const std::vector<PopupItem> &items, std::vector<const PopupItem *> &out)
{
    for (const PopupItem &item : items) {
        if (item.type == PopupItemType::Command) {
            out.push_back(&item);
        }
        CollectCommands(item.children, out);
    }
}

// Returns the first command with the given action. A kind or value below zero matches any. Returns
// nullptr when nothing matches.
const PopupItem *FindAction(const PopupMenu &menu, PopupAction action, std::int32_t kind = -1,
                            std::int32_t value = -1)
{
    std::vector<const PopupItem *> commands;
    CollectCommands(menu.items, commands);
    for (const PopupItem *item : commands) {
        if (item->action == action && (kind < 0 || item->kind == kind) &&
            (value < 0 || item->value == value)) {
            return item;
        }
    }
    return nullptr;
}

} // namespace

class EditHistoryTest : public EditorFixture
{
protected:
    PopupMenus menus = BuildPopupMenus();

    // Returns false when the menu has no such item or when ChoosePopupItem refuses the choice.
    bool choose(PopupMenuKind kind, PopupAction action, std::int32_t k = -1, std::int32_t v = -1)
    {
        const PopupMenu &menu = menus.of(kind);
        const PopupItem *item = FindAction(menu, action, k, v);
        return item != nullptr && ChoosePopupItem(*project, state, prompt, menu, item->id);
    }
};

// Every kind of gesture the ladder window offers is exactly one step, with its label, and
// Undo takes the model back to the bytes before it.
TEST_F(EditHistoryTest, EachGestureIsOneStep)
{
    // The contact, coil and two links give the delete, variant and cut gestures below something to
    // act on.
    putContact(1, 3, kDIn, 1);
    putCoil(3, kDQ, 1);
    model.link(1, 3) = 1;
    model.link(2, 3) = 1;
    struct Case
    {
        const char *name;
        EditLabel label;
        std::function<bool()> gesture;
    };
    ScriptedPrompt yes(1);
    // The cases run in order on one model. Each one starts from the state the previous case left
    // after its Redo.
    const Case cases[] = {
        {"set contact", kEditSetContact,
         [&] {
             selectContact(2, 5);
             return choose(PopupMenuKind::Contact, PopupAction::ContactOperand, kAux, 7);
         }},
        {"contact variant", kEditContactVariant,
         [&] {
             selectContact(1, 3);
             return choose(PopupMenuKind::Contact, PopupAction::ContactVariant, -1, 1);
         }},
        {"delete contact", kEditDeleteContact,
         [&] {
             selectContact(1, 3);
             return choose(PopupMenuKind::Contact, PopupAction::DeleteContact);
         }},
        {"set link", kEditSetLink,
         [&] {
             selectLink(3, 9);
             return choose(PopupMenuKind::Link, PopupAction::LinkCode, -1, 7);
         }},
        {"set coil", kEditSetCoil,
         [&] {
             selectCoil(9);
             return choose(PopupMenuKind::Coil, PopupAction::CoilOperand, kAux, 3);
         }},
        {"coil type", kEditCoilType,
         [&] {
             selectCoil(3);
             return choose(PopupMenuKind::Coil, PopupAction::CoilType, kDQ, 2);
         }},
        {"delete coil", kEditDeleteCoil,
         [&] {
             selectCoil(3);
             return choose(PopupMenuKind::Coil, PopupAction::DeleteCoil);
         }},
        {"insert line", kEditInsertLine,
         [&] {
             selectContact(1, 2);
             return choose(PopupMenuKind::Contact, PopupAction::InsertLine);
         }},
        {"delete line", kEditDeleteLine,
         [&] {
             selectContact(1, 2);
             // Queues answer 1 on the fixture's prompt for any question that deleting a line may
             // ask.
             prompt.queueAnswer(1);
             return choose(PopupMenuKind::Contact, PopupAction::DeleteLine);
         }},
        {"delete over a block", kEditDeleteBlock,
         [&] {
             selectContact(1, 3);
             // Pressing Delete over a block of rows 1 to 5 and columns 1 to 12 makes a single
             // step, although it clears many cells.
             return GridKeyDown(*project, state, prompt, GridKey::Delete, GridBlock{1, 1, 5, 12});
         }},
        {"one wire by one Shift+arrow", kEditDrawWire,
         [&] {
             state.wire.p0 = GridCell{20, 1};
             // The wire runs from p0 to p1. With Shift held, moving the selection from column 2 to
             // column 3 on row 20 extends it by one segment.
             state.selection = state.wire.p1 = GridCell{20, 2};
             SetShiftHeld(state, true);
             const bool drew = ChangeSelection(*project, state, GridCell{20, 3});
             SetShiftHeld(state, false);
             return drew;
         }},
        {"line comment", kEditLineComment,
         [&] {
             selectComment(4);
             return StoreLineComment(*project, state, 4, "Pump");
         }},
        {"paste", kEditPasteLines,
         [&] {
             selectContact(1, 1);
             return PasteLines(*project, state, prompt, LinesToClipboardText(model, 3, 4));
         }},
        {"cut", kEditCutLines, [&] { return !CutLines(*project, state, 3, 4).empty(); }},
        {"language", kEditLanguage, [&] { return SetProjectLanguage(*project, state, 0); }},
        {"diagram", kEditDiagramMode, [&] { return SetDiagramMode(*project, state, 1); }},
        {"port", kEditCommPort, [&] { return SetCommPort(*project, state, 3); }},
        {"speed", kEditTransferSpeed, [&] { return SetTransferSpeed(*project, state, 2); }},
    };
    for (const Case &c : cases) {
        const auto before = Image(model);
        const std::size_t steps = project->history.undoCount();
        ASSERT_TRUE(c.gesture()) << c.name;
        const auto after = Image(model);
        // A gesture that changed no byte would make no step, so the case would test nothing.
        ASSERT_NE(before, after) << c.name;
        EXPECT_EQ(project->history.undoCount(), steps + 1) << c.name;
        EXPECT_EQ(project->history.undoLabel().english, c.label.english) << c.name;
        EXPECT_FALSE(project->history.undoLabel().turkish.empty()) << c.name;
        ASSERT_TRUE(UndoEdit(*project, state)) << c.name;
        // Undo must give back the exact bytes from before the gesture, and Redo must give back the
        // bytes from after it.
        EXPECT_EQ(Image(model), before) << c.name;
        ASSERT_TRUE(RedoEdit(*project, state)) << c.name;
        EXPECT_EQ(Image(model), after) << c.name;
    }
}

// A gesture that changes nothing (a refused entry, a find, a plain move) leaves no step.
TEST_F(EditHistoryTest, GestureWithoutChangeLeavesNoStep)
{
    selectContact(1, 1);
    // Cell (1, 1) holds no contact, so there is nothing to delete and the choice is refused.
    EXPECT_FALSE(choose(PopupMenuKind::Contact, PopupAction::DeleteContact));
    // Without Shift held, the move only changes the selection and draws nothing.
    EXPECT_FALSE(ChangeSelection(*project, state, GridCell{5, 5}));
    EXPECT_FALSE(SetCommPort(*project, state, 1));
    // None of the three gestures changed the model, so there is no step and nothing to undo.
    EXPECT_EQ(project->history.stepCount(), 0u);
    EXPECT_FALSE(UndoEdit(*project, state));
}

// Undo and Redo put the selection back where the step happened; they are refused while a
// simulation runs; undoing to the saved image clears the modified mark.
TEST_F(EditHistoryTest, UndoRestoresSelectionAndModifiedMark)
{
    selectCoil(40);
    ASSERT_TRUE(choose(PopupMenuKind::Coil, PopupAction::CoilOperand, kDQ, 4));
    EXPECT_TRUE(IsModified(*project));
    state.selection = {1, 1};
    state.simulating = true;
    // Undo is refused while state.simulating is set, and the selection stays where it was.
    EXPECT_FALSE(UndoEdit(*project, state));
    state.simulating = false;
    ASSERT_TRUE(UndoEdit(*project, state));
    // Undo moves the selection back to the coil's cell on row 40. The model returns to the saved
    // image, so the modified mark clears, and Redo sets it again.
    EXPECT_EQ(state.selection, (GridCell{40, kCoilGridColumn}));
    EXPECT_FALSE(IsModified(*project));
    EXPECT_TRUE(RedoEdit(*project, state));
    EXPECT_TRUE(IsModified(*project));
}

// Thousands of random gestures: undoing every step gives back the exact starting bytes and
// redoing every step the exact final bytes, with undo and redo mixed in along the way.
TEST_F(EditHistoryTest, RandomGesturesUndoAndRedoExactly)
{
    ScriptedPrompt yes(1);
    // The fixed seed makes every run replay the same gestures, so a failure can be reproduced.
    std::mt19937 random(20261213);
    auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    // The index of each command list matches m below: 0 for contact, 1 for link, 2 for coil.
    std::vector<const PopupItem *> commands[3];
    CollectCommands(menus.contact.items, commands[0]);
    CollectCommands(menus.link.items, commands[1]);
    CollectCommands(menus.coil.items, commands[2]);
    std::string clipboard = LinesToClipboardText(model, 1, 1);

    const auto start = Image(model);
    for (int n = 0; n < 4000; ++n) {
        // Out of 100, the draw picks a menu command 55 times, a Shift move 15, a block delete 4, a
        // comment 5, a copy 4, a paste 3, a cut 2, port and speed 2, Undo 6 and Redo 4.
        const int what = pick(0, 99);
        if (what < 55) {
            state.selection = {pick(1, 256), pick(1, 11)};
            const PopupMenuKind kind = MenuForSelection(state);
            const int m = kind == PopupMenuKind::Link ? 1 : kind == PopupMenuKind::Coil ? 2 : 0;
            const auto &list = commands[m];
            const PopupItem *item = list[std::size_t(pick(0, int(list.size()) - 1))];
            // The result is ignored: a refused choice must simply leave no step.
            ChoosePopupItem(*project, state, yes, menus.of(kind), item->id);
        } else if (what < 70) {
            SetShiftHeld(state, true);
            ChangeSelection(*project, state,
                            GridCell{std::clamp(state.selection.row + pick(-1, 1), 1, 256),
                                     std::clamp(state.selection.column + pick(-1, 1), 1, 12)});
            SetShiftHeld(state, false);
        } else if (what < 74) {
            const int top = pick(1, 256);
            GridKeyDown(*project, state, yes, GridKey::Delete,
                        GridBlock{top, pick(1, 12), top + pick(0, 3), pick(1, 12)});
        } else if (what < 79) {
            StoreLineComment(*project, state, pick(1, 256), "c" + std::to_string(n));
        } else if (what < 83) {
            const int first = pick(1, 256);
            // Copying to the clipboard text is not an edit. It snapshots the current lines for
            // later pastes.
            clipboard = LinesToClipboardText(model, first, first + pick(0, 5));
        } else if (what < 86) {
            state.selection.row = pick(1, 256);
            PasteLines(*project, state, yes, clipboard);
        } else if (what < 88) {
            const int first = pick(1, 256);
            CutLines(*project, state, first, first + pick(0, 3));
        } else if (what < 90) {
            SetCommPort(*project, state, pick(1, 4));
            SetTransferSpeed(*project, state, pick(1, 2));
        } else if (what < 96) {
            UndoEdit(*project, state);
        } else {
            RedoEdit(*project, state);
        }
    }
    // The newest state: the undone steps at the end of the sequence redone.
    while (RedoEdit(*project, state)) {
    }
    const auto final = Image(model);
    // More than 1000 steps must remain, so the final undo and redo walks cover a long history.
    ASSERT_GT(project->history.undoCount(), 1000u);
    // UndoEdit returns false once no step is left, which ends the loop.
    while (UndoEdit(*project, state)) {
    }
    EXPECT_EQ(Image(model), start);
    while (RedoEdit(*project, state)) {
    }
    EXPECT_EQ(Image(model), final);
}
