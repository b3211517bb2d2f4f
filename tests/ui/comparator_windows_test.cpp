#include "main_window_fixture.h"

#include "ui/counter_comparator_form.h"
#include "ui/param_editors_ui.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>

// The comparator windows driven as a user drives them: tabs, lists, the offset editor
// with its sign and the condition line under the grid.
namespace ziru::testing {

namespace {

class ComparatorWindow : public MainWindowTest
{
protected:
    ComparatorWindow() { model.Language = 0; }

    template <class Form> Form &open(MainMenu::SettingsItem item)
    {
        auto *form = dynamic_cast<Form *>(window->paramEditors()->form(item));
        EXPECT_NE(form, nullptr);
        form->FormActivate();
        form->show();
        return *form;
    }
    static void doubleClick(TParamTableForm &form, int row, int column)
    {
        QTableWidget *grid = form.grid();
        grid->scrollTo(grid->model()->index(row - 1, column - 1));
        const QRect cell = grid->visualRect(grid->model()->index(row - 1, column - 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }
    static void clickItem(QListWidget *list, int index)
    {
        const QRect item = list->visualItemRect(list->item(index));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    }
};

TEST_F(ComparatorWindow, KindListResetsTheNumberAndTheConditionLineFollows)
{
    auto &form = open<TCounterComparatorForm>(MainMenu::CounterComparators);
    EXPECT_TRUE(window->mainMenu()->settingsItems[MainMenu::CounterComparators]->isEnabled());
    model.CounterComparators[1].ParamANo = 9;
    doubleClick(form, 2, 1);
    QListWidget *list = form.choiceList();
    ASSERT_TRUE(list->isVisible());
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("CntPrst"));
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_FALSE(form.tabSet()->isEnabled()) << "no tab change while a list is open";
    clickItem(list, 1);
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(form.tabSet()->isEnabled());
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
    model.CounterComparators[0].Offset = -5;
    auto &form = open<TCounterComparatorForm>(MainMenu::CounterComparators);
    doubleClick(form, 1, 3);
    QLineEdit *editor = form.numberEditor();
    ASSERT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->text(), QStringLiteral("-0005"));
    EXPECT_FALSE(form.tabSet()->isEnabled());
    QTest::mouseClick(form.tabSet(), Qt::LeftButton, {}, form.tabSet()->tabRect(1).center());
    EXPECT_EQ(form.selectedTab(), 0) << "the tab set is locked while the editor is open";
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("-20"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(model.CounterComparators[0].Offset, -20);
    EXPECT_TRUE(form.tabSet()->isEnabled());
    EXPECT_EQ(form.conditionLabel()->text(),
              QStringLiteral("CntCmp1 = ON, if;   (Cnt1 - 20) > (Cnt1)"));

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
    auto &form = open<TCounterComparatorForm>(MainMenu::CounterComparators);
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

    model.Language = 1;
    auto &again = open<TCounterComparatorForm>(MainMenu::CounterComparators);
    EXPECT_EQ(again.selectedTab(), 1);
    EXPECT_EQ(again.tabSet()->tabText(1), QStringLiteral("Karşılaştırıcı Preset Değerleri"));
    EXPECT_EQ(again.grid()->horizontalHeaderItem(2)->text(), QStringLiteral("Maks.SET"));
    EXPECT_EQ(again.grid()->x(), gridLeft) << "both grids share one left edge";
    doubleClick(again, 3, 2);
    QTest::keyClicks(again.numberEditor(), QStringLiteral("50"));
    QTest::keyClick(again.numberEditor(), Qt::Key_Return);
    EXPECT_EQ(model.CounterComparators[2].MinSet, 50);
    EXPECT_EQ(model.CounterComparators[2].Preset, 50);
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].icon, kIconWarning);
}

} // namespace

} // namespace ziru::testing
