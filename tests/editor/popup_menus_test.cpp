// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/popup_menus.h"

#include "editor/ladder_find.h"

#include "editor_fixture.h"
#include "model/operands.h"

#include <set>

using namespace ziru;

namespace {

// The item with the English caption `top`, or its child captioned `child`.
const PopupItem &Item(const PopupMenu &menu, std::string_view top, std::string_view child = {})
{
    // Item scans every top-level item whose English caption equals top; with no child given it
    // returns the first such item, otherwise the first child captioned child found under any of
    // them.
    for (const PopupItem &item : menu.items) {
        if (item.english != top) {
            continue;
        }
        if (child.empty()) {
            return item;
        }
        for (const PopupItem &c : item.children) {
            if (c.english == child) {
                return c;
            }
        }
    }
    // The failure is non-fatal, so the test goes on; a static default item is returned because a
    // reference to a local would dangle once the function returns.
    ADD_FAILURE() << "no item " << top << " / " << child;
    static const PopupItem none;
    return none;
}

// CollectIds walks the whole tree depth first, adding every item's id at every depth; a multiset
// keeps duplicates so the caller can detect them.
void CollectIds(const std::vector<PopupItem> &items, std::multiset<int> &ids)
{
    for (const PopupItem &item : items) {
        ids.insert(item.id);
        CollectIds(item.children, ids);
    }
}

// BreakPositions returns the child indices flagged columnBreak; for example a submenu of 28
// children with breaks {14} shows children 0 to 13 in one column and 14 to 27 in the next.
std::vector<int> BreakPositions(const PopupItem &submenu)
{
    std::vector<int> positions;
    for (std::size_t i = 0; i < submenu.children.size(); ++i) {
        if (submenu.children[i].columnBreak) {
            positions.push_back(int(i));
        }
    }
    return positions;
}

} // namespace

// Each test gets freshly built menus, plus the model, state, prompt and selection helpers of
// EditorFixture.
class PopupMenusTest : public EditorFixture
{
protected:
    PopupMenus menus = BuildPopupMenus();

    // An opening holds one state per item, indexed by the item's id; at() throws on an id outside
    // that vector rather than reading past it.
    PopupItemState stateOf(const PopupOpening &opening, const PopupItem &item)
    {
        return opening.states.at(std::size_t(item.id));
    }
};

TEST_F(PopupMenusTest, ContactMenuLayout)
{
    const PopupMenu &menu = menus.contact;
    // The contact menu's top level is operand submenus at 0 to 17, a separator at 18, then variant
    // and line commands up to 30.
    ASSERT_EQ(menu.items.size(), 31u);
    EXPECT_EQ(menu.items[0].english, "DIn - Discrete Input");
    EXPECT_EQ(menu.items[2].english, "DQ  - Discrete Output");
    EXPECT_EQ(menu.items[17].english, "Sys - System Flags");
    EXPECT_EQ(menu.items[18].type, PopupItemType::Separator);
    EXPECT_EQ(menu.items[19].turkish, "Değil - İnvertör");
    EXPECT_EQ(menu.items[20].english, "Link");
    EXPECT_EQ(menu.items[22].english, "Normally Open");
    EXPECT_EQ(menu.items[25].turkish, "Düşen Kenar");
    EXPECT_EQ(menu.items[27].turkish, "Kontak Sil");
    EXPECT_EQ(menu.items[29].turkish, "Satır Ekle");
    EXPECT_EQ(menu.items[30].english, "Delete Line");

    struct Row
    {
        const char *submenu;
        std::size_t count;
        std::vector<int> breaks;
        const char *last;
    };
    // Each row gives a submenu's caption, child count, break positions and last caption; the last
    // child's value must equal the count, so the last DIn child is captioned 28 with value 28, and
    // the last Key child is captioned F3 with value 3.
    const Row rows[] = {
        {"DIn - Discrete Input", 28, {14}, "28"},     {"DQ  - Discrete Output", 20, {10}, "20"},
        {"Aux - Auxiliary Coil", 48, {16, 32}, "48"}, {"SmAQ - State Machine A", 16, {8}, "16"},
        {"AnCmp - Analog Comparator", 16, {}, "16"},  {"FstCnt - Fast Counter", 2, {}, "2"},
        {"Key - Front Panel F Key", 3, {}, "F3"},     {"Sys - System Flags", 7, {}, "ErrRTC"},
        {"RTCYA - Yearly Alarms", 8, {}, "8"},
    };
    for (const Row &row : rows) {
        const PopupItem &sub = Item(menu, row.submenu);
        EXPECT_EQ(sub.type, PopupItemType::Submenu) << row.submenu;
        ASSERT_EQ(sub.children.size(), row.count) << row.submenu;
        EXPECT_EQ(BreakPositions(sub), row.breaks) << row.submenu;
        EXPECT_EQ(sub.children.back().english, row.last) << row.submenu;
        EXPECT_EQ(sub.children.back().action, PopupAction::ContactOperand);
        EXPECT_EQ(sub.children.back().value, std::int32_t(row.count));
    }
}

