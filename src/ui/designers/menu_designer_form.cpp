// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/designers/menu_designer_form.h"

#include "messages/message_table.h"
#include "messages/user_prompt.h"
#include "model/project.h"
#include "model/text_codec.h"
#include "params/lcd_value_types.h"
#include "params/menu_design.h"
#include "ui/designers/designer_widgets.h"
#include "ui/widgets/grid_look.h"
#include "ui/widgets/lcd_display_grid.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTableWidget>

namespace ziru {

namespace {

// Left and right margin of the window in pixels; the window's width is the item grid's width plus
// twice this.
constexpr int kMargin = 12;
constexpr int kRowHeight = 18;

QString Message(MessageId id, bool english)
{
    return FromUtf8(MessageText(id, english));
}

} // namespace

TV21MenuDesignerForm::TV21MenuDesignerForm(Project &project, UserPrompt &prompt, QWidget *parent)
    : TDesignerForm(TableEntryId::MenuDesigner, project, prompt, parent,
                    {"V21MenuDesignerForm", "MenuDesignerLabel", "MenuDesignerTabSet",
                     "MenuDesignerDoneButton"})
{
    selectedLevel_ = new QLabel(this);
    selectedLevel_->setObjectName(QStringLiteral("SelectedLevelLabel"));

    // Adding the first tab makes it current: nothing to show before the grids exist.
    const QSignalBlocker quietTabs(tabs_);
    for (int l = 1; l <= kMenuLevels; ++l) {
        tabs_->addTab(QString());
    }

    password_ = MakeDesignerGrid(this, "PasswordStringGrid", 1, PasswordGridColumns());
    // The password grid's first column loses the grey that MakeDesignerGrid gives column 0.
    password_->item(0, 0)->setBackground(QBrush());
    connect(password_, &QTableWidget::cellDoubleClicked, this,
            [this](int, int column) { StartPasswordEdit(column); });
    // A single click on the password row switches the preview to the password screen; a click on
    // an item switches it back.
    connect(password_, &QTableWidget::cellClicked, this, [this] { showPreview(true); });
    passwordNote_ = new QLabel(this);
    passwordNote_->setObjectName(QStringLiteral("PasswordLabel"));
    specialInfo_ = new QLabel(this);
    specialInfo_->setObjectName(QStringLiteral("SpecialPasswordInfoLabel"));
    specialInfo_->setWordWrap(true);

    items_ =
        MakeDesignerGrid(this, "MenuDesignerStringGrid", kMenuItemsPerLevel, MenuGridColumns());
    connect(items_, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int column) { StartItemEdit(row + 1, column); });
    // Refills and ShowStep raise filling_, so a cell change they make does not switch the preview
    // away from the password.
    connect(items_, &QTableWidget::currentCellChanged, this, [this] {
        if (!filling_) {
            showPreview(false);
        }
    });
    connect(items_, &QTableWidget::cellClicked, this, [this] { showPreview(false); });

    previewCaption_ = new QLabel(this);
    itemCount_ = new QLabel(this);
    itemCount_->setObjectName(QStringLiteral("ItemCountLabel"));

    lineEdit_ = MakeEditor(items_, "LineInputMaskEdit", kLcdColumns);
    // Both LCD line editors share onLineChanged, which tells them apart by the sender.
    connect(lineEdit_, &QLineEdit::textEdited, this, &TV21MenuDesignerForm::onLineChanged);
    commentEdit_ = MakeEditor(items_, "MenuDesignerCommentMaskEdit", CommentText::Capacity);
    passwordLineEdit_ = MakeEditor(password_, "PasswordLineMaskEdit", kLcdColumns);
    connect(passwordLineEdit_, &QLineEdit::textEdited, this, &TV21MenuDesignerForm::onLineChanged);
    passwordEdit_ = MakeEditor(password_, "PasswordMaskEdit", 4);
    connect(passwordEdit_, &QLineEdit::textEdited, this, &TV21MenuDesignerForm::onPasswordChanged);
}

TV21MenuDesignerForm::~TV21MenuDesignerForm() = default;

int TV21MenuDesignerForm::selectedItem() const
{
    // With no current row, currentRow is -1 and the result is item 1.
    return std::clamp(items_->currentRow() + 1, 1, kMenuItemsPerLevel);
}

int TV21MenuDesignerForm::tabCount() const
{
    return kMenuLevels;
}

