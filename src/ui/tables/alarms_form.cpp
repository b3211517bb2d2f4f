// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tables/alarms_form.h"

#include "editor/edit_labels.h"
#include "messages/user_prompt.h"
#include "model/ladder_declarations.h"
#include "model/project.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabBar>
#include <QTableWidget>

namespace ziru {

namespace {

// Implements the clock alarm form: a parameter table form with a tab bar of alarms above the grid,
// and a ladder comment editor, No/Yes radio buttons for the LC flag, an info label and a chart
// below it. Changing the tab selects that alarm in the view and refills the cells, and
// UpdateExtras reloads the comment, the radio buttons and the chart for that alarm. Each comment
// or LC change is one recorded edit made through commitAlarmField. While the comment editor or an
// in-place grid control is open, the tab bar is disabled so the alarm cannot switch under a
// pending edit.
constexpr int kLadderCommentWidth = 110;
constexpr int kRadioWidth = 50;

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

TAlarmsForm::TAlarmsForm(AlarmKind kind, Project &project, UserPrompt &prompt, QWidget *parent)
    : TAlarmsForm(std::make_unique<AlarmTabView>(kind), project, prompt, parent)
{
}

TAlarmsForm::TAlarmsForm(std::unique_ptr<AlarmTabView> view, Project &project, UserPrompt &prompt,
                         QWidget *parent)
    : TParamTableForm(view->kind() == AlarmKind::Weekly ? TableEntryId::WeeklyAlarms
                                                        : TableEntryId::YearlyAlarms,
                      *view, project, prompt, parent),
      view_(std::move(view))
{
    const QString prefix = FromUtf8(AlarmPrefix(view_->kind()));
    tabs_ = new QTabBar(this);
    tabs_->setObjectName(prefix == QLatin1String("RTCWA")
                             ? QStringLiteral("RTCWeeklyAlarmsTabSet")
                             : QStringLiteral("RTCYearlyAlarmsTabSet"));
    tabs_->setShape(QTabBar::RoundedNorth);
    tabs_->setExpanding(false);
    tabs_->setDrawBase(false);
    // Tab index n - 1 holds alarm n; the currentChanged handler adds the 1 back.
    for (int n = 1; n <= kAlarmCount; ++n) {
        tabs_->addTab(FromUtf8(AlarmTabCaption(view_->kind(), n)));
    }
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) {
        view_->select(index + 1);
        UpdateCells();
    });

    ladderCommentLabel_ = new QLabel(this);
    ladderCommentLabel_->setObjectName(prefix + QStringLiteral("LadderCommentLabel"));
    ladderComment_ = new QLineEdit(this);
    ladderComment_->setObjectName(prefix + QStringLiteral("LadderCommentMaskEdit"));
    ladderComment_->setMaxLength(LadderCommentText::Capacity);
    // The filter turns a focus-in or a click into opening the editor, and a focus-out into
    // committing it.
    ladderComment_->installEventFilter(this);
    // Return commits and then moves the focus to the grid; the focus-out that follows finds the
    // editor already closed and does nothing.
    connect(ladderComment_, &QLineEdit::returnPressed, this, [this] {
        LadderCommentEditExit();
        grid()->setFocus();
    });
    lcNo_ = new QRadioButton(this);
    lcNo_->setObjectName(QStringLiteral("RTCLadderCommentRadioButtonNo"));
    lcYes_ = new QRadioButton(this);
    lcYes_->setObjectName(QStringLiteral("RTCLadderCommentRadioButtonYes"));
    connect(lcNo_, &QRadioButton::clicked, this, [this] { SetLc(0); });
    connect(lcYes_, &QRadioButton::clicked, this, [this] { SetLc(1); });
    info_ = new QLabel(this);
    info_->setObjectName(prefix + QStringLiteral("InfoLabel"));
}

void TAlarmsForm::SelectTab(int alarm)
{
    // A disabled tab bar means an edit is still open; alarm numbers outside 1..kAlarmCount are
    // ignored.
    if (!tabs_->isEnabled() || alarm < 1 || alarm > kAlarmCount) {
        return;
    }
    tabs_->setCurrentIndex(alarm - 1);
}

int TAlarmsForm::ExtrasWidth()
{
    const bool en = english();
    lcNo_->setText(FromUtf8(kNoYesPresent[0].in(en)));
    lcYes_->setText(FromUtf8(kNoYesPresent[1].in(en)));
    info_->setText(FromUtf8(AlarmInfoText(kind(), en)));
    info_->adjustSize();
    SetChartTexts(en);
    // Only texts and the info label's size are refreshed here; the extras report a width of 0.
    return 0;
}

