// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/ladder_draw_grid.h"

#include "editor/grid_layout.h"
#include "model/ladder_declarations.h"
#include "render/ladder_pictures.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace ziru {

namespace {

// kFixedFace, kFixedLight and kFixedShadow give row 0 and column 0 a raised look in Bevel. The
// light edges go on the top and left, and the shadow edges on the bottom and right.
const QColor kFixedFace(0xc0, 0xc0, 0xc0); // silver
const QColor kFixedLight(0xee, 0xee, 0xee);
const QColor kFixedShadow(0x80, 0x80, 0x80);
// kSelected fills cells that DrawCell marks as highlighted. kBlockTint fills the other cells
// inside block(), but only outside simulation and outside the comment column.
const QColor kSelected(0xff, 0xff, 0x00);
const QColor kBlockTint(0xff, 0xf6, 0xa8);
// Draws the bottom rule of each comment-column cell, which otherwise has no fill to separate its
// lines.
const QColor kRowRule(0xdc, 0xdc, 0xdc);
const QColor kRail(0x1c, 0x1c, 0x1c);
const QColor kLiveRail(0xd8, 0x1e, 0x1e); // the left rail always carries current

// std::max is applied last, so lo wins when lo > hi. For example, Clamp(5, 3, 1) returns 3.
int Clamp(int v, int lo, int hi)
{
    return std::max(lo, std::min(v, hi));
}

// Keeps a cell off the fixed row 0 and column 0, so the selection never lands on the header or on
// a line number. For example, {0, 99} becomes {1, kGridColumnCount - 1}.
GridCell ClampToLadder(GridCell c)
{
    return {Clamp(c.row, 1, kGridRowCount - 1), Clamp(c.column, 1, kGridColumnCount - 1)};
}

// All four edges are inclusive, so a one-cell block (top == bottom, left == right) contains
// exactly that cell.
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

// Centred texts get their own box, offset from the cell's top-left. Other texts start at t.x but
// no further left than inset, in a box 16 pixels high that reaches the cell's right edge. For
// example, x 0 with inset 4 starts 4 pixels in.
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
    // Sideways only while zoomed wider than the window.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The vertical bar counts lines, not pixels: bar value v puts row v + 1 directly under the
    // header.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(QFrame::StyledPanel);
    // With an opaque viewport, paintEvent must cover every pixel itself. That is why it fills the
    // area right of the last column and below the last line.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    verticalScrollBar()->setSingleStep(1);
    // Sideways scrolling is in pixels; one step is a third of a line's height.
    horizontalScrollBar()->setSingleStep(kLineRowHeight / 3);
    // The window font of the diagram: 11 pixels high, black.
    QFont gridFont = font();
    gridFont.setPixelSize(11);
    setFont(gridFont);
    // Sets the ranges once with the initial comment width; resizeEvent recomputes them when the
    // real size is known.
    updateScrollRange();
}

// Widths and lefts are in the grid's own unzoomed pixels and depend on the current comment column
// width.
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
    // Bar value 0 shows row 1 at the top. Row 0 is the header and never scrolls.
    return verticalScrollBar()->value() + 1;
}

// Only x has a pixel scroll offset, added before dividing by the scale; y scrolls by whole lines
// through topRow. For example, at 200 % with the bar at 100, viewport x 50 is grid x 75.
QPointF LadderDrawGrid::toGrid(QPointF viewportPos) const
{
    return QPointF((viewportPos.x() + horizontalScrollBar()->value()) / scale(),
                   viewportPos.y() / scale());
}

int LadderDrawGrid::toViewportX(int gridX) const
{
    // Flooring both edges of adjacent cells from the same grid x, and taking widths as
    // differences, makes zoomed cells tile without gaps or overlaps.
    return int(std::floor(gridX * scale())) - horizontalScrollBar()->value();
}

int LadderDrawGrid::toViewportY(int gridY) const
{
    return int(std::floor(gridY * scale()));
}

QRect LadderDrawGrid::cellRect(GridCell cell) const
{
    const int x = columnLeft(cell.column);
    const int w = columnWidth(cell.column);
    // Rows above topRow give negative y. For example, with topRow 5, row 3 lies two line heights
    // above the header's bottom.
    const int y = cell.row == 0 ? 0 : kHeaderRowHeight + (cell.row - topRow()) * kLineRowHeight;
    const int h = cell.row == 0 ? kHeaderRowHeight : kLineRowHeight;
    const int left = toViewportX(x);
    const int top = toViewportY(y);
    return QRect(left, top, toViewportX(x + w) - left, toViewportY(y + h) - top);
}