void TV21MenuDesignerForm::FormActivate()
{
    const bool en = english();
    setWindowTitle(Message(MessageId::kMenuDesign, en));
    title_->setText(Message(MessageId::kMenuDesign, en));
    for (int l = 1; l <= kMenuLevels; ++l) {
        tabs_->setTabText(l - 1, FromUtf8(MenuLevelName(l).in(en)));
    }
    SetDesignerHeaders(password_, PasswordGridColumns(), en);
    SetDesignerHeaders(items_, MenuGridColumns(), en);
    passwordNote_->setText(Message(MessageId::kPasswordCharactersNote, en));
    specialInfo_->setText(Message(MessageId::kReservedPasswordsInfo, en));
    degreesInfo_->setText(Message(MessageId::kDegreeSignHint, en));
    done_->setText(Message(MessageId::kDone, en));
    layOut();
    // When no cell is current, the first item's column 1 becomes current, so the preview and
    // selectedItem have a row to use.
    if (items_->currentRow() < 0) {
        items_->setCurrentCell(0, 1);
    }
    // Columns are corrected before the fill, so the cells already show the corrected model.
    correctColumns();
    UpdateCells();
}

void TV21MenuDesignerForm::layOut()
{
    // The item grid scrolls: its width leaves room for the scroll bar.
    const int gridWidth = ColumnsWidth(items_) + 18;
    const int width = gridWidth + 2 * kMargin;
    title_->adjustSize();
    title_->move(kMargin, 8);
    tabs_->setGeometry(kMargin, 36, 300, 24);
    selectedLevel_->setGeometry(kMargin + 320, 40, 200, 18);
    // The password grid is two rows high (the header and the one row), plus 6 px.
    password_->setGeometry(kMargin, 66, ColumnsWidth(password_), 2 * kRowHeight + 6);
    passwordNote_->setGeometry(kMargin, 66 + password_->height() + 2, 520, 18);
    // For example, with a 42 px password grid the note sits at 110 and the item grid starts at 66
    // + 42 + 26 = 134.
    const int itemsTop = 66 + password_->height() + 26;
    // The item grid is 14 rows of 18 px high, header included, so the rest of the items scroll.
    items_->setGeometry(kMargin, itemsTop, gridWidth, 14 * kRowHeight + 6);
    degreesInfo_->setGeometry(kMargin, itemsTop + items_->height() + 2, 400, 18);
    // The preview's right edge lines up with the item grid's right edge.
    const int previewLeft = kMargin + gridWidth - preview_->width();
    const int previewTop = itemsTop + items_->height() + 50;
    preview_->move(previewLeft, previewTop);
    previewCaption_->setGeometry(previewLeft, previewTop - 36, preview_->width(), 18);
    PlaceLcdRuler(this, preview_);
    losses_->setGeometry(previewLeft - 200, previewTop + preview_->height() + 4,
                         preview_->width() + 200, 36);
    itemCount_->setGeometry(kMargin, previewTop, 300, 18);
    specialInfo_->setGeometry(kMargin, previewTop + 22, previewLeft - kMargin - 20, 54);
    const int bottom = previewTop + preview_->height() + 44;
    done_->adjustSize();
    done_->resize(std::max(done_->width(), 90), done_->height());
    // Done is at least 90 px wide and right-aligned under the preview; the window then takes a
    // fixed size from these positions.
    done_->move(width - kMargin - done_->width(), bottom);
    setFixedSize(width, bottom + done_->height() + 12);
}

void TV21MenuDesignerForm::SelectLevel(int level)
{
    // Levels outside 1..kMenuLevels are ignored and the current level stays.
    if (level < 1 || level > kMenuLevels) {
        return;
    }
    // The open control is stored before level_ changes, so its text goes to the level it was
    // opened on.
    CloseOpenControl(true);
    level_ = level;
    // filling_ keeps the tab bar's currentChanged from calling ShowTab again while the tab is set
    // here.
    filling_ = true;
    tabs_->setCurrentIndex(level - 1);
    filling_ = false;
    correctColumns();
    UpdateCells();
}

void TV21MenuDesignerForm::correctColumns()
{
    // Values and the password field placed beyond the end of row 2 move left when their
    // level is shown: a step of its own (none when nothing moved). Gestures correct what
    // they change within their own step, so filling never changes the model.
    RecordEdit(project(), kEditMenu, placeOf(1, 0),
               [&] { return CorrectMenuColumns(model(), level_); });
}

