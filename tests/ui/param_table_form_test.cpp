// SPDX-License-Identifier: GPL-3.0-or-later
#include "param_window_fixture.h"

#include "ui/tables/param_editors_ui.h"
#include "ui/tables/param_table_form.h"
#include "ui/tables/password_flags_form.h"
#include "ui/tables/system_flag_comments_form.h"
#include "ui/tables/timer_form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

// The parameter table windows driven as a user drives them: double-click a cell, type or
// click in the in-place control, leave it, read the message and the refilled grid.
namespace ziru::testing {

namespace {

// Empty subclass that only names the test suite; all of its setup comes from ParamWindowTest.
class ParamTableWindow : public ParamWindowTest
{
};

TEST_F(ParamTableWindow, SettingsItemsOfTheTableWindowsAreEnabledWithShortcuts)
{
    using Item = TableEntryId;
    MainMenu &menu = *window->mainMenu();
    // Each of these twelve table entries needs an enabled settings item and a form. The item's
    // number is printed on failure.
    for (Item item :
         {Item::DiscreteInputs, Item::DiscreteOutputs, Item::AuxiliaryRelays, Item::Timers,
          Item::TimerTicks, Item::Counters, Item::FastCounters, Item::Keys, Item::PasswordFlags,
          Item::ConfigurationFlags, Item::SystemSettings, Item::CounterComparators}) {
        EXPECT_TRUE(menu.settingsItem(item)->isEnabled()) << int(item);
        EXPECT_NE(window->paramEditors()->form(item), nullptr) << int(item);
    }
    EXPECT_EQ(menu.settingsItem(Item::Timers)->shortcut(), QKeySequence(QStringLiteral("Ctrl+T")));
}

TEST_F(ParamTableWindow, NumberCellRefusesAWrongTimeAndStoresAGoodOne)
{
    // The comma operator sets three fields of Timers[2] in one statement: unit 2 and a TAMax of
    // 5999. Grid row 3 shows this timer. "0130" reads as 01:30 and is stored as 90, one minute and
    // thirty seconds. "0175" puts 75 in the seconds place and is refused.
    model.Timers[2].TimeUnit = 2, model.Timers[2].TA = 0, model.Timers[2].TAMax = 5999;
    TParamTableForm &form = open(TableEntryId::Timers);
    doubleClick(form, 3, 3);
    ASSERT_TRUE(form.numberEditor()->isVisible());
    // After the refused value the editor is closed, exactly one error message is shown, and the
    // cell keeps 00:00.
    type(form.numberEditor(), QStringLiteral("0175"));
    EXPECT_FALSE(form.numberEditor()->isVisible());
    ASSERT_EQ(messages(), std::vector<std::string>{"Wrong time value..."});
    EXPECT_EQ(prompt.shown()[0].icon, kIconError);
    EXPECT_EQ(form.cellText(3, 3), QStringLiteral("00:00"));

    doubleClick(form, 3, 3);
    type(form.numberEditor(), QStringLiteral("0130"));
    EXPECT_EQ(model.Timers[2].TA, 90);
    EXPECT_EQ(form.cellText(3, 3), QStringLiteral("01:30"));
    // The good value adds no message, so the only message is still the one from the refused value.
    EXPECT_EQ(prompt.shown().size(), 1u);
}

TEST_F(ParamTableWindow, ChoiceListStoresOnClickAndNothingOnLeaving)
{
    TParamTableForm &form = open(TableEntryId::Timers);
    // Row 5, column 5 is the time unit of Timers[4]. Its list holds nine units, with row 1, the
    // model's unit 1, current.
    doubleClick(form, 5, 5);
    QListWidget *list = form.choiceList();
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->count(), 9);
    EXPECT_EQ(list->currentRow(), 1);
    // Escape closes the list without storing anything, so the unit stays 1.
    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(model.Timers[4].TimeUnit, 1);

