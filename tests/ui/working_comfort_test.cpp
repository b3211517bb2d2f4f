// SPDX-License-Identifier: GPL-3.0-or-later
// Zoom, tooltips, Replace Operand and Recent Files in the main window.
#include "main_window_fixture.h"

#include "editor/operand_search.h"
#include "editor/user_settings.h"
#include "model/operands.h"
#include "model/project_file.h"
#include "support/ladder_lines.h"
#include "ui/main/replace_operand_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <filesystem>

namespace ziru::testing {
namespace {

using test::AddLine;
using test::Cell;

// A few lines to point at: an input and a timer on line 3, the timer read on line 4.
class ComfortTest : public MainWindowTest
{
protected:
    ComfortTest()
    {
        AddLine(model, 3, {Cell(kDIn, 1)}, Cell(kTmr, 3));
        AddLine(model, 4, {Cell(kTmr, 3)}, Cell(kDQ, 1));
        window->SetLanguage(0);
        TakeSnapshot(*project);
    }

    LadderDrawGrid *grid() const { return window->grid(); }
    void wheel(QPoint at, int delta, Qt::KeyboardModifiers modifiers)
    {
        QWheelEvent event(QPointF(at), QPointF(viewport()->mapToGlobal(at)), QPoint(),
                          QPoint(0, delta), Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport(), &event);
    }
};

TEST_F(ComfortTest, ZoomKeepsTheCellUnderThePointAndStopsAtTheEnds)
{
    // Zoomed out, the grid is narrower than the window and stands at its left edge, so only
    // the line stays under the point.
    for (const GridCell cell : {GridCell{101, 1}, GridCell{103, 3}, GridCell{102, 6}}) {
        grid()->zoomAt(100, QPoint());
        grid()->scrollToRow(100);
        grid()->horizontalScrollBar()->setValue(0);
        const QPoint point = grid()->cellRect(cell).center();
        for (int zoom : {110, 125, 150, 200, 300, 250, 175, 100, 90, 67, 50}) {
            grid()->zoomAt(zoom, point);
            EXPECT_EQ(grid()->zoom(), zoom);
            const GridCell under = grid()->cellAt(point);
            EXPECT_EQ(under.row, cell.row) << "zoom " << zoom;
            if (zoom >= 100) {
                EXPECT_EQ(under.column, cell.column) << "zoom " << zoom;
            }
        }
    }
    // Ctrl+wheel steps around the mouse; the plain wheel scrolls.
    grid()->setZoom(100);
    grid()->scrollToRow(1);
    const QPoint point = grid()->cellRect({4, 3}).center();
    wheel(point, 120, Qt::ControlModifier);
    EXPECT_EQ(grid()->zoom(), 110);
    EXPECT_EQ(grid()->cellAt(point), (GridCell{4, 3}));
    const int top = grid()->topRow();
    wheel(point, -120, Qt::NoModifier);
    EXPECT_EQ(grid()->zoom(), 110);
    EXPECT_GT(grid()->topRow(), top);

    const MainMenu &m = *window->mainMenu();
    for (int i = 0; i < 20; ++i) {
        m.zoomIn->trigger();
    }
    EXPECT_EQ(grid()->zoom(), kZoomMaximum);
    for (int i = 0; i < 20; ++i) {
        m.zoomOut->trigger();
    }
    EXPECT_EQ(grid()->zoom(), kZoomMinimum);
    m.actualSize->trigger();
    EXPECT_EQ(grid()->zoom(), 100);
    EXPECT_EQ(m.zoomIn->shortcuts(),
              (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+=")),
                                   QKeySequence(QStringLiteral("Ctrl++"))}));
    EXPECT_EQ(m.actualSize->shortcut(), QKeySequence(QStringLiteral("Ctrl+0")));
}

TEST_F(ComfortTest, FitWidthShowsEveryColumnAndEditingWorksZoomed)
{
    window->resize(1600, 860);
    window->RefitGrid();
    window->mainMenu()->fitWidth->trigger();
    EXPECT_GT(grid()->zoom(), 100);
    // The line numbers, contacts, coil and the comment's nominal width fill the window.
    const QRect comment = grid()->cellRect({3, kCommentGridColumn});
    const int nominalRight = comment.left() + kCommentColumnNominal * grid()->zoom() / 100;
    EXPECT_EQ(grid()->cellRect({3, 0}).left(), 0);
    EXPECT_LE(nominalRight, viewport()->width());
    EXPECT_GT(nominalRight, viewport()->width() - 20); // the zoom is a whole percentage

    // At 300 % the grid scrolls sideways to the selected cell, and a click selects the cell
    // under the mouse.
    grid()->setZoom(300);
    EXPECT_GT(grid()->horizontalScrollBar()->maximum(), 0);
    grid()->scrollToRow(4);
    leftClick(4, 1);
    QTest::keyClick(grid(), Qt::Key_End);
    EXPECT_EQ(grid()->current(), (GridCell{4, 12}));
    // The comment column is wider than the window at 300 %: its left edge comes into view.
    EXPECT_GE(grid()->cellRect({4, 12}).left(), 0);
    EXPECT_LT(grid()->cellRect({4, 12}).left(), viewport()->width());
    leftClick(4, 11);
    EXPECT_EQ(window->editorState().selection, (GridCell{4, 11}));
}

TEST_F(ComfortTest, ZoomIsAUserSettingRestoredAtTheNextStart)
{
    test::TempDir dir("ui_settings");
    const std::string file = (dir.path() / "editor.conf").string();
    window->setUserSettingsFile(file);
    window->mainMenu()->zoomIn->trigger();
    window->mainMenu()->zoomIn->trigger();
    EXPECT_EQ(LoadUserSettings(file).zoom, 125);
    EXPECT_FALSE(IsModified(*project)) << "never in the project";

    TMainForm next(*project, prompt);
    next.setUserSettingsFile(file);
    EXPECT_EQ(next.grid()->zoom(), 125);
    TakeSnapshot(*project);
}

TEST_F(ComfortTest, TooltipsExplainOperandsAndLinesAndNothingElse)
{
    model.Timers[2].TA = 100;
    model.DiscreteOutputs[0].LadderComment = "Fan";
    const QString timer = grid()->tooltipAt(cellCentre(3, kCoilGridColumn));
    EXPECT_TRUE(timer.contains(QStringLiteral("Tmr3 (Timer)"))) << timer.toStdString();
    EXPECT_TRUE(timer.contains(QStringLiteral("tA 010.0"))) << timer.toStdString();
    EXPECT_TRUE(grid()->tooltipAt(cellCentre(4, 0)).contains(QStringLiteral("DQ1")));
    EXPECT_TRUE(grid()->tooltipAt(cellCentre(3, 3)).isEmpty()) << "a wire-through cell";
    EXPECT_TRUE(grid()->tooltipAt(cellCentre(9, 1)).isEmpty()) << "an empty cell";
    EXPECT_TRUE(grid()->tooltipAt(cellCentre(3, 2)).isEmpty()) << "a link";
    window->SetLanguage(1);
    EXPECT_TRUE(grid()
                    ->tooltipAt(cellCentre(3, kCoilGridColumn))
                    .contains(QString::fromUtf8("Zaman Rölesi")));
    TakeSnapshot(*project);
}

TEST_F(ComfortTest, ReplaceWindowListsThePlacesAndReplacesInOneStep)
{
    leftClick(4, 1); // Tmr3's contact: the window starts with Tmr3
    window->ReplaceOperandItemClick();
    TReplaceOperandForm *form = window->replaceForm();
    ASSERT_TRUE(form->isVisible());
    EXPECT_EQ(form->fromList()->currentText(), QStringLiteral("Tmr3"));
    EXPECT_EQ(form->placesList()->count(), 2);
    EXPECT_EQ(form->placesList()->item(0)->text(), QStringLiteral("Line 3, coil"));
    EXPECT_EQ(form->toList()->findText(QStringLiteral("DIn1")), -1) << "an input is no coil";
    EXPECT_EQ(form->toList()->findText(QStringLiteral("Tmr3")), -1);

    form->toList()->setCurrentIndex(form->toList()->findText(QStringLiteral("Tmr9")));
    const std::size_t steps = project->history.undoCount();
    form->replaceButton()->click();
    EXPECT_EQ(model.coil(3).Index, 9);
    EXPECT_EQ(model.contact(1, 4).Index, 9);
    EXPECT_EQ(project->history.undoCount(), steps + 1);
    EXPECT_EQ(form->fromList()->currentText(), QStringLiteral("Tmr9"));
    EXPECT_TRUE(prompt.shown().empty());
    // A double-click on Replace All is one replacement: the next waits for a new choice.
    EXPECT_FALSE(form->replaceButton()->isEnabled());
    form->replaceButton()->click();
    EXPECT_EQ(project->history.undoCount(), steps + 1);

    window->UndoItemClick();
    EXPECT_EQ(model.coil(3).Index, 3);
    form->close();

    // While simulating the command is refused and its item disabled.
    window->EnterSimulationMode();
    window->mainMenu()->edit->aboutToShow();
    EXPECT_FALSE(window->mainMenu()->replaceOperand->isEnabled());
    window->EditorButtonClick();
    TakeSnapshot(*project);
}

TEST_F(ComfortTest, RecentFilesKeepOrderDropMissingFilesAndAskBeforeLeavingChanges)
{
    test::TempDir dir("ui_recent");
    const std::string settings = (dir.path() / "editor.conf").string();
    window->setUserSettingsFile(settings);
    const std::string a = (dir.path() / "a.ldr").string();
    const std::string b = (dir.path() / "b.ldr").string();
    for (const std::string &file : {a, b}) {
        ASSERT_TRUE(SaveFile(*project, file, kFileVersion23, prompt));
        window->OpenFile(QString::fromStdString(file));
    }
    QMenu *menu = window->mainMenu()->recentFiles;
    ASSERT_GE(menu->actions().size(), 4);
    EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("&1 b.ldr"));
    EXPECT_EQ(menu->actions()[1]->text(), QStringLiteral("&2 a.ldr"));
    EXPECT_EQ(menu->actions()[0]->toolTip(), QString::fromStdString(b));
    EXPECT_EQ(LoadUserSettings(settings).recentFiles, (std::vector<std::string>{b, a}));

