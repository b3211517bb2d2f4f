// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/cell_pictures.h"
#include "editor/grid_input.h"
#include "editor/ladder_editing.h"
#include "editor/ladder_find.h"
#include "editor/popup_menus.h"
#include "editor/wire_drawing.h"
#include "model/operands.h"

#include "editor_fixture.h"
#include "support/scripted_prompt.h"

#include <random>
#include <set>
#include <tuple>

using namespace ziru;

constexpr std::int32_t kLastLinkCode = 11; // link codes are 0..11

// A project file that passes its checksum is taken unchecked, so the ladder arrays may
// hold any values. Drawing, menus and editing must stay inside the arrays and keep to
// the picture lists' ranges whatever they hold (the sanitizer build checks accesses).
class Robustness : public EditorFixture
{
protected:
    // A fixed seed makes every run draw the same values, so a failure can be repeated.
    std::mt19937 random{20261212};

    // One draw in three is a raw 32-bit value; the rest come from a fixed list of small values and
    // the int32 extremes.
    std::int32_t anyValue()
    {
        static const std::int32_t special[] = {0, 1,  -1, 7,  11,  12,        22,       23,
                                               3, 20, 48, 99, 256, INT32_MIN, INT32_MAX};
        // A draw takes the value the generator returns and converts it to int32, so any bit
        // pattern, including negatives, can result.
        if (random() % 3 == 0) {
            return std::int32_t(random());
        }
        return special[random() % std::size(special)];
    }

    void scrambleLadder()
    {
        for (int line = 1; line <= kLadderLines; ++line) {
            for (int c = 1; c <= kContactColumns; ++c) {
                model.contact(c, line) = LadderCell{anyValue(), anyValue(), anyValue()};
                model.link(c, line) = anyValue();
            }
            model.coil(line) = LadderCell{anyValue(), anyValue(), anyValue()};
            model.lineComment(line).Length = std::uint8_t(random());
            for (auto &ch : model.lineComment(line).Chars) {
                ch = std::uint8_t(random());
            }
        }
        // Each DiscreteOutputs record gets LC set to 1 and an oversized comment length.
        for (auto &r : model.DiscreteOutputs) {
            r.LC = 1;
            r.LadderComment.Length = 255; // longer than the capacity
        }
    }

    using CellKey = std::tuple<std::int32_t, std::int32_t, std::int32_t>;
    // Key turns a cell into an ordered tuple so whole cells can be kept in a std::set.
    static CellKey Key(const LadderCell &cell) { return {cell.Kind, cell.Index, cell.Variant}; }

    // The values the ladder holds: cells (contacts and coils) and link codes.
    struct LadderValues
    {
        std::set<CellKey> cells;
        std::set<std::int32_t> links;
    };
    // A snapshot of every cell and link code, taken before editing; afterwards, a value outside
    // the valid ranges is accepted only if it was already in the ladder.
    LadderValues ladderValues() const
    {
        LadderValues values;
        for (int line = 1; line <= kLadderLines; ++line) {
            for (int c = 1; c <= kContactColumns; ++c) {
                values.cells.insert(Key(model.contact(c, line)));
                values.links.insert(model.link(c, line));
            }
            values.cells.insert(Key(model.coil(line)));
        }
        return values;
    }

    // Empty, wire and inverter cells pass with any index and variant; any other kind must be a
    // contact kind with index 1 to its limit and variant 0 to its count minus 1.
    static bool ContactInRange(const LadderCell &cell)
    {
        if (cell.Kind == kEmpty || cell.Kind == kWire || cell.Kind == kInverter) {
            return true;
        }
        return IsContactKind(cell.Kind) && cell.Index >= 1 &&
               cell.Index <= ContactIndexLimit(cell.Kind) && cell.Variant >= 0 &&
               cell.Variant < ContactVariantCount(cell.Kind);
    }
    // The same for coils, where only the empty kind passes regardless of index and type.
    static bool CoilInRange(const LadderCell &cell)
    {
        if (cell.Kind == kEmpty) {
            return true;
        }
        return IsCoilKind(cell.Kind) && cell.Index >= 1 &&
               cell.Index <= CoilIndexLimit(cell.Kind) && cell.Variant >= 0 &&
               cell.Variant < CoilTypeCount(cell.Kind);
    }

