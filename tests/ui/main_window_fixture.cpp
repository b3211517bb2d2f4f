// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window_fixture.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace ziru::testing {

namespace {

// Searches depth-first through each item and then its children, so a command inside a submenu is
// found and the first match in menu order wins. Action and value must match exactly, while a
// negative kind matches any kind. Items that are not commands never match but are still searched
// below.
std::optional<int> FindIn(const std::vector<PopupItem> &items, PopupAction action,
                          std::int32_t kind, std::int32_t value)
{
    for (const PopupItem &item : items) {
        if (item.type == PopupItemType::Command && item.action == action && item.value == value &&
            (item.kind == kind || kind < 0)) {
            return item.id;
        }
        if (auto id = FindIn(item.children, action, kind, value)) {
            return id;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<int> FindPopupItem(const PopupMenu &menu, PopupAction action, std::int32_t kind,
                                 std::int32_t value)
{
    return FindIn(menu.items, action, kind, value);
}

// The members are built before this body in declaration order, so the project, the prompt and the
// recovery directory already exist when the window is made. Processing events after show handles
// the pending show and resize events before RefitGrid fits the grid.
MainWindowTest::MainWindowTest()
{
    window = std::make_unique<TMainForm>(*project, prompt);
    // Recovery copies of the window go to the test's own directory, never the user's.
    window->setRecoveryDirectory(recoveryDir.path().string());
    window->resize(1400, 860);
    window->show();
    QApplication::processEvents();
    window->RefitGrid();
}

MainWindowTest::~MainWindowTest()
{
    // A test that has reset the window leaves nothing to tear down.
    if (!window) {
        return;
    }
    // Open pop-ups are hidden first so no menu stays up past the window.
    closePopups();
    // Leave without the exit question: the test decides what the project holds.
    TakeSnapshot(*project);
    window->close();
}

QPoint MainWindowTest::cellCentre(int row, int col) const
{
    return window->grid()->cellRect({row, col}).center();
}

void MainWindowTest::leftClick(int row, int col)
{
    QTest::mouseClick(viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(row, col));
}

QLineEdit *MainWindowTest::doubleClickComment(int line)
{
    // The first click selects the comment cell, so the double-click that follows lands on a cell
    // that is already selected.
    leftClick(line, kCommentGridColumn);
    QTest::mouseDClick(viewport(), Qt::LeftButton, Qt::NoModifier,
                       cellCentre(line, kCommentGridColumn));
    return window->commentEditor();
}

void MainWindowTest::rightClick(int row, int col)
{
    const QPoint pos = cellCentre(row, col);
    // The context-menu event is sent directly instead of pressing the right button, so the grid's
    // handler runs before this returns. The global position is mapped from the viewport point.
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, viewport()->mapToGlobal(pos));
    QApplication::sendEvent(viewport(), &event);
}

void MainWindowTest::choose(PopupMenuKind menuKind, PopupAction action, std::int32_t kind,
                            std::int32_t value)
{
    const std::optional<int> id = FindPopupItem(menus.of(menuKind), action, kind, value);
    // The ASSERT macros only return from this helper on failure, so a missing or disabled item
    // stops before trigger, but the calling test goes on running.
    ASSERT_TRUE(id.has_value());
    // The id comes from the fixture's own menus and is used to fetch the window's QAction.
    QAction *item = window->popupMenus()->action(menuKind, *id);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
}

void MainWindowTest::closePopups()
{
    for (PopupMenuKind kind : {PopupMenuKind::Contact, PopupMenuKind::Link, PopupMenuKind::Coil}) {
        if (QMenu *menu = popup(kind)) {
            menu->hide();
        }
    }
}

QImage MainWindowTest::headerImage() const
{
    // Renders the whole viewport into an image of the same size, then keeps its top
    // kHeaderRowHeight rows.
    QImage image(viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    viewport()->render(&image);
    return image.copy(0, 0, image.width(), kHeaderRowHeight);
}

void ExpectHeadersFit(const QTableWidget *grid, const std::string &what)
{
    // Width is measured with the header's own font. For example, a header whose text is 40 px wide
    // needs a column of at least 43 px. Each failure names the table through what, together with
    // the header text.
    const QFontMetrics metrics(grid->horizontalHeader()->font());
    for (int c = 0; c < grid->columnCount(); ++c) {
        const QString header = grid->horizontalHeaderItem(c)->text();
        EXPECT_GE(grid->columnWidth(c), metrics.horizontalAdvance(header) + 3)
            << what << ": " << header.toStdString();
    }
}

} // namespace ziru::testing
