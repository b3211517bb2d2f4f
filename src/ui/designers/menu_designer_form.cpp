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
#include <QTabBar>
#include <QTableWidget>

namespace ziru {

namespace {

constexpr int kMargin = 12;
constexpr int kRowHeight = 18;

QString Message(MessageId id, bool english)
{
    return FromUtf8(MessageText(id, english));
}

} // namespace

TV21MenuDesignerForm::TV21MenuDesignerForm(Project &project, UserPrompt &prompt, QWidget *parent)
    : TTableWindow(TableEntryId::MenuDesigner, project, prompt, parent)
{
    setObjectName(QStringLiteral("V21MenuDesignerForm"));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("MenuDesignerLabel"));
    QFont titleFont = title_->font();
    titleFont.setBold(true);
    titleFont.setPointSize(titleFont.pointSize() + 2);
    title_->setFont(titleFont);
    selectedLevel_ = new QLabel(this);
    selectedLevel_->setObjectName(QStringLiteral("SelectedLevelLabel"));

    tabs_ = new QTabBar(this);
    tabs_->setObjectName(QStringLiteral("MenuDesignerTabSet"));
    tabs_->setExpanding(false);
    tabs_->setDrawBase(false);
    for (int l = 1; l <= kMenuLevels; ++l) {
        tabs_->addTab(QString());
    }
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) {
        if (!filling_) {
            SelectLevel(index + 1);
        }
    });

    password_ = MakeDesignerGrid(this, "PasswordStringGrid", 1, PasswordGridColumns());
    password_->item(0, 0)->setBackground(QBrush());
    connect(password_, &QTableWidget::cellDoubleClicked, this,
            [this](int, int column) { StartPasswordEdit(column); });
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
    connect(items_, &QTableWidget::currentCellChanged, this, [this] {
        if (!filling_) {
            showPreview(false);
        }
    });
    connect(items_, &QTableWidget::cellClicked, this, [this] { showPreview(false); });

    preview_ = new LcdDisplayGrid(this);
    preview_->setEnabled(false);
    previewCaption_ = new QLabel(this);
    losses_ = new QLabel(this);
    losses_->setObjectName(QStringLiteral("LcdLossesLabel"));
    losses_->setWordWrap(true);
    losses_->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
    itemCount_ = new QLabel(this);
    itemCount_->setObjectName(QStringLiteral("ItemCountLabel"));
    degreesInfo_ = new QLabel(this);
    degreesInfo_->setObjectName(QStringLiteral("DegreesInfoLabel"));
    degreesInfo_->hide();

    list_ = new QListWidget(this);
    list_->hide();
    list_->installEventFilter(this);
    connect(list_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { onListClicked(list_->row(item)); });
    lineEdit_ = MakeInPlaceEditor(items_, "LineInputMaskEdit", kLcdColumns);
    lineEdit_->installEventFilter(this);
    connect(lineEdit_, &QLineEdit::textEdited, this, &TV21MenuDesignerForm::onLineChanged);
    commentEdit_ = MakeInPlaceEditor(items_, "MenuDesignerCommentMaskEdit", CommentText::Capacity);
    commentEdit_->installEventFilter(this);
    passwordLineEdit_ = MakeInPlaceEditor(password_, "PasswordLineMaskEdit", kLcdColumns);
    passwordLineEdit_->installEventFilter(this);
    connect(passwordLineEdit_, &QLineEdit::textEdited, this, &TV21MenuDesignerForm::onLineChanged);
    passwordEdit_ = MakeInPlaceEditor(password_, "PasswordMaskEdit", 4);
    passwordEdit_->installEventFilter(this);
    connect(passwordEdit_, &QLineEdit::textEdited, this, &TV21MenuDesignerForm::onPasswordChanged);

    done_ = new QPushButton(this);
    done_->setObjectName(QStringLiteral("MenuDesignerDoneButton"));
    done_->setAutoDefault(false);
    connect(done_, &QPushButton::clicked, this, &QDialog::accept);
}

TV21MenuDesignerForm::~TV21MenuDesignerForm() = default;

int TV21MenuDesignerForm::selectedItem() const
{
    return std::clamp(items_->currentRow() + 1, 1, kMenuItemsPerLevel);
}

int TV21MenuDesignerForm::tabCount() const
{
    return kMenuLevels;
}

void TV21MenuDesignerForm::Closed()
{
    closeOpenControl(true);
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
    if (items_->currentRow() < 0) {
        items_->setCurrentCell(0, 1);
    }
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
    password_->setGeometry(kMargin, 66, ColumnsWidth(password_), 2 * kRowHeight + 6);
    passwordNote_->setGeometry(kMargin, 66 + password_->height() + 2, 520, 18);
    const int itemsTop = 66 + password_->height() + 26;
    items_->setGeometry(kMargin, itemsTop, gridWidth, 14 * kRowHeight + 6);
    degreesInfo_->setGeometry(kMargin, itemsTop + items_->height() + 2, 400, 18);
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
    done_->move(width - kMargin - done_->width(), bottom);
    setFixedSize(width, bottom + done_->height() + 12);
}

