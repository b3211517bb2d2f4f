// SPDX-License-Identifier: GPL-3.0-or-later
// Miscellaneous > Cross Reference and File > Compare with…: the lists, their filters and
// sorting, the double-click that goes to the place, and lists that follow the project's
// edits while they are open.
#include "main_window_fixture.h"

#include "model/edit_history.h"
#include "model/project_file.h"
#include "support/ladder_lines.h"
#include "ui/tables/param_table_form.h"
#include "ui/tools/compare_form.h"
#include "ui/tools/cross_reference_form.h"
#include "ui/tools/insight_ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace ziru::testing {
namespace {

using test::AddLine;
using test::Cell;

// Three lines: DIn1 and an NC Aux1 drive Tmr3, Tmr3 drives DQ1, and CntCmp2 set-latches Aux3;
// CntCmp2's second parameter then points at Cnt4, so Cnt4 is listed with CntCmp2 as its place.
class InsightWindowTest : public MainWindowTest
{
protected:
    InsightWindowTest()
    {
        model.Language = 0;
        AddLine(model, 1, {Cell(kDIn, 1), Cell(kAux, 1, kNormallyClosed)}, Cell(kTmr, 3));
        AddLine(model, 2, {Cell(kTmr, 3)}, Cell(kDQ, 1));
        AddLine(model, 3, {Cell(kCntCmp, 2)}, Cell(kAux, 3, kCoilSetLatch));
        // Index 1 is CntCmp2, the second comparator.
        model.CounterComparators[1].ParamBType = 1; // CntPrst
        model.CounterComparators[1].ParamBNo = 4;
        window->UpdateLanguage();
    }
    InsightUi &insight() const { return *window->insight(); }
    TCrossReferenceForm &xref() const { return *insight().crossReference(); }

