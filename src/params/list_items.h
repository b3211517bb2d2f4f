#pragma once

#include "model/le_int32.h"
#include "model/text_codec.h"
#include "params/param_table.h"

#include <algorithm>

#include <string>
#include <string_view>
#include <vector>

// Small helpers every table's rules share: number lists, and storing a number or a text into
// a record's field with the edit result the window expects (Unchanged when nothing changed).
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

} // namespace ziru
