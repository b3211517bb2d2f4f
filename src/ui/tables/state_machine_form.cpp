// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tables/state_machine_form.h"

#include "editor/edit_labels.h"
#include "messages/message_table.h"
#include "model/ladder_declarations.h"
#include "model/project.h"
#include "params/param_tables.h"
#include "params/state_machine_tables.h"
#include "params/table_registry.h"
#include "ui/tables/state_diagram_form.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTableWidget>

#include <algorithm>

namespace ziru {

namespace {

// The information labels of each machine's table page.
constexpr MessageId kInfoA[6] = {MessageId::kSmARstInfo,      MessageId::kSmAJmpInfo,
                                 MessageId::kSmAPriorityInfo, MessageId::kConditionPriorityInfo,
                                 MessageId::kSmATimerInfo,    MessageId::kSmAInputsInfo};
// Entry i of kInfoA or kInfoB becomes the text of info_[i], so both arrays keep the same order;
// the fourth entry is the same message for both machines.
constexpr MessageId kInfoB[6] = {MessageId::kSmBRstInfo,      MessageId::kSmBJmpInfo,
                                 MessageId::kSmBPriorityInfo, MessageId::kConditionPriorityInfo,
                                 MessageId::kSmBTimerInfo,    MessageId::kSmBInputsInfo};

// The length is passed explicitly because a string_view need not end in a null character.
QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Columns here are 1-based, as ContextClick receives them, so output column 7 is grid column 6 and
// column 22 is grid column 21.
constexpr int kFirstOutputColumn = 7; // Q1
constexpr int kLastOutputColumn = 22; // Q16

} // namespace

// Builds the retentive radio pair, the Diagram button, the six information labels and the
// right-click hook; their texts come later from setTexts and their positions from LayOutTabExtras.
TStateMachineForm::TStateMachineForm(Project &project, UserPrompt &prompt, QWidget *parent)
    : TTabbedTableForm(TableEntryId::StateMachines, project, prompt, parent)
{
    setObjectName(QStringLiteral("TStateMachineForm"));
    tabSet()->setObjectName(QStringLiteral("StateMachineTabSet"));

    retentiveGroup_ = new QGroupBox(this);
    retentiveGroup_->setObjectName(QStringLiteral("SMRetentiveRadioGroup"));
    auto *row = new QHBoxLayout(retentiveGroup_);
    retentiveButtons_ = new QButtonGroup(retentiveGroup_);
    // Each radio button's id is its item index, 0 or 1, which is also the stored setting value
    // that UpdateExtras later looks up with button(value).
    for (int i = 0; i < 2; ++i) {
        retentiveItems_[std::size_t(i)] = new QRadioButton(retentiveGroup_);
        row->addWidget(retentiveItems_[std::size_t(i)]);
        retentiveButtons_->addButton(retentiveItems_[std::size_t(i)], i);
    }
    // A click stores the item as setting 0 of the current tab's table through RecordEdit, placed
    // at cell (0, 0), and then refreshes the cells so the grid shows the new value.
    connect(retentiveButtons_, &QButtonGroup::idClicked, this, [this](int item) {
        RecordEdit(this->project(), kEditTableCell, placeOf(0, 0),
                   [&] { return table().SetSetting(this->model(), 0, item); });
        UpdateCells();
    });

    diagramButton_ = new QPushButton(this);
    diagramButton_->setObjectName(QStringLiteral("StateDiagramButton"));
    diagramButton_->setAutoDefault(false);
    connect(diagramButton_, &QPushButton::clicked, this,
            &TStateMachineForm::StateDiagramButtonClick);

    // The loop variable is a reference to the pointer, so the assignment fills the info_ array
    // itself.
    for (QLabel *&label : info_) {
        label = new QLabel(this);
    }

    grid()->setContextMenuPolicy(Qt::CustomContextMenu);
    // The grid's model index is 0-based, so one is added to the row and the column before calling
    // ContextClick; a right-click outside any cell gives an invalid index and is ignored.
    connect(grid(), &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        const QModelIndex index = grid()->indexAt(at);
        if (index.isValid()) {
            ContextClick(index.row() + 1, index.column() + 1);
        }
    });
}

// Registry page names are searched first. The diagram names are not pages, so they map to their
// machine's table page, machine × 3: "sm-a-diagram" gives 0 and "sm-b-diagram" gives 3.
int TStateMachineForm::PageOf(std::string_view name)
{
    const std::span<const TablePage> pages = TableEntryOf(TableEntryId::StateMachines).pages;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        if (pages[p].named(name)) {
            return int(p);
        }
    }
    return name == "sm-a-diagram" ? 0 : name == "sm-b-diagram" ? 3 : -1;
}

void TStateMachineForm::SelectState(int machine, int state)
{
    // Only machines 0 and 1 and states 1 to kStateCount are accepted; any other request does
    // nothing.
    if (machine < 0 || machine > 1 || state < 1 || state > kStateCount) {
        return;
    }
    // The machine's table page is tab machine × 3, so machine 1 goes to tab 3; SelectTab is called
    // only when that page is not already shown.
    if (selectedTab() != machine * 3) {
        SelectTab(machine * 3);
    }
    // State n is grid row n − 1. The current column is kept, and column 0 is used when
    // currentColumn is −1 because no cell is current.
    grid()->setCurrentCell(state - 1, std::max(grid()->currentColumn(), 0));
    grid()->scrollTo(grid()->model()->index(state - 1, 0), QAbstractItemView::PositionAtCenter);
    activateWindow();
    grid()->setFocus();
}

