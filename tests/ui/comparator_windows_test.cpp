// SPDX-License-Identifier: GPL-3.0-or-later
#include "param_window_fixture.h"

#include "ui/tables/analog_comparator_form.h"
#include "ui/tables/analog_inputs_form.h"
#include "ui/tables/counter_comparator_form.h"
#include "ui/tables/param_editors_ui.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>

// The comparator windows driven as a user drives them: tabs, lists, the offset editor
// with its sign and the condition line under the grid.
namespace ziru::testing {

namespace {

// Adds nothing to ParamWindowTest. Its doubleClick and cellText count rows so that row 2 is
// CounterComparators[1], while grid() rows start at 0: setCurrentCell(6, 3) names CntCmp7.
class ComparatorWindow : public ParamWindowTest
{
};

TEST_F(ComparatorWindow, KindListResetsTheNumberAndTheConditionLineFollows)
{
    auto &form = open<TCounterComparatorForm>(TableEntryId::CounterComparators);
    EXPECT_TRUE(window->mainMenu()->settingsItem(TableEntryId::CounterComparators)->isEnabled());
    // A number other than the default, so that the reset on a change of kind can be seen.
    model.CounterComparators[1].ParamANo = 9;
    doubleClick(form, 2, 1);
    QListWidget *list = form.choiceList();
    ASSERT_TRUE(list->isVisible());
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("CntPrst"));
    // The list opens on the row of the current kind, 0, and the tabs stay locked until it closes.
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_FALSE(form.tabSet()->isEnabled()) << "no tab change while a list is open";
    clickItem(list, 1);
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(form.tabSet()->isEnabled());
    // Choosing kind 1 also puts the number back to 1; the cell turns blue and the condition line
    // is rebuilt at once.
    EXPECT_EQ(model.CounterComparators[1].ParamAType, 1);
    EXPECT_EQ(model.CounterComparators[1].ParamANo, 1);
    EXPECT_EQ(form.cellText(2, 1), QStringLiteral("CntPrst"));
    EXPECT_EQ(form.cellColor(2, 1), QColor(0, 0, 255));
    EXPECT_EQ(form.conditionLabel()->text(),
              QStringLiteral("CntCmp2 = ON, if;   (CntPrst1) > (Cnt1)"));
    // One click, one undo step: the kind and the number come back together.
    ASSERT_TRUE(project->history.canUndo());
    project->history.Undo(model);
    EXPECT_EQ(model.CounterComparators[1].ParamAType, 0);
    EXPECT_EQ(model.CounterComparators[1].ParamANo, 9);

    // Selecting another row rewrites the line.
    form.grid()->setCurrentCell(6, 3);
    EXPECT_EQ(form.conditionLabel()->text(),
              QStringLiteral("CntCmp7 = ON, if;   (Cnt1) > (Cnt1)"));
}

TEST_F(ComparatorWindow, OffsetEditorTakesTheSignAndLocksTheTabs)
{
    // A negative offset shows as a sign and four digits, so -5 appears as -0005.
    model.CounterComparators[0].Offset = -5;
    auto &form = open<TCounterComparatorForm>(TableEntryId::CounterComparators);
    doubleClick(form, 1, 3);
    QLineEdit *editor = form.numberEditor();
    ASSERT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->text(), QStringLiteral("-0005"));
    EXPECT_FALSE(form.tabSet()->isEnabled());
    // A real mouse click on tab 1 while the editor is open; the tab must not change.
    QTest::mouseClick(form.tabSet(), Qt::LeftButton, {}, form.tabSet()->tabRect(1).center());
    EXPECT_EQ(form.selectedTab(), 0) << "the tab set is locked while the editor is open";
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("-20"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(model.CounterComparators[0].Offset, -20);
    EXPECT_TRUE(form.tabSet()->isEnabled());
    EXPECT_EQ(form.conditionLabel()->text(),
              QStringLiteral("CntCmp1 = ON, if;   (Cnt1 - 20) > (Cnt1)"));

    // 12345 lies outside -9999...9999, so Return shows one message and keeps -20.
    doubleClick(form, 1, 3);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("12345"));
    QTest::keyClick(editor, Qt::Key_Return);
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].text, "Valid range: -9999...9999. Enter a new value...");
    EXPECT_EQ(model.CounterComparators[0].Offset, -20);
}