TEST_F(PopupMenusTest, CoilAndLinkMenuLayout)
{
    const PopupMenu &coil = menus.coil;
    ASSERT_EQ(coil.items.size(), 12u);
    EXPECT_EQ(coil.items[4].english, "SmAIn - State Machine A");
    EXPECT_EQ(coil.items[7].english, "Scr - Run Time Screen");
    EXPECT_EQ(coil.items[11].turkish, "Çıkış Sil");
    // The coil menu's separators sit at 6, 8 and 10.
    for (std::size_t i : {6u, 8u, 10u}) {
        EXPECT_EQ(coil.items[i].type, PopupItemType::Separator);
    }

    const PopupItem &dq = Item(coil, "DQ  - Discrete Output");
    // DQ holds 26 children with breaks at 10 and 20: indices 0 to 19 are operands over two
    // columns, and the third column starts at "Coil Type" (20) and ends with the RESET pulse type
    // at 25, whose action is CoilType.
    ASSERT_EQ(dq.children.size(), 26u);
    EXPECT_EQ(BreakPositions(dq), (std::vector<int>{10, 20}));
    EXPECT_EQ(dq.children[20].english, "Coil Type");
    EXPECT_EQ(dq.children[25].turkish, "RESET, tetik");
    EXPECT_EQ(dq.children[25].action, PopupAction::CoilType);

    const PopupItem &tmr = Item(coil, "Tmr - Timer");
    EXPECT_EQ(BreakPositions(tmr), (std::vector<int>{16, 32}));
    EXPECT_EQ(tmr.children[33].turkish, "Sıfırla - RESET");
    // A two-level lookup: the Scr submenu's "Timed - with Ris.Edge" child carries value 1.
    EXPECT_EQ(Item(coil, "Scr - Run Time Screen", "Timed - with Ris.Edge").value, 1);

    // In the SmB submenu, named inputs come first (SmBRst at 0, SmBInt at 2), and operands start
    // at index 4; the child captioned "1" there carries value 5, so values in this submenu are not
    // the captions' numbers.
    const PopupItem &smb = Item(coil, "SmBIn - State Machine B");
    ASSERT_EQ(smb.children.size(), 20u);
    EXPECT_EQ(smb.children[0].english, "SmBRst");
    EXPECT_EQ(smb.children[2].english, "SmBInt");
    EXPECT_EQ(smb.children[4].english, "1");
    EXPECT_EQ(smb.children[4].value, 5);
    EXPECT_EQ(smb.children[19].english, "16");
    EXPECT_EQ(BreakPositions(smb), std::vector<int>{10});

    EXPECT_EQ(Item(coil, "TmrTick - Timer Tick").children.size(), 2u);

    // The link menu is flat, with 12 items; the first is captioned "1" but uses picture 0, and
    // item 11 carries value 11.
    ASSERT_EQ(menus.link.items.size(), 12u);
    EXPECT_EQ(menus.link.items[0].english, "1");
    EXPECT_EQ(menus.link.items[0].picture, 0);
    EXPECT_EQ(menus.link.items[11].value, 11);

    // In each menu, the ids at all depths must be exactly 0 to itemCount-1: the count equals
    // itemCount, no id repeats, the smallest is 0 and the largest is itemCount-1. This is what
    // makes indexing states by id valid.
    for (const PopupMenu *menu : {&menus.contact, &menus.link, &menus.coil}) {
        std::multiset<int> ids;
        CollectIds(menu->items, ids);
        EXPECT_EQ(int(ids.size()), menu->itemCount);
        EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size());
        EXPECT_EQ(*ids.begin(), 0);
        EXPECT_EQ(*ids.rbegin(), menu->itemCount - 1);
    }
}