GridCell LadderDrawGrid::cellAt(QPoint pos) const
{
    const QPointF at = toGrid(pos);
    return GridCellAt(int(std::floor(at.x())), int(std::floor(at.y())), topRow(), commentWidth_);
}

int LadderDrawGrid::fullyVisibleRows() const
{
    // Only lines that fit completely below the header count. The result is at least 1, even in a
    // window shorter than a line.
    const int height = int(viewport()->height() / scale());
    return std::max(1, (height - kHeaderRowHeight) / kLineRowHeight);
}

void LadderDrawGrid::updateLayout()
{
    // The comment column takes what the window leaves at 100 % and keeps that width at every
    // zoom (zoomed, at least its nominal width): a zoom magnifies one layout, so the point
    // under the mouse can stay where it is.
    commentWidth_ = std::max(0, std::min(GridColumnWidth(kCommentGridColumn, width()),
                                         viewport()->width() - kFixedColumnsWidth));
    if (zoom_ != kZoomActualSize) {
        commentWidth_ = std::max(commentWidth_, kCommentColumnNominal);
    }
    updateScrollRange();
}

void LadderDrawGrid::updateScrollRange()
{
    // Row 0 is not scrollable, so the vertical maximum lets the last line sit at the bottom of the
    // window.
    const int visible = fullyVisibleRows();
    verticalScrollBar()->setPageStep(visible);
    verticalScrollBar()->setRange(0, std::max(0, (kGridRowCount - 1) - visible));
    // The content width is measured in viewport pixels. When it fits the window, the range becomes
    // 0 and the as-needed bar disappears.
    const int contentWidth = int(std::ceil(columnLeft(kGridColumnCount) * scale()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setRange(0, std::max(0, contentWidth - viewport()->width()));
}

void LadderDrawGrid::zoomAt(int percent, QPoint anchor)
{
    percent = ClampZoom(percent);
    if (percent == zoom_) {
        return;
    }
    // The line under the anchor and the grid's own x there.
    const QPointF before = toGrid(anchor);
    const double belowHeader = before.y() - kHeaderRowHeight;
    const int line = topRow() + (belowHeader >= 0 ? int(belowHeader / kLineRowHeight) : 0);
    zoom_ = percent;
    // The layout and scroll ranges must be recomputed at the new scale before scrolling, or the
    // new values would be clamped to the old ranges.
    updateLayout();
    const double rowsAbove = anchor.y() / scale() - kHeaderRowHeight;
    // Scrolls so that the remembered line is again the one under the anchor, given how many lines
    // now fit above it.
    scrollToRow(line - (rowsAbove >= 0 ? int(rowsAbove / kLineRowHeight) : 0));
    // Puts the grid x that was under the anchor back under it. For example, grid x 100 at a new
    // scale of 2 under anchor x 50 gives bar value 150.
    horizontalScrollBar()->setValue(int(std::lround(before.x() * scale() - anchor.x())));
    viewport()->update();
    // Emitted only for a real change, because an unchanged zoom returned early.
    emit zoomChanged(zoom_);
}

void LadderDrawGrid::setZoom(int percent)
{
    const QRect area = viewport()->rect();
    const QPoint centre = cellRect(current_).center();
    // The selected cell's centre is clamped into the viewport, so an off-screen selection anchors
    // at the nearest edge; ensureVisible then brings it back into view.
    zoomAt(percent, QPoint(Clamp(centre.x(), 0, std::max(0, area.width() - 1)),
                           Clamp(centre.y(), 0, std::max(0, area.height() - 1))));
    ensureVisible(current_);
}

void LadderDrawGrid::fitWidth()
{
    setZoom(FitWidthZoom(viewport()->width()));
    // Set after setZoom, whose ensureVisible may have scrolled sideways.
    horizontalScrollBar()->setValue(0);
}

void LadderDrawGrid::scrollToRow(int row)
{
    // Row 1 maps to bar value 0. The bar also clamps at its maximum, so rows near the end leave
    // the last line at the bottom.
    verticalScrollBar()->setValue(Clamp(row, 1, kGridRowCount - 1) - 1);
}

void LadderDrawGrid::ensureVisible(GridCell cell)
{
    const int row = cell.row;
    const int top = topRow();
    const int visible = fullyVisibleRows();
    // For example, with top 10 and 20 visible rows, row 35 scrolls to 16, showing 16 through 35
    // with row 35 last.
    if (row < top) {
        scrollToRow(row);
    } else if (row >= top + visible) {
        scrollToRow(row - visible + 1);
    }
    // Row 0 is used because only the column's x matters here.
    const QRect rect = cellRect({0, cell.column});
    QScrollBar *bar = horizontalScrollBar();
    if (rect.left() < 0) {
        bar->setValue(bar->value() + rect.left());
    } else if (rect.right() >= viewport()->width()) {
        // Scrolls just far enough to show the right edge, but never past the left edge. A column
        // wider than the window therefore shows its left part.
        bar->setValue(bar->value() +
                      std::min(rect.left(), rect.right() + 1 - viewport()->width()));
    }
}

GridBlock LadderDrawGrid::block() const
{
    if (wholeLines_) {
        // current_ and anchor_ are opposite corners in either order. In whole-line mode, only
        // their rows count.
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
        // Extending moves only the anchor's row and announces nothing. The block then runs from
        // the selected cell's line to the clicked one.
        anchor_ = {row, anchor_.column};
        wholeLines_ = true;
        ensureVisible({row, current_.column});
        viewport()->update();
        return;
    }
    moveCurrent({row, 1}, false);
    // Must follow moveCurrent, which clears wholeLines_.
    wholeLines_ = true;
}

void LadderDrawGrid::setCurrentQuietly(GridCell cell)
{
    wholeLines_ = false;
    // Same as moveCurrent without extension, but emits no cellSelected.
    current_ = anchor_ = ClampToLadder(cell);
    ensureVisible(current_);
    viewport()->update();
}

void LadderDrawGrid::moveCurrent(GridCell cell, bool extendBlock)
{
    // Any cell move leaves whole-line mode, including a Shift+arrow started from a line selection.
    wholeLines_ = false;
    if (extendBlock && rangeSelect_) {
        // Growing a block moves only its far corner; the selected cell stays.
        anchor_ = cell;
        ensureVisible(cell);
        viewport()->update();
        return;
    }
    // Both corners collapse onto the cell, leaving a block of one.
    current_ = anchor_ = cell;
    ensureVisible(cell);
    viewport()->update();
    emit cellSelected(cell);
}

void LadderDrawGrid::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The viewport width decides the comment column width and both scroll ranges.
    updateLayout();
}

void LadderDrawGrid::scrollContentsBy(int, int)
{
    // Cells are painted from the scroll values rather than by moving pixels, so any scroll
    // repaints the whole viewport.
    viewport()->update();
    emit scrolled();
}

QString LadderDrawGrid::tooltipAt(QPoint viewportPos) const
{
    const GridCell cell = cellAt(viewportPos);
    // Rows 0 and -1 (the header and outside every cell) get no tooltip; the line-number column is
    // still asked.
    const QString text = tooltipSource_ && cell.row > 0 ? tooltipSource_(cell) : QString();
    if (text.isEmpty()) {
        return {};
    }
    // Plain text kept as written: the cells of a table row stand two blanks apart.
    QString html = text.toHtmlEscaped();
    html.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return QStringLiteral("<p style='white-space:pre'>") + html + QStringLiteral("</p>");
}

bool LadderDrawGrid::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const QString text = tooltipAt(help->pos());
        if (text.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            // Passing the cell's rectangle ties the tooltip to that cell, so it goes away once the
            // mouse leaves it.
            QToolTip::showText(help->globalPos(), text, viewport(), cellRect(cellAt(help->pos())));
        }
        // Returning true either way keeps the base class from handling the tooltip event too.
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void LadderDrawGrid::wheelEvent(QWheelEvent *event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    const int delta = event->angleDelta().y();
    if (delta != 0) {
        // One zoom step per wheel event, anchored at the mouse. A purely sideways wheel with Ctrl
        // held is swallowed without effect.
        zoomAt(delta > 0 ? ZoomInStep(zoom_) : ZoomOutStep(zoom_), event->position().toPoint());
    }
    event->accept();
}

void LadderDrawGrid::mousePressEvent(QMouseEvent *event)
{
    const GridCell cell = cellAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && cell.row > 0 && cell.column == 0) {
        selectLines(cell.row, (event->modifiers() & Qt::ShiftModifier) != 0);
        return;
    }
    // Ignores other buttons, the header row and points outside every cell.
    if (event->button() != Qt::LeftButton || cell.row <= 0 || cell.column <= 0) {
        return;
    }
    if ((event->modifiers() & Qt::ShiftModifier) && rangeSelect_) {
        // Shift went down before the grid had the focus: wire drawing all the same.
        emit gridKeyDown(GridKey::Shift);
    }
    // With range selection off, a drag does not grow a block.
    dragging_ = rangeSelect_;
    moveCurrent(cell, false);
}

