// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/ladder_draw_grid.h"

#include "editor/grid_layout.h"
#include "model/ladder_declarations.h"
#include "render/ladder_pictures.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace ziru {

namespace {

const QColor kFixedFace(0xc0, 0xc0, 0xc0); // silver
const QColor kFixedLight(0xee, 0xee, 0xee);
const QColor kFixedShadow(0x80, 0x80, 0x80);
const QColor kSelected(0xff, 0xff, 0x00);
const QColor kBlockTint(0xff, 0xf6, 0xa8);
const QColor kRowRule(0xdc, 0xdc, 0xdc);
const QColor kRail(0x1c, 0x1c, 0x1c);
const QColor kLiveRail(0xd8, 0x1e, 0x1e); // the left rail always carries current

int Clamp(int v, int lo, int hi)
{
    return std::max(lo, std::min(v, hi));
}

GridCell ClampToLadder(GridCell c)
{
    return {Clamp(c.row, 1, kGridRowCount - 1), Clamp(c.column, 1, kGridColumnCount - 1)};
}

bool InBlock(const GridBlock &b, GridCell c)
{
    return c.row >= b.top && c.row <= b.bottom && c.column >= b.left && c.column <= b.right;
}

void Bevel(QPainter &p, const QRect &r)
{
    p.fillRect(r, kFixedFace);
    p.setPen(kFixedLight);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(kFixedShadow);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

void PaintText(QPainter &p, const CellText &t, const QRect &cell, int inset)
{
    const QString text = QString::fromUtf8(t.utf8.data(), qsizetype(t.utf8.size()));
    if (t.placement == TextPlacement::Centred) {
        p.drawText(QRect(cell.left() + t.x, cell.top() + t.y, t.boxWidth, t.boxHeight),
                   Qt::AlignCenter | Qt::TextSingleLine, text);
        return;
    }
    const int x = std::max(t.x, inset);
    const QRect box(cell.left() + x, cell.top() + t.y, cell.width() - x, 16);
    p.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

} // namespace

LadderDrawGrid::LadderDrawGrid(const ProjectModel &model, QWidget *parent)
    : QAbstractScrollArea(parent), model_(model)
{
    setObjectName(QStringLiteral("LadderDrawGrid"));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(QFrame::StyledPanel);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    verticalScrollBar()->setSingleStep(1);
    // The window font of the diagram: 11 pixels high, black.
    QFont gridFont = font();
    gridFont.setPixelSize(11);
    setFont(gridFont);
    updateScrollRange();
}

int LadderDrawGrid::columnWidth(int col) const
{
    return LaidOutColumnWidth(col, commentWidth_);
}

int LadderDrawGrid::columnLeft(int col) const
{
    return GridColumnLeft(col, commentWidth_);
}

int LadderDrawGrid::topRow() const
{
    return verticalScrollBar()->value() + 1;
}

QRect LadderDrawGrid::cellRect(GridCell cell) const
{
    const int x = columnLeft(cell.column);
    const int w = columnWidth(cell.column);
    if (cell.row == 0) {
        return QRect(x, 0, w, kHeaderRowHeight);
    }
    return QRect(x, kHeaderRowHeight + (cell.row - topRow()) * kLineRowHeight, w, kLineRowHeight);
}

GridCell LadderDrawGrid::cellAt(QPoint pos) const
{
    return GridCellAt(pos.x(), pos.y(), topRow(), commentWidth_);
}

int LadderDrawGrid::fullyVisibleRows() const
{
    return std::max(1, (viewport()->height() - kHeaderRowHeight) / kLineRowHeight);
}

void LadderDrawGrid::updateScrollRange()
{
    const int visible = fullyVisibleRows();
    verticalScrollBar()->setPageStep(visible);
    verticalScrollBar()->setRange(0, std::max(0, (kGridRowCount - 1) - visible));
}

void LadderDrawGrid::scrollToRow(int row)
{
    verticalScrollBar()->setValue(Clamp(row, 1, kGridRowCount - 1) - 1);
}

void LadderDrawGrid::ensureVisible(int row)
{
    const int top = topRow();
    const int visible = fullyVisibleRows();
    if (row < top) {
        scrollToRow(row);
    } else if (row >= top + visible) {
        scrollToRow(row - visible + 1);
    }
}

GridBlock LadderDrawGrid::block() const
{
    if (wholeLines_) {
        return {std::min(current_.row, anchor_.row), 1, std::max(current_.row, anchor_.row),
                kGridColumnCount - 1};
    }
    return {std::min(current_.row, anchor_.row), std::min(current_.column, anchor_.column),
            std::max(current_.row, anchor_.row), std::max(current_.column, anchor_.column)};
}

void LadderDrawGrid::selectCell(GridCell cell)
{
    moveCurrent(ClampToLadder(cell), false);
}

void LadderDrawGrid::selectLines(int row, bool extend)
{
    row = Clamp(row, 1, kGridRowCount - 1);
    if (extend) {
        anchor_ = {row, anchor_.column};
        wholeLines_ = true;
        ensureVisible(row);
        viewport()->update();
        return;
    }
    moveCurrent({row, 1}, false);
    wholeLines_ = true;
}

void LadderDrawGrid::setCurrentQuietly(GridCell cell)
{
    wholeLines_ = false;
    current_ = anchor_ = ClampToLadder(cell);
    ensureVisible(current_.row);
    viewport()->update();
}

void LadderDrawGrid::moveCurrent(GridCell cell, bool extendBlock)
{
    wholeLines_ = false;
    if (extendBlock && rangeSelect_) {
        // Growing a block moves only its far corner; the selected cell stays.
        anchor_ = cell;
        ensureVisible(cell.row);
        viewport()->update();
        return;
    }
    current_ = anchor_ = cell;
    ensureVisible(cell.row);
    viewport()->update();
    emit cellSelected(cell);
}

void LadderDrawGrid::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    commentWidth_ = std::max(0, std::min(GridColumnWidth(kCommentGridColumn, width()),
                                         viewport()->width() - kFixedColumnsWidth));
    updateScrollRange();
}

void LadderDrawGrid::scrollContentsBy(int, int)
{
    viewport()->update();
    emit scrolled();
}

void LadderDrawGrid::mousePressEvent(QMouseEvent *event)
{
    const GridCell cell = cellAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && cell.row > 0 && cell.column == 0) {
        selectLines(cell.row, (event->modifiers() & Qt::ShiftModifier) != 0);
        return;
    }
    if (event->button() != Qt::LeftButton || cell.row <= 0 || cell.column <= 0) {
        return;
    }
    if ((event->modifiers() & Qt::ShiftModifier) && rangeSelect_) {
        // Shift went down before the grid had the focus: wire drawing all the same.
        emit gridKeyDown(GridKey::Shift);
    }
    dragging_ = rangeSelect_;
    moveCurrent(cell, false);
}