// Checks, row by row, which items the contact menu checks and enables for the cell under the
// selection.
TEST_F(PopupMenusTest, ContactMenuStatesFollowTheCell)
{
    const PopupMenu &menu = menus.contact;
    struct Row
    {
        const char *name;
        LadderCell cell;
        const char *checkedKind; // "" for none
        bool variantsEnabled;
        bool edgesEnabled;
        bool deleteEnabled;
    };
    // Only a DQ contact enables both variants and edges; the yearly alarm enables variants but not
    // edges; wire-through and inverter check only their own item; kind 40 checks nothing, yet
    // Delete stays enabled because the cell is not empty.
    const Row rows[] = {
        {"empty", LadderCell{}, "", false, false, false},
        {"DQ3 normally closed", LadderCell{kDQ, 3, kNormallyClosed}, "DQ  - Discrete Output", true,
         true, true},
        {"yearly alarm", LadderCell{kRTCYA, 2, 0}, "RTCYA - Yearly Alarms", true, false, true},
        {"wire-through", LadderCell{kWire, 0, 0}, "Link", false, false, true},
        {"inverter", LadderCell{kInverter, 0, 0}, "Inverter", false, false, true},
        {"unknown kind from a file", LadderCell{40, 1, 9}, "", false, false, true},
    };
    // The selection stays put while each row rewrites the cell and reopens the menu, so the states
    // are recomputed from the model at every opening.
    selectContact(3, 12);
    for (const Row &row : rows) {
        model.contact(3, 12) = row.cell;
        const PopupOpening opening = OpenPopupMenu(menu, model, state);
        EXPECT_FALSE(opening.findMode);
        std::vector<std::string> checked;
        for (const PopupItem &item : menu.items) {
            // Only top-level items are scanned, and variant items are skipped, so checked collects
            // just the item naming the cell's kind.
            if (stateOf(opening, item).checked && item.action != PopupAction::ContactVariant) {
                checked.push_back(item.english);
            }
        }
        // An empty checkedKind means no top-level kind item may be checked.
        EXPECT_EQ(checked, std::string(row.checkedKind).empty()
                               ? std::vector<std::string>{}
                               : std::vector<std::string>{row.checkedKind})
            << row.name;
        EXPECT_EQ(stateOf(opening, Item(menu, "Normally Closed")).enabled, row.variantsEnabled)
            << row.name;
        EXPECT_EQ(stateOf(opening, Item(menu, "Rising Edge")).enabled, row.edgesEnabled)
            << row.name;
        EXPECT_EQ(stateOf(opening, Item(menu, "Delete Contact")).enabled, row.deleteEnabled)
            << row.name;
        // Insert Line and Link stay enabled for every row, even an empty cell.
        EXPECT_TRUE(stateOf(opening, Item(menu, "Insert Line")).enabled);
        EXPECT_TRUE(stateOf(opening, Item(menu, "Link")).enabled);
    }

    // Within a submenu, only the operand with the cell's index is checked; the same number under
    // another kind is not, and among the variants only the cell's own is checked.
    model.contact(3, 12) = LadderCell{kDQ, 3, kNormallyClosed};
    const PopupOpening opening = OpenPopupMenu(menu, model, state);
    EXPECT_TRUE(stateOf(opening, Item(menu, "DQ  - Discrete Output", "3")).checked);
    EXPECT_FALSE(stateOf(opening, Item(menu, "DQ  - Discrete Output", "4")).checked);
    EXPECT_FALSE(stateOf(opening, Item(menu, "Aux - Auxiliary Coil", "3")).checked);
    EXPECT_TRUE(stateOf(opening, Item(menu, "Normally Closed")).checked);
    EXPECT_FALSE(stateOf(opening, Item(menu, "Normally Open")).checked);
}