void LadderDrawGrid::mouseMoveEvent(QMouseEvent *event)
{
    if (!dragging_ || !(event->buttons() & Qt::LeftButton)) {
        return;
    }
    const GridCell cell = cellAt(event->position().toPoint());
    // Skipping the current far corner avoids a repaint for every small mouse move within one cell.
    if (cell.row > 0 && cell.column > 0 && !(cell == anchor_)) {
        moveCurrent(cell, true);
    }
}

void LadderDrawGrid::mouseReleaseEvent(QMouseEvent *)
{
    // Ends any drag, whichever button was released.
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
    // Excludes only points outside every cell; header and line-number cells still request a menu.
    if (cell.row >= 0 && cell.column >= 0) {
        emit contextMenuRequested(cell, event->globalPos());
    }
}

void LadderDrawGrid::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    // These four keys are consumed before navigation, whatever modifiers are held.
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
    // When extending, the far corner (anchor_) is what moves, so steps count from it.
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
    // A move clamped back onto the same cell neither repaints nor emits cellSelected.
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
    // A button release delivered elsewhere must not leave a drag running.
    dragging_ = false;
    QAbstractScrollArea::focusOutEvent(event);
    emit focusChanged();
    viewport()->update();
}

void LadderDrawGrid::paintCell(QPainter &p, const GridDrawContext &context, GridCell cell,
                               const QRect &rect) const
{
    // Layers paint in order over each other: background, then highlight or block tint, rule,
    // pictures, rail, texts and the dotted frame. A cell's highlight wins over the block tint.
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
    // Without a source, the grid paints in edit mode, with the program's symbol set and its own
    // selected cell.
    const GridDrawContext context =
        contextSource_ ? contextSource_()
                       : GridDrawContext{false, SymbolSetOf(model_), current_, nullptr, nullptr};
    const int lastRow =
        std::min(kGridRowCount - 1, firstRow + (dirty.bottom() - yOffset) / kLineRowHeight + 1);
    for (int row = firstRow; row <= lastRow; ++row) {
        const int top = yOffset + kHeaderRowHeight + (row - firstRow) * kLineRowHeight;
        // Skips rows entirely above or below the dirty area.
        if (top > dirty.bottom() || top + kLineRowHeight <= dirty.top()) {
            continue;
        }
        // Each column's x is the sum of the widths before it.
        for (int col = 0, x = 0; col < kGridColumnCount; ++col) {
            const QRect r(x, top, columnWidth(col), kLineRowHeight);
            x += r.width();
            if (r.intersects(dirty)) {
                paintCell(p, context, {row, col}, r);
            }
        }
    }
    // The header row is painted after the lines, at yOffset.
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
    // Everything is drawn in the grid's own pixels and scaled as a whole: vectors and text
    // stay sharp at every zoom and every screen density.
    p.translate(-horizontalScrollBar()->value(), 0);
    // Translating before scaling makes viewport x = grid x * scale - bar value, matching
    // toViewportX.
    p.scale(scale(), scale());
    // The dirty and whole areas are mapped back into grid pixels so paintGrid can compare them
    // with cell rectangles.
    const QRect dirty = p.transform().inverted().mapRect(QRectF(event->rect())).toAlignedRect();
    const QRect area =
        p.transform().inverted().mapRect(QRectF(viewport()->rect())).toAlignedRect();
    const QColor face = palette().color(QPalette::Window);
    // Right of the last column and below the last line.
    const int right = columnLeft(kGridColumnCount);
    if (right < area.right() + 1) {
        p.fillRect(QRect(right, 0, area.right() + 1 - right, area.height()), face);
    }
    // The y where a line after the last one would start; everything below it is filled.
    const int below = kHeaderRowHeight + (kGridRowCount - topRow()) * kLineRowHeight;
    if (below < area.bottom() + 1) {
        p.fillRect(QRect(area.left(), below, area.width(), area.bottom() + 1 - below), face);
    }
    paintGrid(p, dirty, topRow(), 0);
}

void LadderDrawGrid::paintRows(QPainter &painter, int firstRow, int lastRow) const
{
    // firstRow is clamped first, so lastRow can never be above it.
    firstRow = Clamp(firstRow, 1, kGridRowCount - 1);
    lastRow = Clamp(lastRow, firstRow, kGridRowCount - 1);
    painter.setFont(font());
    // The caller's painter transform is left as it is, so the rows come out unzoomed with firstRow
    // directly under the header.
    const QRect area(0, 0, columnLeft(kGridColumnCount),
                     kHeaderRowHeight + (lastRow - firstRow + 1) * kLineRowHeight);
    paintGrid(painter, area, firstRow, 0);
}

} // namespace ziru
