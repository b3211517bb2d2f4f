// SPDX-License-Identifier: GPL-3.0-or-later
#include "param_window_fixture.h"

#include "messages/composed_messages.h"
#include "ui/tables/param_editors_ui.h"
#include "ui/tables/state_diagram_form.h"
#include "ui/tables/state_machine_form.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>

// The state machine window driven as a user drives it: lists, numbers with their
// warnings, Insert State with its question, the output chooser, the pages and the diagram.
namespace ziru::testing {

namespace {

// Fixture with two helpers over ParamWindowTest: open brings up the state machine table on its
// first page, and state maps the 1-based row numbers the tests use onto the model's StatesA array.
class StateMachineWindow : public ParamWindowTest
{
protected:
    // Selects page 0 and runs FormActivate before showing the window, so each test starts on the
    // first page, and model fields a test sets before calling open are in place when FormActivate
    // runs.
    TStateMachineForm &open()
    {
        auto *form = qobject_cast<TStateMachineForm *>(
            window->paramEditors()->form(TableEntryId::StateMachines));
        // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
        // returning void and this one returns a reference.
        EXPECT_NE(form, nullptr);
        form->SelectTab(0);
        form->FormActivate();
        form->show();
        return *form;
    }
    // Row n of the grid is StatesA[n - 1]: state(4) is StatesA[3], matching the 1-based rows that
    // doubleClick and cellText take.
    StateRecord &state(int n) { return model.StateMachines.StatesA[n - 1]; }
};

TEST_F(StateMachineWindow, ConditionListsOfferWhatTheConditionUses)
{
    TStateMachineForm &form = open();
    EXPECT_TRUE(window->mainMenu()->settingsItem(TableEntryId::StateMachines)->isEnabled());
    doubleClick(form, 4, 2); // C1 Status: no list while the operand is "---"
    EXPECT_FALSE(form.choiceList()->isVisible());

    // Column 1 is the C1 operand: its list has 18 entries, and picking entry 4 stores 4 and shows
    // In3 in the cell, unlocking the tabs again.
    doubleClick(form, 4, 1);
    QListWidget *list = form.choiceList();
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->count(), 18);
    EXPECT_FALSE(form.tabSet()->isEnabled()); // locked while the list is open
    clickItem(list, 4);
    EXPECT_EQ(state(4).C1Operand, 4);
    EXPECT_TRUE(form.tabSet()->isEnabled());
    EXPECT_EQ(form.cellText(4, 1), QStringLiteral("In3"));

    // Column 3 is C1's next state: the list holds 48 states and opens on row 4 because state 4's
    // next state is 5, so list rows are state numbers minus one; clicking row 8 stores 9, shown in
    // blue.
    doubleClick(form, 4, 3);
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->count(), 48);
    EXPECT_EQ(list->currentRow(), 4); // next state 5
    clickItem(list, 8);
    EXPECT_EQ(state(4).C1Next, 9);
    EXPECT_EQ(form.cellText(4, 3), QStringLiteral("9. State"));
    EXPECT_EQ(form.cellColor(4, 3), QColor(0, 0, 255));
}

TEST_F(StateMachineWindow, ATimeThatForcesTSetWarnsAndIsOneUndoStep)
{
    state(6).TSet = 50;
    TStateMachineForm &form = open();
    const int tMin = 25;
    // Typing 0800 stores 800, more than the TSet of 50 set before open, so one warning is shown
    // and TSet is raised to 800 as well.
    doubleClick(form, 6, tMin);
    ASSERT_TRUE(form.numberEditor()->isVisible());
    form.numberEditor()->selectAll();
    QTest::keyClicks(form.numberEditor(), QStringLiteral("0800"));
    QTest::keyClick(form.numberEditor(), Qt::Key_Return);
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].icon, kIconWarning);
    EXPECT_EQ(prompt.shown()[0].text, "t.Min. value, you have entered, is GREATER than t.SET. "
                                      "t.SET value will be set to t.Min. value.");
    EXPECT_EQ(state(6).TMin, 800);
    EXPECT_EQ(state(6).TSet, 800);
    EXPECT_EQ(form.cellText(6, 23), QStringLiteral("080.0"));
    EXPECT_TRUE(form.grid()->isEnabled());

    // A single Undo restores both TMin and TSet, so the raised TSet was recorded in the same step
    // as the typed value.
    ASSERT_TRUE(project->history.Undo(model));
    EXPECT_EQ(state(6).TMin, 0);
    EXPECT_EQ(state(6).TSet, 50);
}

