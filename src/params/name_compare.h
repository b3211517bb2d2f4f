// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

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
inline std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

// Whether a typed value names a list item: the same but for the case of ASCII letters and
// the blanks around either ("Cnt; Counter" names the item "Cnt; Counter ").
inline bool SameItemText(std::string_view item, std::string_view value)
{
    return SameIgnoringCase(TrimBlanks(item), TrimBlanks(value));
}

// The name among `names` nearest to a mistyped `typed` (fewest letters to add, drop or
// change, ignoring case), when it is near enough to be what was meant; empty otherwise.
std::string NearestName(std::string_view typed, const std::vector<std::string> &names);

} // namespace ziru
