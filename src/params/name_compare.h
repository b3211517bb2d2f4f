// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cctype>
#include <string_view>

namespace ziru {

// Whether two names are the same but for the case of their ASCII letters: the tables, their
// columns, items and settings are found by name so ("tmr3", "Min:Sec").
inline bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// The text without the blanks around it.
inline std::string_view TrimmedBlanks(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

// Whether a typed value names a list's item: the same but for case and the blanks around
// either ("cnt; counter" names the item "Cnt; Counter ").
inline bool SameItem(std::string_view item, std::string_view value)
{
    return SameIgnoringCase(TrimmedBlanks(item), TrimmedBlanks(value));
}

} // namespace ziru
