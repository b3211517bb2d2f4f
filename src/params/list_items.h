// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/le_int32.h"
#include "model/text_codec.h"
#include "params/param_table.h"

#include <algorithm>

#include <string>
#include <string_view>
#include <vector>

// Small helpers every table's rules share: number lists, and storing a number, a toggle, a
// text or a ladder comment with its LC into the model with the edit result the window
// expects (Unchanged when nothing changed).
namespace ziru {

// A message of the message table in both languages (a tab's caption).
BilingualText BilingualMessage(MessageId id);

// The items "1" to `count` (count at most 32) of a number list, the same in both languages.
std::vector<BilingualText> NumberItems(int count);

// Stores a number.
inline EditResult StoreNumber(Int32Le &field, std::int32_t value)
{
    if (field == value) {
        return EditResult::Unchanged();
    }
    field = value;
    return EditResult::Stored();
}

// A toggle: 0 becomes 1, anything else 0.
inline EditResult FlipField(Int32Le &field)
{
    field = field == 0 ? 1 : 0;
    return EditResult::Stored();
}

// Stores a UTF-8 text into a Windows-1254 text field, cut to its capacity.
template <class Text> EditResult StoreTextField(Text &field, std::string_view utf8)
{
    const std::string bytes = Utf8ToCp1254(utf8);
    const std::string_view cut = std::string_view(bytes).substr(
        0, std::min<std::size_t>(bytes.size(), std::size_t(Text::Capacity)));
    if (field.view() == cut) {
        return EditResult::Unchanged();
    }
    field.assign(cut);
    return EditResult::Stored();
}

// A non-empty ladder comment switches LC on, an empty one off.
template <class LadderText>
EditResult StoreLadderComment(LadderText &ladderComment, Int32Le &lc, std::string_view utf8)
{
    const std::int32_t lcBefore = lc;
    EditResult result = StoreTextField(ladderComment, utf8);
    lc = ladderComment.empty() ? 0 : 1;
    if (lc != lcBefore) {
        result = EditResult::Stored();
    }
    return result;
}

// LC goes off from any value; it goes on only while the ladder comment is not empty.
template <class LadderText> EditResult FlipLc(Int32Le &lc, const LadderText &ladderComment)
{
    if (lc != 0) {
        lc = 0;
        return EditResult::Stored();
    }
    if (ladderComment.empty()) {
        return EditResult::Ignored();
    }
    lc = 1;
    return EditResult::Stored();
}

} // namespace ziru