TEST_F(PopupMenusTest, CoilAndLinkMenuStates)
{
    const PopupMenu &coil = menus.coil;
    selectCoil(9);
    PopupOpening opening = OpenPopupMenu(coil, model, state);
    EXPECT_FALSE(stateOf(opening, Item(coil, "Delete Coil")).enabled);
    EXPECT_FALSE(stateOf(opening, Item(coil, "DQ  - Discrete Output", "Coil Type")).enabled);
    EXPECT_TRUE(stateOf(opening, Item(coil, "DQ  - Discrete Output", "1")).enabled);

    // For a DQ 4 set-latch coil, the DQ submenu, operand 4 and the latch type are checked; other
    // types in the same submenu are enabled, while Aux's types are disabled and its 4 unchecked.
    model.coil(9) = LadderCell{kDQ, 4, kCoilSetLatch};
    opening = OpenPopupMenu(coil, model, state);
    EXPECT_TRUE(stateOf(opening, Item(coil, "DQ  - Discrete Output")).checked);
    EXPECT_TRUE(stateOf(opening, Item(coil, "DQ  - Discrete Output", "4")).checked);
    EXPECT_TRUE(stateOf(opening, Item(coil, "DQ  - Discrete Output", "SET, latch")).checked);
    EXPECT_TRUE(stateOf(opening, Item(coil, "DQ  - Discrete Output", "SET, pulse")).enabled);
    EXPECT_FALSE(stateOf(opening, Item(coil, "Aux - Auxiliary Relay", "SET, pulse")).enabled);
    EXPECT_FALSE(stateOf(opening, Item(coil, "Aux - Auxiliary Relay", "4")).checked);
    EXPECT_TRUE(stateOf(opening, Item(coil, "Delete Coil")).enabled);
    EXPECT_FALSE(stateOf(opening, Item(coil, "SmAIn - State Machine A", "SmAInt")).enabled);
    EXPECT_FALSE(stateOf(opening, Item(coil, "SmBIn - State Machine B", "SmBInt")).enabled);
    EXPECT_TRUE(stateOf(opening, Item(coil, "SmBIn - State Machine B", "SmBEn")).enabled);

    // The link menu checks the item whose value equals the link code; 99 lies outside the codes 0
    // to 11, so it matches no item.
    selectLink(3, 9);
    model.link(3, 9) = 7;
    opening = OpenPopupMenu(menus.link, model, state);
    for (const PopupItem &item : menus.link.items) {
        EXPECT_EQ(stateOf(opening, item).checked, item.value == 7) << item.english;
    }
    model.link(3, 9) = 99; // out of range: nothing checked
    opening = OpenPopupMenu(menus.link, model, state);
    for (const PopupItem &item : menus.link.items) {
        EXPECT_FALSE(stateOf(opening, item).checked);
    }
}

// The menu kind follows what is selected; a comment selection gives None, and so does a coil while
// simulating.
TEST_F(PopupMenusTest, MenuForSelection)
{
    selectContact(5, 1);
    EXPECT_EQ(MenuForSelection(state), PopupMenuKind::Contact);
    selectLink(5, 1);
    EXPECT_EQ(MenuForSelection(state), PopupMenuKind::Link);
    selectCoil(1);
    EXPECT_EQ(MenuForSelection(state), PopupMenuKind::Coil);
    selectComment(1);
    EXPECT_EQ(MenuForSelection(state), PopupMenuKind::None);
    selectCoil(1);
    state.simulating = true;
    EXPECT_EQ(MenuForSelection(state), PopupMenuKind::None);
}

