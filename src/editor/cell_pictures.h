// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/editor_state.h"
#include "editor/picture_lists.h"
#include "sim/power_map.h"

#include <cstdint>
#include <string>
#include <vector>

// What the ladder grid draws in one cell, as data: DrawCell(model, context, row, column)
// gives the yellow highlight, the pictures (list and index, placed relative to the
// cell's top left corner) and the texts (UTF-8, placed the same way). The window only
// paints what it gets.
//
//   row 0            the header text, centred in the column's nominal width x 30
//   column 0         the line number, centred in 30 x 60
//   contact column   the cell's picture at (0, 0); the contact text at (0, 3); the
//                    operand's ladder comment at (0, 45) while its LC flag is 1
//   link column      LinkImageList at (0, 0)
//   coil column      frame at (0, 0), coil-type symbol at (65, 10), coil text at (1, 3),
//                    ladder comment at (0, 45) while LC is 1
//   comment column   the line comment at (2, 22)
//
// The highlight is set for the selected cell outside the comment column while no
// simulation runs; it is drawn first. Out-of-range model values are clamped: a kind
// outside 0..22 draws as an empty position (or no coil); a known kind in the wrong
// place (a coil kind in a contact cell, a contact kind in the coil cell) still draws, so
// the user sees it, with its text where one exists and no coil-type symbol; a variant
// outside 0..3 draws as normally open, a link code outside 0..11 as no link, a coil type
// outside its kind's range without a symbol.
// In simulation mode without maps (null) every cell reads as unpowered.
namespace ziru {

struct ProjectModel;

enum class SymbolSet { Ladder, Electrical };
// Diagram mode 1 is the electrical set; every other value the ladder set.
SymbolSet SymbolSetOf(const ProjectModel &model);

struct GridDrawContext
{
    bool simulating = false;
    SymbolSet symbols = SymbolSet::Ladder;
    GridCell selection{1, 1};
    const PowerMap *power = nullptr;
    const ContactStateMap *contactStates = nullptr;
};

struct PictureRef
{
    PictureList list = PictureList::ContactEmpty;
    int index = 0;
    int x = 0;
    int y = 0;
};

enum class TextPlacement {
    TopLeft, // (x, y) is the top left corner of the text
    Centred, // centred in the box (x, y, boxWidth, boxHeight)
};

struct CellText
{
    std::string utf8;
    TextPlacement placement = TextPlacement::TopLeft;
    int x = 0;
    int y = 0;
    int boxWidth = 0;
    int boxHeight = 0;
};

struct CellDrawing
{
    bool highlight = false;           // fill the cell yellow first
    std::vector<PictureRef> pictures; // in drawing order
    std::vector<CellText> texts;      // in drawing order
};

CellDrawing DrawCell(const ProjectModel &model, const GridDrawContext &context, int row,
                     int column);

// The pieces, for tests and for the printout of the diagram.
PictureList ContactPictureList(SymbolSet symbols, std::int32_t variant);
int ContactSimulationPicture(bool currentIn, bool operandOn, bool currentOut);
int LinkPicture(std::int32_t code, bool simulating, bool powered);

} // namespace ziru
