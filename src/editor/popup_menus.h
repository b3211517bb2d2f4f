// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/editor_state.h"
#include "messages/bilingual_text.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The grid's three pop-up menus as data. BuildPopupMenus() makes them once; the window
// builds one QMenu per PopupMenu from the item tree (captions in both languages, column
// breaks, link pictures) and keeps each QAction's item id.
//
//   MenuForSelection(state)        which menu a right click opens (none while simulating
//                                  and on the comment column).
//   OpenPopupMenu(menu, model, state)
//                                  call as the menu opens: consumes the find-pending flag
//                                  (find mode) and returns checked / enabled per item id.
//   ChoosePopupItem(...)           call when an item is chosen: runs the editing
//                                  operation, or in find mode the search.
//
// Item ids are indices into PopupOpening::states; every item, separators included, has
// one, so a menu's ids are 0..itemCount-1.
namespace ziru {

struct ProjectModel;
class UserPrompt;

enum class PopupMenuKind { None, Contact, Link, Coil };

enum class PopupAction {
    None,           // separators and submenu headers
    ContactOperand, // kind, value = index
    WireThrough,    // "Link": SetContact(1, 0)
    Inverter,       // SetContact(7, 0)
    ContactVariant, // value = variant 0..3
    DeleteContact,
    InsertLine,
    DeleteLine,
    LinkCode,    // value = link code 0..11
    CoilOperand, // kind, value = index
    CoilType,    // kind, value = type
    DeleteCoil,
};

enum class PopupItemType { Command, Submenu, Separator };

struct PopupItem
{
    int id = 0;
    PopupItemType type = PopupItemType::Command;
    std::string english; // UTF-8 captions
    std::string turkish;
    PopupAction action = PopupAction::None;
    std::int32_t kind = 0;    // the operand kind of a kind submenu and its items
    std::int32_t value = 0;   // index, variant, link code or coil type
    bool columnBreak = false; // the item starts a new column of its menu
    int picture = -1;         // link menu: index into LinkMenuImageList
    std::vector<PopupItem> children;

    std::string_view caption(bool english_) const { return english_ ? english : turkish; }
};

struct PopupMenu
{
    PopupMenuKind kind = PopupMenuKind::None;
    std::vector<PopupItem> items;
    int itemCount = 0; // ids 0..itemCount-1, submenu items included

    const PopupItem *find(int id) const;
};

struct PopupMenus
{
    PopupMenu contact;
    PopupMenu link;
    PopupMenu coil;
    const PopupMenu &of(PopupMenuKind kind) const;
};

PopupMenus BuildPopupMenus();

struct PopupItemState
{
    bool checked = false;
    bool enabled = true;
};

struct PopupOpening
{
    bool findMode = false;
    std::vector<PopupItemState> states; // by item id
};

PopupMenuKind MenuForSelection(const EditorState &state);

// The item states for the current selection and model. In find mode nothing is checked
// and only the operand items stay enabled (SmAInt / SmBInt are never enabled).
PopupOpening OpenPopupMenu(const PopupMenu &menu, const ProjectModel &model, EditorState &state);
// The states without touching the find flags (for tests and repainting an open menu).
PopupOpening PopupMenuStates(const PopupMenu &menu, const ProjectModel &model,
                             const EditorState &state, bool findMode);

// Runs the item with `id`. Returns true when the model or the selection changed.
// Disabled items are refused here too, so a stale menu cannot break the invariants.
bool ChoosePopupItem(ProjectModel &model, EditorState &state, UserPrompt &prompt,
                     const PopupMenu &menu, int id);

// Captions of the menu items that the operand catalogue does not hold.
constexpr BilingualText kDeleteContactCaption{"Delete Contact", "Kontak Sil"};
constexpr BilingualText kInsertLineCaption{"Insert Line", "Satır Ekle"};
constexpr BilingualText kDeleteLineCaption{"Delete Line", "Satır Sil"};
constexpr BilingualText kDeleteCoilCaption{"Delete Coil", "Çıkış Sil"};
constexpr BilingualText kFindContactCaption{"Search Contac&t   (F3 for next)",
                                            "Konta&k Ara   (Sonraki için F3)"};
constexpr BilingualText kFindCoilCaption{"Sea&rch Coil   (F4 for next)",
                                         "Çıkı&ş Ara   (Sonraki için F4)"};

} // namespace ziru
