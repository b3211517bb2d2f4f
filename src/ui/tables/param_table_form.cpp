// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tables/param_table_form.h"

#include "editor/edit_labels.h"
#include "messages/message_table.h"
#include "messages/user_prompt.h"
#include "model/ladder_declarations.h"
#include "model/project.h"
#include "params/table_registry.h"
#include "ui/widgets/grid_look.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

namespace ziru {

namespace {

// The space kept on each side of the grid or extras, which layOut adds twice to the window width.
constexpr int kWindowMargin = 20;
// The gap openList keeps between a list's bottom and the window's bottom.
constexpr int kListBottomMargin = 40;
const QColor kFixedColor(224, 224, 224);
const QColor kOddRowColor(240, 240, 240);
const QColor kEvenRowColor(248, 248, 248);
const QColor kRed(255, 0, 0);
const QColor kGreyCellColor(192, 192, 192); // a value that does not apply to the row

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The number editor's input mask: optional digits with the mask's literal separator;
// unfilled places show blanks, which read as zeros.
QString InputMaskOf(const NumberMask &mask)
{
    QString pattern(mask.digits, QLatin1Char('0'));
    if (mask.separator != 0) {
        pattern.insert(mask.integerDigits, QLatin1Char(mask.separator));
    }
    if (mask.sign && !pattern.isEmpty()) {
        pattern[0] = QLatin1Char('#'); // a sign or a digit
    }
    return pattern + QStringLiteral("; ");
}

// The row-name column: a row the table marks faulty is drawn red with white text, like
// the rest of the row.
class RowNameHeader : public QHeaderView
{
public:
    explicit RowNameHeader(QWidget *parent) : QHeaderView(Qt::Vertical, parent)
    {
        // The row names react to clicks and highlight with the current row; a double-click runs
        // row commands.
        setSectionsClickable(true);
        setHighlightSections(true);
    }

    // Indexed by 0-based section and filled by UpdateCells. Sections past its end paint normally.
    std::vector<bool> marked;

protected:
    void paintSection(QPainter *painter, const QRect &rect, int section) const override
    {
        if (section < 0 || section >= int(marked.size()) || !marked[std::size_t(section)]) {
            QHeaderView::paintSection(painter, rect, section);
            return;
        }
        painter->save();
        painter->fillRect(rect, kRed);
        painter->setPen(Qt::white);
        // The name is drawn 3 px in from the left, taken from the model's header data so it
        // matches the unmarked look.
        painter->drawText(rect.adjusted(3, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          model()->headerData(section, Qt::Vertical).toString());
        painter->restore();
    }
};

// Precedence runs: an alert cell is white on red; otherwise the column's ink colour; otherwise red
// when the cell is flagged; otherwise black.
QColor CellTextColor(const TableCell &cell)
{
    if (cell.alert) {
        return Qt::white;
    }
    switch (cell.ink) {
    case CellInk::Blue:
        return QColor(0, 0, 255);
    case CellInk::Magenta:
        return QColor(255, 0, 255);
    case CellInk::Grey:
        return QColor(128, 128, 128);
    case CellInk::Plain:
        break;
    }
    return cell.red ? kRed : QColor(Qt::black);
}

} // namespace

// Without a table given, the window shows the first page of its registry entry.
TParamTableForm::TParamTableForm(TableEntryId entry, Project &project, UserPrompt &prompt,
                                 QWidget *parent)
    : TParamTableForm(entry, TableEntryOf(entry).pages.front().table(), project, prompt, parent)
{
}

TParamTableForm::TParamTableForm(TableEntryId entry, const ParamTable &table, Project &project,
                                 UserPrompt &prompt, QWidget *parent)
    : TTableWindow(entry, project, prompt, parent), table_(&table), model_(project.model)
{
    setModal(true);
    // No system menu and no close box: Done is the only way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    titleLabel_ = new QLabel(this);
    QFont titleFont = titleLabel_->font();
    titleFont.setBold(true);
    titleFont.setPointSize(titleFont.pointSize() + 2);
    titleLabel_->setFont(titleFont);

    grid_ = new QTableWidget(this);
    rowNames_ = new RowNameHeader(grid_);
    grid_->setVerticalHeader(rowNames_);
    // Qt's own editors never open. Every change goes through the in-place controls StartEdit
    // opens.
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setFrameShape(QFrame::Box);
    grid_->setGridStyle(Qt::SolidLine);
    grid_->setWordWrap(false);
    grid_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Fixed, equal row heights are what layOut's whole-table height computation assumes.
    grid_->verticalHeader()->setMinimumSectionSize(kRowHeight);
    grid_->verticalHeader()->setDefaultSectionSize(kRowHeight);
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->horizontalHeader()->setMinimumSectionSize(4);
    grid_->horizontalHeader()->setFixedHeight(kRowHeight + 1);
    grid_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid_->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // The column widths are the table's own numbers; a compact, narrow face keeps the values
    // in (OFF in a 23 px output column).
    UseCompactGridFont(grid_);
    grid_->setStyleSheet(QStringLiteral(
        "QHeaderView::section { background-color: rgb(224, 224, 224); border: none; "
        "border-right: 1px solid rgb(200, 200, 200); border-bottom: 1px solid rgb(200, 200, "
        "200); padding-left: 2px; color: black; }"
        "QTableWidget { gridline-color: rgb(220, 220, 220); }"
        "QTableWidget::item { padding-left: 1px; padding-right: 0px; }"));
    configureGrid();
    connect(grid_, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int column) { StartEdit(row + 1, column + 1); });
    connect(grid_->verticalHeader(), &QHeaderView::sectionDoubleClicked, this,
            [this](int row) { StartRowCommand(row + 1); });
    connect(grid_, &QTableWidget::currentCellChanged, this, [this] {
        // While UpdateCells or SetTable refill the grid and set the current cell, the extras are
        // not updated cell by cell.
        if (!filling_) {
            UpdateExtras();
        }
    });

