// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window_fixture.h"

#include "params/lcd_value_types.h"
#include "params/menu_design.h"
#include "params/screen_design.h"
#include "ui/designers/menu_designer_form.h"
#include "ui/designers/run_time_screen_form.h"
#include "ui/tables/param_editors_ui.h"
#include "ui/widgets/lcd_display_grid.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>

// The run-time screen designer and the menu designer driven as a user drives them.
namespace ziru::testing {

namespace {

// Opens the designers straight from the parameter editors rather than through the menu; the
// helpers click grids and lists with the mouse, as a user does.
class DesignerWindows : public MainWindowTest
{
protected:
    DesignerWindows() { model.Language = 0; }

    // Runs FormActivate before each show, so a Language change between calls reaches the title, as
    // the Turkish checks need.
    TRunTimeScreenForm &screens()
    {
        TRunTimeScreenForm *form = window->paramEditors()->screens();
        form->FormActivate();
        form->show();
        return *form;
    }
    TV21MenuDesignerForm &menus()
    {
        TV21MenuDesignerForm *form = window->paramEditors()->menus();
        form->FormActivate();
        form->show();
        return *form;
    }
    // A single click first selects the cell; the double click at the same point then opens its
    // editor or list.
    static void doubleClick(QTableWidget *grid, int row, int column)
    {
        const QRect cell = grid->visualRect(grid->model()->index(row, column));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }
    // The item is scrolled into view first, since a click only lands on it inside the viewport. A
    // failing ASSERT ends this helper, not the test.
    static void clickItem(QListWidget *list, int index)
    {
        ASSERT_TRUE(list->isVisible());
        QListWidgetItem *item = list->item(index);
        ASSERT_NE(item, nullptr);
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(item).center());
    }
};

TEST_F(DesignerWindows, SettingsItemsOpenTheDesigners)
{
    using Item = TableEntryId;
    MainMenu &menu = *window->mainMenu();
    EXPECT_TRUE(menu.settingsItem(Item::RunTimeScreens)->isEnabled());
    EXPECT_TRUE(menu.settingsItem(Item::MenuDesigner)->isEnabled());
    TRunTimeScreenForm &form = screens();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Run Time Screens"));
    // One tab per screen; tab 0 is the welcome screen.
    EXPECT_EQ(form.tabs()->count(), kScreenCount);
    EXPECT_EQ(form.tabs()->tabText(0), QStringLiteral("Welcome Screen"));
    EXPECT_EQ(menus().windowTitle(), QStringLiteral("Menu Design"));

    // The title changes once screens() activates the form again; the tab and header texts are read
    // from the form kept from the first call.
    model.Language = 1;
    EXPECT_EQ(screens().windowTitle(), QStringLiteral("Güncel Ekranlar"));
    EXPECT_EQ(form.tabs()->tabText(0), QStringLiteral("Açılış Ekranı"));
    EXPECT_EQ(form.grid()->horizontalHeaderItem(kScreenLine1)->text(), QStringLiteral("1.Satır"));
    TV21MenuDesignerForm &levels = menus();
    EXPECT_EQ(levels.windowTitle(), QStringLiteral("Menü Tasarımı"));
    EXPECT_EQ(levels.itemGrid()->item(0, kMenuSeqNo)->text(), QStringLiteral("1 - Son"));

    // Every grid is checked in both languages; the label passed in names the grid and language
    // that failed.
    for (const int language : {0, 1}) {
        model.Language = language;
        const std::string in = " in language " + std::to_string(language);
        ExpectHeadersFit(screens().grid(), "screens" + in);
        ExpectHeadersFit(menus().itemGrid(), "menu items" + in);
        ExpectHeadersFit(menus().passwordGrid(), "menu password" + in);
    }
}

TEST_F(DesignerWindows, TheParameterListStoresTheTypeAsOneStepTheWindowTakesBack)
{
    TRunTimeScreenForm &form = screens();
    // Screen 5's grid row 0 is stored in page(5, 1): grid rows count from 0, page lines from 1.
    form.SelectScreen(5);
    doubleClick(form.grid(), 0, kScreenParameter);
    QListWidget *list = form.list();
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->objectName(), QStringLiteral("ParameterTypeListBox"));
    EXPECT_EQ(list->count(), kScreenValueTypes);
    EXPECT_FALSE(form.tabs()->isEnabled()) << "the tab set is locked while a list is open";
    // Item 7 stores value type 7, shown as "Cnt; Preset", and closing the list unlocks the tabs.
    clickItem(list, 7); // Cnt; Preset
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(form.tabs()->isEnabled());
    EXPECT_EQ(model.page(5, 1).ParamType, 7);
    EXPECT_EQ(form.grid()->item(0, kScreenParameter)->text(), QStringLiteral("Cnt; Preset"));

