// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "messages/message_id.h"
#include "params/param_table.h"
#include "params/table_entry_id.h"

#include <span>
#include <string>
#include <string_view>

// The table registry: one entry per item of the Settings menu, in menu order, holding what
// the program knows of the item: its caption and shortcut, the tables its window shows (its
// pages: one per tab of a window with tabs), each page's names, title and print document,
// and the undo views of its window. The Settings menu, the window factory, the print
// window, `ziru show`, `ziru set` and `ziru print --docs` are all made from this list; a new
// table is one page here (and, for a new window, one entry and one window maker).
//
// A page of a table is its description (ParamTable: its `ziru show` name, title, columns
// and rules); the screen and menu designers are pages with a name and a title of their
// own. A page's `alias` is the other spelling it is known by (the `ziru print --docs` name
// where that differs), taken by both commands.
// The undo views of an entry's window are in params/table_entry_id.h.
namespace ziru {

// A page's document in the print window: its place among the documents (the window's
// order; place 1 is the ladder diagram, which is no table), its orientation and its check
// box. The document's title is the table's unless `title` names the message it starts with
// (the tab's caption follows after " - "); the check box shows the title unless `caption`
// names another message.
struct TablePrintout
{
    int place = 0; // 0: the page has no document of its own
    bool landscape = false;
    std::string_view checkBox;
    MessageId caption = MessageId::kNone;
    MessageId title = MessageId::kNone;
};

struct TablePage
{
    const ParamTable &(*table)() = nullptr; // null for the designers
    std::string_view name;                  // the designers' `ziru show` name
    MessageId title = MessageId::kNone;     // the designers' title
    std::string_view alias;                 // the other spelling taken, if any
    TablePrintout print;

    std::string_view showName() const { return table ? table().name() : name; }
    MessageId titleMessage() const { return table ? table().titleMessage() : title; }
    // Whether `name` is the page's `ziru show` name or its alias.
    bool named(std::string_view text) const;
    // The print document's name for `ziru print --docs`: the alias if any.
    std::string_view documentName() const { return alias.empty() ? showName() : alias; }
    // The title of the page's printed document, and its check box's caption.
    std::string documentTitle(bool english) const;
    std::string documentCaption(bool english) const;
};

struct TableEntry
{
    TableEntryId id;
    BilingualText menuCaption;
    std::string_view shortcut; // empty: none
    std::span<const TablePage> pages;
    bool separatorBefore = false;
    bool visible = true;
    bool enabled = true; // false: the item stays disabled
};

std::span<const TableEntry> TableRegistry();
const TableEntry &TableEntryOf(TableEntryId id);

// Every table description of the registry's pages, in menu order (the alarm windows'
// grids before their ladder comment blocks).
std::span<const ParamTable *const> ParamTables();
// The table of the page that `name` names; null when none does or the page has no table.
const ParamTable *FindParamTable(std::string_view name);

// Every page of every entry, in menu order.
std::span<const TablePage *const> TablePages();
// The page that `name` names (its `ziru show` name or its alias); null when none does.
const TablePage *FindTablePage(std::string_view name);
// The entry whose window shows `page`.
const TableEntry &EntryOfPage(const TablePage &page);

} // namespace ziru
