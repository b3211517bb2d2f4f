// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/syntax_check.h"

#include "check/ladder_usage.h"
#include "check/syntax_rules.h"
#include "messages/message_table.h"
#include "params/analog_comparator_rules.h"

namespace ziru {

// The phases run in order and the first error wins: wiring before coil usage, coil usage before
// the analog comparator format, with a new LadderUsage built on each call.
SyntaxResult CheckSyntax(const ProjectModel &model, bool english)
{
    if (auto error = CheckWiringRules(model, english)) {
        return *error;
    }
    if (auto error = CheckCoilUsageRules(LadderUsage(model), english)) {
        return *error;
    }
    // This failure carries a message number and the warning icon but no cell, so hasCell stays
    // false and FormatWiringLocation answers nothing for it.
    if (CheckAnCmpLCDFormats(model).any) {
        SyntaxResult r;
        r.ok = false;
        r.message = MessageId::kAnalogComparatorLcdFormat;
        r.text = std::string(MessageText(MessageId::kAnalogComparatorLcdFormat, english));
        r.icon = kIconWarning;
        return r;
    }
    // A default SyntaxResult: ok with an empty text.
    return {};
}

// Example: column 7 is odd, so it is contact column (7 + 1) / 2 = 4; column 8 is link column 8 / 2
// = 4; column 11 is the coil; a result without a cell or with a column above 11 gives an empty
// string.
std::string FormatWiringLocation(const SyntaxResult &result, bool english)
{
    if (!result.hasCell() || result.column > kGridCoilColumn) {
        return {};
    }
    const std::string line = (english ? "line " : "satır ") + std::to_string(result.row) + ", ";
    if (result.column == kGridCoilColumn) {
        return line + (english ? "coil" : "bobin");
    }
    if (result.column % 2 == 1) {
        return line + (english ? "contact column " : "kontak sütunu ") +
               std::to_string((result.column + 1) / 2);
    }
    return line + (english ? "link column " : "bağlantı sütunu ") +
           std::to_string(result.column / 2);
}

void ShowSyntaxResult(UserPrompt &prompt, const SyntaxResult &result, bool english)
{
    if (result.ok) {
        return;
    }
    // Message-table entries are shown by number; composed texts, which have no entry, are shown as
    // text.
    if (result.message != MessageId::kNone) {
        ShowMessageByNumber(prompt, english, result.message, result.icon, kButtonsOk, 0);
    } else {
        ShowMessageText(prompt, english, result.text, result.icon, kButtonsOk, 0);
    }
}

} // namespace ziru