    doubleClick(form, 5, 5);
    const QRect item = list->visualItemRect(list->item(2));
    // A click on list row 2 stores unit 2 at once and closes the list. TAMax is then 5999, and
    // column 7 is drawn black.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(model.Timers[4].TimeUnit, 2);
    EXPECT_EQ(model.Timers[4].TAMax, 5999);
    EXPECT_EQ(form.cellText(5, 5), QStringLiteral("Min:Sec"));
    EXPECT_EQ(form.cellColor(5, 7), QColor(Qt::black));
}

TEST_F(ParamTableWindow, TogglesAndTheLadderCommentKeepLcTrue)
{
    TParamTableForm &form = open(TableEntryId::Timers);
    // A double-click on a toggle cell flips it without opening an editor: column 2 turns to Yes,
    // drawn in red.
    doubleClick(form, 1, 2);
    EXPECT_EQ(form.cellText(1, 2), QStringLiteral("Yes"));
    EXPECT_EQ(form.cellColor(1, 2), QColor(255, 0, 0));
    doubleClick(form, 1, 11); // LC without a ladder comment stays off
    EXPECT_EQ(form.cellText(1, 11), QStringLiteral("No"));
    // Typing a ladder comment into column 10 turns LC in column 11 to Yes and sets Timers[0].LC to
    // 1. The Turkish text checks that non-ASCII characters come through.
    doubleClick(form, 1, 10);
    ASSERT_TRUE(form.ladderCommentEditor()->isVisible());
    type(form.ladderCommentEditor(), QStringLiteral("Pompa çalışıyor"));
    EXPECT_EQ(form.cellText(1, 10), QStringLiteral("Pompa çalışıyor"));
    EXPECT_EQ(form.cellText(1, 11), QStringLiteral("Yes"));
    EXPECT_EQ(model.Timers[0].LC, 1);
    // tB of function A ignores the double-click.
    doubleClick(form, 1, 4);
    EXPECT_FALSE(form.numberEditor()->isVisible());
    EXPECT_EQ(form.cellText(1, 4), QStringLiteral("---.-"));
}

TEST_F(ParamTableWindow, WarningsAreShownAndTheFollowingValueIsFilledIn)
{
    TParamTableForm &form = open(TableEntryId::Counters);
    // On Counters row 2, column 4, the value 20 raises a warning rather than an error, and it is
    // still taken: column 3 is filled with 20 and column 4 turns red.
    doubleClick(form, 2, 4);
    type(form.numberEditor(), QStringLiteral("20"));
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].icon, kIconWarning);
    EXPECT_EQ(form.cellText(2, 3), QStringLiteral("20"));
    EXPECT_EQ(form.cellColor(2, 4), QColor(255, 0, 0));
}

TEST_F(ParamTableWindow, PasswordIsCheckedOnEveryKeystroke)
{
    TParamTableForm &form = open(TableEntryId::PasswordFlags);
    // The password editor checks each keystroke. "a" is stored at once as "000A", upper-cased and
    // left-padded to four characters, while the editor keeps the raw "a". "g" is not a hex digit,
    // so one message is shown and the editor is reset to the stored value. Return then closes it.
    doubleClick(form, 3, 1);
    QLineEdit *editor = form.passwordEditor();
    ASSERT_TRUE(editor->isVisible());
    editor->clear();
    QTest::keyClicks(editor, QStringLiteral("a"));
    EXPECT_EQ(model.PasswordFlags[2].Password.str(), "000A");
    EXPECT_EQ(editor->text(), QStringLiteral("a"));
    QTest::keyClicks(editor, QStringLiteral("g"));
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].text, "Valid Characters; 0...9,A,B,C,D,E,F. Enter a new value...");
    EXPECT_EQ(editor->text(), QStringLiteral("000A"));
    EXPECT_EQ(model.PasswordFlags[2].Password.str(), "000A");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(form.cellText(3, 1), QStringLiteral("000A"));
}