TEST_F(StateMachineWindow, InsertStateAsksAndMovesTheRowsInOneStep)
{
    // State 7's C1 points at state 5, so inserting a state at row 5 must renumber that link: after
    // the insert the row is 8 and its next state is 6.
    state(7).C1Operand = 1, state(7).C1Next = 5;
    state(5).Comment.assign("five");
    TStateMachineForm &form = open();
    QHeaderView *names = form.grid()->verticalHeader();
    // A point inside header section 4, which is grid row 5 since sections count from 0;
    // double-clicking a state's name opens a two-entry list led by Insert State.
    const QPoint at(names->width() / 2, names->sectionViewportPosition(4) + 5);
    QTest::mouseDClick(names->viewport(), Qt::LeftButton, {}, at);
    QListWidget *list = form.choiceList();
    ASSERT_TRUE(list->isVisible());
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Insert State"));

    // The prompt stub answers the Yes/No question with 1; the checks below show the insert then
    // goes ahead.
    prompt.queueAnswer(1);
    clickItem(list, 0);
    ASSERT_EQ(prompt.shown().size(), 1u);
    // Compared with the text InsertStateQuestionText builds for the same arguments, so the test
    // does not repeat its wording.
    EXPECT_EQ(prompt.shown()[0].text, InsertStateQuestionText(5, 48, true));
    EXPECT_EQ(prompt.shown()[0].buttons, kButtonsYesNo);
    // Rows from 5 down shift one place: the comment five moves to row 6 and row 5 is left empty.
    EXPECT_EQ(state(6).Comment.view(), "five");
    EXPECT_TRUE(state(5).Comment.empty());
    EXPECT_EQ(state(8).C1Next, 6);
    EXPECT_EQ(form.cellText(8, 3), QStringLiteral("6. State"));
    EXPECT_EQ(project->history.undoLabel().english, "Insert State");

    // One Undo restores both the moved comment and the renumbered link, so the whole insert was
    // one step.
    ASSERT_TRUE(project->history.Undo(model));
    EXPECT_EQ(state(5).Comment.view(), "five");
    EXPECT_EQ(state(7).C1Next, 5);

    // Rows 1 and 2 offer nothing.
    QTest::mouseDClick(names->viewport(), Qt::LeftButton, {},
                       QPoint(names->width() / 2, names->sectionViewportPosition(1) + 5));
    EXPECT_FALSE(list->isVisible());
}

TEST_F(StateMachineWindow, OutputsToggleAndTheRightClickChooserSetsPls)
{
    TStateMachineForm &form = open();
    doubleClick(form, 1, 11); // Q5 of the RESET state
    // On the RESET state the double click only shows an information prompt and Q[4] stays 0.
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].icon, kIconInformation);
    EXPECT_EQ(state(1).Q[4], 0);

    // On other states a double click toggles the output; column c holds Q[c - 7], so column 11 is
    // Q[4] and column 8 is Q[1].
    doubleClick(form, 2, 11);
    EXPECT_EQ(state(2).Q[4], 1);
    EXPECT_EQ(form.cellText(2, 11), QStringLiteral("ON"));

    // A right click opens a three-entry chooser; entry 2 stores 2 in Q[1] and shows PLS in blue, a
    // value the double click toggle between 0 and 1 never gives.
    form.ContextClick(3, 8);
    QListWidget *list = form.choiceList();
    ASSERT_TRUE(list->isVisible());
    ASSERT_EQ(list->count(), 3);
    clickItem(list, 2);
    EXPECT_EQ(state(3).Q[1], 2);
    EXPECT_EQ(form.cellText(3, 8), QStringLiteral("PLS"));
    EXPECT_EQ(form.cellColor(3, 8), QColor(0, 0, 255));
}

TEST_F(StateMachineWindow, PagesRetentiveAndTheDiagram)
{
    TStateMachineForm &form = open();
    form.retentiveButtons()->button(1)->click();
    EXPECT_EQ(model.StateMachines.RetentiveA, 1);

    // Page 4 shows the table named sm-b-inputs, without the retentive choice, in 20 rows with the
    // last headed SmBIn16.
    form.tabSet()->setCurrentIndex(4);
    EXPECT_EQ(form.table().name(), "sm-b-inputs");
    EXPECT_FALSE(form.retentiveRadioGroup()->isVisible());
    EXPECT_EQ(form.grid()->rowCount(), 20);
    EXPECT_EQ(form.grid()->verticalHeaderItem(19)->text(), QStringLiteral("SmBIn16"));

    // Machine B's first state is given a condition leading to state 7 before page 3 is selected;
    // the diagram opened from there reports machine 1 and holds three states.
    model.StateMachines.StatesB[0].C1Operand = 2;
    model.StateMachines.StatesB[0].C1Next = 7;
    form.SelectTab(3);
    form.diagramButton()->click();
    TStateDiagramForm *diagram = form.diagram();
    ASSERT_NE(diagram, nullptr);
    EXPECT_TRUE(diagram->isVisible());
    EXPECT_EQ(diagram->machine(), 1);
    EXPECT_EQ(diagram->view()->diagram().states.size(), 3u);
    // Emitting the view's double-click signal for state 7 moves the grid's current row to 6, the
    // 0-based row of state 7.
    emit diagram->view()->stateDoubleClicked(7);
    EXPECT_EQ(form.grid()->currentRow(), 6);
    diagram->close();
}

} // namespace

} // namespace ziru::testing