    // Reads the rows in their current order; a filter removes rows rather than hiding them, since
    // the filter checks below go through rowCount.
    std::vector<std::string> column(const QTableWidget *list, int c) const
    {
        std::vector<std::string> texts;
        for (int r = 0; r < list->rowCount(); ++r) {
            texts.push_back(list->item(r, c)->text().toStdString());
        }
        return texts;
    }
    // Both the operand and the place must match exactly; -1 when no row does.
    int rowOf(const QTableWidget *list, const std::string &operand, const std::string &where)
    {
        for (int r = 0; r < list->rowCount(); ++r) {
            if (list->item(r, 0)->text().toStdString() == operand &&
                list->item(r, 2)->text().toStdString() == where) {
                return r;
            }
        }
        return -1;
    }
};

TEST_F(InsightWindowTest, ListsSortsAndFilters)
{
    window->mainMenu()->crossReference->trigger();
    ASSERT_TRUE(xref().isVisible());
    QTableWidget *list = xref().list();
    EXPECT_EQ(list->horizontalHeaderItem(2)->text(), "Where");
    EXPECT_EQ(rowOf(list, "Tmr3", "line 1") >= 0, true);
    EXPECT_GE(rowOf(list, "Cnt4", "CntCmp2"), 0);

    // Sorted by operand, descending: Tmr3 comes before DQ, DIn, Cnt and Aux.
    list->sortItems(0, Qt::DescendingOrder);
    EXPECT_EQ(list->item(0, 0)->text(), "Tmr3");

    // The kind filter finds its entry by item data, not by the shown caption.
    xref().kindFilter()->setCurrentIndex(xref().kindFilter()->findData(QStringLiteral("Aux")));
    EXPECT_EQ(column(list, 0), (std::vector<std::string>{"Aux3", "Aux1"}));
    xref().neverReadFilter()->setChecked(true);
    EXPECT_EQ(column(list, 0), std::vector<std::string>{"Aux3"});
    EXPECT_EQ(list->item(0, 6)->text(), "written but never read");
    xref().neverReadFilter()->setChecked(false);
    // The kind filter is reset first so the text filter works alone; only Aux1 stands in a place
    // with column 2.
    xref().kindFilter()->setCurrentIndex(0);
    xref().textFilter()->setText(QStringLiteral("column 2"));
    EXPECT_EQ(column(list, 0), std::vector<std::string>{"Aux1"});
}

TEST_F(InsightWindowTest, DoubleClickSelectsTheLadderCellOrOpensTheEditorOnItsRow)
{
    xref().ShowList();
    QTableWidget *list = xref().list();
    // After this sort the row numbers differ from the order the rows were built in, so each row is
    // looked up by rowOf after the sort.
    list->sortItems(2, Qt::DescendingOrder); // the double-click must follow the sorting
    xref().OpenRow(rowOf(list, "Tmr3", "line 2, column 1"));
    EXPECT_EQ(window->editorState().selection, (GridCell{2, GridColumnOfContact(1)}));
    // A coil's row selects the coil column of its line.
    xref().OpenRow(rowOf(list, "Tmr3", "line 1"));
    EXPECT_EQ(window->editorState().selection, (GridCell{1, kCoilGridColumn}));

    std::string table;
    int current = -1;
    // Runs once the modal table editor's own event loop starts; Done returns control to OpenRow. A
    // row of 1 is the second row, where CntCmp2 sits.
    QTimer::singleShot(0, window.get(), [&] {
        auto *form = qobject_cast<TParamTableForm *>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        table = std::string(form->table().name());
        current = form->grid()->currentRow();
        form->doneButton()->click();
    });
    xref().OpenRow(rowOf(list, "Cnt4", "CntCmp2"));
    EXPECT_EQ(table, "counter-comparators");
    EXPECT_EQ(current, 1);
}

// While simulating, the Settings menu's windows stay closed, and the list opens none of them
// either: an edit there would change the model under the running simulation.
TEST_F(InsightWindowTest, WhileSimulatingTheListOpensNoEditor)
{
    xref().ShowList();
    window->EnterSimulationMode();
    bool opened = false;
    QTimer::singleShot(0, window.get(), [&] {
        if (auto *form = qobject_cast<TParamTableForm *>(QApplication::activeModalWidget())) {
            opened = true;
            form->doneButton()->click();
        }
    });
    xref().OpenRow(rowOf(xref().list(), "Cnt4", "CntCmp2"));
    // Lets the zero-delay timer run even though no modal loop opened to run it.
    QCoreApplication::processEvents();
    EXPECT_FALSE(opened);
    window->editorButton()->click();
}

TEST_F(InsightWindowTest, FollowsEditsAndTheLanguage)
{
    xref().ShowList();
    QTableWidget *list = xref().list();
    EXPECT_EQ(rowOf(list, "DQ7", "line 4"), -1);
    // The lambda returns true to keep the edit; recording it through history is what lets
    // RefreshIfChanged see a change.
    RecordEdit(*project, {"Set coil", "Bobin"}, EditPlace{}, [&] {
        AddLine(model, 4, {Cell(kDIn, 2)}, Cell(kDQ, 7));
        return true;
    });
    xref().RefreshIfChanged();
    EXPECT_GE(rowOf(list, "DQ7", "line 4"), 0);
    // Language 1 gives the Turkish header, title and places.
    window->SetLanguage(1);
    xref().RefreshIfChanged();
    EXPECT_EQ(list->horizontalHeaderItem(2)->text(), "Yer");
    EXPECT_EQ(xref().windowTitle(), "Çapraz Referans");
    EXPECT_GE(rowOf(list, "DQ7", "satır 4"), 0);
}

TEST_F(InsightWindowTest, CompareWithAFileListsItsDifferencesBesideTheProject)
{
    test::TempDir dir("insight_compare");
    const std::string saved = (dir.path() / "before.ldr").string();
    ASSERT_TRUE(SaveFile(*project, saved, kFileVersion23, prompt));
    RecordEdit(*project, {"Edit", "Düzen"}, EditPlace{}, [&] {
        model.contact(1, 2) = Cell(kDIn, 2, kNormallyClosed);
        model.Timers[2].TA = 125;
        return true;
    });
    insight().setFileChooser([&] { return QString::fromStdString(saved); });
    window->mainMenu()->compareWith->trigger();
    TCompareForm &compare = *insight().compare();
    ASSERT_TRUE(compare.isVisible());
    QTableWidget *list = compare.list();
    ASSERT_EQ(list->rowCount(), 2);
    EXPECT_EQ(list->item(0, 0)->text(), "line 2, contact column 1");
    EXPECT_EQ(list->item(0, 1)->text(), "Tmr3 NO");
    EXPECT_EQ(list->item(0, 2)->text(), "DIn2 NC");
    EXPECT_EQ(list->item(1, 0)->text(), "Tmr3 tA");
    EXPECT_EQ(compare.summary()->text(), "2 differences between before.ldr and this project.");

    compare.OpenRow(0);
    EXPECT_EQ(window->editorState().selection, (GridCell{2, GridColumnOfContact(1)}));

    // The two changes were one recorded edit, so one undo makes the project and the file the same,
    // and the refreshed list is empty.
    window->UndoItemClick();
    compare.RefreshIfChanged();
    EXPECT_EQ(list->rowCount(), 0);
    EXPECT_EQ(compare.summary()->text(), "before.ldr and this project are the same.");
}

} // namespace
} // namespace ziru::testing
