// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "messages/message_id.h"
#include "model/edit_history.h"
#include "params/param_table.h"

// The designers' edits answer as the parameter tables' do (EditResult: a status and, for a
// refusal, its message); these are their undo steps' labels and their typing rules.
namespace ziru {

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
