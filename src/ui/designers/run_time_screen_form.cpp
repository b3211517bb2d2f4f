// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/designers/run_time_screen_form.h"

#include "messages/message_table.h"
#include "messages/user_prompt.h"
#include "model/project.h"
#include "model/text_codec.h"
#include "params/lcd_value_types.h"
#include "params/screen_design.h"
#include "ui/designers/designer_widgets.h"
#include "ui/widgets/grid_look.h"
#include "ui/widgets/lcd_display_grid.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTableWidget>

namespace ziru {

namespace {

// Layout metrics in pixels. kRowHeight sizes the grid to hold a header row plus one row per page:
// with four pages that is 18 × 5 + 6 = 96 pixels.
constexpr int kMargin = 12;
constexpr int kGridTop = 95;
constexpr int kRowHeight = 18;

// Looks up the shared message text in the chosen language and converts it from UTF-8 for Qt.
QString Message(MessageId id, bool english)
{
    return FromUtf8(MessageText(id, english));
}

// Gives inline bilingual text for captions that have no message id. english picks the first
// string, otherwise the Turkish one.
QString Pick(bool english, const char *en, const char *tr)
{
    return QString::fromUtf8(english ? en : tr);
}

} // namespace

// Builds every widget without captions or geometry. FormActivate sets both later, because sizes
// depend on the caption text of the current language.
TRunTimeScreenForm::TRunTimeScreenForm(Project &project, UserPrompt &prompt, QWidget *parent)
    : TDesignerForm(TableEntryId::RunTimeScreens, project, prompt, parent,
                    {"RunTimeScreenForm", "RunTimeScreenLabel", "RunTimeScreenTabSet",
                     "RunTimeScreenDoneButton"})
{
    priority_ = new QLabel(this);
    priority_->setObjectName(QStringLiteral("PriorityLabel"));

    // Scroll buttons are off and the tab font is small, because layOut gives the whole tab bar
    // only the grid's width for all kScreenCount tabs.
    tabs_->setUsesScrollButtons(false);
    QFont tabFont = tabs_->font();
    tabFont.setPixelSize(10);
    tabs_->setFont(tabFont);
    tabs_->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 2px 3px; min-width: 14px; }"));
    // Adding the first tab makes it current: nothing to show before the grid exists.
    const QSignalBlocker quietTabs(tabs_);
    // Tab 0 is the welcome screen; its caption is set in FormActivate. The signal blocker above
    // stays active until the constructor returns.
    tabs_->addTab(QString());
    // Tabs 1 onward are captioned with their screen number, so tab index and screen_ are the same
    // value.
    for (int s = 1; s < kScreenCount; ++s) {
        tabs_->addTab(QString::number(s));
    }