TEST_F(ComparatorWindow, ReopeningShowsTheTabLastSelected)
{
    auto &form = open<TCounterComparatorForm>(TableEntryId::CounterComparators);
    // The first tab's grid has 9 columns and a condition line. The presets tab switches to a
    // 4-column table of 32 rows, CntCmpPrst1 to CntCmpPrst32, and hides the line.
    EXPECT_EQ(form.grid()->columnCount(), 9);
    EXPECT_TRUE(form.conditionLabel()->isVisible());
    QTest::mouseClick(form.tabSet(), Qt::LeftButton, {}, form.tabSet()->tabRect(1).center());
    EXPECT_EQ(form.selectedTab(), 1);
    EXPECT_EQ(form.table().name(), "counter-comparator-presets");
    EXPECT_EQ(form.grid()->columnCount(), 4);
    EXPECT_EQ(form.grid()->verticalHeaderItem(31)->text(), QStringLiteral("CntCmpPrst32"));
    EXPECT_FALSE(form.conditionLabel()->isVisible());
    const int gridLeft = form.grid()->x();
    form.close();

    // Language 1 gives Turkish labels; the window still reopens on tab 1, the tab it was closed
    // on.
    model.Language = 1;
    auto &again = open<TCounterComparatorForm>(TableEntryId::CounterComparators);
    EXPECT_EQ(again.selectedTab(), 1);
    EXPECT_EQ(again.tabSet()->tabText(1), QStringLiteral("Karşılaştırıcı Preset Değerleri"));
    EXPECT_EQ(again.grid()->horizontalHeaderItem(2)->text(), QStringLiteral("Maks.SET"));
    EXPECT_EQ(again.grid()->x(), gridLeft) << "both grids share one left edge";
    // Typing 50 there stores 50 in both MinSet and Preset of CounterComparators[2] and shows one
    // warning.
    doubleClick(again, 3, 2);
    QTest::keyClicks(again.numberEditor(), QStringLiteral("50"));
    QTest::keyClick(again.numberEditor(), Qt::Key_Return);
    EXPECT_EQ(model.CounterComparators[2].MinSet, 50);
    EXPECT_EQ(model.CounterComparators[2].Preset, 50);
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].icon, kIconWarning);
}

TEST_F(ComparatorWindow, AnalogNumberListFollowsTheKindAndHysteresisLinesShow)
{
    auto &form = open<TAnalogComparatorForm>(TableEntryId::AnalogComparators);
    // Three tabs: conditions, presets and hysteresis, as the SelectTab calls in a later test show.
    EXPECT_EQ(form.tabSet()->count(), 3);
    // Column 2 holds parameter A's number, and its list length follows the kind in column 1: 2
    // entries for the default kind, 16 once the kind is AnCmpPrst. Escape closes the list without
    // a change and frees the tabs.
    doubleClick(form, 3, 2);
    QListWidget *list = form.choiceList();
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->count(), 2) << "PTC1 and PTC2";
    EXPECT_FALSE(form.tabSet()->isEnabled());
    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_TRUE(form.tabSet()->isEnabled());

    doubleClick(form, 3, 1);
    clickItem(list, 2); // AnCmpPrst
    doubleClick(form, 3, 2);
    EXPECT_EQ(list->count(), 16);
    // List rows count from 0 and numbers from 1, so item 11 stores 12.
    clickItem(list, 11);
    EXPECT_EQ(model.AnalogComparators[2].ParamANo, 12);

    doubleClick(form, 3, 6); // the hysteresis number of a plain operator: nothing opens
    EXPECT_FALSE(list->isVisible());
    EXPECT_FALSE(form.hysteresisLabel()->isVisible());
    // Choosing an operator with hysteresis fills column 6 with AnCmpHys1, colours the operator
    // magenta and shows the OFF line under the grid.
    doubleClick(form, 3, 3);
    clickItem(list, 6); // (+) Hys
    EXPECT_EQ(form.cellText(3, 6), QStringLiteral("AnCmpHys1"));
    EXPECT_EQ(form.cellColor(3, 3), QColor(255, 0, 255));
    EXPECT_EQ(form.conditionLabel()->text(),
              QStringLiteral("AnCmp3 = ON, if;     (AnCmpPrst12) >= (PTC1  +  AnCmpHys1)"));
    EXPECT_TRUE(form.hysteresisLabel()->isVisible());
    EXPECT_EQ(form.hysteresisLabel()->text(),
              QStringLiteral("AnCmp3 = OFF, if;   (AnCmpPrst12) <= (PTC1)"));
    // Now the column opens a list of 16 entries; item 4 stores HysNo 5.
    doubleClick(form, 3, 6);
    EXPECT_EQ(list->count(), 16);
    clickItem(list, 4);
    EXPECT_EQ(model.AnalogComparators[2].HysNo, 5);
}