void TV21MenuDesignerForm::SelectLevel(int level)
{
    if (level < 1 || level > kMenuLevels) {
        return;
    }
    closeOpenControl(true);
    level_ = level;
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
    level_ = std::clamp(tab + 1, 1, kMenuLevels);
    filling_ = true;
    tabs_->setCurrentIndex(level_ - 1);
    filling_ = false;
    // Row 0 is the password row, rows 1..32 the items.
    const bool password = row == 0;
    if (password) {
        password_->setCurrentCell(0, std::clamp(column, 0, kPasswordColumnCount - 1));
    } else if (row <= kMenuItemsPerLevel) {
        filling_ = true;
        items_->setCurrentCell(row - 1, std::clamp(column, 0, kMenuColumnCount - 1));
        filling_ = false;
    }
    passwordPreview_ = password;
    UpdateCells();
}

void TV21MenuDesignerForm::UpdateCells()
{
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
    showPreview(passwordPreview_);
}

void TV21MenuDesignerForm::showPreview(bool password)
{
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
    previewCaption_->setText(FromUtf8(PasswordGridColumns()[kPasswordText].header.in(english())));
}

template <class Change>
void TV21MenuDesignerForm::Record(bool lineCommand, int row, int column, Change change)
{
    const DesignerEdit result = RecordEdit(project(), lineCommand ? kEditMenuLine : kEditMenu,
                                           placeOf(row, column), change);
    if (result.status == EditStatus::Refused) {
        ShowMessageByNumber(prompt(), english(), result.message, kIconError, kButtonsOk, 0);
    }
    UpdateCells();
}

void TV21MenuDesignerForm::StartItemEdit(int item, int column)
{
    if (!MenuCellApplies(model(), level_, item, column)) {
        return;
    }
    closeOpenControl(true);
    items_->setCurrentCell(item - 1, column);
    showPreview(false);
    const MenuItem &m = model().MenuItems[level_ - 1][item - 1];
    const bool en = english();
    editRow_ = item, editColumn_ = column, target_ = Target::Item;
    switch (column) {
    case kMenuSeqNo: {
        target_ = Target::LineCommand;
        std::vector<std::string> commands;
        for (const BilingualText &name : LineCommandNames()) {
            commands.emplace_back(name.in(en));
        }
        openList("LineCommandsListBox", items_, item - 1, column, commands, 0, 150);
        return;
    }
    case kMenuLine1:
    case kMenuLine2:
        typingStep_ = std::make_unique<EditScope>(project(), kEditMenu, placeOf(item, column));
        degreesInfo_->show();
        openEditor(lineEdit_, items_, item - 1, column,
                   FromUtf8(Cp1254ToUtf8(column == kMenuLine1 ? m.Line1.view() : m.Line2.view())),
                   0);
        return;
    case kMenuComment:
        openEditor(commentEdit_, items_, item - 1, column,
                   FromUtf8(Cp1254ToUtf8(m.Comment.view())), 0);
        return;
    default:
        break;
    }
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
    openList(name, items_, item - 1, column, MenuChoiceItems(model(), level_, item, column, en),
             MenuChoiceSelected(model(), level_, item, column),
             column == kMenuParameter || column == kMenuParamNo ? 130 : 0);
}

void TV21MenuDesignerForm::StartPasswordEdit(int column)
{
    if (!PasswordCellApplies(model(), level_, column)) {
        return;
    }
    closeOpenControl(true);
    password_->setCurrentCell(0, column);
    showPreview(true);
    const MenuLevelPassword &p = model().MenuPasswords[level_ - 1];
    editRow_ = 1, editColumn_ = column, target_ = Target::Password;
    switch (column) {
    case kPasswordActive:
        target_ = Target::None;
        Record(false, 0, column, [&] { return FlipPasswordActive(model(), level_); });
        showPreview(true);
        return;
    case kPasswordLine1:
    case kPasswordLine2:
        typingStep_ = std::make_unique<EditScope>(project(), kEditMenu, placeOf(0, column));
        openEditor(
            passwordLineEdit_, password_, 0, column,
            FromUtf8(Cp1254ToUtf8(column == kPasswordLine1 ? p.Line1.view() : p.Line2.view())), 0);
        return;
    case kPasswordText:
        typingStep_ = std::make_unique<EditScope>(project(), kEditMenu, placeOf(0, column));
        openEditor(passwordEdit_, password_, 0, column, FromUtf8(Cp1254ToUtf8(p.Password.view())),
                   56);
        return;
    default:
        openList(column == kPasswordRow ? "PasswordRowNoListBox" : "PasswordColoumnNoListBox",
                 password_, 0, column, PasswordChoiceItems(column),
                 PasswordChoiceSelected(model(), level_, column), 0);
        return;
    }
}

