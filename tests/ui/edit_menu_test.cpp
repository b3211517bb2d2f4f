// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/line_clipboard.h"
#include "main_window_fixture.h"
#include "model/operands.h"
#include "model/recovery_copy.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <fcntl.h>
#include <sys/stat.h>
#include <utime.h>

namespace ziru::testing {

namespace {

bool Exists(const std::string &path)
{
    struct stat info = {};
    return ::stat(path.c_str(), &info) == 0;
}

} // namespace

using EditMenuTest = MainWindowTest;

// Place a contact, press Alt+Backspace: the cell is empty again, and the Undo and Redo
// captions follow the step.
TEST_F(EditMenuTest, AltBackspaceUndoesTheLastGridEdit)
{
    MainMenu &m = *window->mainMenu();
    EXPECT_EQ(m.undo->shortcut(), QKeySequence(QStringLiteral("Alt+Backspace")));
    EXPECT_EQ(m.redo->shortcut(), QKeySequence(QStringLiteral("Alt+Shift+Backspace")));
    EXPECT_EQ(m.cut->shortcut(), QKeySequence(QStringLiteral("Shift+Del")));
    EXPECT_EQ(m.copy->shortcut(), QKeySequence(QStringLiteral("Ctrl+Ins")));
    EXPECT_EQ(m.paste->shortcut(), QKeySequence(QStringLiteral("Shift+Ins")));
    window->SetLanguage(0);
    project->history.Clear();
    window->UndoItemClick(); // nothing to undo: refreshes the captions
    EXPECT_FALSE(m.undo->isEnabled());

    leftClick(4, GridColumnOfContact(2));
    choose(PopupMenuKind::Contact, PopupAction::ContactOperand, kAux, 5);
    ASSERT_EQ(model.contact(2, 4).Kind, kAux);
    EXPECT_EQ(m.undo->text(), QStringLiteral("&Undo Set contact"));
    EXPECT_TRUE(m.undo->isEnabled());

    leftClick(9, 1);
    window->grid()->setFocus();
    QTest::keyClick(window->grid(), Qt::Key_Backspace, Qt::AltModifier);
    EXPECT_TRUE(model.contact(2, 4).empty());
    EXPECT_EQ(window->editorState().selection, (GridCell{4, GridColumnOfContact(2)}));
    EXPECT_EQ(m.undo->text(), QStringLiteral("&Undo"));
    EXPECT_EQ(m.redo->text(), QStringLiteral("&Redo Set contact"));
    QTest::keyClick(window->grid(), Qt::Key_Backspace, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(model.contact(2, 4).Kind, kAux);
}

// The shortcuts the other menus own stay theirs: Ctrl+C opens the counters item.
TEST_F(EditMenuTest, CtrlCStillBelongsToTheCountersItem)
{
    QAction *counters = window->mainMenu()->settingsItem(TableEntryId::Counters);
    EXPECT_EQ(counters->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
    counters->setEnabled(true);
    QSignalSpy spy(counters, &QAction::triggered);
    QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
    window->activateWindow();
    window->grid()->setFocus();
    // The counters item opens its modal editor: close it as soon as it shows.
    QTimer::singleShot(0, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->hide();
    });
    QTest::keyClick(window->grid(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("untouched"));
}

// Copy a line in the window (its line number selects it), paste it above: the line is
// there twice, one undo step, and the clipboard holds the lines' JSON under its own type.
TEST_F(EditMenuTest, CopyAndPasteALine)
{
    model.contact(1, 6).Kind = kDIn;
    model.contact(1, 6).Index = 3;
    model.link(1, 6) = 1;
    model.coil(6).Kind = kDQ;
    model.coil(6).Index = 2;
    QTest::mouseClick(viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(6, 0));
    EXPECT_EQ(window->grid()->block().left, 1);
    EXPECT_EQ(window->grid()->block().right, kCommentGridColumn);
    window->CopyItemClick();
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasFormat(QString::fromLatin1(kLadderLinesMimeType.data())));
    EXPECT_TRUE(data->text().contains(QStringLiteral("ziru-ladder-lines")));

    leftClick(2, 1);
    window->PasteItemClick();
    EXPECT_TRUE(prompt.shown().empty());
    EXPECT_EQ(model.contact(1, 2).Index, 3);
    EXPECT_EQ(model.coil(2).Index, 2);
    EXPECT_EQ(model.coil(7).Index, 2) << "line 6 moved down to 7";
    EXPECT_EQ(project->history.undoCount(), 1u);

    QGuiApplication::clipboard()->setText(QStringLiteral("no lines here"));
    window->PasteItemClick();
    EXPECT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(project->history.undoCount(), 1u);
}

// The recovery timer's slot writes a copy while the project is modified; a save removes it.
TEST_F(EditMenuTest, RecoveryCopyFollowsTheModifiedMark)
{
    const std::string copy = window->recoveryCopy().path();
    window->WriteRecoveryCopy();
    EXPECT_FALSE(Exists(copy));
    leftClick(3, GridColumnOfContact(1));
    choose(PopupMenuKind::Contact, PopupAction::ContactOperand, kDIn, 1);
    window->WriteRecoveryCopy();
    EXPECT_TRUE(Exists(copy));
    const std::string file = (recoveryDir.path() / "saved.ldr").string();
    window->setFileNameChooser(
        [&](TMainForm::FileDialog) { return QString::fromStdString(file); });
    window->FileSaveAsItemClick();
    EXPECT_FALSE(Exists(copy));

    // A start with a newer copy offers it; Yes opens it as the modified project.
    leftClick(5, GridColumnOfContact(1));
    choose(PopupMenuKind::Contact, PopupAction::ContactOperand, kDIn, 2);
    window->WriteRecoveryCopy();
    auto other = MakeProject();
    TMainForm second(*other, prompt);
    second.setRecoveryDirectory(recoveryDir.path().string());
    struct timespec times[2] = {{0, UTIME_OMIT}, {1, 0}};
    ::utimensat(AT_FDCWD, file.c_str(), times, 0);
    prompt.queueAnswer(1);
    EXPECT_TRUE(second.OfferRecoveryCopy());
    EXPECT_EQ(other->model.contact(1, 5).Index, 2);
    EXPECT_EQ(other->fileName, file);
    EXPECT_TRUE(IsModified(*other));
    TakeSnapshot(*other);
}

} // namespace ziru::testing