    int editorWidth = table.layout().numberEditorWidth;
    // No length limit here: the input mask set in openNumberEditor bounds what can be typed.
    numberEdit_ = makeEditor(0);
    numberEdit_->setObjectName(QStringLiteral("PresetMaskEdit"));
    numberEdit_->setProperty("editorWidth", editorWidth);
    ladderCommentEdit_ = makeEditor(LadderCommentText::Capacity);
    ladderCommentEdit_->setObjectName(QStringLiteral("LadderCommentMaskEdit"));
    commentEdit_ = makeEditor(CommentText::Capacity);
    commentEdit_->setObjectName(QStringLiteral("CommentMaskEdit"));
    passwordEdit_ = makeEditor(4);
    passwordEdit_->setObjectName(QStringLiteral("PasswordMaskEdit"));
    // The password is stored on every keystroke, not when the editor closes.
    connect(passwordEdit_, &QLineEdit::textChanged, this, &TParamTableForm::onPasswordChanged);

    // The lists open over the window, not only the grid: a short grid (one row of a
    // yearly alarm) still shows a list of its years.
    choiceList_ = new QListWidget(this);
    choiceList_->setObjectName(QStringLiteral("ChoiceListBox"));
    choiceList_->hide();
    // The filter lets Return, Enter, Escape and focus loss close the list as they close the
    // editors.
    choiceList_->installEventFilter(this);
    connect(choiceList_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { onChoiceClicked(choiceList_->row(item)); });