    // Unsaved changes: the Open question; No keeps the project.
    model.coil(7).Kind = kAux, model.coil(7).Index = 2;
    prompt.queueAnswer(0);
    menu->actions()[1]->trigger();
    EXPECT_EQ(prompt.numbers().back(), 53);
    EXPECT_EQ(project->fileName, b);
    prompt.queueAnswer(1);
    window->OpenRecentFile(1);
    EXPECT_EQ(project->fileName, a);
    EXPECT_EQ(window->userSettings().recentFiles.front(), a);

    std::filesystem::remove(b);
    prompt.clear();
    window->OpenRecentFile(1);
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_NE(prompt.shown()[0].text.find("no longer exists"), std::string::npos);
    EXPECT_EQ(LoadUserSettings(settings).recentFiles, std::vector<std::string>{a});
    EXPECT_EQ(project->fileName, a);

    window->mainMenu()->clearRecent->trigger();
    EXPECT_TRUE(window->userSettings().recentFiles.empty());
    EXPECT_FALSE(window->mainMenu()->clearRecent->isEnabled());
    EXPECT_EQ(menu->actions().size(), 2); // the hidden separator and Clear List
}

// The grid drawn for a screen of twice the density: the same picture at twice the size,
// drawn, not scaled up (a line two pixels wide stays two pixels, now of four device rows).
TEST_F(ComfortTest, GridPictureAtRatioTwoHasTheSameGeometryTwiceAsLarge)
{
    model.coil(3).Variant = kTmrGate;
    const auto render = [&](qreal ratio) {
        const QSize size(grid()->columnLeft(kGridColumnCount),
                         kHeaderRowHeight + 2 * kLineRowHeight);
        QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        QPainter painter(&image);
        grid()->paintRows(painter, 3, 4);
        return image;
    };
    const QImage one = render(1);
    const QImage two = render(2);
    ASSERT_EQ(two.size(), one.size() * 2);
    // Every cell's ink, column by column: its bounding box doubles exactly.
    const auto inkBox = [](const QImage &image, QRect area) {
        QRect box;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (qGray(image.pixel(x, y)) < 80) {
                    box |= QRect(x, y, 1, 1);
                }
            }
        }
        return box;
    };
    for (int column = 1; column < kGridColumnCount; ++column) {
        for (int row = 0; row < 2; ++row) {
            const QRect cell(grid()->columnLeft(column), kHeaderRowHeight + row * kLineRowHeight,
                             grid()->columnWidth(column), kLineRowHeight);
            const QRect small = inkBox(one, cell);
            const QRect large = inkBox(two, QRect(cell.topLeft() * 2, cell.size() * 2));
            if (small.isEmpty()) {
                EXPECT_TRUE(large.isEmpty()) << "column " << column << " line " << row + 3;
                continue;
            }
            // Glyphs are hinted for their pixel size: a device pixel of play.
            EXPECT_NEAR(large.left(), 2 * small.left(), 2) << "column " << column;
            EXPECT_NEAR(large.top(), 2 * small.top(), 2) << "column " << column;
            EXPECT_NEAR(large.right(), 2 * small.right() + 1, 2) << "column " << column;
            EXPECT_NEAR(large.bottom(), 2 * small.bottom() + 1, 2) << "column " << column;
        }
    }
}

} // namespace
} // namespace ziru::testing
