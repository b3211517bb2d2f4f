// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/ladder_printout.h"

#include "editor/cell_pictures.h"
#include "editor/grid_layout.h"
#include "messages/message_table.h"
#include "model/ladder_declarations.h"
#include "model/text_codec.h"
#include "print/print_document.h"

#include <algorithm>

namespace ziru {

namespace {

// Widths are fractions of this nominal width: L is 30/966 and C 100/966 of the page width.
constexpr int kNominalPageWidth = 966;
constexpr int kPrintEmptyContactPicture = 1;
constexpr int kPrintNoLinkPicture = 12;
constexpr int kPrintCoilFrame = 5;
constexpr int kPrintNoCoilFrame = 6;

// The screen cell the grid draws in, which the printed cell stretches.
constexpr int kScreenCellWidth = 100;
// The screen cell's height matches the editor's line row, so vertical positions scale by
// lineHeight / kLineRowHeight.
constexpr int kScreenCellHeight = kLineRowHeight;

struct LineRange
{
    int first = 1;
    int last = 1;
};

LineRange ClampedRange(int startLine, int endLine)
{
    const int first = std::clamp(startLine, 1, kLadderLines);
    return {first, std::clamp(endLine, first, kLadderLines)};
}

// The picture the printout uses where the editor's differs.
int PrintPictureIndex(const PictureRef &picture)
{
    switch (picture.list) {
    case PictureList::ContactEmpty:
        return kPrintEmptyContactPicture;
    case PictureList::Link:
        // A link picture 0 is swapped for the print's own picture; other link pictures print as
        // drawn.
        return picture.index == 0 ? kPrintNoLinkPicture : picture.index;
    case PictureList::LadderCoil:
    case PictureList::ElectricalCoil:
        // A coil picture 1 becomes the framed coil, any other becomes the frameless one.
        return picture.index == 1 ? kPrintCoilFrame : kPrintNoCoilFrame;
    default:
        return picture.index;
    }
}

struct PrintCell
{
    int x = 0;
    int top = 0;
    int width = 0;
};

// The grid's drawing of one cell, stretched from the screen cell onto the printed cell:
// pictures keep their place and size in proportion; texts start C / 100 into the cell,
// those of the cell's upper half at its top, the ladder comment at its place in
// proportion (45/60 of the line height).
void PrintCellDrawing(PrintDocument &doc, const LadderPrintGeometry &g, const CellDrawing &drawing,
                      const PrintCell &cell)
{
    const int h = g.lineHeight;
    for (const PictureRef &p : drawing.pictures) {
        const PictureListInfo size = PictureListInfoOf(p.list);
        // Link pictures stretch against their own width, since a link cell is narrower than a
        // contact cell; the others stretch against the 100-pixel screen cell.
        const int screenWidth = p.list == PictureList::Link ? size.width : kScreenCellWidth;
        // A picture 50 pixels into a contact cell lands halfway across a printed cell C wide.
        doc.AddPicture({p.list, PrintPictureIndex(p), cell.x + p.x * cell.width / screenWidth,
                        cell.top + p.y * h / kScreenCellHeight,
                        size.width * cell.width / screenWidth,
                        size.height * h / kScreenCellHeight});
    }
    const PrintFont font = doc.Font(FontRole::Table);
    for (const CellText &text : drawing.texts) {
        // Texts in the upper half of the screen cell are pinned to the top of the printed cell;
        // the rest keep their height in proportion.
        const int y = text.y < kScreenCellHeight / 2 ? 0 : text.y * h / kScreenCellHeight;
        doc.AddText(
            {font, text.utf8, cell.x + g.C / 100, cell.top + y, 0, 0, HAlign::Left, VAlign::Top});
    }
}

void PrintLine(PrintDocument &doc, const LadderPrintGeometry &g, const ProjectModel &model,
               int line, int top)
{
    const PageMetrics &m = doc.metrics();
    // The line number sits in the left margin, which is L wide.
    doc.AddText({doc.Font(FontRole::Header), std::to_string(line), m.X0, top, g.L, g.lineHeight,
                 HAlign::Left, VAlign::Middle});
    // The editor's drawing without selection or simulation.
    const GridDrawContext context{false, SymbolSetOf(model), GridCell{0, 0}, nullptr, nullptr};
    // Each contact k is followed by its link k, matching the x positions LadderGeometryOf
    // computes.
    for (int k = 1; k <= kContactColumns; ++k) {
        PrintCellDrawing(doc, g, DrawCell(model, context, line, GridColumnOfContact(k)),
                         {g.contactX[k], top, g.C});
        PrintCellDrawing(doc, g, DrawCell(model, context, line, GridColumnOfLink(k)),
                         {g.linkX[k], top, g.L});
    }
    PrintCellDrawing(doc, g, DrawCell(model, context, line, kCoilGridColumn), {g.coilX, top, g.C});
    // The comment is indented by the same C / 100 as the cell texts.
    const int indent = g.C / 100;
    doc.AddText({doc.Font(FontRole::Table), Cp1254ToUtf8(model.lineComment(line).view()),
                 g.commentX + indent, top, g.commentWidth - indent, g.lineHeight, HAlign::Left,
                 VAlign::Middle, true});
}

void PrintPage(PrintDocument &doc, const LadderPrintGeometry &g, const ProjectModel &model,
               LineRange lines)
{
    const bool english = model.english();
    doc.PrintPageHeader();
    doc.PrintTitle(MessageText(MessageId::kLadderDiagram, english));
    const PrintFont header = doc.Font(FontRole::Header);
    const int th = TextHeight(header);
    doc.AddText({header, std::string(HeaderText(kCommentGridColumn, english)), g.commentX,
                 g.firstLineTop - th, g.commentWidth, th, HAlign::Centre, VAlign::Bottom});
    int top = g.firstLineTop;
    // top advances one line height per printed line, so at the end it is the bottom of the last
    // line.
    for (int line = lines.first; line <= lines.last; ++line, top += g.lineHeight) {
        PrintLine(doc, g, model, line, top);
    }
    // The rail is drawn once, after the lines, down exactly as far as the lines printed.
    doc.AddFilledRect(g.railX, g.firstLineTop, g.railWidth, top - g.firstLineTop);
}

} // namespace

LadderPrintGeometry LadderGeometryOf(const PrintDocument &doc)
{
    const PageMetrics &m = doc.metrics();
    LadderPrintGeometry g;
    // For a page 966 pixels wide this gives L = 30 and C = 100.
    g.L = m.W * 30 / kNominalPageWidth;
    g.C = m.W * 100 / kNominalPageWidth;
    g.commentWidth = m.W * 186 / kNominalPageWidth;
    // The page height splits into 26 line heights; the first line starts 1.3 line heights below
    // the top, leaving room for the comment header printed just above it.
    g.lineHeight = m.H / 26;
    g.firstLineTop = m.Y0 + g.lineHeight * 130 / 100;
    for (int k = 1; k <= kContactColumns; ++k) {
        // Contacts start after the L-wide margin; each contact and link pair takes L + C, and link
        // k follows contact k.
        g.contactX[k] = m.X0 + g.L + (g.L + g.C) * (k - 1);
        g.linkX[k] = m.X0 + (g.L + g.C) * k;
    }
    // The coil follows the last link column, and the comment follows the coil.
    g.coilX = m.X0 + (g.L + g.C) * kLinkColumns + g.L;
    g.commentX = g.coilX + g.C;
    // The rail widens with the cell width: for C = 100 it is 3 pixels.
    g.railWidth = 2 * g.C / 100 + 1;
    g.railX = m.X0 + g.L - g.railWidth; // its last pixel column is X0 + L - 1
    return g;
}

int LadderPageCount(int startLine, int endLine)
{
    const LineRange lines = ClampedRange(startLine, endLine);
    return (lines.last - lines.first) / kLadderLinesPerPage + 1;
}

void PrintLadderDiagram(PrintDocument &doc, const ProjectModel &model, int startLine, int endLine)
{
    // Geometry is measured at the default scale, the same scale LadderGeometryOf reads from the
    // metrics.
    doc.SetScaleDenominator(kDefaultScaleDenominator);
    const LadderPrintGeometry g = LadderGeometryOf(doc);
    const LineRange lines = ClampedRange(startLine, endLine);
    for (int first = lines.first; first <= lines.last; first += kLadderLinesPerPage) {
        if (first != lines.first) {
            doc.NewPage();
        }
        // Each page takes kLadderLinesPerPage lines; the last page stops at the range's end.
        PrintPage(doc, g, model, {first, std::min(first + kLadderLinesPerPage - 1, lines.last)});
    }
}

} // namespace ziru