    // Grid rows are the pages of the selected screen; the row for page n is n - 1.
    grid_ =
        MakeDesignerGrid(this, "RunTimeScreenStringGrid", kPagesPerScreen, ScreenGridColumns());
    // Qt rows are 0-based, while StartEdit takes the 1-based page number.
    connect(grid_, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int column) { StartEdit(row + 1, column); });
    // UpdateCells raises filling_ while it rewrites cells and redraws the preview once at the end,
    // so cell changes during a fill are ignored here.
    connect(grid_, &QTableWidget::currentCellChanged, this, [this] {
        if (!filling_) {
            UpdateLCDStringGrid();
        }
    });

    selectedScreen_ = new QLabel(this);
    selectedScreen_->setObjectName(QStringLiteral("SelectedScreenLabel"));
    selectedForLcd_ = new QLabel(this);
    selectedForLcd_->setObjectName(QStringLiteral("SelectedScreenForLCDLabel"));
    pageCount_ = new QLabel(this);
    pageCount_->setObjectName(QStringLiteral("PageCountLabel"));
    values_ = new QCheckBox(this);
    values_->setObjectName(QStringLiteral("ValuesCheckBox"));
    // The switch only changes how the preview is drawn; it is not stored in the model and records
    // no step.
    connect(values_, &QCheckBox::toggled, this, [this] { UpdateLCDStringGrid(); });

    lineEdit_ = MakeEditor(grid_, "LineInputMaskEdit", kLcdColumns);
    // textEdited fires only on user edits, not on setText, so opening the editor with the stored
    // line does not store it again.
    connect(lineEdit_, &QLineEdit::textEdited, this, &TRunTimeScreenForm::onLineChanged);
    durationEdit_ = MakeEditor(grid_, "DurationMaskEdit", 0);
    // The mask allows up to three digits, and blanks show as spaces. ControlClosed therefore reads
    // displayText.
    durationEdit_->setInputMask(QStringLiteral("999; "));
    commentEdit_ = MakeEditor(grid_, "RunTimeScreenCommentMaskEdit", CommentText::Capacity);

    backlightBox_ = new QGroupBox(this);
    flashOnLabel_ = new QLabel(backlightBox_);
    flashOffLabel_ = new QLabel(backlightBox_);
    flashLimits_ = new QLabel(backlightBox_);
    flashOnEdit_ = new QLineEdit(backlightBox_);
    flashOnEdit_->setObjectName(QStringLiteral("FlashONMaskEdit"));
    flashOffEdit_ = new QLineEdit(backlightBox_);
    flashOffEdit_->setObjectName(QStringLiteral("FlashOFFMaskEdit"));
    // Both flash times use a one-digit, point, one-digit mask. Each is stored when focus leaves
    // it, as a step placed at row 0.
    for (QLineEdit *edit : {flashOnEdit_, flashOffEdit_}) {
        edit->setInputMask(QStringLiteral("9.9; "));
        edit->installEventFilter(this);
        // One lambda serves both edits; comparing against flashOnEdit_ tells EnterFlashTime which
        // of the two times it receives.
        StoreOnLeaving(edit, kEditScreen, 0, [this, edit] {
            return EnterFlashTime(model(), edit == flashOnEdit_, ToCp1254(edit->displayText()));
        });
    }
    ioBacklight_ = new QGroupBox(this);
    ioBacklight_->setObjectName(QStringLiteral("IOScreenBLRadioGroup"));
    ioBacklightButtons_ = new QButtonGroup(this);
    // Button ids 0..2 are the stored IOScreenBacklight values, which updateSettings checks by id.
    for (int i = 0; i < 3; ++i) {
        auto *button = new QRadioButton(ioBacklight_);
        button->setGeometry(10, 20 + 20 * i, 120, 20);
        ioBacklightButtons_->addButton(button, i);
    }
    // idClicked comes from clicks, not from setChecked, so updateSettings moving the check records
    // nothing.
    connect(ioBacklightButtons_, &QButtonGroup::idClicked, this, [this](int id) {
        Record(0, 0, [&] { return ChooseIoScreenBacklight(model(), id); });
    });

    ladderComment_ = new QGroupBox(this);
    ladderComment_->setObjectName(QStringLiteral("LadderCommentRadioGroup"));
    ladderCommentButtons_ = new QButtonGroup(this);
    // Button ids 0 and 1 are the stored LC flag of the screen's first page (no, yes).
    for (int i = 0; i < 2; ++i) {
        auto *button = new QRadioButton(ladderComment_);
        button->setGeometry(10 + 60 * i, 20, 60, 20);
        ladderCommentButtons_->addButton(button, i);
    }
    connect(ladderCommentButtons_, &QButtonGroup::idClicked, this, [this](int id) {
        Record(1, 0, [&] { return ChooseScreenLadderCommentFlag(model(), screen_, id); });
    });
    ladderCommentEdit_ = new QLineEdit(ladderComment_);
    ladderCommentEdit_->setObjectName(QStringLiteral("LadderCommentMaskEdit"));
    ladderCommentEdit_->setMaxLength(LadderCommentText::Capacity);
    ladderCommentEdit_->setGeometry(10, 44, 170, 20);
    // The ladder comment and the loop count belong to the screen as a whole. They are stored on,
    // and read back from, page 1 of screen_ (see updateSettings).
    StoreOnLeaving(ladderCommentEdit_, kEditScreen, 1, [this] {
        return StoreScreenLadderComment(model(), screen_, ToCp1254(ladderCommentEdit_->text()));
    });

    timedScreen_ = new QGroupBox(this);
    timedScreen_->setObjectName(QStringLiteral("TimedScreenGroupBox"));
    loopsEdit_ = new QLineEdit(timedScreen_);
    loopsEdit_->setObjectName(QStringLiteral("TimedScreenMaskEdit"));
    // Up to three digits, stored through EnterScreenLoops when focus leaves, as a step placed at
    // row 1.
    loopsEdit_->setInputMask(QStringLiteral("999; "));
    loopsEdit_->setGeometry(10, 22, 40, 20);
    loopsEdit_->installEventFilter(this);
    StoreOnLeaving(loopsEdit_, kEditScreen, 1, [this] {
        return EnterScreenLoops(model(), screen_, ToCp1254(loopsEdit_->text()));
    });
    loopsUnit_ = new QLabel(timedScreen_);
    loopsUnit_->setGeometry(56, 22, 60, 20);
    totalDuration_ = new QLabel(timedScreen_);
    totalDuration_->setObjectName(QStringLiteral("TotalDurationLabel"));
    totalDuration_->setGeometry(10, 46, 230, 20);
}