    // Selections, menus, finds, deletions, key presses, stale cells and comments at
    // random, as a user and a window out of step might send them.
    void randomEdits()
    {
        const PopupMenus menus = BuildPopupMenus();
        prompt = ScriptedPrompt(1);
        for (int step = 0; step < 4000; ++step) {
            // Rows run from -1 to 257 and columns from -1 to 13, so coordinates just outside the
            // grid on either side are drawn as well.
            const GridCell cell{int(random() % 259) - 1, int(random() % 15) - 1};
            switch (random() % 8) {
            case 0:
                SetShiftHeld(state, random() % 2 == 0);
                ChangeSelection(model, state, cell);
                break;
            case 1: {
                const PopupMenuKind kind = ContextMenuAt(model, state, cell);
                if (kind != PopupMenuKind::None) {
                    const PopupMenu &menu = menus.of(kind);
                    const PopupOpening opening = OpenPopupMenu(menu, model, state);
                    // Whatever the ladder holds, an opening must yield exactly one state per item.
                    ASSERT_EQ(int(opening.states.size()), menu.itemCount);
                    // Ids run from -10 to 389, reaching both below 0 and past the item count.
                    ChoosePopupItem(model, state, prompt, menu, int(random() % 400) - 10);
                }
                break;
            }
            case 2:
                BeginFindContact(state);
                (void)OpenPopupMenu(menus.contact, model, state);
                // This starts a find, then opens the menu, which takes up the pending find, then
                // picks an id from 0 to 299.
                ChoosePopupItem(model, state, prompt, menus.contact, int(random() % 300));
                break;
            case 3:
                FindNextCoil(model, state, prompt, anyValue(), anyValue());
                break;
            case 4:
                DeleteBlock(
                    model, state,
                    GridBlock{cell.row, cell.column, int(random() % 300), int(random() % 20)});
                break;
            case 5:
                GridKeyDown(model, state, prompt, GridKey(random() % 4), GridBlock::Of(cell));
                break;
            case 6:
                state.selection = cell; // as a stale window might report it
                SetContact(model, state, anyValue(), anyValue());
                SetCoilType(model, state, anyValue(), anyValue());
                break;
            default:
                StoreLineComment(model, state, cell.row, "x");
                break;
            }
            // The prompt is cleared after every step so messages do not pile up over the 4000
            // steps.
            prompt.clear();
        }
    }
};

// Each picture index drawn must lie in [0, count) of its list.
TEST_F(Robustness, DrawingAnyLadderStaysInsideThePictureLists)
{
    scrambleLadder();
    PowerMap power;
    ContactStateMap contacts;
    for (auto &column : power.columns) {
        for (auto &b : column) {
            b = std::uint8_t(random());
        }
    }
    for (auto &column : contacts.columns) {
        for (auto &b : column) {
            b = std::uint8_t(random());
        }
    }
    // The four modes cover editing and simulating, each with both symbol sets.
    for (int mode = 0; mode < 4; ++mode) {
        GridDrawContext context;
        context.simulating = mode >= 2;
        context.symbols = mode % 2 ? SymbolSet::Electrical : SymbolSet::Ladder;
        context.power = &power;
        context.contactStates = &contacts;
        // Row 0 is drawn as well as the ladder lines.
        for (int row = 0; row <= kLadderLines; ++row) {
            for (int column = 0; column < kGridColumnCount; ++column) {
                for (const PictureRef &p : DrawCell(model, context, row, column).pictures) {
                    ASSERT_GE(p.index, 0) << row << "," << column;
                    ASSERT_LT(p.index, PictureListInfoOf(p.list).count) << row << "," << column;
                }
            }
        }
    }
}

TEST_F(Robustness, MenusAndEditingOnAnyLadder)
{
    // From a ladder of any values and from a new one: the edits never write a value out
    // of range. What they write is a valid cell or link code, or one of the values the
    // ladder already held (lines that move take theirs along).
    for (const bool scrambled : {true, false}) {
        SCOPED_TRACE(scrambled ? "any values" : "new project");
        // Each pass starts from a new project and a reset editor state.
        model = MakeProject()->model;
        state = EditorState{};
        if (scrambled) {
            scrambleLadder();
        }
        const LadderValues before = ladderValues();
        randomEdits();
        for (int line = 1; line <= kLadderLines; ++line) {
            for (int c = 1; c <= kContactColumns; ++c) {
                const LadderCell &cell = model.contact(c, line);
                ASSERT_TRUE(ContactInRange(cell) || before.cells.count(Key(cell)))
                    << "contact " << c << " of line " << line << ": " << cell.Kind << ","
                    << cell.Index << "," << cell.Variant;
                const std::int32_t link = model.link(c, line);
                // A link code passes if it lies in 0 to 11 or was already in the ladder before the
                // edits.
                ASSERT_TRUE((link >= 0 && link <= kLastLinkCode) || before.links.count(link))
                    << "link " << c << " of line " << line << ": " << link;
            }
            const LadderCell &coil = model.coil(line);
            ASSERT_TRUE(CoilInRange(coil) || before.cells.count(Key(coil)))
                << "coil of line " << line << ": " << coil.Kind << "," << coil.Index << ","
                << coil.Variant;
        }
    }
}
