// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/grid_look.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableWidget>

#include <algorithm>
#include <vector>

namespace ziru {

namespace {

// Added to a label's text width to give the least width its column may take.
constexpr int kHeaderPadding = 8; // the section's left padding, its border and some air

} // namespace

void UseCompactGridFont(QTableWidget *grid)
{
    QFont font = grid->font();
    // The first installed narrow family is used; the grid's own family comes last, so a system
    // with none of the narrow faces keeps the face it had.
    font.setFamilies({QStringLiteral("DejaVu Sans Condensed"),
                      QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Arial Narrow"),
                      font.family()});
    // Pixels rather than points, so the cell text keeps the same height on every screen density.
    font.setPixelSize(11);
    // A value wider than its cell is clipped at the edge instead of losing its end to an ellipsis.
    grid->setTextElideMode(Qt::ElideNone);
    grid->setFont(font);
    grid->horizontalHeader()->setFont(font);
    grid->verticalHeader()->setFont(font);
}

void SetColumnHeaders(QTableWidget *grid, const QStringList &labels, std::span<const int> widths)
{
    grid->setHorizontalHeaderLabels(labels);
    const QFontMetrics metrics(grid->horizontalHeader()->font());
    // Only columns that have both a grid column and a requested width are sized; any extra widths
    // are ignored, and columns beyond `widths` keep their width.
    const int columns = std::min(grid->columnCount(), int(widths.size()));
    std::vector<int> fitted(std::size_t(columns), 0), least(std::size_t(columns), 0);
    int growth = 0, widest = -1;
    for (int c = 0; c < columns; ++c) {
        const std::size_t i = std::size_t(c);
        // A column without a label needs only the padding.
        least[i] = (c < labels.size() ? metrics.horizontalAdvance(labels[c]) : 0) + kHeaderPadding;
        fitted[i] = std::max(widths[i], least[i]);
        // The total width that fitting to labels added, to be taken back from the widest column
        // below.
        growth += fitted[i] - widths[i];
        // The widest column is chosen by requested width; on a tie the first one wins, because the
        // test is strict.
        if (widest < 0 || widths[i] > widths[std::size_t(widest)]) {
            widest = c;
        }
    }
    if (widest >= 0) {
        int &width = fitted[std::size_t(widest)];
        // Example: widths {40, 200, 60}, and column 0's label needs 70: fitted becomes {70, 200,
        // 60} with growth 30, and column 1 shrinks to 170. It never goes below its own label, so
        // when the growth exceeds its slack the grid grows instead.
        width = std::max(least[std::size_t(widest)], width - growth);
    }
    for (int c = 0; c < columns; ++c) {
        // Only columns whose width differs are set.
        if (grid->columnWidth(c) != fitted[std::size_t(c)]) {
            grid->setColumnWidth(c, fitted[std::size_t(c)]);
        }
    }
}

int ColumnsWidth(const QTableWidget *grid)
{
    // The frame is counted on both sides.
    int width = 2 * grid->frameWidth();
    // A hidden row header takes no width.
    if (!grid->verticalHeader()->isHidden()) {
        width += grid->verticalHeader()->width();
    }
    for (int c = 0; c < grid->columnCount(); ++c) {
        width += grid->columnWidth(c);
    }
    return width;
}

} // namespace ziru