TRunTimeScreenForm::~TRunTimeScreenForm() = default;

int TRunTimeScreenForm::selectedPage() const
{
    // With no current cell, currentRow() is -1, giving page 0, which is clamped to page 1. Any row
    // maps to 1..kPagesPerScreen.
    return std::clamp(grid_->currentRow() + 1, 1, kPagesPerScreen);
}

int TRunTimeScreenForm::tabCount() const
{
    return kScreenCount;
}

// Sets every caption in the current language, then lays out, because several sizes come from
// adjustSize on the new text.
void TRunTimeScreenForm::FormActivate()
{
    const bool en = english();
    setWindowTitle(Message(MessageId::kRunTimeScreens, en));
    title_->setText(Message(MessageId::kRunTimeScreens, en));
    priority_->setText(QStringLiteral("→ ") + Message(MessageId::kScreenPriority, en));
    tabs_->setTabText(0, Message(MessageId::kWelcomeScreen, en));
    SetDesignerHeaders(grid_, ScreenGridColumns(), en);
    degreesInfo_->setText(Message(MessageId::kDegreeSignHint, en));
    values_->setText(Pick(en, "Values", "Değerler"));
    values_->setToolTip(Pick(en,
                             "Show the values right after power-on instead of the placeholders",
                             "Yer tutucular yerine enerji verildiği andaki değerleri göster"));
    backlightBox_->setTitle(Message(MessageId::kLcdBacklight, en));
    flashOnLabel_->setText(Message(MessageId::kFlashingOnTime, en));
    flashOffLabel_->setText(Message(MessageId::kFlashingOffTime, en));
    flashLimits_->setText(Message(MessageId::kFlashTimeLimits, en));
    ioBacklight_->setTitle(Message(MessageId::kIoScreenBacklight, en));
    // The three radio captions come from IoBacklightNames in id order, matching the buttons added
    // in the constructor.
    for (int i = 0; i < 3; ++i) {
        ioBacklightButtons_->button(i)->setText(
            FromUtf8(IoBacklightNames()[std::size_t(i)].in(en)));
    }
    ladderComment_->setTitle(Message(MessageId::kScreenLadderComment, en));
    ladderCommentButtons_->button(0)->setText(FromUtf8(kNoYesPresent[0].in(en)));
    ladderCommentButtons_->button(1)->setText(FromUtf8(kNoYesPresent[1].in(en)));
    timedScreen_->setTitle(Message(MessageId::kNumberOfLoops, en));
    loopsUnit_->setText(Pick(en, "loop(s)", "tekrar"));
    done_->setText(Message(MessageId::kDone, en));
    layOut();
    // On first activation no cell is current. Page 1, column 1 is selected so the preview and the
    // page label have a page.
    if (grid_->currentRow() < 0) {
        grid_->setCurrentCell(0, 1);
    }
    // correctColumns may record its own step; it runs before UpdateCells so the grid shows the
    // corrected model.
    correctColumns();
    UpdateCells();
}