    // Alt+Backspace on another screen's tab takes the step back on its own tab and
    // selects the cell; Alt+Shift+Backspace does it again.
    form.SelectScreen(2);
    form.grid()->setFocus();
    // From screen 2 the undo still finds screen 5's step, switches to tab 5 and selects cell (0,
    // kScreenParameter). canUndo is false afterwards, so the list choice was the only step.
    QTest::keyClick(form.grid(), Qt::Key_Backspace, Qt::AltModifier);
    EXPECT_EQ(model.page(5, 1).ParamType, 0);
    EXPECT_EQ(form.selectedScreen(), 5);
    EXPECT_EQ(form.tabs()->currentIndex(), 5);
    EXPECT_EQ(form.grid()->currentRow(), 0);
    EXPECT_EQ(form.grid()->currentColumn(), int(kScreenParameter));
    EXPECT_EQ(form.grid()->item(0, kScreenParameter)->text(), QStringLiteral("------"));
    EXPECT_FALSE(project->history.canUndo()) << "one gesture, one step";
    // Alt+Shift+Backspace redoes it, bringing back type 7 and its text.
    QTest::keyClick(form.grid(), Qt::Key_Backspace, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(model.page(5, 1).ParamType, 7);
    EXPECT_EQ(form.grid()->item(0, kScreenParameter)->text(), QStringLiteral("Cnt; Preset"));

    // While a list is open the keys do nothing.
    doubleClick(form.grid(), 0, kScreenParameter);
    // While the list is open UndoWindowEdit returns false and the type stays as it is.
    EXPECT_FALSE(form.UndoWindowEdit());
    EXPECT_EQ(model.page(5, 1).ParamType, 7);
}

TEST_F(DesignerWindows, SettingsBelowTheGridFollowTheScreen)
{
    TRunTimeScreenForm &form = screens();
    // Looks a child up by object name; a missing one counts as hidden.
    const auto visible = [&form](const char *name) {
        QWidget *widget = form.findChild<QWidget *>(QString::fromLatin1(name));
        return widget != nullptr && widget->isVisible();
    };
    // Screen 0 shows the flash mask and the I/O backlight choice; screen 1 swaps them for the
    // ladder comment choice and the timed screen group.
    form.SelectScreen(0);
    EXPECT_TRUE(visible("FlashONMaskEdit"));
    EXPECT_TRUE(visible("IOScreenBLRadioGroup"));
    EXPECT_FALSE(visible("LadderCommentRadioGroup"));
    EXPECT_FALSE(visible("TimedScreenGroupBox"));
    form.SelectScreen(1);
    EXPECT_FALSE(visible("FlashONMaskEdit"));
    EXPECT_FALSE(visible("IOScreenBLRadioGroup"));
    EXPECT_TRUE(visible("LadderCommentRadioGroup"));
    EXPECT_TRUE(visible("TimedScreenGroupBox"));

    // Loops typed and left with Enter: one step; the total follows.
    form.loopsEditor()->setFocus();
    form.loopsEditor()->selectAll();
    QTest::keyClicks(form.loopsEditor(), QStringLiteral("2"));
    // The total follows at 3 s per loop: 2 loops give 00:06, and the 10 brought back by undo give
    // 00:30.
    QTest::keyClick(form.loopsEditor(), Qt::Key_Return);
    EXPECT_EQ(model.page(1, 1).Loops, 2);
    EXPECT_EQ(form.totalDurationLabel()->text(), QStringLiteral("Total Duration: 00:06 min:sec"));
    EXPECT_TRUE(form.UndoWindowEdit());
    EXPECT_EQ(model.page(1, 1).Loops, 10);
    EXPECT_EQ(form.totalDurationLabel()->text(), QStringLiteral("Total Duration: 00:30 min:sec"));
}

// A line editor beside the grid holds its typing as a step of its own: the click on a radio
// button that leaves it stores the loops in that step and records only its own choice.
// (Both used to be recorded by the click, two steps for one gesture.)
TEST_F(DesignerWindows, AClickThatLeavesTheLoopsEditorRecordsOnlyItsOwnStep)
{
    TRunTimeScreenForm &form = screens();
    form.SelectScreen(1);
    // The form must be the active window so that the click on the radio button takes the focus
    // from the editor, which closes the editor's step.
    QApplication::setActiveWindow(&form);
    form.loopsEditor()->setFocus();
    form.loopsEditor()->selectAll();
    // Counted before typing: the typing and the click each add one step.
    const std::size_t steps = project->history.stepCount();
    QTest::keyClicks(form.loopsEditor(), QStringLiteral("002"));
    EXPECT_TRUE(project->history.open()) << "the typing is a step of its own, still open";

    const auto buttons = form.findChild<QGroupBox *>(QStringLiteral("LadderCommentRadioGroup"))
                             ->findChildren<QRadioButton *>();
    ASSERT_EQ(buttons.size(), 2);
    // Clicks whichever of the two buttons is not checked, so the click is a real change.
    QRadioButton *other = buttons[0]->isChecked() ? buttons[1] : buttons[0];
    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_FALSE(project->history.open());
    ASSERT_EQ(project->history.stepCount(), steps + 2);
    EXPECT_EQ(model.page(1, 1).Loops, 2);
    // Undo works backwards: first the click, with the loops kept, then the typing.
    EXPECT_TRUE(form.UndoWindowEdit());
    EXPECT_EQ(model.page(1, 1).Loops, 2) << "Undo takes back the click only";
    EXPECT_TRUE(form.UndoWindowEdit());
    EXPECT_EQ(model.page(1, 1).Loops, 10);
}

TEST_F(DesignerWindows, PreviewMarksThePlaceholderCellsRed)
{
    // Type 6 is asked for at row 2, column 15. Opening the screen moves it to column 12, where the
    // five value cells fill the line's last cells.
    model.page(3, 1).ParamType = 6;
    model.page(3, 1).Row = 2;
    model.page(3, 1).Column = 15;
    model.page(3, 1).Line1.assign("\xDCretim"); // Üretim
    TRunTimeScreenForm &form = screens();
    form.SelectScreen(3);
    EXPECT_EQ(model.page(3, 1).Column, 12) << "opening the screen corrects the column";
    LcdDisplayGrid *preview = form.preview();
    for (int p = 0; p < kLcdCharacters; ++p) {
        const bool value = p >= 16 + 11;
        EXPECT_EQ(preview->cellTextColor(p) == QColor(Qt::red), value || p == 0) << p;
        EXPECT_EQ(preview->cellBackground(p),
                  value ? QColor(224, 224, 224) : QColor(192, 220, 192))
            << p;
    }
    EXPECT_EQ(preview->line(2).right(5), QStringLiteral("#####"));
    EXPECT_EQ(preview->line(1).left(6), QStringLiteral("üretim"));
    EXPECT_TRUE(form.lossesLabel()->text().contains(QStringLiteral("Ü as ü")));

    // With values on, the placeholders give way to the value itself, right-aligned in the five
    // cells.
    form.valuesSwitch()->setChecked(true);
    EXPECT_EQ(preview->line(2).right(5), QStringLiteral("    0"));
}

TEST_F(DesignerWindows, LineTypingStoresAtOnceWithTheDegreeSign)
{
    TRunTimeScreenForm &form = screens();
    form.SelectScreen(2);
    // Row 1 of screen 2 is stored in page(2, 2).
    doubleClick(form.grid(), 1, kScreenLine2);
    QLineEdit *editor = form.lineEditor();
    ASSERT_TRUE(editor->isVisible());
    editor->selectAll();
    // A typed double quote becomes the degree sign, which is byte 0xB0 in the stored line.
    QTest::keyClicks(editor, QStringLiteral("25\"C"));
    EXPECT_EQ(editor->text(), QStringLiteral("25°C"));
    EXPECT_EQ(model.page(2, 2).Line2.str(), "25\xB0"
                                            "C")
        << "stored on every keystroke";
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_FALSE(editor->isVisible());
    project->history.Undo(model);
    EXPECT_TRUE(model.page(2, 2).Line2.empty()) << "the whole typing is one step";
}

TEST_F(DesignerWindows, DeleteLineAsksAndMoves)
{
    // Clearing EndMark on the first four items moves the End mark to row 5, which is shown in red.
    for (int i = 0; i < 4; ++i) {
        model.MenuItems[0][i].EndMark = 0;
        model.MenuItems[0][i].Line1.assign(std::to_string(i + 1));
    }
    TV21MenuDesignerForm &form = menus();
    form.SelectLevel(1);
    EXPECT_EQ(form.itemGrid()->item(4, kMenuSeqNo)->text(), QStringLiteral("5 - End"));
    EXPECT_EQ(form.itemGrid()->item(4, kMenuSeqNo)->foreground().color(), QColor(Qt::red));

    // The first confirmation is answered No, so the item stays. The second, Yes, deletes row 1 and
    // moves the rows below up one, so End is now on row 4.
    prompt.queueAnswer(0); // No
    doubleClick(form.itemGrid(), 1, kMenuSeqNo);
    EXPECT_EQ(form.list()->objectName(), QStringLiteral("LineCommandsListBox"));
    clickItem(form.list(), int(LineCommand::Delete));
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].text, "Line will be deleted. Do you want to continue?");
    EXPECT_EQ(model.MenuItems[0][1].Line1.str(), "2");

    prompt.queueAnswer(1); // Yes
    doubleClick(form.itemGrid(), 1, kMenuSeqNo);
    clickItem(form.list(), int(LineCommand::Delete));
    EXPECT_EQ(model.MenuItems[0][1].Line1.str(), "3");
    EXPECT_EQ(form.itemGrid()->item(1, kMenuLine1)->text(), QStringLiteral("3"));
    EXPECT_EQ(form.itemGrid()->item(3, kMenuSeqNo)->text(), QStringLiteral("4 - End"));

    // After the delete the lines read 1, 3, 4; moving row 0 to position 2 gives 3, 4, 1.
    doubleClick(form.itemGrid(), 0, kMenuSeqNo);
    clickItem(form.list(), int(LineCommand::Move));
    EXPECT_EQ(form.list()->objectName(), QStringLiteral("NewLineNoListBox"));
    clickItem(form.list(), 2);
    EXPECT_EQ(model.MenuItems[0][2].Line1.str(), "1");
    EXPECT_EQ(model.MenuItems[0][0].Line1.str(), "3");

    // The window's own undo keys take each command back as one step and select its row.
    form.itemGrid()->setFocus();
    QTest::keyClick(form.itemGrid(), Qt::Key_Backspace, Qt::AltModifier);
    EXPECT_EQ(model.MenuItems[0][0].Line1.str(), "1");
    EXPECT_EQ(form.itemGrid()->currentRow(), 0);
    EXPECT_EQ(form.itemGrid()->item(0, kMenuLine1)->text(), QStringLiteral("1"));
    QTest::keyClick(form.itemGrid(), Qt::Key_Backspace, Qt::AltModifier);
    EXPECT_EQ(model.MenuItems[0][1].Line1.str(), "2") << "each command is one step";
    EXPECT_EQ(form.itemGrid()->currentRow(), 1);
    EXPECT_EQ(form.itemGrid()->item(3, kMenuSeqNo)->text(), QStringLiteral("4"));
    form.itemGrid()->setFocus();
    QTest::keyClick(form.itemGrid(), Qt::Key_Backspace, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(model.MenuItems[0][1].Line1.str(), "3");

    // A step recorded for the ladder view belongs to another window, so UndoWindowEdit refuses it
    // and the timer value stays.
    RecordEdit(*project, kEditMenu, EditPlace{kLadderView, 1, 1}, [&] { model.Timers[0].TA = 5; });
    EXPECT_FALSE(form.UndoWindowEdit()) << "a step of another window is not its own";
    EXPECT_EQ(model.Timers[0].TA, 5);
}

TEST_F(DesignerWindows, PasswordKeystrokesRefuseWhatTheRelayCannotTake)
{
    TV21MenuDesignerForm &form = menus();
    // Level 3's password is stored in MenuPasswords[2].
    form.SelectLevel(3);
    doubleClick(form.passwordGrid(), 0, kPasswordText);
    QLineEdit *editor = form.passwordEditor();
    ASSERT_TRUE(editor->isVisible());
    editor->selectAll();
    // "b7d" is stored as "0B7D". A fifth character is refused with message 202 and leaves the
    // stored text unchanged, while the preview masks the password as four #.
    QTest::keyClicks(editor, QStringLiteral("b7d"));
    EXPECT_EQ(model.MenuPasswords[2].Password.str(), "0B7D");
    QTest::keyClicks(editor, QStringLiteral("5"));
    ASSERT_FALSE(prompt.shown().empty());
    EXPECT_EQ(prompt.shown().back().number, 202);
    EXPECT_EQ(model.MenuPasswords[2].Password.str(), "0B7D");
    EXPECT_EQ(form.preview()->line(2).mid(6, 4), QStringLiteral("####"));
}

} // namespace
} // namespace ziru::testing