void TV21MenuDesignerForm::ShowStep(int tab, int row, int column)
{
    // The tab index is clamped, so an out-of-range tab shows the first or the last level.
    level_ = std::clamp(tab + 1, 1, kMenuLevels);
    filling_ = true;
    tabs_->setCurrentIndex(level_ - 1);
    filling_ = false;
    // Row 0 is the password row, rows 1..32 the items.
    const bool password = row == 0;
    if (password) {
        password_->setCurrentCell(0, std::clamp(column, 0, kPasswordColumnCount - 1));
    } else if (row <= kMenuItemsPerLevel) {
        // filling_ keeps this cell change from calling showPreview(false) before passwordPreview_
        // is set below.
        filling_ = true;
        items_->setCurrentCell(row - 1, std::clamp(column, 0, kMenuColumnCount - 1));
        filling_ = false;
    }
    passwordPreview_ = password;
    UpdateCells();
}

void TV21MenuDesignerForm::UpdateCells()
{
    // filling_ stays raised for the whole fill, so the grids' signals do not act on half-filled
    // cells.
    filling_ = true;
    const bool en = english();
    for (int column = 0; column < kPasswordColumnCount; ++column) {
        SetDesignerCell(password_, 0, column, PasswordCell(model(), level_, column, en));
    }
    for (int item = 1; item <= kMenuItemsPerLevel; ++item) {
        const MenuItem &m = model().MenuItems[level_ - 1][item - 1];
        for (int column = 0; column < kMenuColumnCount; ++column) {
            SetDesignerCell(items_, item - 1, column, MenuCell(model(), level_, item, column, en));
        }
        // Each LCD line is previewed alone (the other line empty), so only the line that loses
        // characters turns pink, and its tooltip lists what the relay shows instead.
        for (int line = 1; line <= 2; ++line) {
            const LcdPreview own =
                PreviewLcd(line == 1 ? m.Line1.view() : std::string_view(),
                           line == 2 ? m.Line2.view() : std::string_view(), 0, {});
            QTableWidgetItem *cell = items_->item(item - 1, line);
            cell->setBackground(own.losses.empty() ? QBrush() : QBrush(QColor(255, 224, 224)));
            cell->setToolTip(LossesText(own, en));
        }
    }
    selectedLevel_->setText(FromUtf8(MenuLevelName(level_).in(en)));
    itemCount_->setText((en ? QStringLiteral("Items shown on the relay: %1")
                            : QStringLiteral("Rölede gösterilen satır: %1"))
                            .arg(MenuItemCount(model(), level_)));
    filling_ = false;
    // The fill ends by redrawing whichever preview, password or item, was shown last.
    showPreview(passwordPreview_);
}

void TV21MenuDesignerForm::showPreview(bool password)
{
    // The choice is kept so that the next UpdateCells redraws the same preview.
    passwordPreview_ = password;
    if (password) {
        UpdatePasswordPreview();
    } else {
        UpdateItemPreview();
    }
}

void TV21MenuDesignerForm::UpdateItemPreview()
{
    const LcdPreview preview = MenuItemPreview(model(), level_, selectedItem());
    preview_->showPreview(preview);
    losses_->setText(LossesText(preview, english()));
    previewCaption_->setText(
        (english() ? QStringLiteral("Item %1") : QStringLiteral("Satır %1")).arg(selectedItem()));
}

void TV21MenuDesignerForm::UpdatePasswordPreview()
{
    const LcdPreview preview = PasswordPreview(model(), level_);
    preview_->showPreview(preview);
    losses_->setText(LossesText(preview, english()));
    // The caption is the header of the password-text column.
    previewCaption_->setText(FromUtf8(PasswordGridColumns()[kPasswordText].header.in(english())));
}

