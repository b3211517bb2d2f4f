// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/picture_lists.h"
#include "print/page_metrics.h"

#include <string>
#include <variant>
#include <vector>

// What a printed page is made of. Every coordinate is in printer pixels from the page's
// top left corner; the painter draws the items in order.
//
//   TextItem      a text in a print font, placed in a box by its alignment. A box of
//                 width 0 anchors the text at x (left, centre or right); a text wider
//                 than its box runs on past it unless `wrap` asks to break it into lines
//                 inside the box.
//   LineItem      a black solid line one pixel wide
//   RectItem      a black filled rectangle
//   PictureItem   picture `index` of a picture list of the ladder grid, stretched to
//                 the rectangle
namespace ziru {

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextItem
{
    PrintFont font; // as it was when the text was placed
    std::string utf8;
    int x = 0;
    int y = 0;
    int width = 0;
    int boxHeight = 0;
    HAlign halign = HAlign::Left;
    VAlign valign = VAlign::Top;
    bool wrap = false;
};

struct LineItem
{
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
};

struct RectItem
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct PictureItem
{
    PictureList list = PictureList::ContactEmpty;
    int index = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

using PrintItem = std::variant<TextItem, LineItem, RectItem, PictureItem>;

struct PrintedPage
{
    Orientation orientation = Orientation::Portrait;
    PageSize size;
    std::vector<PrintItem> items;
};

} // namespace ziru
