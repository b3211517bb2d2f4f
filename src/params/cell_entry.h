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
        Refused, // the edit function refused it; `message` holds its error
        Ignored, // the window would ignore the gesture; `reason` says why
    };
    Status status = Status::Done;
    std::string reason;
    std::optional<EditMessage> message;
};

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

// Enters `value` where `row` and `column` point in the registered tables: a cell by its
// row's name (column 0) and its column's English header, a row command by the row and its
// name column, a setting by its key alone (an empty row: "DaylightSaving") or with its row
// ("SmA/Retentive"). A name that points nowhere is Usage.
CellEntryResult EnterTableValue(ProjectModel &model, std::string_view row, std::string_view column,
                                std::string_view value, UserPrompt &prompt, bool english);

} // namespace ziru