void LadderDrawGrid::mouseMoveEvent(QMouseEvent *event)
{
    if (!dragging_ || !(event->buttons() & Qt::LeftButton)) {
        return;
    }
    const GridCell cell = cellAt(event->position().toPoint());
    if (cell.row > 0 && cell.column > 0 && !(cell == anchor_)) {
        moveCurrent(cell, true);
    }
}

void LadderDrawGrid::mouseReleaseEvent(QMouseEvent *)
{
    dragging_ = false;
}

void LadderDrawGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    const GridCell cell = cellAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && cell.row > 0 && cell.column > 0) {
        emit cellDoubleClicked();
    }
}

void LadderDrawGrid::contextMenuEvent(QContextMenuEvent *event)
{
    if (event->reason() == QContextMenuEvent::Keyboard) {
        // The menu key opens the selected cell's menu beside that cell, as a right
        // click on the header row does.
        const QRect r = cellRect(current_);
        emit contextMenuRequested(GridCell{0, 0},
                                  viewport()->mapToGlobal(r.topLeft() + QPoint(10, 20)));
        return;
    }
    const GridCell cell = cellAt(event->pos());
    if (cell.row >= 0 && cell.column >= 0) {
        emit contextMenuRequested(cell, event->globalPos());
    }
}

void LadderDrawGrid::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Shift:
        emit gridKeyDown(GridKey::Shift);
        return;
    case Qt::Key_F3:
        emit gridKeyDown(GridKey::F3);
        return;
    case Qt::Key_F4:
        emit gridKeyDown(GridKey::F4);
        return;
    case Qt::Key_Delete:
        emit gridKeyDown(GridKey::Delete);
        return;
    default:
        break;
    }
    const bool extend = (event->modifiers() & Qt::ShiftModifier) && rangeSelect_;
    const GridCell from = extend ? anchor_ : current_;
    GridCell to = from;
    const bool control = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Up:
        --to.row;
        break;
    case Qt::Key_Down:
        ++to.row;
        break;
    case Qt::Key_Left:
        --to.column;
        break;
    case Qt::Key_Right:
        ++to.column;
        break;
    case Qt::Key_PageUp:
        to.row -= fullyVisibleRows();
        break;
    case Qt::Key_PageDown:
        to.row += fullyVisibleRows();
        break;
    case Qt::Key_Home:
        to = control ? GridCell{1, to.column} : GridCell{to.row, 1};
        break;
    case Qt::Key_End:
        to = control ? GridCell{kGridRowCount - 1, to.column}
                     : GridCell{to.row, kGridColumnCount - 1};
        break;
    default:
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    to = ClampToLadder(to);
    if (!(to == from)) {
        moveCurrent(to, extend);
    }
}