// Guards against headers cut off by the narrow column widths the tables are laid out with.
TEST_F(ParamTableWindow, EveryColumnIsAsWideAsItsHeaderInBothLanguages)
{
    using Item = TableEntryId;
    // Languages 0 and 1 are checked for each of the seventeen forms. Each form is closed with Done
    // before the next one opens, and a failure names the item and the language.
    for (const int language : {0, 1}) {
        model.Language = language;
        for (Item item :
             {Item::DiscreteInputs, Item::DiscreteOutputs, Item::AuxiliaryRelays, Item::Timers,
              Item::TimerTicks, Item::Counters, Item::FastCounters, Item::Keys,
              Item::PasswordFlags, Item::ConfigurationFlags, Item::SystemSettings,
              Item::CounterComparators, Item::AnalogInputs, Item::AnalogComparators,
              Item::StateMachines, Item::WeeklyAlarms, Item::YearlyAlarms}) {
            TParamTableForm &form = open(item);
            ExpectHeadersFit(form.grid(), std::to_string(int(item)) + " in language " +
                                              std::to_string(language));
            form.doneButton()->click();
        }
    }
}

TEST_F(ParamTableWindow, TurkishCaptionsAndTheOnlyWayOut)
{
    // Language 1 gives the Turkish captions. The window has no close button and Escape leaves it
    // open, so Done is the only way to close it.
    model.Language = 1;
    // The cast relies on open returning a TTimerForm for Timers; functionName exists only on that
    // type.
    auto &form = static_cast<TTimerForm &>(open(TableEntryId::Timers));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Zaman Rölesi Ayarları"));
    EXPECT_EQ(form.grid()->horizontalHeaderItem(6)->text(), QStringLiteral("tA.Mak."));
    EXPECT_EQ(form.cellText(1, 1), QStringLiteral("A:ON ile gecikme"));
    EXPECT_EQ(form.doneButton()->text(), QStringLiteral("Tamam"));
    EXPECT_TRUE(form.functionName()->text().startsWith(QStringLiteral("A:ON ile")));
    EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible());
    form.doneButton()->click();
    EXPECT_FALSE(form.isVisible());
}

TEST_F(ParamTableWindow, SystemSettingsRadioGroupsStoreAtOnce)
{
    model.Language = 1;
    auto &form = static_cast<TSystemFlagCommentsForm &>(open(TableEntryId::SystemSettings));
    // In group 1, button ids equal time-zone values: button 2 being checked shows the starting
    // zone, and a click on button 4 stores zone 4 at once.
    EXPECT_TRUE(form.buttons(1)->button(2)->isChecked());
    form.buttons(1)->button(4)->click();
    EXPECT_EQ(model.TimeZone, 4);
    EXPECT_EQ(form.buttons(1)->button(4)->text(), QStringLiteral("GMT +4; Bakü"));
}

// A cell editor's typing is the step it holds open: a click on a radio button that takes
// the focus from the editor stores the cell in that step and records only its own. (Both
// used to be recorded by the click, two steps for one gesture.)
TEST_F(ParamTableWindow, AClickThatLeavesACellEditorRecordsOnlyItsOwnStep)
{
    auto &form = static_cast<TSystemFlagCommentsForm &>(open(TableEntryId::SystemSettings));
    // The form is made active so that the radio click can take focus from the editor, which is
    // what ends the edit.
    QApplication::setActiveWindow(&form);
    doubleClick(form, 1, 3);
    QLineEdit *editor = form.commentEditor();
    ASSERT_TRUE(editor->isVisible());
    // The step count is taken before typing. Two more steps are expected afterwards: the typing
    // and the click.
    const std::size_t steps = project->history.stepCount();
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("pump"));
    EXPECT_TRUE(project->history.open()) << "the typing is a step of its own, still open";

    // The clicked zone must differ from the current one so that the click is a real change: 3 when
    // the zone is already 4, otherwise 4.
    const int zone = model.TimeZone == 4 ? 3 : 4;
    QTest::mouseClick(form.buttons(1)->button(zone), Qt::LeftButton);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_FALSE(project->history.open());
    ASSERT_EQ(project->history.stepCount(), steps + 2);
    EXPECT_EQ(model.TimeZone, zone);
    EXPECT_EQ(form.cellText(1, 3), QStringLiteral("pump"));
    // UndoWindowEdit takes back only the last step, the zone click, and leaves the typed comment
    // in place.
    ASSERT_TRUE(form.UndoWindowEdit());
    EXPECT_NE(model.TimeZone, zone);
    EXPECT_EQ(form.cellText(1, 3), QStringLiteral("pump")) << "Undo takes back the click only";
    form.doneButton()->click();
}