void TStateMachineForm::ContextClick(int row, int column)
{
    // Only the output columns Q1 to Q16 on a table page react to a right-click.
    if (!tablePage() || column < kFirstOutputColumn || column > kLastOutputColumn) {
        return;
    }
    // Row 1 is the RESET state, whose outputs are set at once to item 0 instead of opening the
    // chooser.
    if (row == 1) {
        // The RESET state's outputs: the same information as a double-click.
        Commit(row, column, CellInput::Item(0));
        return;
    }
    OpenChoiceList(row, column);
}

void TStateMachineForm::StateDiagramButtonClick()
{
    // The diagram window is created on the first click only and reused afterwards, so stateChosen
    // is connected just once; this form is its parent.
    if (!diagram_) {
        diagram_ = new TStateDiagramForm(model(), this);
        connect(diagram_, &TStateDiagramForm::stateChosen, this,
                [this](int m, int state) { SelectState(m, state); });
    }
    diagram_->ShowMachine(machine());
}

void TStateMachineForm::setTexts()
{
    const bool en = english();
    // The caption and items come from setting 0 of the current machine's state table, so switching
    // between machine A and B can change them.
    const TableSetting &retentive = StateTable(machine()).settings()[0];
    retentiveGroup_->setTitle(FromUtf8(retentive.caption.in(en)));
    for (int i = 0; i < 2; ++i) {
        retentiveItems_[std::size_t(i)]->setText(FromUtf8(retentive.items[std::size_t(i)].in(en)));
    }
    diagramButton_->setText(en ? QStringLiteral("Diagram...") : QStringLiteral("Diyagram..."));
    // Machine 0 uses kInfoA and machine 1 uses kInfoB.
    const MessageId *info = machine() == 0 ? kInfoA : kInfoB;
    for (std::size_t i = 0; i < info_.size(); ++i) {
        info_[i]->setText(FromUtf8(MessageText(info[i], en)));
        // adjustSize gives each label its real height, which LayOutTabExtras uses to stack them.
        info_[i]->adjustSize();
    }
}

int TStateMachineForm::ExtrasWidth()
{
    // setTexts runs here so the labels and the radio group have their final sizes before the
    // layout measures them.
    setTexts();
    return 0; // the tabs keep the window as wide as the state table
}

int TStateMachineForm::LayOutTabExtras(int gridLeft, int gridWidth, int top)
{
    // bottom starts 8 pixels above top, so every bottom + 8 below lands on top; on a page that is
    // not a table page, where nothing is shown, top − 8 is returned.
    int bottom = top - 8;
    const bool table = tablePage();
    retentiveGroup_->setVisible(table);
    diagramButton_->setVisible(table);
    for (QLabel *label : info_) {
        label->setVisible(table);
    }
    if (table) {
        retentiveGroup_->adjustSize();
        retentiveGroup_->move(gridLeft, bottom + 8);
        diagramButton_->adjustSize();
        // The Diagram button is right-aligned with the grid's right edge.
        diagramButton_->move(gridLeft + gridWidth - diagramButton_->width(), bottom + 8);
        int y = bottom + 8;
        // The information labels stand 24 pixels to the right of the radio group and are stacked
        // with 2-pixel gaps.
        const int labelsLeft = gridLeft + retentiveGroup_->width() + 24;
        for (QLabel *label : info_) {
            label->move(labelsLeft, y);
            y += label->height() + 2;
        }
        // The result is the lower of the end of the label stack and the bottom of the radio group.
        bottom = std::max(y, retentiveGroup_->y() + retentiveGroup_->height());
    }
    return bottom;
}

void TStateMachineForm::UpdateExtras()
{
    // Returns early when the radio buttons do not exist yet.
    if (!retentiveButtons_) {
        return;
    }
    const int value = StateTable(machine()).settingValue(model(), 0);
    // button(value) is null for a value other than 0 or 1, and then no radio button is checked.
    if (QAbstractButton *button = retentiveButtons_->button(value)) {
        button->setChecked(true);
    }
    // Item 1 turns red while it is the stored value; otherwise the style sheet is cleared.
    retentiveItems_[1]->setStyleSheet(value == 1 ? QStringLiteral("color: red") : QString());
    if (tablePage()) {
        // The RESET and jump states' numbers in red.
        for (int r = 0; r < 2; ++r) {
            // Rows 0 and 1 are the RESET state and the jump state; a header item can be null, and
            // then it is skipped.
            if (QTableWidgetItem *item = grid()->verticalHeaderItem(r)) {
                item->setForeground(QColor(255, 0, 0));
            }
        }
    }
    // Only a diagram that is visible is laid out again here.
    if (diagram_ && diagram_->isVisible()) {
        diagram_->Refresh();
    }
}

} // namespace ziru