// ChoosePopupItem returns true only when it edits. Tmr 12 sets kind and index, Falling Edge sets
// the variant, and Link makes the cell a wire.
TEST_F(PopupMenusTest, ChoosingItemsEdits)
{
    selectContact(2, 4);
    (void)OpenPopupMenu(menus.contact, model, state);
    ASSERT_TRUE(ChoosePopupItem(model, state, prompt, menus.contact,
                                Item(menus.contact, "Tmr - Timer", "12").id));
    EXPECT_EQ(model.contact(2, 4).Kind, kTmr);
    EXPECT_EQ(model.contact(2, 4).Index, 12);
    ASSERT_TRUE(ChoosePopupItem(model, state, prompt, menus.contact,
                                Item(menus.contact, "Falling Edge").id));
    EXPECT_EQ(model.contact(2, 4).Variant, kFallingEdge);
    ASSERT_TRUE(
        ChoosePopupItem(model, state, prompt, menus.contact, Item(menus.contact, "Link").id));
    EXPECT_EQ(model.contact(2, 4).Kind, kWire);
    // Disabled now: a wire-through cell has no variant.
    EXPECT_FALSE(ChoosePopupItem(model, state, prompt, menus.contact,
                                 Item(menus.contact, "Normally Closed").id));
    // Submenus, separators and unknown ids do nothing.
    EXPECT_FALSE(ChoosePopupItem(model, state, prompt, menus.contact, menus.contact.items[0].id));
    // An id past the last item and a negative id are both refused.
    EXPECT_FALSE(ChoosePopupItem(model, state, prompt, menus.contact, 100000));
    EXPECT_FALSE(ChoosePopupItem(model, state, prompt, menus.contact, -1));

    // The answer is queued before Delete Line because the command asks through the prompt (message
    // 18); after the answer 1, the line is gone and the selected contact is empty.
    prompt.queueAnswer(1);
    ASSERT_TRUE(ChoosePopupItem(model, state, prompt, menus.contact,
                                Item(menus.contact, "Delete Line").id));
    EXPECT_EQ(prompt.numbers(), std::vector<int>{18});
    EXPECT_TRUE(model.contact(2, 4).empty());

    selectLink(5, 4);
    // Link item 8 writes link code 8, the item's value.
    ASSERT_TRUE(ChoosePopupItem(model, state, prompt, menus.link, menus.link.items[8].id));
    EXPECT_EQ(model.link(5, 4), 8);

    selectCoil(4);
    // After the coil becomes Cnt 2, a timer's GATE type is refused while the counter's "Direction
    // IN" sets the variant; a State Machine A input is refused too, and the kind stays kCnt.
    ASSERT_TRUE(ChoosePopupItem(model, state, prompt, menus.coil,
                                Item(menus.coil, "Cnt - Counter", "2").id));
    EXPECT_FALSE(ChoosePopupItem(model, state, prompt, menus.coil,
                                 Item(menus.coil, "Tmr - Timer", "GATE").id));
    ASSERT_TRUE(ChoosePopupItem(model, state, prompt, menus.coil,
                                Item(menus.coil, "Cnt - Counter", "Direction IN").id));
    EXPECT_EQ(model.coil(4).Variant, kCntDirection);
    EXPECT_FALSE(ChoosePopupItem(model, state, prompt, menus.coil,
                                 Item(menus.coil, "SmAIn - State Machine A", "SmAInt").id));
    EXPECT_EQ(model.coil(4).Kind, kCnt);

    // While simulating, even Delete Coil is refused and the coil is left as it was.
    state.simulating = true;
    EXPECT_FALSE(
        ChoosePopupItem(model, state, prompt, menus.coil, Item(menus.coil, "Delete Coil").id));
    EXPECT_EQ(model.coil(4).Kind, kCnt);
}