void LadderDrawGrid::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Shift) {
        emit gridKeyUp(GridKey::Shift);
        return;
    }
    QAbstractScrollArea::keyReleaseEvent(event);
}

void LadderDrawGrid::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    emit focusChanged();
    viewport()->update();
}

void LadderDrawGrid::focusOutEvent(QFocusEvent *event)
{
    dragging_ = false;
    QAbstractScrollArea::focusOutEvent(event);
    emit focusChanged();
    viewport()->update();
}

void LadderDrawGrid::paintCell(QPainter &p, const GridDrawContext &context, GridCell cell,
                               const QRect &rect) const
{
    const CellDrawing drawing = DrawCell(model_, context, cell.row, cell.column);
    if (cell.row == 0 || cell.column == 0) {
        Bevel(p, rect);
    } else {
        p.fillRect(rect, palette().color(QPalette::Window));
        if (drawing.highlight) {
            p.fillRect(rect, kSelected);
        } else if (!context.simulating && !IsCommentColumn(cell.column) &&
                   InBlock(block(), cell)) {
            p.fillRect(rect, kBlockTint);
        }
        if (IsCommentColumn(cell.column)) {
            p.setPen(kRowRule);
            p.drawLine(rect.bottomLeft(), rect.bottomRight());
        }
    }
    for (const PictureRef &pic : drawing.pictures) {
        DrawPicture(p, pic.list, pic.index, rect.topLeft() + QPoint(pic.x, pic.y));
    }
    if (cell.row > 0 && cell.column == 1) {
        // The left power rail runs down the edge of the first contact column.
        p.setPen(QPen(context.simulating ? kLiveRail : kRail, 3));
        p.drawLine(QPointF(rect.left() + 1.5, rect.top()),
                   QPointF(rect.left() + 1.5, rect.bottom() + 1));
    }
    p.setPen(Qt::black);
    for (const CellText &text : drawing.texts) {
        // Texts of the first column keep clear of the power rail.
        PaintText(p, text, rect, cell.column == 1 && cell.row > 0 ? 4 : 0);
    }
    if (!context.simulating && IsCommentColumn(cell.column) && InBlock(block(), cell)) {
        // The comment column is never filled; a dotted frame shows it is selected.
        p.setPen(QPen(kFixedShadow, 1, Qt::DotLine));
        p.drawRect(rect.adjusted(1, 1, -2, -2));
    }
}

void LadderDrawGrid::paintGrid(QPainter &p, const QRect &dirty, int firstRow, int yOffset) const
{
    const GridDrawContext context =
        contextSource_ ? contextSource_()
                       : GridDrawContext{false, SymbolSetOf(model_), current_, nullptr, nullptr};
    const int lastRow =
        std::min(kGridRowCount - 1, firstRow + (dirty.bottom() - yOffset) / kLineRowHeight + 1);
    for (int row = firstRow; row <= lastRow; ++row) {
        const int top = yOffset + kHeaderRowHeight + (row - firstRow) * kLineRowHeight;
        if (top > dirty.bottom() || top + kLineRowHeight <= dirty.top()) {
            continue;
        }
        for (int col = 0, x = 0; col < kGridColumnCount; ++col) {
            const QRect r(x, top, columnWidth(col), kLineRowHeight);
            x += r.width();
            if (r.intersects(dirty)) {
                paintCell(p, context, {row, col}, r);
            }
        }
    }
    for (int col = 0, x = 0; col < kGridColumnCount; ++col) {
        const QRect r(x, yOffset, columnWidth(col), kHeaderRowHeight);
        x += r.width();
        if (r.intersects(dirty)) {
            paintCell(p, context, {0, col}, r);
        }
    }
}

void LadderDrawGrid::paintEvent(QPaintEvent *event)
{
    QPainter p(viewport());
    p.setFont(font());
    const QRect area = viewport()->rect();
    const QColor face = palette().color(QPalette::Window);
    // Right of the last column and below the last line.
    const int right = columnLeft(kGridColumnCount);
    if (right < area.width()) {
        p.fillRect(QRect(right, 0, area.width() - right, area.height()), face);
    }
    const int below = cellRect({kGridRowCount - 1, 0}).bottom() + 1;
    if (below < area.height()) {
        p.fillRect(QRect(0, below, area.width(), area.height() - below), face);
    }
    paintGrid(p, event->rect(), topRow(), 0);
}

void LadderDrawGrid::paintRows(QPainter &painter, int firstRow, int lastRow) const
{
    firstRow = Clamp(firstRow, 1, kGridRowCount - 1);
    lastRow = Clamp(lastRow, firstRow, kGridRowCount - 1);
    painter.setFont(font());
    const QRect area(0, 0, columnLeft(kGridColumnCount),
                     kHeaderRowHeight + (lastRow - firstRow + 1) * kLineRowHeight);
    paintGrid(painter, area, firstRow, 0);
}

} // namespace ziru
