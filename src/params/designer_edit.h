// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "messages/message_id.h"
#include "model/edit_history.h"
#include "params/param_table.h"

// What an edit of the screen or menu designer did: the table status, and for a refusal
// the message that says why (a message-table entry).
namespace ziru {

struct DesignerEdit
{
    EditStatus status = EditStatus::Unchanged;
    MessageId message = MessageId::kNone;

    static DesignerEdit Stored() { return {EditStatus::Stored, MessageId::kNone}; }
    static DesignerEdit Unchanged() { return {EditStatus::Unchanged, MessageId::kNone}; }
    static DesignerEdit Ignored() { return {EditStatus::Ignored, MessageId::kNone}; }
    static DesignerEdit Refused(MessageId message) { return {EditStatus::Refused, message}; }
    // Stored when `changed`, else Unchanged.
    static DesignerEdit StoredIf(bool changed) { return changed ? Stored() : Unchanged(); }
};

// The labels of the designers' undo steps.
constexpr EditLabel kEditScreen{"Change screen", "Ekran değiştir"};
constexpr EditLabel kEditMenu{"Change menu", "Menü değiştir"};
constexpr EditLabel kEditMenuLine{"Menu line command", "Menü satır komutu"};

// A text typed into an LCD line: each double quote stands for the degree sign, which a
// keyboard lacks; cut to the line's 16 characters (Windows-1254 in and out).
std::string LcdLineFromTyped(std::string_view cp1254);

// A number typed into a masked editor: blanks read as 0, other non-digits are skipped,
// an empty text is 0.
std::int32_t ReadTypedNumber(std::string_view text);

} // namespace ziru
