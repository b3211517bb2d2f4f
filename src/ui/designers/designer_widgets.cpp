// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/designers/designer_widgets.h"

#include "lcd/lcd_char_set.h"
#include "model/text_codec.h"
#include "ui/widgets/grid_look.h"
#include "ui/widgets/lcd_display_grid.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>

namespace ziru {

namespace {

// Rows are 18 px high and the header row 19 px.
constexpr int kRowHeight = 18;

} // namespace

QString FromUtf8(std::string_view text)
{
    // The size is passed explicitly because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

std::string ToCp1254(const QString &text)
{
    // toStdString yields UTF-8, which is then converted to the single-byte code page the model
    // stores.
    return Utf8ToCp1254(text.toStdString());
}

void TypeDegreeSigns(QLineEdit *editor)
{
    QString text = editor->text();
    // Returning early means setText runs only when something changes. setText moves the cursor to
    // the end and resets the undo history and the modified flag, so the cursor is saved and put
    // back. The one-for-one replacement keeps the text length, so the saved position stays valid.
    if (!text.contains(QLatin1Char(kDegreeSignKey))) {
        return;
    }
    const int cursor = editor->cursorPosition();
    // Windows-1254 and Latin-1 agree on the degree sign.
    text.replace(QLatin1Char(kDegreeSignKey), QLatin1Char(kDegreeSignCp1254));
    editor->setText(text);
    editor->setCursorPosition(cursor);
}

QTableWidget *MakeDesignerGrid(QWidget *parent, const char *name, int rows,
                               const std::vector<TableColumn> &columns)
{
    auto *grid = new QTableWidget(rows, int(columns.size()), parent);
    grid->setObjectName(QString::fromLatin1(name));
    // The grid never edits a cell itself; only the designers' in-place editors and lists change
    // values.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setWordWrap(false);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setMinimumSectionSize(kRowHeight);
    grid->verticalHeader()->setDefaultSectionSize(kRowHeight);
    // Columns cannot be resized by the user; their widths come only from the TableColumn list.
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->horizontalHeader()->setFixedHeight(kRowHeight + 1);
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    UseCompactGridFont(grid);
    for (std::size_t c = 0; c < columns.size(); ++c) {
        grid->setColumnWidth(int(c), columns[c].width);
    }
    // Every cell gets an item up front, so SetDesignerCell can call grid->item without a null
    // check. Column 0 is tinted grey.
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < int(columns.size()); ++c) {
            auto *item = new QTableWidgetItem;
            if (c == 0) {
                item->setBackground(QColor(224, 224, 224));
            }
            grid->setItem(r, c, item);
        }
    }
    return grid;
}

void SetDesignerHeaders(QTableWidget *grid, const std::vector<TableColumn> &columns, bool english)
{
    QStringList headers;
    std::vector<int> widths;
    for (const TableColumn &column : columns) {
        headers << FromUtf8(column.header.in(english));
        widths.push_back(column.width);
    }
    SetColumnHeaders(grid, headers, widths);
}

void SetDesignerCell(QTableWidget *grid, int row, int column, const TableCell &cell)
{
    // The item comes from MakeDesignerGrid; a row or column outside the grid would give a null
    // item here.
    QTableWidgetItem *item = grid->item(row, column);
    item->setText(FromUtf8(cell.text));
    item->setForeground(cell.red ? QColor(Qt::red) : QColor(Qt::black));
}

namespace {

// The filter's parent is the watched widget, so it is deleted together with that widget.
class FocusLeftFilter : public QObject
{
public:
    FocusLeftFilter(QWidget *widget, std::function<void()> left)
        : QObject(widget), left_(std::move(left))
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Returning false lets the widget handle the FocusOut as well, so the callback runs before
        // a line editor's editingFinished.
        if (event->type() == QEvent::FocusOut &&
            static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason) {
            left_();
        }
        return false;
    }

private:
    std::function<void()> left_;
};

} // namespace

void OnFocusLeft(QWidget *widget, std::function<void()> left)
{
    widget->installEventFilter(new FocusLeftFilter(widget, std::move(left)));
}