TEST_F(ComparatorWindow, InconsistentRowIsRedAndClosingWarns)
{
    // Once AnalogInputs[1] uses format 1, record 3's kinds and numbers compare values of different
    // formats, and column 10 of grid row 3 turns red with white text.
    model.AnalogInputs[1].LCDFormat = 1;
    AnalogComparatorRecord &r = model.AnalogComparators[3];
    r.ParamAType = 1, r.ParamANo = 2, r.ParamBType = 2, r.ParamBNo = 1;
    auto &form = open<TAnalogComparatorForm>(TableEntryId::AnalogComparators);
    const QTableWidgetItem *cell = form.grid()->item(3, 10);
    EXPECT_EQ(cell->background().color(), QColor(255, 0, 0));
    EXPECT_EQ(cell->foreground().color(), QColor(Qt::white));
    EXPECT_NE(form.grid()->item(2, 10)->background().color(), QColor(255, 0, 0));
    // The row's name is red too.
    QHeaderView *names = form.grid()->verticalHeader();
    // The row name is painted by the header, so it is checked on a grab: a pixel 2 px from the
    // left and 4 px into row 3's section is red, while row 2's is not.
    const QImage header = names->grab().toImage();
    EXPECT_EQ(header.pixelColor(2, names->sectionViewportPosition(3) + 4), QColor(255, 0, 0));
    EXPECT_NE(header.pixelColor(2, names->sectionViewportPosition(2) + 4), QColor(255, 0, 0));
    // Done with a red row warns. rfind from position 0 returns 0 only when the text starts with
    // the given words.
    form.doneButton()->click();
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].icon, kIconWarning);
    EXPECT_EQ(prompt.shown()[0].text.rfind("The lines highlighted with red color", 0), 0u);

    // The preset's format made equal on the presets tab clears the mark.
    auto &again = open<TAnalogComparatorForm>(TableEntryId::AnalogComparators);
    again.SelectTab(1);
    EXPECT_TRUE(again.presetInfoLabel()->isVisible());
    EXPECT_FALSE(again.conditionLabel()->isVisible());
    EXPECT_EQ(again.grid()->horizontalHeaderItem(0)->text(), QStringLiteral("Preset"));
    // Row 1, column 4 of the presets tab stores AnalogComparators[0].PresetLCDFormat. Item 1 sets
    // it to 1, equal to the input's format, and leaves r's kinds as they were.
    doubleClick(again, 1, 4);
    clickItem(again.choiceList(), 1);
    EXPECT_EQ(r.ParamAType, 1);
    EXPECT_EQ(model.AnalogComparators[0].PresetLCDFormat, 1);
    again.SelectTab(2);
    EXPECT_EQ(again.grid()->horizontalHeaderItem(0)->text(), QStringLiteral("Hysteresis"));
    EXPECT_EQ(again.grid()->verticalHeaderItem(15)->text(), QStringLiteral("AnCmpHys16"));
    EXPECT_TRUE(again.hysteresisInfoLabel()->isVisible());
    again.SelectTab(0);
    EXPECT_NE(again.grid()->item(3, 10)->background().color(), QColor(255, 0, 0));
    again.doneButton()->click();
    // The one message counted is still the warning from the first Done.
    EXPECT_EQ(prompt.shown().size(), 1u) << "no warning once the formats agree";
}

TEST_F(ComparatorWindow, AnalogInputsSamplesListAndTheReadingRange)
{
    auto &form = open<T_0_10V_AnalogInputsForm>(TableEntryId::AnalogInputs);
    EXPECT_EQ(form.infoLabel()->text(),
              QStringLiteral("0V Reading Value, 10V Reading Value; Valid range: -999 ... +1000"));
    // Samples shows "8" and its list opens on row 3; item 0 stores 0, which the cell shows as "1".
    EXPECT_EQ(form.cellText(1, 3), QStringLiteral("8"));
    doubleClick(form, 1, 3);
    QListWidget *list = form.choiceList();
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->count(), 5);
    EXPECT_EQ(list->currentRow(), 3);
    clickItem(list, 0);
    EXPECT_EQ(model.AnalogInputs[0].Samples, 0);
    EXPECT_EQ(form.cellText(1, 3), QStringLiteral("1"));

    // -999 is the lowest value the info line allows, and it is stored as typed.
    doubleClick(form, 4, 2);
    ASSERT_TRUE(form.numberEditor()->isVisible());
    form.numberEditor()->selectAll();
    QTest::keyClicks(form.numberEditor(), QStringLiteral("-999"));
    QTest::keyClick(form.numberEditor(), Qt::Key_Return);
    EXPECT_EQ(model.AnalogInputs[3].Reading10V, -999);
    EXPECT_EQ(form.cellText(4, 2), QStringLiteral("-999"));
}

} // namespace

} // namespace ziru::testing