void TV21MenuDesignerForm::StartItemEdit(int item, int column)
{
    // A double click on a cell that does not apply to this item does nothing, and any open control
    // stays open.
    if (!MenuCellApplies(model(), level_, item, column)) {
        return;
    }
    // The previously open control is stored before the next one opens.
    CloseOpenControl(true);
    items_->setCurrentCell(item - 1, column);
    showPreview(false);
    const MenuItem &m = model().MenuItems[level_ - 1][item - 1];
    const bool en = english();
    // Editing a cell of an item sets Target::Item, which the cases below may override.
    editRow_ = item, editColumn_ = column, target_ = Target::Item;
    switch (column) {
    // The sequence-number column opens the list of line commands, always starting at the first
    // command.
    case kMenuSeqNo: {
        target_ = Target::LineCommand;
        std::vector<std::string> commands;
        for (const BilingualText &name : LineCommandNames()) {
            commands.emplace_back(name.in(en));
        }
        OpenList("LineCommandsListBox", items_, item - 1, column, commands, 0, 150);
        return;
    }
    case kMenuLine1:
    case kMenuLine2:
        // The typing step opens before the editor, so the keystrokes stored by onLineChanged fall
        // into it. The degree hint is shown only for LCD lines, and CloseOpenControl hides it
        // again.
        OpenTypingStep(kEditMenu, item, column);
        degreesInfo_->show();
        OpenEditor(lineEdit_, items_, item - 1, column,
                   FromUtf8(Cp1254ToUtf8(column == kMenuLine1 ? m.Line1.view() : m.Line2.view())),
                   0);
        return;
    case kMenuComment:
        OpenTypingStep(kEditMenu, item, column);
        OpenEditor(commentEdit_, items_, item - 1, column,
                   FromUtf8(Cp1254ToUtf8(m.Comment.view())), 0);
        return;
    default:
        break;
    }
    // Every remaining column opens a list. Its object name depends on the column, then on the item
    // type (types 9 and 10 have their own lists) and on the item's number count. The parameter
    // columns are 130 px wide; the others take the cell's width.
    const int count = MenuNumberCount(m.ItemType);
    const char *name = column == kMenuParameter ? "ParameterTypeListBox"
                       : column == kMenuRow     ? "RowNoListBox"
                       : column == kMenuColumn  ? "ColoumnNoListBox"
                       : m.ItemType == 9        ? "ParameterNoPTCOffsetListBox"
                       : m.ItemType == 10       ? "ParameterNoAnInOffsetListBox"
                       : count == 4             ? "ParameterNo4ListBox"
                       : count == 16            ? "ParameterNo16ListBox"
                       : count == 48            ? "ParameterNo48ListBox"
                                                : "ParameterNo32ListBox";
    OpenList(name, items_, item - 1, column, MenuChoiceItems(model(), level_, item, column, en),
             MenuChoiceSelected(model(), level_, item, column),
             column == kMenuParameter || column == kMenuParamNo ? 130 : 0);
}

void TV21MenuDesignerForm::StartPasswordEdit(int column)
{
    if (!PasswordCellApplies(model(), level_, column)) {
        return;
    }
    CloseOpenControl(true);
    password_->setCurrentCell(0, column);
    showPreview(true);
    const MenuLevelPassword &p = model().MenuPasswords[level_ - 1];
    editRow_ = 1, editColumn_ = column, target_ = Target::Password;
    switch (column) {
    // The active flag flips at once as one step, with no control opened; target_ is None so that
    // nothing else is stored.
    case kPasswordActive:
        target_ = Target::None;
        Record(kEditMenu, 0, column, [&] { return FlipPasswordActive(model(), level_); });
        showPreview(true);
        return;
    case kPasswordLine1:
    case kPasswordLine2:
        OpenTypingStep(kEditMenu, 0, column);
        OpenEditor(
            passwordLineEdit_, password_, 0, column,
            FromUtf8(Cp1254ToUtf8(column == kPasswordLine1 ? p.Line1.view() : p.Line2.view())), 0);
        return;
    case kPasswordText:
        OpenTypingStep(kEditMenu, 0, column);
        OpenEditor(passwordEdit_, password_, 0, column, FromUtf8(Cp1254ToUtf8(p.Password.view())),
                   56);
        return;
    default:
        // The remaining password columns, row and column, pick from lists.
        OpenList(column == kPasswordRow ? "PasswordRowNoListBox" : "PasswordColoumnNoListBox",
                 password_, 0, column, PasswordChoiceItems(column),
                 PasswordChoiceSelected(model(), level_, column), 0);
        return;
    }
}

