// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/print_primitives.h"

#include <string>
#include <vector>

// Page sizes of a 600 dpi device and readers of laid-out pages.
namespace ziru::test {

constexpr PageSize kA4Portrait{4961, 7016};
constexpr PageSize kA4Landscape{7016, 4961};
constexpr PageSize kLetterPortrait{5100, 6600};
constexpr PageSize kLetterLandscape{6600, 5100};

template <class Item> std::vector<Item> ItemsOf(const PrintedPage &page)
{
    std::vector<Item> items;
    for (const PrintItem &item : page.items) {
        if (const Item *found = std::get_if<Item>(&item)) {
            items.push_back(*found);
        }
    }
    return items;
}

inline std::vector<std::string> TextsOf(const PrintedPage &page)
{
    std::vector<std::string> texts;
    for (const TextItem &text : ItemsOf<TextItem>(page)) {
        texts.push_back(text.utf8);
    }
    return texts;
}

// The first text item that reads `utf8`; an empty item when there is none.
inline TextItem FindText(const PrintedPage &page, const std::string &utf8)
{
    for (const TextItem &text : ItemsOf<TextItem>(page)) {
        if (text.utf8 == utf8) {
            return text;
        }
    }
    return {};
}

} // namespace ziru::test
