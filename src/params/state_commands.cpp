// SPDX-License-Identifier: GPL-3.0-or-later
#include "params/state_commands.h"

#include "messages/composed_messages.h"
#include "messages/message_table.h"
#include "messages/user_prompt.h"
#include "model/ladder_declarations.h"
#include "params/state_renumbering.h"

#include <string>

namespace ziru {

namespace {

// "Menu Designer; 2.List, ..." with the number that could not follow at the end.
void TellMenuRenumbering(UserPrompt &prompt, int machine, const MenuRenumbering &menus,
                         int stuckNumber, bool english)
{
    // Each message opens with the designer's name and the list number, so the table text follows
    // "Menu Designer; 2" directly.
    const std::string lead = english ? "Menu Designer; " : "Menü Tasarımı; ";
    const MessageId updated =
        machine == 0 ? MessageId::kSmAMenuUpdated : MessageId::kSmBMenuUpdated;
    const MessageId notUpdated =
        machine == 0 ? MessageId::kSmAMenuNotUpdated : MessageId::kSmBMenuNotUpdated;
    // Lists 1..3 read the renumbering's flags at indexes 0..2; a list with both flags set gives
    // two messages, the information first and then the warning.
    for (int list = 1; list <= 3; ++list) {
        const std::size_t i = std::size_t(list - 1);
        if (menus.updated[i]) {
            const std::string text =
                lead + std::to_string(list) + std::string(MessageText(updated, english));
            ShowMessageText(prompt, english, text, kIconInformation, kButtonsOk, 0);
        }
        if (menus.notUpdated[i]) {
            // The warning ends with `stuckNumber`, the number the list could not follow.
            const std::string text = lead + std::to_string(list) +
                                     std::string(MessageText(notUpdated, english)) +
                                     std::to_string(stuckNumber);
            ShowMessageText(prompt, english, text, kIconWarning, kButtonsOk, 0);
        }
    }
}

} // namespace

EditResult RunStateCommand(ProjectModel &model, int machine, int row, StateCommand command,
                           UserPrompt &prompt, bool english)
{
    const bool insert = command == StateCommand::Insert;
    // The same check decides three outcomes: NotMovable, another refusal, or None, which goes on
    // to the question.
    const StateMoveRefusal refusal =
        insert ? CheckInsertState(model, machine, row) : CheckDeleteState(model, machine, row);
    // NotMovable returns Ignored and shows no message.
    if (refusal == StateMoveRefusal::NotMovable) {
        return EditResult::Ignored();
    }
    if (refusal != StateMoveRefusal::None) {
        ShowMessageByNumber(prompt, english,
                            insert ? MessageId::kInsertStateRefused
                                   : MessageId::kDeleteStateRefused,
                            kIconError, kButtonsOk, 0);
        // Refused carries no value; the error message has already been shown.
        return {EditStatus::Refused, std::nullopt};
    }
    const std::string question = insert ? InsertStateQuestionText(row, kStateCount, english)
                                        : DeleteStateQuestionText(row, kStateCount, english);
    // Any answer other than 1 (Yes) leaves the model untouched.
    if (ShowMessageText(prompt, english, question, kIconWarning, kButtonsYesNo, 0) != 1) {
        return EditResult::Unchanged();
    }
    const MenuRenumbering menus =
        insert ? InsertState(model, machine, row) : DeleteState(model, machine, row);
    // The reported number is kStateCount for an insert and the deleted row for a delete.
    TellMenuRenumbering(prompt, machine, menus, insert ? kStateCount : row, english);
    return EditResult::Stored();
}

} // namespace ziru