void TV21MenuDesignerForm::openEditor(QLineEdit *editor, QTableWidget *grid, int row, int column,
                                      const QString &text, int width)
{
    openControl_ = editor;
    tabs_->setEnabled(false);
    editor->setText(text);
    PlaceOverCell(editor, grid, row, column, width);
    editor->show();
    editor->setFocus();
    editor->selectAll();
}

void TV21MenuDesignerForm::openList(const char *name, QTableWidget *grid, int row, int column,
                                    const std::vector<std::string> &items, int selected, int width)
{
    list_->setObjectName(QString::fromLatin1(name));
    openControl_ = list_;
    tabs_->setEnabled(false);
    OpenListAt(list_, grid, row, column, items, selected, width);
}

void TV21MenuDesignerForm::onLineChanged(const QString &)
{
    auto *editor = qobject_cast<QLineEdit *>(sender());
    if (!editor || editor != openControl_) {
        return;
    }
    if (editor == lineEdit_) {
        TypeDegreeSigns(editor);
    }
    const std::string bytes = ToCp1254(editor->text());
    if (editor == lineEdit_) {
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
    const DesignerEdit result = EnterMenuPassword(model(), level_, ToCp1254(text));
    if (result.status == EditStatus::Refused) {
        ShowMessageByNumber(prompt(), english(), result.message, kIconError, kButtonsOk, 0);
        passwordEdit_->setText(
            FromUtf8(Cp1254ToUtf8(model().MenuPasswords[level_ - 1].Password.view())));
        passwordEdit_->setFocus();
    }
    SetDesignerCell(password_, 0, kPasswordText,
                    PasswordCell(model(), level_, kPasswordText, english()));
}

void TV21MenuDesignerForm::onListClicked(int index)
{
    if (openControl_ != list_ || index < 0) {
        return;
    }
    const Target target = target_;
    const int row = editRow_, column = editColumn_;
    closeOpenControl(false);
    switch (target) {
    case Target::LineCommand:
        if (LineCommand(index) == LineCommand::Move) {
            target_ = Target::NewLineNo, editRow_ = row, editColumn_ = column;
            std::vector<std::string> rows;
            for (int n = 1; n <= kMenuItemsPerLevel; ++n) {
                rows.push_back(std::to_string(n));
            }
            openList("NewLineNoListBox", items_, row - 1, column, rows, 0, 60);
            return;
        }
        Record(true, row, column, [&] {
            return RunLineCommand(model(), level_, row, LineCommand(index), 0, prompt(),
                                  english());
        });
        return;
    case Target::NewLineNo:
        Record(true, row, column, [&] {
            return RunLineCommand(model(), level_, row, LineCommand::Move, index + 1, prompt(),
                                  english());
        });
        items_->setCurrentCell(index, column);
        return;
    case Target::Password:
        Record(false, 0, column,
               [&] { return ChoosePasswordItem(model(), level_, column, index); });
        showPreview(true);
        return;
    case Target::Item:
        Record(false, row, column,
               [&] { return ChooseMenuItem(model(), level_, row, column, index); });
        return;
    case Target::None:
        return;
    }
}

void TV21MenuDesignerForm::closeOpenControl(bool commit)
{
    QWidget *control = openControl_;
    if (!control) {
        return;
    }
    const int row = editRow_, column = editColumn_;
    openControl_ = nullptr;
    target_ = Target::None;
    control->hide();
    tabs_->setEnabled(true);
    degreesInfo_->hide();
    if (control == lineEdit_ || control == passwordLineEdit_ || control == passwordEdit_) {
        typingStep_.reset();
        UpdateCells();
        return;
    }
    if (commit && control == commentEdit_) {
        const std::string text = ToCp1254(commentEdit_->text());
        Record(false, row, column, [&] { return StoreMenuComment(model(), level_, row, text); });
        return;
    }
    UpdateCells();
}

bool TV21MenuDesignerForm::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    if (widget && widget == openControl_) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                if (widget == list_) {
                    onListClicked(list_->currentRow());
                } else {
                    closeOpenControl(true);
                }
                return true;
            }
            if (key == Qt::Key_Escape) {
                closeOpenControl(false);
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
                closeOpenControl(true);
            }
        }
    }
    return TTableWindow::eventFilter(watched, event);
}

const QWidget &TV21MenuDesignerForm::keyGrid() const
{
    return *items_;
}

void TV21MenuDesignerForm::EditCurrentCell()
{
    StartItemEdit(items_->currentRow() + 1, items_->currentColumn());
}

} // namespace ziru