void TRunTimeScreenForm::layOut()
{
    // Every position is derived from the grid width. For example, columns totalling 700 pixels
    // give a form 724 wide.
    const int gridWidth = ColumnsWidth(grid_);
    const int width = gridWidth + 2 * kMargin;
    title_->adjustSize();
    title_->move(kMargin, 8);
    priority_->adjustSize();
    // The priority note is right-aligned to the form's right margin.
    priority_->move(width - kMargin - priority_->width(), 12);
    tabs_->setGeometry(kMargin, 36, gridWidth, 24);
    selectedScreen_->setGeometry(kMargin, 66, 400, 20);
    grid_->setGeometry(kMargin, kGridTop, gridWidth, kRowHeight * (kPagesPerScreen + 1) + 6);
    degreesInfo_->setGeometry(kMargin, kGridTop + grid_->height() + 2, 400, 18);

    // The preview sits 160 pixels below the grid's top, with its right edge on the grid's right
    // edge. The Values switch, page count and losses are placed to its left and below it.
    const int previewTop = kGridTop + 160;
    const int previewLeft = kMargin + gridWidth - preview_->width();
    preview_->move(previewLeft, previewTop);
    PlaceLcdRuler(this, preview_);
    selectedForLcd_->setGeometry(previewLeft, previewTop - 40, preview_->width() + 40, 18);
    values_->adjustSize();
    values_->move(previewLeft - values_->width() - 12, previewTop + 4);
    pageCount_->setGeometry(previewLeft - 140, previewTop + 30, 120, 18);
    losses_->setGeometry(previewLeft - 120, previewTop + preview_->height() + 4,
                         preview_->width() + 120, 36);

    // The welcome-only boxes and the boxes for screens 1 onward share the same area.
    // updateSettings shows only one set, so their overlap never appears on screen.
    const int controlsTop = previewTop - 30;
    backlightBox_->setGeometry(kMargin, controlsTop, 300, 90);
    flashOnLabel_->setGeometry(10, 20, 150, 20);
    flashOnEdit_->setGeometry(165, 20, 40, 20);
    flashOffLabel_->setGeometry(10, 44, 150, 20);
    flashOffEdit_->setGeometry(165, 44, 40, 20);
    flashLimits_->setGeometry(10, 66, 200, 20);
    ioBacklight_->setGeometry(kMargin + 310, controlsTop, 220, 90);
    ladderComment_->setGeometry(kMargin, controlsTop, 200, 74);
    timedScreen_->setGeometry(kMargin + 210, controlsTop, 250, 74);

    // The Done button is at least 90 wide, right-aligned below the losses text. The form size is
    // fixed to fit it.
    const int bottom = previewTop + preview_->height() + 46;
    done_->adjustSize();
    done_->resize(std::max(done_->width(), 90), done_->height());
    done_->move(width - kMargin - done_->width(), bottom);
    setFixedSize(width, bottom + done_->height() + 12);
}

void TRunTimeScreenForm::SelectScreen(int screen)
{
    // An out-of-range screen is ignored, leaving the current screen and any open control as they
    // are.
    if (screen < 0 || screen >= kScreenCount) {
        return;
    }
    // An open control is committed while screen_ still names the screen it edits.
    CloseOpenControl(true);
    screen_ = screen;
    // filling_ is raised while the tab bar follows screen_, so handlers guarded by it treat this
    // as a fill rather than a gesture.
    filling_ = true;
    tabs_->setCurrentIndex(screen);
    filling_ = false;
    correctColumns();
    UpdateCells();
}

void TRunTimeScreenForm::correctColumns()
{
    // A value placed beyond the last column of row 2 moves left when its screen is shown;
    // that is a change of the model, so it is a step of its own (none when nothing moved).
    // Every gesture corrects what it changed within its own step, and the grid and the
    // preview show the corrected column at any time, so filling never changes the model:
    // an undo stays undone.
    RecordEdit(project(), kEditScreen, placeOf(1, 0),
               [&] { return CorrectScreenColumns(model(), screen_); });
}

// Unlike SelectScreen, this neither commits an open control nor calls correctColumns, so showing a
// step's place records nothing. A row outside 1..kPagesPerScreen, such as a screen-wide setting,
// leaves the current cell as it is.
void TRunTimeScreenForm::ShowStep(int tab, int row, int column)
{
    screen_ = std::clamp(tab, 0, kScreenCount - 1);
    filling_ = true;
    tabs_->setCurrentIndex(screen_);
    filling_ = false;
    UpdateCells();
    if (row >= 1 && row <= kPagesPerScreen) {
        grid_->setCurrentCell(row - 1, std::clamp(column, 0, kScreenColumnCount - 1));
    }
}

