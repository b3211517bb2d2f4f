// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/popup_menus.h"

#include "editor/grid_layout.h"
#include "editor/ladder_editing.h"
#include "editor/ladder_find.h"
#include "model/ladder_declarations.h"
#include "model/operands.h"

#include <algorithm>

namespace ziru {

namespace {

// Contact menu kinds in menu order, with the number of items per submenu column
// (0: one column).
struct KindEntry
{
    // The operand kind whose submenu this entry builds.
    std::int32_t kind;
    // Items per submenu column before BreakColumns starts a new one; 0 or less keeps the submenu
    // in a single column.
    int columnLength;
};

// The contact menu shows one submenu per entry, in this order. For example, {kDIn, 14} splits the
// DIn operands into columns of 14.
constexpr KindEntry kContactKinds[] = {
    {kDIn, 14},    {kDInFlt, 14}, {kDQ, 10},    {kAux, 16},  {kTmr, 16},  {kCnt, 16},
    {kCntCmp, 16}, {kFstCnt, 0},  {kSmA, 8},    {kSmB, 8},   {kKey, 0},   {kKeyFlt, 0},
    {kAnCmp, 16},  {kPswd, 0},    {kCfgFlg, 0}, {kRTCWA, 0}, {kRTCYA, 0}, {kSysFlag, 0},
};

// Hands out item ids from 0 upward in the order items are created. A submenu is created before its
// children, so ids follow a depth-first walk with each parent before its children. count() after
// building gives the menu's itemCount, so ids 0..itemCount-1 index PopupOpening::states directly.
class MenuBuilder
{
public:
    PopupItem item(PopupItemType type, std::string_view english, std::string_view turkish,
                   PopupAction action = PopupAction::None, std::int32_t kind = 0,
                   std::int32_t value = 0)
    {
        PopupItem it;
        // The post-increment gives the first item id 0 and keeps ids dense, with no gaps.
        it.id = next_++;
        it.type = type;
        it.english = std::string(english);
        it.turkish = std::string(turkish);
        it.action = action;
        it.kind = kind;
        it.value = value;
        return it;
    }
    PopupItem command(BilingualText caption, PopupAction action, std::int32_t value = 0)
    {
        return item(PopupItemType::Command, caption.english, caption.turkish, action, 0, value);
    }
    // Separators use up an id as well, so every item in the tree has a slot in the state vector.
    PopupItem separator() { return item(PopupItemType::Separator, {}, {}); }
    int count() const { return next_; }

private:
    int next_ = 0;
};

// Key operands are captioned "F" plus the index, so index 3 becomes "F3". System flags are
// captioned by name. All other kinds show the plain index.
std::string ContactIndexCaption(std::int32_t kind, int index)
{
    if (kind == kKey || kind == kKeyFlt) {
        return "F" + std::to_string(index);
    }
    if (kind == kSysFlag) {
        return std::string(SystemFlagName(index));
    }
    return std::to_string(index);
}

// Indices below kSmIn1 of a state machine get a coil name from CoilText. Indices from kSmIn1
// upward are renumbered from 1: index kSmIn1 shows "1" and kSmIn1 + 1 shows "2".
std::string CoilIndexCaption(std::int32_t kind, int index)
{
    if ((kind == kSmA || kind == kSmB) && index < kSmIn1) {
        return CoilText(index, kind);
    }
    if (kind == kSmA || kind == kSmB) {
        return std::to_string(index - (kSmIn1 - 1));
    }
    return std::to_string(index);
}

// Marks items at positions columnLength, 2·columnLength, … as column starts. With 32 items and
// length 14, items 14 and 28 break, giving columns of 14, 14 and 4. With 10 items and length 10,
// no item breaks.
void BreakColumns(std::vector<PopupItem> &items, int columnLength)
{
    if (columnLength <= 0) {
        return;
    }
    for (std::size_t i = std::size_t(columnLength); i < items.size();
         i += std::size_t(columnLength)) {
        items[i].columnBreak = true;
    }
}

// The submenu carries the kind so ContactItemState can check it when the selected cell has that
// kind. Each child command carries the kind and its index 1..ContactIndexLimit, which RunEdit and
// RunSearch later pass on.
PopupItem ContactKindSubmenu(MenuBuilder &b, KindEntry entry)
{
    const BilingualText caption = ContactMenuKindCaption(entry.kind);
    PopupItem sub = b.item(PopupItemType::Submenu, caption.english, caption.turkish,
                           PopupAction::None, entry.kind);
    for (int i = 1; i <= ContactIndexLimit(entry.kind); ++i) {
        const std::string text = ContactIndexCaption(entry.kind, i);
        sub.children.push_back(b.item(PopupItemType::Command, text, text,
                                      PopupAction::ContactOperand, entry.kind, i));
    }
    // Runs over the operand items only, before anything else is added.
    BreakColumns(sub.children, entry.columnLength);
    return sub;
}

// Operand items 1..CoilIndexLimit come first, then the coil type items. SmA, SmB and TmrTick
// submenus get no type items.
PopupItem CoilKindSubmenu(MenuBuilder &b, std::int32_t kind, int columnLength)
{
    const BilingualText caption = CoilMenuKindCaption(kind);
    PopupItem sub =
        b.item(PopupItemType::Submenu, caption.english, caption.turkish, PopupAction::None, kind);
    for (int i = 1; i <= CoilIndexLimit(kind); ++i) {
        const std::string text = CoilIndexCaption(kind, i);
        sub.children.push_back(
            b.item(PopupItemType::Command, text, text, PopupAction::CoilOperand, kind, i));
    }
    // Applied before the type items are appended, so the column count covers operands only.
    BreakColumns(sub.children, columnLength);
    if (kind == kSmA || kind == kSmB || kind == kTmrTick) {
        return sub;
    }
    for (int t = 0; t < CoilTypeCount(kind); ++t) {
        const BilingualText type = CoilTypeCaption(kind, t);
        PopupItem item = b.item(PopupItemType::Command, type.english, type.turkish,
                                PopupAction::CoilType, kind, t);
        // The first type item starts a new column, so the types stand in a column of their own
        // after the operands.
        item.columnBreak = t == 0;
        sub.children.push_back(std::move(item));
    }
    return sub;
}

// Order: the kind submenus, then Inverter and Wire-through, then the variants, then Delete
// Contact, then Insert and Delete Line, with separators between the groups. itemCount is read only
// after the last item is built.
PopupMenu BuildContactMenu()
{
    MenuBuilder b;
    PopupMenu menu;
    menu.kind = PopupMenuKind::Contact;
    for (const KindEntry &entry : kContactKinds) {
        menu.items.push_back(ContactKindSubmenu(b, entry));
    }
    menu.items.push_back(b.separator());
    menu.items.push_back(b.command(ContactMenuKindCaption(kInverter), PopupAction::Inverter));
    menu.items.push_back(b.command(ContactMenuKindCaption(kWire), PopupAction::WireThrough));
    menu.items.push_back(b.separator());
    // One item per variant value from kNormallyOpen to kFallingEdge. Each item's value is the
    // variant that SetContactVariant receives.
    for (std::int32_t v = kNormallyOpen; v <= kFallingEdge; ++v) {
        menu.items.push_back(b.command(ContactVariantCaption(v), PopupAction::ContactVariant, v));
    }
    menu.items.push_back(b.separator());
    menu.items.push_back(b.command(kDeleteContactCaption, PopupAction::DeleteContact));
    menu.items.push_back(b.separator());
    menu.items.push_back(b.command(kInsertLineCaption, PopupAction::InsertLine));
    menu.items.push_back(b.command(kDeleteLineCaption, PopupAction::DeleteLine));
    menu.itemCount = b.count();
    return menu;
}

PopupMenu BuildLinkMenu()
{
    MenuBuilder b;
    PopupMenu menu;
    menu.kind = PopupMenuKind::Link;
    // Captions run 1..12, while the value and the picture are k - 1. So link code 0..11 matches
    // both the item and its picture index.
    for (int k = 1; k <= 12; ++k) {
        const std::string text = std::to_string(k);
        PopupItem item =
            b.item(PopupItemType::Command, text, text, PopupAction::LinkCode, 0, k - 1);
        item.picture = k - 1;
        menu.items.push_back(std::move(item));
    }
    menu.itemCount = b.count();
    return menu;
}

PopupMenu BuildCoilMenu()
{
    MenuBuilder b;
    PopupMenu menu;
    menu.kind = PopupMenuKind::Coil;
    menu.items.push_back(CoilKindSubmenu(b, kDQ, 10));
    menu.items.push_back(CoilKindSubmenu(b, kAux, 16));
    menu.items.push_back(CoilKindSubmenu(b, kTmr, 16));
    menu.items.push_back(CoilKindSubmenu(b, kCnt, 16));
    menu.items.push_back(CoilKindSubmenu(b, kSmA, 10));
    menu.items.push_back(CoilKindSubmenu(b, kSmB, 10));
    menu.items.push_back(b.separator());
    menu.items.push_back(CoilKindSubmenu(b, kScr, 16));
    menu.items.push_back(b.separator());
    // Column length 0 puts TmrTick in one column, and CoilKindSubmenu adds no type items for it.
    menu.items.push_back(CoilKindSubmenu(b, kTmrTick, 0));
    menu.items.push_back(b.separator());
    menu.items.push_back(b.command(kDeleteCoilCaption, PopupAction::DeleteCoil));
    menu.itemCount = b.count();
    return menu;
}

// Depth-first search that checks each item before its children. Returns a pointer into the menu's
// own vectors, or nullptr when no item has that id.
const PopupItem *FindIn(const std::vector<PopupItem> &items, int id)
{
    for (const PopupItem &item : items) {
        if (item.id == id) {
            return &item;
        }
        if (const PopupItem *found = FindIn(item.children, id)) {
            return found;
        }
    }
    return nullptr;
}

// The cells a menu looks at; an empty cell stands in when the selection is elsewhere.
LadderCell SelectedContactCell(const ProjectModel &model, const EditorState &state)
{
    // A 0 from ContactColumnOf, or a row outside 1..kLadderLines, yields a default-constructed
    // cell instead of reading the model.
    const int column = ContactColumnOf(state.selection.column);
    const int line = state.selection.row;
    if (column == 0 || line < 1 || line > kLadderLines) {
        return {};
    }
    return model.contact(column, line);
}

LadderCell SelectedCoilCell(const ProjectModel &model, const EditorState &state)
{
    const int line = state.selection.row;
    return line >= 1 && line <= kLadderLines ? model.coil(line) : LadderCell{};
}

// -1 when the selection is not a link cell. Link items carry values 0..11, so none of them is
// checked.
std::int32_t SelectedLinkCode(const ProjectModel &model, const EditorState &state)
{
    const int column = LinkColumnOf(state.selection.column);
    const int line = state.selection.row;
    if (column == 0 || line < 1 || line > kLadderLines) {
        return -1;
    }
    return model.link(column, line);
}

// Submenu headers are checked when the cell's kind equals their kind. Operand items are checked on
// an exact kind and index match. Operand items keep the default enabled state even in find mode,
// because only they can be searched for.
PopupItemState ContactItemState(const PopupItem &item, const LadderCell &cell, bool findMode)
{
    PopupItemState s;
    const std::int32_t kind = cell.Kind;
    switch (item.action) {
    case PopupAction::None:
        s.checked = item.type == PopupItemType::Submenu && kind == item.kind;
        break;
    case PopupAction::ContactOperand:
        s.checked = kind == item.kind && cell.Index == item.value;
        break;
    case PopupAction::WireThrough:
        s.checked = kind == kWire;
        s.enabled = !findMode;
        break;
    case PopupAction::Inverter:
        s.checked = kind == kInverter;
        s.enabled = !findMode;
        break;
    case PopupAction::ContactVariant:
        // A variant item is enabled only for kinds that have variants and below that kind's
        // variant count. If ContactVariantCount(kind) is 2, the items with values 2 and 3 are
        // disabled.
        s.enabled = !findMode && KindHasVariants(kind) && item.value < ContactVariantCount(kind);
        s.checked = KindHasVariants(kind) && cell.Variant == item.value;
        break;
    case PopupAction::DeleteContact:
        s.enabled = !findMode && kind != kEmpty;
        break;
    case PopupAction::InsertLine:
    case PopupAction::DeleteLine:
        s.enabled = !findMode;
        break;
    default:
        break;
    }
    // Cleared last so that no branch can leave a check mark in find mode.
    if (findMode) {
        s.checked = false;
    }
    return s;
}

// Type items are enabled only when the coil already has the item's kind, so a type is chosen after
// the operand. SmAInt and SmBInt operand items are disabled in both modes.
PopupItemState CoilItemState(const PopupItem &item, const LadderCell &coil, bool findMode)
{
    PopupItemState s;
    const std::int32_t kind = coil.Kind;
    switch (item.action) {
    case PopupAction::None:
        s.checked = item.type == PopupItemType::Submenu && kind == item.kind;
        break;
    case PopupAction::CoilOperand:
        s.checked = kind == item.kind && coil.Index == item.value;
        s.enabled = !((item.kind == kSmA || item.kind == kSmB) && item.value == kSmInt);
        break;
    case PopupAction::CoilType:
        s.enabled = !findMode && kind == item.kind;
        s.checked = kind == item.kind && coil.Variant == item.value;
        break;
    case PopupAction::DeleteCoil:
        s.enabled = !findMode && kind != kEmpty;
        break;
    default:
        break;
    }
    if (findMode) {
        s.checked = false;
    }
    return s;
}

// Visits the tree recursively, parent before children, and writes each state at its item's id. An
// id outside the vector is skipped, not written past the end.
template <typename StateOf>
void FillStates(const std::vector<PopupItem> &items, std::vector<PopupItemState> &states,
                const StateOf &stateOf)
{
    for (const PopupItem &item : items) {
        if (item.id >= 0 && std::size_t(item.id) < states.size()) {
            states[std::size_t(item.id)] = stateOf(item);
        }
        FillStates(item.children, states, stateOf);
    }
}

// Each find-capable menu has two flags: pending, set before the menu opens, and active, read when
// an item is chosen. The link menu has no find flags, so nullptr means no find mode.
bool *FindModeFlag(EditorState &state, PopupMenuKind kind, bool pending)
{
    switch (kind) {
    case PopupMenuKind::Contact:
        return pending ? &state.find.contactFindPending : &state.find.contactFindMode;
    case PopupMenuKind::Coil:
        return pending ? &state.find.coilFindPending : &state.find.coilFindMode;
    default:
        return nullptr;
    }
}

// Turns find mode off and records the searched kind and index in state.find before running the
// search. For any other item, or a kind/action mismatch, it does nothing and returns false.
bool RunSearch(ProjectModel &model, EditorState &state, UserPrompt &prompt, const PopupMenu &menu,
               const PopupItem &item)
{
    if (menu.kind == PopupMenuKind::Contact && item.action == PopupAction::ContactOperand) {
        state.find.contactFindMode = false;
        state.find.contactKind = item.kind;
        state.find.contactIndex = item.value;
        return FindNextContact(model, state, prompt, item.kind, item.value);
    }
    if (menu.kind == PopupMenuKind::Coil && item.action == PopupAction::CoilOperand) {
        state.find.coilFindMode = false;
        state.find.coilKind = item.kind;
        state.find.coilIndex = item.value;
        return FindNextCoil(model, state, prompt, item.kind, item.value);
    }
    return false;
}

// Dispatches the chosen item to its editing operation and returns that operation's result.
// Wire-through and Inverter are set as contacts with index 0.
bool RunEdit(ProjectModel &model, EditorState &state, UserPrompt &prompt, const PopupItem &item)
{
    switch (item.action) {
    case PopupAction::ContactOperand:
        return SetContact(model, state, item.kind, item.value);
    case PopupAction::WireThrough:
        return SetContact(model, state, kWire, 0);
    case PopupAction::Inverter:
        return SetContact(model, state, kInverter, 0);
    case PopupAction::ContactVariant:
        return SetContactVariant(model, state, item.value);
    case PopupAction::DeleteContact:
        return DeleteContact(model, state);
    case PopupAction::InsertLine:
        return InsertLineClick(model, state, prompt);
    case PopupAction::DeleteLine:
        return DeleteLineClick(model, state, prompt);
    case PopupAction::LinkCode:
        return SetLink(model, state, item.value);
    case PopupAction::CoilOperand:
        return SetCoil(model, state, item.kind, item.value);
    case PopupAction::CoilType:
        return SetCoilType(model, state, item.kind, item.value);
    case PopupAction::DeleteCoil:
        return DeleteCoil(model, state);
    case PopupAction::None:
        break;
    }
    return false;
}

} // namespace

const PopupItem *PopupMenu::find(int id) const
{
    return FindIn(items, id);
}

// Every kind other than Link and Coil, None included, yields the contact menu.
const PopupMenu &PopupMenus::of(PopupMenuKind kind) const
{
    switch (kind) {
    case PopupMenuKind::Link:
        return link;
    case PopupMenuKind::Coil:
        return coil;
    default:
        return contact;
    }
}

PopupMenus BuildPopupMenus()
{
    // Each menu is built with its own MenuBuilder, so ids restart at 0 in each. The brace order
    // must match the field order contact, link, coil.
    return {BuildContactMenu(), BuildLinkMenu(), BuildCoilMenu()};
}

PopupMenuKind MenuForSelection(const EditorState &state)
{
    // No menu opens while simulating or outside the ladder cells. Inside them, the column's role
    // picks the menu.
    if (state.simulating || !IsLadderCell(state.selection)) {
        return PopupMenuKind::None;
    }
    switch (ColumnRoleOf(state.selection.column)) {
    case ColumnRole::Contact:
        return PopupMenuKind::Contact;
    case ColumnRole::Link:
        return PopupMenuKind::Link;
    case ColumnRole::Coil:
        return PopupMenuKind::Coil;
    default:
        return PopupMenuKind::None;
    }
}

PopupOpening PopupMenuStates(const PopupMenu &menu, const ProjectModel &model,
                             const EditorState &state, bool findMode)
{
    PopupOpening opening;
    opening.findMode = findMode;
    // One default state (enabled, unchecked) per id. std::max keeps a negative itemCount from
    // becoming a huge size.
    opening.states.assign(std::size_t(std::max(0, menu.itemCount)), PopupItemState{});
    switch (menu.kind) {
    case PopupMenuKind::Contact: {
        const LadderCell cell = SelectedContactCell(model, state);
        FillStates(menu.items, opening.states,
                   [&](const PopupItem &item) { return ContactItemState(item, cell, findMode); });
        break;
    }
    case PopupMenuKind::Coil: {
        const LadderCell coil = SelectedCoilCell(model, state);
        FillStates(menu.items, opening.states,
                   [&](const PopupItem &item) { return CoilItemState(item, coil, findMode); });
        break;
    }
    case PopupMenuKind::Link: {
        const std::int32_t code = SelectedLinkCode(model, state);
        FillStates(menu.items, opening.states, [&](const PopupItem &item) {
            // Checks only the item whose code equals the cell's link code. Every link item stays
            // enabled.
            return PopupItemState{item.action == PopupAction::LinkCode && item.value == code,
                                  true};
        });
        break;
    }
    case PopupMenuKind::None:
        break;
    }
    return opening;
}

// Moves the pending flag into the active flag and clears pending. Find mode therefore applies to
// this opening only, until a search turns it off.
PopupOpening OpenPopupMenu(const PopupMenu &menu, const ProjectModel &model, EditorState &state)
{
    bool findMode = false;
    if (bool *pending = FindModeFlag(state, menu.kind, true)) {
        findMode = *pending;
        *pending = false;
        *FindModeFlag(state, menu.kind, false) = findMode;
    }
    return PopupMenuStates(menu, model, state, findMode);
}

bool ChoosePopupItem(ProjectModel &model, EditorState &state, UserPrompt &prompt,
                     const PopupMenu &menu, int id)
{
    const PopupItem *item = menu.find(id);
    // Rejects choices while simulating, unknown ids, and submenu headers and separators. Only
    // commands run.
    if (state.simulating || item == nullptr || item->type != PopupItemType::Command) {
        return false;
    }
    const bool *findModeFlag = FindModeFlag(state, menu.kind, false);
    const bool findMode = findModeFlag != nullptr && *findModeFlag;
    // States are recomputed from the current model and selection instead of reusing those shown
    // when the menu opened. An item that has become disabled since then is refused. The id is a
    // valid index because find() located it among ids below itemCount.
    const PopupOpening opening = PopupMenuStates(menu, model, state, findMode);
    if (!opening.states[std::size_t(id)].enabled) {
        return false;
    }
    if (findMode) {
        return RunSearch(model, state, prompt, menu, *item);
    }
    return RunEdit(model, state, prompt, *item);
}

} // namespace ziru
