#pragma once

#include "model/text_codec.h"
#include "params/param_table.h"

#include <algorithm>

#include <string>
#include <string_view>
#include <vector>

// Small helpers of the tables whose cells are chosen from lists or hold texts outside the
// record's shared comment fields.
namespace ziru {

// The items "1" to `count` (count at most 32) of a number list, the same in both languages.
std::vector<BilingualText> NumberItems(int count);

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