void TRunTimeScreenForm::UpdateCells()
{
    filling_ = true;
    const bool en = english();
    // All cells are rewritten from the model under filling_. updateSettings and one preview redraw
    // follow.
    for (int page = 1; page <= kPagesPerScreen; ++page) {
        for (int column = 0; column < kScreenColumnCount; ++column) {
            SetDesignerCell(grid_, page - 1, column,
                            ScreenCell(model(), screen_, page, column, en));
        }
        const ScreenPage &p = model().page(screen_, page);
        // Each line is previewed alone, with the other line empty, so a cell turns light red and
        // gets a tooltip only for losses in its own text.
        for (int line = 1; line <= 2; ++line) {
            const LcdPreview own =
                PreviewLcd(line == 1 ? p.Line1.view() : std::string_view(),
                           line == 2 ? p.Line2.view() : std::string_view(), 0, {});
            QTableWidgetItem *item =
                grid_->item(page - 1, line == 1 ? kScreenLine1 : kScreenLine2);
            item->setBackground(own.losses.empty() ? QBrush() : QBrush(QColor(255, 224, 224)));
            item->setToolTip(LossesText(own, en));
        }
    }
    filling_ = false;
    updateSettings();
    UpdateLCDStringGrid();
}

void TRunTimeScreenForm::updateSettings()
{
    filling_ = true;
    const bool en = english();
    // Flash times and IO backlight are model-wide display settings shown on the welcome screen.
    // The ladder comment and loops are shown for screens 1 onward.
    const bool welcome = screen_ == 0;
    backlightBox_->setVisible(welcome);
    ioBacklight_->setVisible(welcome);
    ladderComment_->setVisible(!welcome);
    timedScreen_->setVisible(!welcome);
    flashOnEdit_->setText(FromUtf8(FlashTimeText(model().Display.FlashOnTime)));
    flashOffEdit_->setText(FromUtf8(FlashTimeText(model().Display.FlashOffTime)));
    // button() yields null for an id with no button, so an out-of-range stored value leaves the
    // previous check in place.
    if (auto *b = ioBacklightButtons_->button(model().Display.IOScreenBacklight)) {
        b->setChecked(true);
    }
    if (!welcome) {
        const ScreenPage &first = model().page(screen_, 1);
        if (auto *b = ladderCommentButtons_->button(first.LC)) {
            b->setChecked(true);
        }
        ladderCommentEdit_->setText(FromUtf8(Cp1254ToUtf8(first.LadderComment.view())));
        loopsEdit_->setText(QString::number(first.Loops));
    }
    totalDuration_->setText(FromUtf8(TotalDurationText(model(), screen_, en)));
    selectedScreen_->setText(FromUtf8(SelectedScreenText(screen_, 0, en)));
    const int pages = ChainedActivePages(model(), screen_);
    pageCount_->setText(Pick(en, "Pages shown: %1", "Gösterilen sayfa: %1").arg(pages));
    filling_ = false;
}

void TRunTimeScreenForm::UpdateLCDStringGrid()
{
    const int page = selectedPage();
    LcdLiveValues powerOn;
    // Live values are passed only when Values is checked. Otherwise a null pointer asks
    // ScreenPreview for placeholders. The clock is read on each redraw.
    powerOn.now = CurrentWallClock();
    const LcdPreview preview =
        ScreenPreview(model(), screen_, page, values_->isChecked() ? &powerOn : nullptr);
    preview_->showPreview(preview);
    losses_->setText(LossesText(preview, english()));
    selectedForLcd_->setText(FromUtf8(SelectedScreenText(screen_, page, english())));
}

