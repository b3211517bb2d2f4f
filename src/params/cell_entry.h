// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "params/param_table.h"

#include <optional>
#include <string>
#include <string_view>

// Entering a cell's value as text, the way `ziru set` does: the value is what the cell
// shows after the edit (in English), turned into what a user would type or choose in the
// window and passed through the table's edit function.
namespace ziru {

struct CellEntryResult
{
    enum class Status {
        Done,    // stored or already so; `message` may hold a warning
        Usage,   // the value is not something the cell can show; `reason` says why
        Refused, // the edit function refused it (`message` holds its error), or the number
                 // is of the cell's form but has more digits than its editor takes
                 // (`reason` says so)
        Ignored, // the window would ignore the gesture; `reason` says why
    };
    Status status = Status::Done;
    std::string reason;
    std::optional<EditMessage> message;
    // Done: what the cell shows when that is not the value given (a text cut to its
    // capacity, a character the code page lacks, an empty number stored as 0).
    std::optional<std::string> stored;
};

// Whether a cell of `kind` that shows `shown` shows `value`: list items and toggles the
// same but for case and surrounding blanks, passwords but for case, numbers (read through
// `mask`) the same number given by at least one digit, texts byte for byte.
bool CellShowsValue(ColumnKind kind, const NumberMask &mask, std::string_view shown,
                    std::string_view value);

// The number editor's digits for `value` written as the cell shows it ("12.34", "01:30",
// "2.5" completed to "250"); nothing when the value has other characters or more digits
// than the mask admits.
std::optional<std::string> DigitsForMask(std::string_view value, const NumberMask &mask);

CellEntryResult EnterCellValue(const ParamTable &table, ProjectModel &model, int row, int column,
                               std::string_view value);

// Runs the row command whose English name is `value` ("Insert State"); its questions and
// messages go through `prompt`. Refused carries no message (the command showed it);
// Ignored says that the user answered No.
CellEntryResult EnterRowCommand(const ParamTable &table, ProjectModel &model, int row,
                                std::string_view value, UserPrompt &prompt, bool english);

// Chooses the item whose English text is `value` in the table's setting `setting`.
CellEntryResult EnterSettingValue(const ParamTable &table, ProjectModel &model, int setting,
                                  std::string_view value);

} // namespace ziru
