// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/cell_pictures.h"
#include "editor/editor_state.h"
#include "editor/grid_input.h"
#include "editor/grid_layout.h"
#include "editor/grid_zoom.h"

#include <QAbstractScrollArea>

#include <functional>

namespace ziru {

struct ProjectModel;

// The owner-drawn ladder grid, 13 columns by 257 rows with row 0 and column 0 fixed. It
// keeps no copy of the program: every paint asks the core what each visible cell shows
// (DrawCell) and paints that. Mouse and keys become selection changes and requests;
// what they do to the program is decided by the grid's owner.
class LadderDrawGrid : public QAbstractScrollArea
{
    Q_OBJECT
public:
    // Gives the drawing context (mode, symbols, selection, simulator maps) of a paint.
    using ContextSource = std::function<GridDrawContext()>;
    // Gives the tooltip of a cell (plain text; empty: none).
    using TooltipSource = std::function<QString(GridCell)>;

    explicit LadderDrawGrid(const ProjectModel &model, QWidget *parent = nullptr);

    void setContextSource(ContextSource source) { contextSource_ = std::move(source); }
    void setTooltipSource(TooltipSource source) { tooltipSource_ = std::move(source); }
    // The tooltip shown over a viewport point, as rich text; empty where none is.
    QString tooltipAt(QPoint viewportPos) const;

    int columnWidth(int col) const;
    int columnLeft(int col) const;

    // The zoom in percent (grid_zoom.h). A zoom keeps the cell under `anchor` (viewport
    // coordinates) where it is; without an anchor, the selected cell. The grid scrolls
    // sideways while the columns are wider than the window.
    int zoom() const { return zoom_; }
    void zoomAt(int percent, QPoint anchor);
    void setZoom(int percent);
    void zoomIn() { setZoom(ZoomInStep(zoom_)); }
    void zoomOut() { setZoom(ZoomOutStep(zoom_)); }
    void fitWidth();

    // The cell's rectangle in viewport coordinates (rows scrolled away above the top
    // give rectangles above the viewport).
    QRect cellRect(GridCell cell) const;
    // The cell under a viewport point; {-1, -1} outside every cell.
    GridCell cellAt(QPoint viewportPos) const;
    int topRow() const;
    void scrollToRow(int row);
    int fullyVisibleRows() const;

    GridCell current() const { return current_; }
    // The selected block; after a click on a line number it spans whole lines.
    GridBlock block() const;
    // A click on a line number: the whole line becomes the block (with `extend`, the block
    // grows from the selected line to this one, whole lines). Shift here never draws wire.
    void selectLines(int row, bool extend);
    // Makes `cell` the selected cell (a block of one) and announces the change.
    void selectCell(GridCell cell);
    // Moves the selection without announcing it: following the core's selection after a
    // find, restoring a remembered cell.
    void setCurrentQuietly(GridCell cell);

    // Block selection is switched off while Shift draws wires.
    void setRangeSelect(bool allowed) { rangeSelect_ = allowed; }
    bool rangeSelect() const { return rangeSelect_; }

    // Paints the given rows (all columns, header included) into `painter` at the grid's
    // geometry, unzoomed, as if they were scrolled to the top; for pictures and timing.
    void paintRows(QPainter &painter, int firstRow, int lastRow) const;

signals:
    void cellSelected(ziru::GridCell cell);
    // A right click on `clicked` (row 0 for the header row); the selection is the
    // owner's to move.
    void contextMenuRequested(ziru::GridCell clicked, QPoint globalPos);
    void cellDoubleClicked();
    // F3, F4, Delete and Shift.
    void gridKeyDown(ziru::GridKey key);
    void gridKeyUp(ziru::GridKey key);
    void focusChanged();
    void scrolled();
    void zoomChanged(int percent);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    qreal scale() const { return zoom_ / 100.0; }
    void updateLayout();
    void updateScrollRange();
    void ensureVisible(GridCell cell);
    // Viewport coordinates to the grid's own (unzoomed, unscrolled sideways) and back.
    QPointF toGrid(QPointF viewportPos) const;
    int toViewportX(int gridX) const;
    int toViewportY(int gridY) const;
    void moveCurrent(GridCell cell, bool extendBlock);
    void paintCell(QPainter &p, const GridDrawContext &context, GridCell cell,
                   const QRect &rect) const;
    void paintGrid(QPainter &p, const QRect &dirty, int firstRow, int yOffset) const;

    const ProjectModel &model_;
    ContextSource contextSource_;
    TooltipSource tooltipSource_;
    int commentWidth_ = kCommentColumnNominal;
    int zoom_ = kZoomActualSize;
    GridCell current_{1, 1};
    GridCell anchor_{1, 1};
    bool rangeSelect_ = true;
    bool dragging_ = false;
    bool wholeLines_ = false; // the block spans columns 1..12
};

} // namespace ziru

Q_DECLARE_METATYPE(ziru::GridCell)