int TAlarmsForm::LayOutExtras(int gridLeft, int gridWidth, int top)
{
    // The tab set stands right above the grid, as wide.
    tabs_->setGeometry(gridLeft, gridTop() - kTabSetHeight, gridWidth, kTabSetHeight);
    const int gridBottom = grid()->geometry().bottom() + 1;

    // The comment edit is right-aligned with the grid and the radio buttons sit 50 pixels to its
    // left: a grid at 10 that is 400 wide puts the edit at 300 and the radio buttons at 200.
    const int editLeft = gridLeft + gridWidth - kLadderCommentWidth;
    ladderComment_->setGeometry(editLeft, gridBottom + 40, kLadderCommentWidth, 21);
    const int radioLeft = editLeft - 50 - kRadioWidth;
    lcNo_->setGeometry(radioLeft, gridBottom + 40, kRadioWidth, 20);
    lcYes_->setGeometry(radioLeft, gridBottom + 40 + 20 + 3, kRadioWidth, 20);
    ladderCommentLabel_->setGeometry(radioLeft, gridBottom + 20, 160 + 60, 18);

    const int infoTop = LayOutChart(gridLeft, gridBottom);
    info_->move(gridLeft, infoTop);
    // The form's bottom is the lowest of the given top, the info label's bottom and the Yes
    // button's bottom.
    return std::max({top, infoTop + info_->height(), lcYes_->geometry().bottom() + 1});
}

void TAlarmsForm::UpdateExtras()
{
    const ParamTable &comments = AlarmCommentsTable(kind());
    const bool en = english();
    ladderCommentLabel_->setText(FromUtf8(AlarmLadderCommentLabel(kind(), alarm(), en)));
    // While the editor is open, the user's uncommitted text is kept instead of the stored one.
    if (!ladderCommentOpen_) {
        ladderComment_->setText(
            FromUtf8(comments.editorText(model(), alarm(), kAlarmLadderCommentColumn)));
    }
    const bool lc = comments.cell(model(), alarm(), kAlarmLcColumn, true).red;
    lcYes_->setChecked(lc);
    lcNo_->setChecked(!lc);
    RepaintChart();
}

void TAlarmsForm::LadderCommentEditClick()
{
    if (!ladderCommentOpen_) {
        // The editor step opens once; further clicks or focus-ins while it is open only refresh
        // the tab lock.
        OpenEditorStep(0, 0);
    }
    ladderCommentOpen_ = true;
    updateTabLock();
}

void TAlarmsForm::LadderCommentEditExit()
{
    // This guard makes repeated exits, such as Return followed by a focus-out or by Closed, commit
    // only once.
    if (!ladderCommentOpen_) {
        return;
    }
    ladderCommentOpen_ = false;
    commitAlarmField(kAlarmLadderCommentColumn,
                     CellInput::Text(ladderComment_->text().toStdString()));
    CloseEditorStep();
    updateTabLock();
}

void TAlarmsForm::Closed()
{
    // An open comment edit is committed before the base form closes.
    LadderCommentEditExit();
    TParamTableForm::Closed();
}

void TAlarmsForm::SetLc(int lc)
{
    const ParamTable &comments = AlarmCommentsTable(kind());
    const bool on = comments.cell(model(), alarm(), kAlarmLcColumn, true).red;
    // Only a click that differs from the stored flag flips it; clicking the radio button that
    // already matches just redraws the extras from the model.
    if (on != (lc == 1)) {
        commitAlarmField(kAlarmLcColumn, CellInput::Flip());
    } else {
        UpdateExtras();
    }
}

// One change of the alarm's ladder comment block: one undo step, placed on the alarm's tab
// outside the grid.
EditResult TAlarmsForm::commitAlarmField(int column, const CellInput &input)
{
    const int n = alarm();
    // The change is recorded against cell (0, 0), as the alarm's fields lie outside the grid.
    const EditResult result = RecordEdit(project(), kEditTableCell, placeOf(0, 0), [&] {
        return AlarmCommentsTable(kind()).Edit(model(), n, column, input);
    });
    UpdateCells();
    return result;
}

void TAlarmsForm::InPlaceControlChanged(bool)
{
    updateTabLock();
}

bool TAlarmsForm::inPlaceControlOpen() const
{
    // The comment editor counts as an open in-place control too, which locks the tabs.
    return TParamTableForm::inPlaceControlOpen() || ladderCommentOpen_;
}

void TAlarmsForm::updateTabLock()
{
    tabs_->setEnabled(!inPlaceControlOpen());
}

bool TAlarmsForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ladderComment_) {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress) {
            LadderCommentEditClick();
        } else if (event->type() == QEvent::FocusOut) {
            // A message box or a menu taking the focus is not leaving the editor.
            const auto reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
                LadderCommentEditExit();
            }
        }
        // Returning false lets the line edit still receive every event passed through here.
        return false;
    }
    return TParamTableForm::eventFilter(watched, event);
}

} // namespace ziru