// Alt+Backspace in a table window takes back the last table edit as one step (the
// password's keystrokes and a radio click included), fills the grid and selects the
// cell; Alt+Shift+Backspace does it again. Steps of the ladder are left to the main window.
TEST_F(ParamTableWindow, AltBackspaceTakesBackTheLastTableEdit)
{
    // This is the same timer setup as the refused-time test, so "0130" stores 90.
    model.Timers[2].TimeUnit = 2, model.Timers[2].TA = 0, model.Timers[2].TAMax = 5999;
    TParamTableForm &timers = open(TableEntryId::Timers);
    doubleClick(timers, 3, 3);
    type(timers.numberEditor(), QStringLiteral("0130"));
    ASSERT_EQ(model.Timers[2].TA, 90);
    // The current cell is moved away so the undo's own selection can be seen. The undone cell 3,3
    // comes back as grid row 2, column 2.
    timers.grid()->setCurrentCell(0, 0);
    QTest::keyClick(&timers, Qt::Key_Backspace, Qt::AltModifier);
    EXPECT_EQ(model.Timers[2].TA, 0);
    EXPECT_EQ(timers.cellText(3, 3), QStringLiteral("00:00"));
    EXPECT_EQ(timers.grid()->currentRow(), 2);
    EXPECT_EQ(timers.grid()->currentColumn(), 2);
    // Alt+Shift+Backspace redoes the step, so 01:30 returns.
    QTest::keyClick(&timers, Qt::Key_Backspace, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(timers.cellText(3, 3), QStringLiteral("01:30"));
    timers.doneButton()->click();

    TParamTableForm &passwords = open(TableEntryId::PasswordFlags);
    // The earlier password is saved so the undo can be compared with it. Typing "ab" into the
    // cleared editor stores "00AB", and the whole entry comes back as one step labelled Change
    // parameter.
    const std::string before = model.PasswordFlags[2].Password.str();
    doubleClick(passwords, 3, 1);
    passwords.passwordEditor()->clear();
    QTest::keyClicks(passwords.passwordEditor(), QStringLiteral("ab"));
    QTest::keyClick(passwords.passwordEditor(), Qt::Key_Return);
    ASSERT_EQ(model.PasswordFlags[2].Password.str(), "00AB");
    EXPECT_EQ(project->history.undoLabel().english, "Change parameter");
    EXPECT_TRUE(passwords.UndoWindowEdit());
    EXPECT_EQ(model.PasswordFlags[2].Password.str(), before);
    passwords.doneButton()->click();

    auto &settings = static_cast<TSystemFlagCommentsForm &>(open(TableEntryId::SystemSettings));
    // The zone is read before the click, so the undo can be checked to restore both the model and
    // the checked button.
    const int zone = model.TimeZone;
    settings.buttons(1)->button(4)->click();
    EXPECT_TRUE(settings.UndoWindowEdit());
    EXPECT_EQ(model.TimeZone, zone);
    EXPECT_TRUE(settings.buttons(1)->button(zone)->isChecked());
    settings.doneButton()->click();

    // A step of the ladder (here a language switch) is left to the main window.
    window->SetLanguage(1);
    // The history can undo the language switch, but that step is not a table edit, so
    // UndoWindowEdit refuses it and the language stays 1.
    ASSERT_TRUE(project->history.canUndo());
    EXPECT_FALSE(open(TableEntryId::Timers).UndoWindowEdit());
    EXPECT_EQ(model.Language, 1);
}

} // namespace
} // namespace ziru::testing