void TRunTimeScreenForm::StartEdit(int page, int column)
{
    // Cells that do not apply to this page are not editable, and nothing is closed.
    if (!ScreenCellApplies(model(), screen_, page, column)) {
        return;
    }
    // A control that is still open is committed before the new one opens, so each gesture stays
    // its own step.
    CloseOpenControl(true);
    grid_->setCurrentCell(page - 1, column);
    const ScreenPage &p = model().page(screen_, page);
    const bool en = english();
    switch (column) {
    case kScreenActive:
        // The Active column toggles at once as one step, with no control.
        Record(page, column, [&] { return FlipScreenActive(model(), screen_, page); });
        return;
    case kScreenLine1:
    case kScreenLine2:
        // The typing step stays open while onLineChanged stores each keystroke. The degree-sign
        // hint is shown only for line editing.
        OpenTypingStep(kEditScreen, page, column);
        degreesInfo_->show();
        openEditor(
            lineEdit_, page, column,
            FromUtf8(Cp1254ToUtf8(column == kScreenLine1 ? p.Line1.view() : p.Line2.view())), 0);
        return;
    case kScreenDuration:
        // Duration and comment reach the model only in ControlClosed, through Record.
        OpenTypingStep(kEditScreen, page, column);
        openEditor(durationEdit_, page, column, QString::number(p.Duration), 46);
        return;
    case kScreenComment:
        OpenTypingStep(kEditScreen, page, column);
        openEditor(commentEdit_, page, column, FromUtf8(Cp1254ToUtf8(p.Comment.view())), 281);
        return;
    default:
        break;
    }
    // List object names are indexed by grid column. Columns handled above, or without a list, have
    // empty names.
    static const char *const names[] = {"",
                                        "",
                                        "",
                                        "",
                                        "ParameterTypeListBox",
                                        "",
                                        "RowNoListBox",
                                        "ColoumnNoListBox",
                                        "",
                                        "BackLightListBox"};
    const int count = ScreenNumberCount(p.ParamType);
    // OpenList does not go through openEditor, so the edited cell is kept here for ListItemChosen.
    editRow_ = page, editColumn_ = column;
    // The parameter-number list is named after the parameter type's number count; a count of 3
    // gives "Parameter3NoListBox".
    OpenList(column == kScreenParamNo ? QStringLiteral("Parameter%1NoListBox").arg(count)
                                      : QString::fromLatin1(names[column]),
             grid_, page - 1, column, ScreenChoiceItems(model(), screen_, page, column, en),
             ScreenChoiceSelected(model(), screen_, page, column),
             column == kScreenParameter ? 111 : 0);
}

void TRunTimeScreenForm::openEditor(QLineEdit *editor, int page, int column, const QString &text,
                                    int width)
{
    // editRow_ holds the 1-based page and editColumn_ the grid column; ControlClosed and
    // onLineChanged read them back.
    editRow_ = page, editColumn_ = column;
    OpenEditor(editor, grid_, page - 1, column, text, width);
}

void TRunTimeScreenForm::onLineChanged(const QString &)
{
    // Only the open line editor is handled; edits arriving after it closed are dropped.
    if (openControl_ != lineEdit_) {
        return;
    }
    // Degree signs are typed in before the text is read, so the stored line and the preview
    // include them.
    TypeDegreeSigns(lineEdit_);
    StoreScreenLine(model(), screen_, editRow_, editColumn_ == kScreenLine1 ? 1 : 2,
                    ToCp1254(lineEdit_->text()));
    SetDesignerCell(grid_, editRow_ - 1, editColumn_,
                    ScreenCell(model(), screen_, editRow_, editColumn_, english()));
    UpdateLCDStringGrid();
}

void TRunTimeScreenForm::ListItemChosen(int index)
{
    // The edited cell is read before the list closes. The close is not a commit, so the choice
    // itself is recorded as its own step.
    const int page = editRow_, column = editColumn_;
    CloseOpenControl(false);
    Record(page, column, [&] { return ChooseScreenItem(model(), screen_, page, column, index); });
}

void TRunTimeScreenForm::ControlClosed(QWidget *control, bool commit)
{
    const int page = editRow_, column = editColumn_;
    // The line was already stored on every keystroke. A commit stores the final text once more; a
    // cancel stores nothing here. Both refresh the grid.
    if (control == lineEdit_) {
        if (commit) {
            StoreScreenLine(model(), screen_, page, column == kScreenLine1 ? 1 : 2,
                            ToCp1254(lineEdit_->text()));
        }
        UpdateCells();
        return;
    }
    // A closed list, or an editor closed without commit, only refreshes the grid; the list's
    // choice arrives through ListItemChosen.
    if (!commit || control == list_) {
        UpdateCells();
        return;
    }
    // Any other committed control is the duration or the comment editor. displayText keeps the
    // mask's blanks as spaces.
    const std::string text = ToCp1254(static_cast<QLineEdit *>(control)->displayText());
    if (control == durationEdit_) {
        Record(page, column, [&] { return EnterScreenDuration(model(), screen_, page, text); });
    } else {
        Record(page, column, [&] { return StoreScreenComment(model(), screen_, page, text); });
    }
    // Focus returns to the grid so keyboard navigation continues there.
    grid_->setFocus();
}

const QWidget &TRunTimeScreenForm::keyGrid() const
{
    // The grid is the widget whose keys the base form handles for this window.
    return *grid_;
}

void TRunTimeScreenForm::EditCurrentCell()
{
    // With no current cell this asks for page 0, and ScreenCellApplies decides whether anything
    // opens.
    StartEdit(grid_->currentRow() + 1, grid_->currentColumn());
}

} // namespace ziru
