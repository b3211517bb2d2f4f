// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The ladder diagram on portrait pages, 24 ladder lines a page from the start line to
// the end line, each page under the page header and the title "Ladder Diagram".
//
// Columns across the printable width W, by nominal widths that add up to 966:
//   the line number column (numbers and the left power rail) and each link column
//   L = W x 30 / 966; each contact column and the coil column C = W x 100 / 966; the
//   comment column W x 186 / 966. Line height h = H div 26; the first line's top is
//   Y0 + h x 130 / 100.
//
// Each cell prints the picture the grid draws for it in the editor, stretched to the
// cell (an empty contact position and a link position without a link print blank, the
// coil column prints its print frame: 5 coil, 6 no coil), the contact or coil text at
// C / 100 right of the cell's left edge at its top and the operand's ladder comment
// (while its LC flag is 1) at 45/60 of the line height. Line comments start C / 100 into
// the comment column, centred in their line, and wrap inside the column when they are
// longer than it is wide.
namespace ziru {

struct ProjectModel;
class PrintDocument;

constexpr int kLadderLinesPerPage = 24;

struct LadderPrintGeometry
{
    int L = 0;            // line number and link columns
    int C = 0;            // contact and coil columns
    int commentWidth = 0; // the comment column
    int lineHeight = 0;
    int firstLineTop = 0;
    int contactX[6] = {}; // [1..5]: left edges of the contact columns
    int linkX[6] = {};    // [1..5]: left edges of the link columns
    int coilX = 0;
    int commentX = 0;
    int railX = 0; // the left power rail's left edge and width
    int railWidth = 0;
};

LadderPrintGeometry LadderGeometryOf(const PrintDocument &doc);

// The pages print lines first .. last; `startLine` and `endLine` are taken into 1..256
// and an end before the start prints the start line alone.
void PrintLadderDiagram(PrintDocument &doc, const ProjectModel &model, int startLine, int endLine);

// How many pages the lines take.
int LadderPageCount(int startLine, int endLine);

} // namespace ziru
