// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// A text in both of the program's languages, UTF-8, English first. Every caption, name
// and message the program holds as a constant is a pair of this one type; `in` picks the
// language the user chose.
namespace ziru {

struct BilingualText
{
    std::string_view english;
    std::string_view turkish;

    constexpr std::string_view in(bool inEnglish) const { return inEnglish ? english : turkish; }
};

// No and Yes by a 0/1 value, as a question's buttons and the designers' yes/no lists
// show them.
inline constexpr BilingualText kNoYes[2] = {{"No", "Hayır"}, {"Yes", "Evet"}};
// No and Yes as the parameter tables' flags and the ladder comment switch show them:
// whether something is there ("Yok", "Var").
inline constexpr BilingualText kNoYesPresent[2] = {{"No", "Yok"}, {"Yes", "Var"}};

} // namespace ziru