QLineEdit *MakeInPlaceEditor(QTableWidget *grid, const char *name, int maxLength)
{
    // The editor lives in the viewport, so the viewport coordinates from visualRect position it
    // directly in PlaceOverCell.
    auto *editor = new QLineEdit(grid->viewport());
    editor->setObjectName(QString::fromLatin1(name));
    // A length of 0 or less keeps QLineEdit's default maximum.
    if (maxLength > 0) {
        editor->setMaxLength(maxLength);
    }
    editor->setFrame(false);
    editor->hide();
    return editor;
}

void PlaceOverCell(QWidget *control, QTableWidget *grid, int row, int column, int width)
{
    const QRect cell = grid->visualRect(grid->model()->index(row, column));
    // A width of 0 uses the cell's own width; the password editor passes 56 to be wider than its
    // cell.
    control->setGeometry(cell.left(), cell.top(), width > 0 ? width : cell.width(), cell.height());
}

void OpenListAt(QListWidget *list, QTableWidget *grid, int row, int column,
                const std::vector<std::string> &items, int selected, int width)
{
    list->clear();
    for (const std::string &item : items) {
        list->addItem(FromUtf8(item));
    }
    // A selection outside the items falls back to the first item: with 3 items, both -1 and 5
    // select row 0.
    list->setCurrentRow(selected >= 0 && selected < int(items.size()) ? selected : 0);
    const QRect cell = grid->visualRect(grid->model()->index(row, column));
    // The list's parent is the window, not the viewport, so the cell's corner is mapped into
    // window coordinates.
    const QPoint at = grid->viewport()->mapTo(list->parentWidget(), cell.topLeft());
    const int rowHeight = std::max(list->sizeHintForRow(0), 14);
    // Height is items times row height plus 4, capped 40 px short of the window's height. For
    // example, 32 items at 18 px give 580; in a 500 px window that is capped at 460.
    const int height =
        std::min(int(items.size()) * rowHeight + 4, list->parentWidget()->height() - 40);
    // The top moves up so the list ends at least 40 px above the window's bottom, but never above
    // 0. For example, with at.y 400, window height 500 and height 100, the top becomes min(400,
    // 360) = 360.
    const int top = std::max(0, std::min(at.y(), list->parentWidget()->height() - 40 - height));
    // The list sits 10 px right of the cell. A width of 0 takes the cell's width, with a minimum
    // of 50.
    list->setGeometry(at.x() + 10, top, width > 0 ? width : std::max(cell.width(), 50), height);
    list->show();
    // Raising the list puts it above the grid, and the focus lets eventFilter receive Enter and
    // Escape.
    list->raise();
    list->setFocus();
}

void PlaceLcdRuler(QWidget *parent, const LcdDisplayGrid *preview)
{
    // Labels are looked up by name among direct children and created only when missing, so calling
    // this again after a move repositions the labels without duplicating them.
    const auto label = [parent](const QString &name, int number) {
        auto *found = parent->findChild<QLabel *>(name, Qt::FindDirectChildrenOnly);
        if (!found) {
            found = new QLabel(QString::number(number), parent);
            found->setObjectName(name);
            found->setAlignment(Qt::AlignCenter);
            QFont font = found->font();
            font.setPixelSize(10);
            found->setFont(font);
        }
        return found;
    };
    const QPoint origin = preview->pos();
    for (int c = 0; c < kLcdColumns; ++c) {
        const QRect cell = preview->cellRect(c).translated(origin);
        // Column numbers sit 15 px above the preview, 2 px wider than their cell on each side.
        label(QStringLiteral("LabelR%1").arg(c + 1), c + 1)
            ->setGeometry(cell.left() - 2, origin.y() - 15, cell.width() + 4, 14);
    }
    for (int r = 0; r < kLcdLines; ++r) {
        // Cell r * kLcdColumns is the first cell of LCD line r, so the row number lines up with
        // that line.
        const QRect cell = preview->cellRect(r * kLcdColumns).translated(origin);
        label(QStringLiteral("LabelC%1").arg(r + 1), r + 1)
            ->setGeometry(origin.x() - 16, cell.top(), 14, cell.height());
    }
}

QString LossesText(const LcdPreview &preview, bool english)
{
    // An empty result clears the losses label and the cell tooltips.
    if (preview.losses.empty()) {
        return {};
    }
    std::string text = english ? "The relay shows: " : "Rölede: ";
    for (std::size_t i = 0; i < preview.losses.size(); ++i) {
        text += (i == 0 ? "" : ", ") + LcdLossText(preview.losses[i], english);
    }
    return FromUtf8(text);
}

} // namespace ziru