void TV21MenuDesignerForm::onLineChanged(const QString &)
{
    auto *editor = qobject_cast<QLineEdit *>(sender());
    // Text changes count only from the editor that is currently open.
    if (!editor || editor != openControl_) {
        return;
    }
    if (editor == lineEdit_) {
        // The degree-sign rule applies to the item lines only, not to the password lines.
        TypeDegreeSigns(editor);
    }
    const std::string bytes = ToCp1254(editor->text());
    if (editor == lineEdit_) {
        // Each keystroke goes straight into the model, within the typing step, and only that cell
        // and the preview are refreshed.
        StoreMenuLine(model(), level_, editRow_, editColumn_ == kMenuLine1 ? 1 : 2, bytes);
        SetDesignerCell(items_, editRow_ - 1, editColumn_,
                        MenuCell(model(), level_, editRow_, editColumn_, english()));
        UpdateItemPreview();
    } else {
        StorePasswordLine(model(), level_, editColumn_ == kPasswordLine1 ? 1 : 2, bytes);
        SetDesignerCell(password_, 0, editColumn_,
                        PasswordCell(model(), level_, editColumn_, english()));
        UpdatePasswordPreview();
    }
}

void TV21MenuDesignerForm::onPasswordChanged(const QString &text)
{
    if (openControl_ != passwordEdit_) {
        return;
    }
    // The password is checked on every keystroke. A refusal shows its message, puts the model's
    // stored password back into the editor and returns the focus to it.
    const EditResult result = EnterMenuPassword(model(), level_, ToCp1254(text));
    if (result.status == EditStatus::Refused) {
        ShowRefusal(result);
        passwordEdit_->setText(
            FromUtf8(Cp1254ToUtf8(model().MenuPasswords[level_ - 1].Password.view())));
        passwordEdit_->setFocus();
    }
    SetDesignerCell(password_, 0, kPasswordText,
                    PasswordCell(model(), level_, kPasswordText, english()));
}

void TV21MenuDesignerForm::ListItemChosen(int index)
{
    // The target and the cell are copied first, because CloseOpenControl reaches ControlClosed,
    // which resets target_ to None.
    const Target target = target_;
    const int row = editRow_, column = editColumn_;
    CloseOpenControl(false);
    switch (target) {
    case Target::LineCommand:
        // Move asks for a destination: a second list of item numbers 1..kMenuItemsPerLevel opens
        // on the same cell, with target NewLineNo.
        if (LineCommand(index) == LineCommand::Move) {
            target_ = Target::NewLineNo, editRow_ = row, editColumn_ = column;
            std::vector<std::string> rows;
            for (int n = 1; n <= kMenuItemsPerLevel; ++n) {
                rows.push_back(std::to_string(n));
            }
            OpenList("NewLineNoListBox", items_, row - 1, column, rows, 0, 60);
            return;
        }
        // The other commands run at once as one step, with destination 0.
        Record(kEditMenuLine, row, column, [&] {
            return RunLineCommand(model(), level_, row, LineCommand(index), 0, prompt(),
                                  english());
        });
        return;
    case Target::NewLineNo:
        // The list index counts from 0, so index + 1 is the destination item number. The current
        // cell then follows the moved item to grid row index.
        Record(kEditMenuLine, row, column, [&] {
            return RunLineCommand(model(), level_, row, LineCommand::Move, index + 1, prompt(),
                                  english());
        });
        items_->setCurrentCell(index, column);
        return;
    case Target::Password:
        Record(kEditMenu, 0, column,
               [&] { return ChoosePasswordItem(model(), level_, column, index); });
        showPreview(true);
        return;
    case Target::Item:
        Record(kEditMenu, row, column,
               [&] { return ChooseMenuItem(model(), level_, row, column, index); });
        return;
    case Target::None:
        return;
    }
}

void TV21MenuDesignerForm::ControlClosed(QWidget *control, bool commit)
{
    const int row = editRow_, column = editColumn_;
    target_ = Target::None;
    // The line and password editors stored their text on every keystroke, so closing them only
    // refills the window, whether or not `commit` is set.
    if (control == lineEdit_ || control == passwordLineEdit_ || control == passwordEdit_) {
        UpdateCells();
        return;
    }
    // A comment is stored only when the editor closes with `commit`, as a single step; Escape
    // leaves the model unchanged.
    if (commit && control == commentEdit_) {
        const std::string text = ToCp1254(commentEdit_->text());
        Record(kEditMenu, row, column,
               [&] { return StoreMenuComment(model(), level_, row, text); });
        return;
    }
    UpdateCells();
}

const QWidget &TV21MenuDesignerForm::keyGrid() const
{
    return *items_;
}

void TV21MenuDesignerForm::EditCurrentCell()
{
    // Grid rows count from 0 and items from 1, so the current row plus one is the item to edit.
    StartItemEdit(items_->currentRow() + 1, items_->currentColumn());
}

} // namespace ziru