TEST_F(PopupMenusTest, FindContactThroughTheMenu)
{
    model.contact(1, 30) = LadderCell{kCntCmp, 5, 0};
    model.contact(3, 2) = LadderCell{kDIn, 1, kNormallyClosed};
    selectContact(3, 2);
    // BeginFindContact only marks a find as pending; the next opening takes it up and clears
    // contactFindPending.
    BeginFindContact(state);

    const PopupMenu &menu = menus.contact;
    // In find mode nothing is checked, and every variant and line command is disabled, leaving
    // only operands to choose from.
    PopupOpening opening = OpenPopupMenu(menu, model, state);
    EXPECT_TRUE(opening.findMode);
    EXPECT_FALSE(state.find.contactFindPending);
    for (const PopupItemState &s : opening.states) {
        EXPECT_FALSE(s.checked);
    }
    for (const char *disabled :
         {"Normally Open", "Normally Closed", "Rising Edge", "Falling Edge", "Inverter", "Link",
          "Delete Contact", "Insert Line", "Delete Line"}) {
        EXPECT_FALSE(stateOf(opening, Item(menu, disabled)).enabled) << disabled;
    }
    EXPECT_TRUE(stateOf(opening, Item(menu, "DIn - Discrete Input", "1")).enabled);

    // Choosing an operand in find mode moves the selection to the matching contact and records its
    // kind and index in state.find; it ends find mode without editing the selected cell.
    ASSERT_TRUE(ChoosePopupItem(model, state, prompt, menu,
                                Item(menu, "CntCmp - Counter Comparator", "5").id));
    EXPECT_EQ(state.selection, (GridCell{30, 1}));
    EXPECT_EQ(model.contact(3, 2).Kind, kDIn); // the cell itself is not changed
    EXPECT_EQ(state.find.contactKind, kCntCmp);
    EXPECT_EQ(state.find.contactIndex, 5);
    EXPECT_FALSE(state.find.contactFindMode);

    // The next ordinary opening is normal again and edits.
    opening = OpenPopupMenu(menu, model, state);
    EXPECT_FALSE(opening.findMode);
    ASSERT_TRUE(ChoosePopupItem(model, state, prompt, menu,
                                Item(menu, "CntCmp - Counter Comparator", "6").id));
    EXPECT_EQ(model.contact(1, 30).Index, 6);
}

TEST_F(PopupMenusTest, FindCoilThroughTheMenuAndDismissal)
{
    // Coil 77 is the find's target, so the chosen operand must lead to kSmA index 6.
    model.coil(77) = LadderCell{kSmA, 6, 0};
    BeginFindCoil(state);
    const PopupMenu &coil = menus.coil;
    PopupOpening opening = OpenPopupMenu(coil, model, state);
    EXPECT_TRUE(opening.findMode);
    EXPECT_FALSE(stateOf(opening, Item(coil, "Delete Coil")).enabled);
    EXPECT_FALSE(stateOf(opening, Item(coil, "Aux - Auxiliary Relay", "RESET, latch")).enabled);
    EXPECT_FALSE(stateOf(opening, Item(coil, "SmAIn - State Machine A", "SmAInt")).enabled);

    // Dismissed without a choice: the next opening is ordinary.
    selectCoil(5);
    opening = OpenPopupMenu(coil, model, state);
    EXPECT_FALSE(opening.findMode);

    BeginFindCoil(state);
    (void)OpenPopupMenu(coil, model, state);
    ASSERT_TRUE(ChoosePopupItem(model, state, prompt, coil,
                                Item(coil, "SmAIn - State Machine A", "2").id));
    EXPECT_EQ(state.selection, (GridCell{77, kCoilGridColumn}));
    EXPECT_TRUE(model.coil(5).empty());
    EXPECT_EQ(state.find.coilKind, kSmA);
    EXPECT_EQ(state.find.coilIndex, 6);

    // F4 repeats it; a search that finds nothing shows 205.
    model.coil(77).clear();
    // With coil 77 cleared, no coil matches, so FindCoilAgain returns false.
    EXPECT_FALSE(FindCoilAgain(model, state, prompt));
    EXPECT_EQ(prompt.numbers(), std::vector<int>{205});
}