    done_ = new QPushButton(this);
    done_->setObjectName(QStringLiteral("DoneButton"));
    // The button is not auto-default, so Return in the window does not press Done.
    done_->setAutoDefault(false);
    connect(done_, &QPushButton::clicked, this, &QDialog::accept);
}

// Table column 0 (the names) becomes the vertical header, so a table of 5 columns gives a grid of
// 4, with table column c in grid column c − 1. Every cell gets an item here, which UpdateCells
// relies on when it sets texts without checking for null.
void TParamTableForm::configureGrid()
{
    const ParamTable &table = *table_;
    grid_->setObjectName(QString::fromLatin1(table.name()));
    grid_->clear();
    grid_->setRowCount(table.rowCount());
    grid_->setColumnCount(table.columnCount() - 1);
    // The name column keeps its width unless the longest name needs a little more.
    int nameWidth = table.columns()[0].width;
    const QFontMetrics names(grid_->font());
    for (int r = 1; r <= table.rowCount(); ++r) {
        // The width is the larger of column 0's given width and the longest row name plus 6 px.
        nameWidth = std::max(nameWidth, names.horizontalAdvance(FromUtf8(table.rowName(r))) + 6);
    }
    grid_->verticalHeader()->setFixedWidth(nameWidth);
    for (int c = 1; c < table.columnCount(); ++c) {
        grid_->setColumnWidth(c - 1, table.columns()[std::size_t(c)].width);
    }
    for (int r = 0; r < table.rowCount(); ++r) {
        for (int c = 0; c + 1 < table.columnCount(); ++c) {
            auto *item = new QTableWidgetItem;
            item->setBackground(r % 2 == 0 ? kOddRowColor : kEvenRowColor);
            grid_->setItem(r, c, item);
        }
    }
}

void TParamTableForm::SetTable(const ParamTable &table)
{
    // Re-selecting the shown table keeps any open editor and the current cell.
    if (&table == table_) {
        return;
    }
    if (openControl_) {
        // An open control belongs to a cell of the old table, so it closes without storing.
        leaveEditor(openControl_, false);
    }
    filling_ = true;
    table_ = &table;
    configureGrid();
    // The new table starts at its first cell, set under filling_ so no extras update fires midway.
    grid_->setCurrentCell(0, 0);
    filling_ = false;
}

int TParamTableForm::frameWidth() const
{
    return table_->layout().gridWidth;
}

// Listeners hear only of the change between no control and some control. Moving from one open
// control to another sends nothing.
void TParamTableForm::setOpenControl(QWidget *control)
{
    const bool wasOpen = openControl_ != nullptr;
    openControl_ = control;
    if (wasOpen != (control != nullptr)) {
        InPlaceControlChanged(control != nullptr);
    }
}

QLineEdit *TParamTableForm::makeEditor(int maxLength)
{
    // The editor is a child of the viewport, whose coordinates are the ones visualRect gives, so
    // placeOver can put it straight over a cell.
    auto *editor = new QLineEdit(grid_->viewport());
    if (maxLength > 0) {
        editor->setMaxLength(maxLength);
    }
    editor->setFrame(false);
    editor->hide();
    editor->installEventFilter(this);
    return editor;
}

void TParamTableForm::FormActivate()
{
    const bool en = english();
    const QString title = FromUtf8(table_->title(en));
    setWindowTitle(title);
    titleLabel_->setText(title);
    done_->setText(FromUtf8(MessageText(MessageId::kDone, en)));
    // layOut runs before UpdateCells, so the window has its size and title before the cells fill.
    layOut();
    UpdateCells();
}

int TParamTableForm::LayOutExtras(int, int, int top)
{
    // Nothing is placed here, so the extras take no height and Done sits 10 px under the grid.
    return top;
}

void TParamTableForm::layOut()
{
    const TableLayout &layout = table_->layout();
    // For a grid 400 px wide with extras 300 px wide, the window is 440 px wide and the grid
    // starts at 20.
    const int windowWidth = std::max(frameWidth(), ExtrasWidth()) + 2 * kWindowMargin;
    windowWidth_ = windowWidth;
    const int gridLeft = (windowWidth - frameWidth()) / 2;
    // A short table shows all its rows without scrolling, whatever the font.
    int contentWidth = grid_->verticalHeader()->width() + 2 * grid_->frameWidth();
    for (int c = 0; c < grid_->columnCount(); ++c) {
        contentWidth += grid_->columnWidth(c);
    }
    const int scrollBar =
        contentWidth > layout.gridWidth ? grid_->horizontalScrollBar()->sizeHint().height() : 0;
    // This is the height of the header plus every row plus both frames, and a scroll bar's height
    // when the columns are wider than the grid. Tables of more than 8 rows keep the layout's
    // height and scroll.
    const int wholeHeight =
        kRowHeight + 1 + table_->rowCount() * kRowHeight + 2 * grid_->frameWidth() + scrollBar;
    const int gridHeight =
        table_->rowCount() <= 8 ? std::max(layout.gridHeight, wholeHeight) : layout.gridHeight;
    const int top = gridTop();
    grid_->setGeometry(gridLeft, top, layout.gridWidth, gridHeight);
    titleLabel_->adjustSize();
    titleLabel_->move(gridLeft + (frameWidth() - titleLabel_->width()) / 2,
                      top - titleLabel_->height() - titleGap());
    const int extrasBottom = LayOutExtras(gridLeft, layout.gridWidth, top + gridHeight + 10);
    done_->adjustSize();
    // Done is at least 90 px wide and right-aligned, 10 px under whatever LayOutExtras returned.
    done_->resize(std::max(done_->width(), 90), done_->height());
    const int doneTop = extrasBottom + 10;
    done_->move(windowWidth - kWindowMargin - done_->width(), doneTop);
    // The window's size is fixed to its content, with 12 px under Done.
    setFixedSize(windowWidth, doneTop + done_->height() + 12);
}

// Every header, row name, mark, text and colour is read afresh from the table. The grid holds no
// state of its own beyond the current cell.
void TParamTableForm::UpdateCells()
{
    filling_ = true;
    const bool en = english();
    QStringList headers;
    std::vector<int> widths;
    for (int c = 1; c < table_->columnCount(); ++c) {
        headers << FromUtf8(table_->header(c, en));
        widths.push_back(table_->columns()[std::size_t(c)].width);
    }
    SetColumnHeaders(grid_, headers, widths);
    QStringList names;
    for (int r = 1; r <= table_->rowCount(); ++r) {
        names << FromUtf8(table_->rowName(r));
    }
    grid_->setVerticalHeaderLabels(names);
    grid_->setCornerButtonEnabled(false);
    auto *rowNames = static_cast<RowNameHeader *>(rowNames_);
    rowNames->marked.assign(std::size_t(table_->rowCount()), false);
    for (int r = 1; r <= table_->rowCount(); ++r) {
        rowNames->marked[std::size_t(r - 1)] = table_->rowMarked(model_, r);
    }
    rowNames->viewport()->update();
    for (int r = 1; r <= table_->rowCount(); ++r) {
        for (int c = 1; c < table_->columnCount(); ++c) {
            const TableCell cell = table_->cell(model_, r, c, en);
            QTableWidgetItem *item = grid_->item(r - 1, c - 1);
            item->setText(FromUtf8(cell.text));
            item->setForeground(CellTextColor(cell));
            // An alert's red wins over a grey value, which wins over the stripes. Odd 1-based rows
            // get the same colour as configureGrid's even 0-based rows.
            item->setBackground(cell.alert   ? kRed
                                : cell.grey  ? kGreyCellColor
                                : r % 2 == 1 ? kOddRowColor
                                             : kEvenRowColor);
        }
    }
    if (grid_->currentRow() < 0) {
        grid_->setCurrentCell(0, 0);
    }
    filling_ = false;
    grid_->setFocus();
    UpdateExtras();
}

QString TParamTableForm::cellText(int row, int column) const
{
    const QTableWidgetItem *item = grid_->item(row - 1, column - 1);
    // Both indices count from 1; a cell outside the grid reads as empty.
    return item ? item->text() : QString();
}

QColor TParamTableForm::cellColor(int row, int column) const
{
    const QTableWidgetItem *item = grid_->item(row - 1, column - 1);
    return item ? item->foreground().color() : QColor();
}

int TParamTableForm::currentRow() const
{
    // With no current cell this reports row 1, and currentColumn likewise reports column 1.
    return std::max(grid_->currentRow(), 0) + 1;
}

int TParamTableForm::currentColumn() const
{
    return std::max(grid_->currentColumn(), 0) + 1;
}

void TParamTableForm::placeOver(QWidget *control, int row, int column, int width)
{
    const QRect cell = grid_->visualRect(grid_->model()->index(row - 1, column - 1));
    // A positive width overrides the cell's own, so a number editor may be wider than its column.
    control->setGeometry(cell.left(), cell.top(), width > 0 ? width : cell.width(), cell.height());
}

void TParamTableForm::StartEdit(int row, int column)
{
    // Row names, cells outside the grid and values that do not apply to the row open nothing.
    if (row < 1 || row > table_->rowCount() || column < 1 || column >= table_->columnCount() ||
        !table_->applies(model_, row, column)) {
        return;
    }
    if (openControl_) {
        // An editor already open stores its text before another opens.
        leaveEditor(openControl_, true);
    }
    grid_->setCurrentCell(row - 1, column - 1);
    const TableColumn &col = table_->columns()[std::size_t(column)];
    switch (col.kind) {
    case ColumnKind::Toggle:
    case ColumnKind::LcFlag:
        // A flag changes at once as one committed edit, without an in-place control.
        Commit(row, column, CellInput::Flip());
        break;
    case ColumnKind::Choice:
        openChoiceList(row, column);
        break;
    case ColumnKind::Number:
        openNumberEditor(row, column);
        break;
    case ColumnKind::Password:
        openTextEditor(passwordEdit_, row, column, table_->layout().numberEditorWidth);
        break;
    case ColumnKind::LadderComment:
        openTextEditor(ladderCommentEdit_, row, column, 0);
        break;
    case ColumnKind::Comment:
        openTextEditor(commentEdit_, row, column, 0);
        break;
    case ColumnKind::RowName:
        break;
    }
}

void TParamTableForm::openNumberEditor(int row, int column)
{
    // The editing step opens before the editor, so the edit it stores on closing belongs to that
    // step.
    OpenEditorStep(row, column);
    editRow_ = row, editColumn_ = column;
    // The mask is set before the text, so the loaded value is laid into the mask's places.
    numberEdit_->setInputMask(InputMaskOf(table_->numberMask(model_, row, column)));
    numberEdit_->setText(FromUtf8(table_->editorText(model_, row, column)));
    placeOver(numberEdit_, row, column, table_->layout().numberEditorWidth);
    setOpenControl(numberEdit_);
    numberEdit_->show();
    numberEdit_->setFocus();
    numberEdit_->selectAll();
}

void TParamTableForm::openTextEditor(QLineEdit *editor, int row, int column, int width)
{
    OpenEditorStep(row, column);
    editRow_ = row, editColumn_ = column;
    // The control is marked open before its text is set. For the password editor, loading the
    // stored text therefore passes through onPasswordChanged as an edit to the same value.
    setOpenControl(editor);
    editor->setText(FromUtf8(table_->editorText(model_, row, column)));
    placeOver(editor, row, column, width);
    editor->show();
    editor->setFocus();
    editor->selectAll();
}

void TParamTableForm::openChoiceList(int row, int column)
{
    const TableColumn &col = table_->columns()[std::size_t(column)];
    openList(row, column, table_->choiceItems(model_, row, column),
             table_->selectedItem(model_, row, column), col.listWidth);
}

void TParamTableForm::OpenChoiceList(int row, int column)
{
    // This checks only the bounds; it does not look at the column's kind or whether the value
    // applies.
    if (row < 1 || row > table_->rowCount() || column < 1 || column >= table_->columnCount()) {
        return;
    }
    if (openControl_) {
        leaveEditor(openControl_, true);
    }
    grid_->setCurrentCell(row - 1, column - 1);
    openChoiceList(row, column);
}

void TParamTableForm::OpenEditorStep(int row, int column)
{
    // The step spans the whole editing session and is ended by CloseEditorStep in leaveEditor.
    // Lists open none; a list's choice is recorded by Commit alone.
    editorStep_.emplace(project(), kEditTableCell, placeOf(row, column));
}

void TParamTableForm::Closed()
{
    // An editor still open when the window closes stores its text.
    if (openControl_) {
        leaveEditor(openControl_, true);
    }
}

void TParamTableForm::StartRowCommand(int row)
{
    // A row without commands ignores the double-click.
    const std::vector<BilingualText> commands = table_->rowCommands(row);
    if (commands.empty()) {
        return;
    }
    if (openControl_) {
        leaveEditor(openControl_, true);
    }
    grid_->setCurrentCell(row - 1, std::max(grid_->currentColumn(), 0));
    // Column 0 marks the list as a row command list for onChoiceClicked. It opens with no item
    // selected and is 100 px wide.
    openList(row, 0, commands, -1, 100);
}

// The list opens near the cell's top-left corner (column 0, the row's name: at the grid's
// left edge), as high as its items or the grid allows.
void TParamTableForm::openList(int row, int column, const std::vector<BilingualText> &items,
                               int selected, int width)
{
    // The target cell is remembered, since the click that picks an item arrives later.
    editRow_ = row, editColumn_ = column;
    choiceList_->clear();
    for (const BilingualText &item : items) {
        choiceList_->addItem(FromUtf8(item.in(english())));
    }
    choiceList_->setCurrentRow(selected);
    const QRect cell = grid_->visualRect(grid_->model()->index(row - 1, std::max(column - 1, 0)));
    const QPoint corner = grid_->viewport()->mapTo(this, cell.topLeft());
    // For row commands the cell's own x is taken off, so the list starts at the viewport's left
    // edge. Other lists shift by the layout's listOffsetX.
    const int left =
        column == 0 ? corner.x() - cell.left() : corner.x() + table_->layout().listOffsetX;
    // A list that would reach lower moves up to end 40 pixels above the window's bottom.
    const int bottom = height() - kListBottomMargin;
    // This is the items' height plus 4, at least 24 and no more than the space above the bottom
    // margin. Five items of 16 px give 84.
    const int listHeight =
        std::max(24, std::min(int(items.size()) * choiceList_->sizeHintForRow(0) + 4, bottom));
    // In a 300 px window, where bottom is 260, an 84 px list below a cell at y 230 moves up to
    // 176. It never starts above the window's top.
    const int top =
        std::max(0, std::min(corner.y() + table_->layout().listOffsetY, bottom - listHeight));
    choiceList_->setGeometry(left, top, width > 0 ? width : cell.width(), listHeight);
    setOpenControl(choiceList_);
    // The list is a child of the window, not the grid, so raising it keeps it over the grid and
    // every other child.
    choiceList_->raise();
    choiceList_->show();
    choiceList_->setFocus();
}

void TParamTableForm::onChoiceClicked(int index)
{
    // -1 arrives when Return is pressed with no item current.
    if (openControl_ != choiceList_ || index < 0) {
        return;
    }
    // Both are read before leaveEditor, which resets them to 0.
    const int row = editRow_, column = editColumn_;
    leaveEditor(choiceList_, false);
    if (column == 0) {
        RunRowCommand(row, index);
        return;
    }
    Commit(row, column, CellInput::Item(index));
}

// Hides the in-place control; `commit` stores what a text or number editor holds (a list
// stores only on a click, the password editor on every keystroke), in the editor's step.
void TParamTableForm::leaveEditor(QWidget *editor, bool commit)
{
    if (editor != openControl_) {
        return;
    }
    const int row = editRow_, column = editColumn_;
    // The control is cleared before the editor hides, so a focus-out caused by hiding finds no
    // open control in eventFilter and cannot re-enter here.
    setOpenControl(nullptr);
    editRow_ = editColumn_ = 0;
    // The number editor's shown text still holds the mask's separator and blanks, which
    // storeEditorText strips. Lists and the password editor have nothing to store.
    const QString text = editor == numberEdit_ ? numberEdit_->displayText()
                         : editor == choiceList_ || editor == passwordEdit_
                             ? QString()
                             : static_cast<QLineEdit *>(editor)->text();
    editor->hide();
    if (commit && editor != choiceList_ && editor != passwordEdit_) {
        storeEditorText(editor, row, column, text);
    } else {
        // With nothing stored, the cells are still redrawn from the table, which for the password
        // editor already holds every keystroke.
        UpdateCells();
    }
    CloseEditorStep();
}

void TParamTableForm::storeEditorText(QWidget *editor, int row, int column, const QString &text)
{
    if (editor == numberEdit_) {
        // The digits typed count from the right, as in a mask whose optional places are
        // leading blanks: "20" typed over a five-digit preset is 20, not 20000.
        QString digits = text;
        const NumberMask mask = table_->numberMask(model_, row, column);
        if (mask.separator != 0) {
            digits.remove(QLatin1Char(mask.separator));
        }
        // With separator '.', "  2.50" becomes "  250" and then "250" before it is read as a
        // number.
        digits.remove(QLatin1Char(' '));
        const EditResult result =
            Commit(row, column, CellInput::Number(ReadNumberText(digits.toStdString())));
        if (result.message) {
            // The click that closed the message must not reach the grid.
            grid_->setEnabled(false);
            repaint();
            grid_->setEnabled(true);
            grid_->setFocus();
        }
        return;
    }
    Commit(row, column, CellInput::Text(text.toStdString()));
}

void TParamTableForm::onPasswordChanged(const QString &text)
{
    if (openControl_ != passwordEdit_) {
        return;
    }
    // The keystroke goes straight to the table, inside the step openTextEditor opened, without a
    // step of its own.
    const EditResult result =
        table_->Edit(model_, editRow_, editColumn_, CellInput::Text(text.toStdString()));
    if (result.status == EditStatus::Refused && result.message) {
        showMessage(*result.message);
        // Putting the stored password back checks it again and keeps it.
        passwordEdit_->setText(FromUtf8(table_->editorText(model_, editRow_, editColumn_)));
        passwordEdit_->setFocus();
    }
}

EditResult TParamTableForm::Commit(int row, int column, const CellInput &input)
{
    // One committed cell, its forced follow-up values included, is one undo step.
    const EditResult result = RecordEdit(project(), kEditTableCell, placeOf(row, column),
                                         [&] { return table_->Edit(model_, row, column, input); });
    // A refused edit shows its message too. The cells are redrawn either way, so the grid shows
    // what the table actually holds.
    if (result.message) {
        showMessage(*result.message);
    }
    UpdateCells();
    return result;
}

void TParamTableForm::ShowStep(int tab, int row, int column)
{
    // Switching tabs first lets the row and column refer to the right table.
    if (tab != currentTab()) {
        ShowTab(tab);
    }
    UpdateCells();
    // A place outside the grid, such as column 0 of a row command, leaves the current cell as it
    // is.
    if (row >= 1 && row <= grid_->rowCount() && column >= 1 && column <= grid_->columnCount()) {
        grid_->setCurrentCell(row - 1, column - 1);
    }
}

const QWidget &TParamTableForm::keyGrid() const
{
    return *grid_;
}

void TParamTableForm::EditCurrentCell()
{
    StartEdit(currentRow(), currentColumn());
}

EditResult TParamTableForm::RunRowCommand(int row, int command)
{
    const std::vector<BilingualText> commands = table_->rowCommands(row);
    if (command < 0 || command >= int(commands.size())) {
        // An index outside the row's commands does nothing and records no step.
        return EditResult::Ignored();
    }
    // The whole command, every row it moved and every number it renumbered, is one step.
    const BilingualText name = commands[std::size_t(command)];
    const EditResult result =
        RecordEdit(project(), EditLabel{name.english, name.turkish}, placeOf(row, 0), [&] {
            return table_->RunRowCommand(model_, row, command, prompt(), english());
        });
    UpdateCells();
    // Messages may have appeared, so focus returns to the grid after any command that did
    // something.
    if (result.status != EditStatus::Ignored) {
        // The click that closed the messages must not reach the grid.
        grid_->setEnabled(false);
        repaint();
        grid_->setEnabled(true);
        grid_->setFocus();
    }
    return result;
}

void TParamTableForm::showMessage(const EditMessage &message)
{
    ShowEditMessage(prompt(), english(), message);
}

bool TParamTableForm::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    // Only the open control's events are handled; a hidden editor's pass through to the dialog.
    if (widget && widget == openControl_) {
        if (event->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent *>(event)->reason();
            // A message box or a menu taking the focus is not leaving the editor.
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
                leaveEditor(widget, true);
            }
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                if (widget == choiceList_) {
                    onChoiceClicked(choiceList_->currentRow());
                } else {
                    leaveEditor(widget, true);
                }
                // The keys are consumed, so Return and Escape never reach the dialog, where Escape
                // would reject it.
                return true;
            }
            if (key == Qt::Key_Escape) {
                // Escape hides the control without storing, and the cells are redrawn from the
                // table.
                leaveEditor(widget, false);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace ziru
