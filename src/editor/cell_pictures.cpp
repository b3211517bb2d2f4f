// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/cell_pictures.h"

#include "editor/grid_layout.h"
#include "model/ladder_declarations.h"
#include "model/operands.h"
#include "model/text_codec.h"

#include <string>

namespace ziru {

namespace {

// Offsets in pixels from the cell's top left corner.
constexpr int kOperandTextY = 3;
constexpr int kCoilTextX = 1;
constexpr int kLadderCommentY = 45;
constexpr int kCoilSymbolX = 65;
constexpr int kCoilSymbolY = 10;
constexpr int kLineCommentX = 2;
constexpr int kLineCommentY = 22;

// Bundles what every cell drawer reads; the references are only valid for one DrawCell call, so an
// instance must not outlive it.
struct CellInputs
{
    const ProjectModel &model;
    const GridDrawContext &context;
    int line;
};

// A null power map reads as unpowered. Column c of the map is the node to the right of contact
// column c, so a contact reads c - 1 as its input and c as its output, and the coil reads node 5.
bool Powered(const GridDrawContext &context, int column, int line)
{
    return context.power != nullptr && context.power->at(column, line);
}

// Empty text adds nothing, so callers may pass an absent operand text or comment without checking.
// The box size stays 0 because TopLeft placement does not use it.
void AddText(CellDrawing &drawing, std::string utf8, int x, int y)
{
    if (!utf8.empty()) {
        drawing.texts.push_back(CellText{std::move(utf8), TextPlacement::TopLeft, x, y, 0, 0});
    }
}

void AddLadderComment(CellDrawing &drawing, const OperandComment &comment)
{
    // Only LC exactly 1 shows the comment; any other value hides it. The text is stored in code
    // page 1254 and converted to UTF-8 for the window.
    if (comment.lc == 1) {
        AddText(drawing, Cp1254ToUtf8(comment.text), 0, kLadderCommentY);
    }
}

// Simple cells: picture 0 in the editor, 1 unpowered or 2 powered in simulation.
int ThreeStatePicture(const CellInputs &in, int contactColumn)
{
    if (!in.context.simulating) {
        return 0;
    }
    // Wires and inverters have no operand, so they take the power of the node on their left;
    // contact column 3 reads node 2.
    return Powered(in.context, contactColumn - 1, in.line) ? 2 : 1;
}

void DrawContactCell(CellDrawing &drawing, const CellInputs &in, int contactColumn)
{
    const LadderCell &cell = in.model.contact(contactColumn, in.line);
    const std::int32_t kind = cell.Kind;
    const bool sim = in.context.simulating;
    if (kind == kWire) {
        drawing.pictures.push_back(
            {PictureList::ContactLink, ThreeStatePicture(in, contactColumn)});
    } else if (kind == kInverter) {
        const PictureList list = in.context.symbols == SymbolSet::Electrical
                                     ? PictureList::ElectricalInvert
                                     : PictureList::LadderInvert;
        drawing.pictures.push_back({list, ThreeStatePicture(in, contactColumn)});
    } else if (kind != kEmpty && IsValidKind(kind)) {
        int picture = 0;
        if (sim) {
            const bool operandOn = in.context.contactStates != nullptr &&
                                   in.context.contactStates->at(contactColumn, in.line);
            // Contact column c reads node c - 1 as input and node c as output. With input powered,
            // operand on and output unpowered, the picture is 1 + 4 + 2 + 0 = 7.
            picture =
                ContactSimulationPicture(Powered(in.context, contactColumn - 1, in.line),
                                         operandOn, Powered(in.context, contactColumn, in.line));
        }
        drawing.pictures.push_back(
            {ContactPictureList(in.context.symbols, cell.Variant), picture});
        AddText(drawing, ContactText(cell.Index, kind), 0, kOperandTextY);
    } else {
        drawing.pictures.push_back({PictureList::ContactEmpty, sim ? 1 : 0});
        return; // an empty position (or an unknown kind) has no operand and no comment
    }
    // Wires, inverters and operand contacts all reach this line; the comment shows only when its
    // LC is 1.
    AddLadderComment(drawing, ContactComment(in.model, cell.Index, kind));
}

void DrawLinkCell(CellDrawing &drawing, const CellInputs &in, int linkColumn)
{
    const std::int32_t code = in.model.link(linkColumn, in.line);
    // An out-of-range code is clamped inside LinkPicture, so the model value is passed unchecked.
    drawing.pictures.push_back(
        {PictureList::Link,
         LinkPicture(code, in.context.simulating, Powered(in.context, linkColumn, in.line))});
}

// The coil-type symbol of a coil kind, or false when it has none.
bool CoilSymbol(std::int32_t kind, std::int32_t type, PictureRef &symbol)
{
    auto typed = [&](PictureList list) {
        // Rejects a negative type, a type past the picture list or a type past the kind's own type
        // count, so the symbol index never leaves its list.
        if (type < 0 || type >= PictureListInfoOf(list).count || type >= CoilTypeCount(kind)) {
            return false;
        }
        symbol = {list, type};
        return true;
    };
    // Discrete outputs and auxiliaries share one list. SmA, SmB and TmrTick get a fixed symbol
    // whatever their type.
    switch (kind) {
    case kDQ:
    case kAux:
        return typed(PictureList::Discrete);
    case kTmr:
        return typed(PictureList::Timer);
    case kCnt:
        return typed(PictureList::Counter);
    case kScr:
        return typed(PictureList::RunTimeScreen);
    case kSmA:
        symbol = {PictureList::SM, 0};
        return true;
    case kSmB:
        symbol = {PictureList::SM, 1};
        return true;
    case kTmrTick:
        symbol = {PictureList::RunTimeScreen, 1};
        return true;
    default:
        // Contact kinds placed in the coil cell end here: they draw frame and text but no symbol.
        return false;
    }
}

void DrawCoilCell(CellDrawing &drawing, const CellInputs &in)
{
    const LadderCell &coil = in.model.coil(in.line);
    const std::int32_t kind = coil.Kind;
    const bool hasCoil = kind != kEmpty && IsValidKind(kind);
    const PictureList frame = in.context.symbols == SymbolSet::Electrical
                                  ? PictureList::ElectricalCoil
                                  : PictureList::LadderCoil;
    int picture = hasCoil ? 1 : 0;
    if (in.context.simulating) {
        // In the editor, 0 is the empty frame and 1 the occupied one. In simulation, 4 is empty, 2
        // an unpowered coil and 3 a powered one, read at node 5, the output of the last contact
        // column.
        picture = !hasCoil ? 4 : Powered(in.context, 5, in.line) ? 3 : 2;
    }
    drawing.pictures.push_back({frame, picture});
    if (!hasCoil) {
        return;
    }
    // The symbol's default position (0, 0) is replaced by the fixed symbol offset below.
    PictureRef symbol;
    if (CoilSymbol(kind, coil.Variant, symbol)) {
        symbol.x = kCoilSymbolX;
        symbol.y = kCoilSymbolY;
        drawing.pictures.push_back(symbol);
    }
    AddText(drawing, CoilText(coil.Index, kind), kCoilTextX, kOperandTextY);
    AddLadderComment(drawing, CoilComment(in.model, coil.Index, kind));
}

void DrawCommentCell(CellDrawing &drawing, const CellInputs &in)
{
    // An empty line comment converts to empty text and adds nothing.
    AddText(drawing, Cp1254ToUtf8(in.model.lineComment(in.line).view()), kLineCommentX,
            kLineCommentY);
}

} // namespace

SymbolSet SymbolSetOf(const ProjectModel &model)
{
    // Only the exact value 1 selects electrical; 0, 2 or any out-of-range value gives the ladder
    // set.
    return model.DiagramMode == 1 ? SymbolSet::Electrical : SymbolSet::Ladder;
}

PictureList ContactPictureList(SymbolSet symbols, std::int32_t variant)
{
    static constexpr PictureList kLadder[4] = {PictureList::LadderNO, PictureList::LadderNC,
                                               PictureList::LadderRisingEdge,
                                               PictureList::LadderFallingEdge};
    static constexpr PictureList kElectrical[4] = {
        PictureList::ElectricalNO, PictureList::ElectricalNC, PictureList::ElectricalRisingEdge,
        PictureList::ElectricalFallingEdge};
    // A variant outside 0..3 falls back to index 0, normally open; variant 5 in electrical mode
    // gives ElectricalNO.
    const std::size_t v = variant >= 0 && variant <= 3 ? std::size_t(variant) : 0;
    return symbols == SymbolSet::Electrical ? kElectrical[v] : kLadder[v];
}

int ContactSimulationPicture(bool currentIn, bool operandOn, bool currentOut)
{
    // Pictures 1..8 cover the eight combinations, with 1 for nothing powered and 8 for all three;
    // 0 is the editor picture.
    return 1 + (currentIn ? 4 : 0) + (operandOn ? 2 : 0) + (currentOut ? 1 : 0);
}

int LinkPicture(std::int32_t code, bool simulating, bool powered)
{
    // 0..11 are editor links, 12..23 unpowered and 24..35 powered in simulation. Code 3, powered,
    // gives 3 + 12 + 12 = 27; code 15 clamps to 0 and draws as no link.
    const int base = code >= 0 && code <= 11 ? int(code) : 0;
    if (!simulating) {
        return base;
    }
    return base + 12 + (powered ? 12 : 0);
}

CellDrawing DrawCell(const ProjectModel &model, const GridDrawContext &context, int row,
                     int column)
{
    CellDrawing drawing;
    // Rows past the last ladder line and columns outside the grid give an empty drawing with no
    // highlight.
    if (row < 0 || row > kLadderLines || column < 0 || column >= kGridColumnCount) {
        return drawing;
    }
    // The header is drawn in the model's language, centred in the column's nominal width and the
    // header row's height.
    if (row == 0) {
        drawing.texts.push_back(CellText{std::string(HeaderText(column, model.english())),
                                         TextPlacement::Centred, 0, 0, NominalColumnWidth(column),
                                         kHeaderRowHeight});
        return drawing;
    }
    if (column == 0) {
        drawing.texts.push_back(CellText{std::to_string(row), TextPlacement::Centred, 0, 0,
                                         NominalColumnWidth(0), kLineRowHeight});
        return drawing;
    }
    // Never set while simulating, so the selection parked on the comment column during simulation
    // is never highlighted.
    drawing.highlight = !context.simulating && context.selection == GridCell{row, column} &&
                        !IsCommentColumn(column);
    // Grid rows 1..kLadderLines are ladder lines one for one, so the row is used directly as the
    // line.
    const CellInputs in{model, context, row};
    switch (ColumnRoleOf(column)) {
    case ColumnRole::Contact:
        DrawContactCell(drawing, in, ContactColumnOf(column));
        break;
    case ColumnRole::Link:
        DrawLinkCell(drawing, in, LinkColumnOf(column));
        break;
    case ColumnRole::Coil:
        DrawCoilCell(drawing, in);
        break;
    case ColumnRole::Comment:
        DrawCommentCell(drawing, in);
        break;
    default:
        break;
    }
    return drawing;
}

} // namespace ziru
