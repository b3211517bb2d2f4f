// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "messages/user_prompt.h"

#include <string>

// The syntax check that guards simulation and download. It reads the ladder program and
// the analog comparator table and returns the first error it finds; it never changes the
// model and never shows anything itself: the caller selects the named cell, shows the
// text and decides what to do next.
namespace ziru {

struct ProjectModel;

// Ladder grid columns (row = line 1..256): contact column c is 2c - 1, link column c is
// 2c, the coil is 11.
constexpr int kGridCoilColumn = 11;
constexpr int GridContactColumn(int column)
{
    return 2 * column - 1;
}
constexpr int GridLinkColumn(int column)
{
    return 2 * column;
}

struct SyntaxResult
{
    bool ok = true;
    MessageId message = MessageId::kNone; // the table entry shown; kNone: a composed text
    std::string text;                     // UTF-8, in the language asked for; empty when ok
    int icon = kIconError;                // kIconWarning for the analog comparator format error
    int row = -1;                         // wiring errors: the grid cell to select; -1 otherwise
    int column = -1;

    bool hasCell() const { return row >= 1 && column >= 1; }
};

// Runs the wiring rules, the coil usage rules and the analog comparator format rule, in
// that order, and answers the first error (ok with an empty text when there is none).
SyntaxResult CheckSyntax(const ProjectModel &model, bool english);

// Where a wiring error is, for the command line: "line L, contact column C",
// "line L, link column C" or "line L, coil" ("satır L, kontak sütunu C", "satır L, bağlantı
// sütunu C", "satır L, bobin"); empty when the result names no cell.
std::string FormatWiringLocation(const SyntaxResult &result, bool english);

// Shows a failed result's text through the prompt (the table entry by number when there
// is one, the composed text otherwise) with its icon and an OK button.
void ShowSyntaxResult(UserPrompt &prompt, const SyntaxResult &result, bool english);

} // namespace ziru
