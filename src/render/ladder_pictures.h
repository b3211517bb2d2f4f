// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/picture_lists.h"

#include <QIcon>
#include <QPoint>

class QPainter;

// The picture lists of the ladder grid, drawn by the program with vectors so that they
// stay sharp at any screen scale. A list is addressed by index like an image list: an
// index outside the list's count draws nothing.
namespace ziru {

// Draws picture `index` of `list` with its top left corner at `topLeft`.
void DrawPicture(QPainter &painter, PictureList list, int index, QPoint topLeft);

// The link menu's picture of link code 0..11, for menu items.
QIcon LinkMenuIcon(int code);

} // namespace ziru
