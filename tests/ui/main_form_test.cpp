// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window_fixture.h"
#include "ui/tables/param_editors_ui.h"

#include "editor/edit_labels.h"
#include "model/operands.h"
#include "model/project_file.h"
#include "params/table_registry.h"
#include "support/file_bytes.h"
#include "support/tool_run.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <fstream>
#include <ostream>

#include <sys/stat.h>
#include <unistd.h>

// gtest picks up this overload to print QString values as quoted text in failure messages.
void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace ziru::testing {
namespace {

QString Title()
{
    // The full caption of an untitled window. Tests that save or open a file expect " - " and the
    // file name appended.
    return QString::fromUtf8("ZIRU® Ladder Editor V2.3 Rev.B");
}

// ---- start-up, captions and languages --------------------------------------------------

TEST_F(MainWindowTest, StartsAsANewTurkishProjectInEditorMode)
{
    EXPECT_EQ(window->windowTitle(), Title());
    EXPECT_EQ(window->mainMenu()->file->title(), QString::fromUtf8("&Dosya"));
    EXPECT_EQ(window->editorButton()->text(), QString::fromUtf8("Editör"));
    // In editor mode the Editor button and the View menu are disabled, and the File menu is
    // enabled.
    EXPECT_FALSE(window->editorButton()->isEnabled());
    EXPECT_FALSE(window->mainMenu()->view->menuAction()->isEnabled());
    EXPECT_TRUE(window->mainMenu()->file->menuAction()->isEnabled());
    EXPECT_FALSE(IsModified(*project));
    EXPECT_TRUE(prompt.shown().empty());
}

TEST_F(MainWindowTest, CommandsWithoutTheirWindowAreDisabledAndHiddenItemsStayHidden)
{
    const MainMenu &m = *window->mainMenu();
    for (QAction *a : {m.about, m.calculator}) {
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    }
    // Settings items enable with their windows.
    for (const TableEntry &entry : TableRegistry()) {
        // Each settings item must be enabled exactly when the parameter editors hold a window for
        // its id.
        QAction *a = m.settingsItem(entry.id);
        const bool hasWindow = window->paramEditors()->window(entry.id) != nullptr;
        EXPECT_EQ(a->isEnabled(), hasWindow) << a->text().toStdString();
    }
    // These two items exist and carry shortcuts, but stay hidden.
    EXPECT_FALSE(m.settingsItem(TableEntryId::DateTimeSettings)->isVisible());
    EXPECT_FALSE(m.settingsItem(TableEntryId::LcdMenuDesigner)->isVisible());
    for (QAction *a : {m.fileNew, m.fileOpen, m.fileSave, m.fileSaveAs, m.findContact, m.findCoil,
                       m.saveAsV22, m.filePrint, m.fileExit}) {
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    }
}

TEST_F(MainWindowTest, ShortcutsHoldInBothLanguages)
{
    const MainMenu &m = *window->mainMenu();
    struct Case
    {
        QAction *action;
        const char *keys;
    };
    const Case cases[] = {
        {m.fileSave, "Ctrl+S"},
        {m.fileExit, "Ctrl+X"},
        {m.settingsItem(TableEntryId::Timers), "Ctrl+T"},
        {m.settingsItem(TableEntryId::MenuDesigner), "Ctrl+D"},
        {m.settingsItem(TableEntryId::DateTimeSettings), "Ctrl+B"},
        {m.ladderSymbols, "Ctrl+Alt+L"},
        {m.electricalSymbols, "Ctrl+Alt+C"},
        {m.turkish, "Ctrl+Alt+T"},
        {m.english, "Ctrl+Alt+E"},
    };
    // Language 1 is Turkish and 0 is English. Every shortcut must stay the same in both.
    for (int language : {1, 0}) {
        window->SetLanguage(language);
        for (const Case &c : cases) {
            EXPECT_EQ(c.action->shortcut(), QKeySequence(QString::fromLatin1(c.keys))) << c.keys;
        }
    }
}

TEST_F(MainWindowTest, LanguageSwitchRenamesMenusPopupsButtonsAndGridHeaderAtOnce)
{
    // The grid header is captured in Turkish. It must differ in English and match pixel for pixel
    // once Turkish is restored.
    const QImage turkishHeader = headerImage();
    window->mainMenu()->english->trigger();

    EXPECT_EQ(model.Language, 0);
    EXPECT_EQ(window->mainMenu()->file->title(), QStringLiteral("&File"));
    EXPECT_EQ(window->mainMenu()->fileNew->text(), QStringLiteral("&New"));
    EXPECT_EQ(window->mainMenu()->misc->title(), QStringLiteral("&Miscellaneous"));
    EXPECT_EQ(window->editorButton()->text(), QStringLiteral("Editor"));
    EXPECT_EQ(window->simulationButton()->text(), QStringLiteral("Simulation"));
    const auto deleteContact = FindPopupItem(menus.contact, PopupAction::DeleteContact, -1, 0);
    ASSERT_TRUE(deleteContact);
    EXPECT_EQ(window->popupMenus()->action(PopupMenuKind::Contact, *deleteContact)->text(),
              QStringLiteral("Delete Contact"));
    EXPECT_NE(headerImage(), turkishHeader);
    EXPECT_TRUE(IsModified(*project)) << "the language is a setting of the project";

    window->mainMenu()->turkish->trigger();
    EXPECT_EQ(window->mainMenu()->file->title(), QString::fromUtf8("&Dosya"));
    EXPECT_EQ(window->popupMenus()->action(PopupMenuKind::Contact, *deleteContact)->text(),
              QStringLiteral("Kontak Sil"));
    EXPECT_EQ(headerImage(), turkishHeader);
}

TEST_F(MainWindowTest, MenusCheckTheProjectsSettingsWhenOpened)
{
    model.DiagramMode = 1;
    model.CommPort = 3;
    model.TransferSpeed = 2;
    model.Language = 0;
    const MainMenu &m = *window->mainMenu();
    for (QMenu *menu : {m.diagram, m.port, m.speed, m.language}) {
        // Emitting aboutToShow runs the handlers that set the check marks, without opening any
        // menu.
        emit menu->aboutToShow();
    }
    EXPECT_TRUE(m.electricalSymbols->isChecked());
    EXPECT_FALSE(m.ladderSymbols->isChecked());
    // Ports are numbered from 1 and the items from 0, so CommPort 3 checks comPorts[2].
    EXPECT_TRUE(m.comPorts[2]->isChecked());
    EXPECT_TRUE(m.normalSpeed->isChecked());
    EXPECT_TRUE(m.english->isChecked());

    // A port or speed a file may hold that no item stands for leaves the marks as they
    // were (ladder symbols stand for every mode but 1).
    model.DiagramMode = 7;
    model.CommPort = 9;
    model.TransferSpeed = -1;
    for (QMenu *menu : {m.diagram, m.port, m.speed}) {
        emit menu->aboutToShow();
    }
    EXPECT_TRUE(m.ladderSymbols->isChecked());
    EXPECT_TRUE(m.comPorts[2]->isChecked());
    EXPECT_FALSE(m.comPorts[0]->isChecked());
    EXPECT_TRUE(m.normalSpeed->isChecked());
    EXPECT_FALSE(m.fastSpeed->isChecked());
}

TEST_F(MainWindowTest, PortSpeedAndDiagramItemsChangeTheProject)
{
    const MainMenu &m = *window->mainMenu();
    // The same mapping in reverse: item 3 stores port 4.
    m.comPorts[3]->trigger();
    EXPECT_EQ(model.CommPort, 4);
    m.normalSpeed->trigger();
    EXPECT_EQ(model.TransferSpeed, 2);
    m.electricalSymbols->trigger();
    EXPECT_EQ(model.DiagramMode, 1);
    EXPECT_TRUE(IsModified(*project));
}

// ---- exit and new ------------------------------------------------------------------------

TEST_F(MainWindowTest, ExitAsksOnlyWithUnsavedChanges)
{
    // A clean project closes without any question.
    window->close();
    EXPECT_FALSE(window->isVisible()) << "a clean project closes without a question";
    EXPECT_TRUE(prompt.shown().empty());

    window->show();
    window->mainMenu()->electricalSymbols->trigger();
    // The scripted prompt takes its answer before the question is asked, so the answer is queued
    // ahead of each command.
    prompt.queueAnswer(0);
    window->mainMenu()->fileExit->trigger();
    // Message 20 is asked as Yes/No with default value 1, which makes the second button the
    // default.
    ASSERT_EQ(prompt.numbers(), std::vector<int>{20});
    EXPECT_EQ(prompt.shown()[0].buttons, kButtonsYesNo);
    EXPECT_EQ(prompt.shown()[0].defaultButton, 1);
    EXPECT_TRUE(window->isVisible()) << "No keeps the window open";

    prompt.queueAnswer(1);
    window->close();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MainWindowTest, NewAsksFirstAndStartsATurkishProject)
{
    // English is set first so the test can show that New returns the project to Turkish.
    window->SetLanguage(0);
    model.contact(1, 1).Kind = kWire;
    prompt.queueAnswer(0);
    window->FileNewItemClick();
    // Message 52 is asked first. Answering 0 leaves the drawn wire in place.
    EXPECT_EQ(prompt.numbers(), std::vector<int>{52});
    EXPECT_EQ(model.contact(1, 1).Kind, kWire) << "No keeps the work";

    prompt.queueAnswer(1);
    window->FileNewItemClick();
    EXPECT_EQ(model.contact(1, 1).Kind, kEmpty);
    EXPECT_EQ(model.Language, 1);
    EXPECT_EQ(window->mainMenu()->file->title(), QString::fromUtf8("&Dosya"));
    EXPECT_FALSE(IsModified(*project));
}

// Guards against the grid's focus loss during teardown reaching the half-destroyed window
// (caught by the undefined-behaviour sanitizer).
TEST_F(MainWindowTest, DestroyingTheWindowWithTheGridFocusedIsClean)
{
    // Activating the window and focusing the grid, then opening the comment editor by
    // double-click, makes teardown run the focus-loss path.
    QApplication::setActiveWindow(window.get());
    window->grid()->setFocus();
    leftClick(2, kCommentGridColumn);
    QTest::mouseDClick(viewport(), Qt::LeftButton, Qt::NoModifier,
                       cellCentre(2, kCommentGridColumn));
    // The snapshot is taken just before destruction, so IsModified can only report writes made by
    // teardown.
    TakeSnapshot(*project);
    window.reset();
    EXPECT_FALSE(IsModified(*project)) << "teardown must not write the model";
}

// ---- files ---------------------------------------------------------------------------------

TEST_F(MainWindowTest, SaveAsNamesTheCaptionAndOpenAppliesTheFilesLanguage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("plant.ldr"));
    // The chooser returns the same path whatever dialog asks, so Save As and Open both use this
    // file.
    window->setFileNameChooser([&](TMainForm::FileDialog) { return file; });

    window->SetLanguage(0);
    // The comma operator sets both fields in one statement.
    model.coil(2).Kind = kDQ, model.coil(2).Index = 4;
    window->mainMenu()->fileSave->trigger(); // no name yet: acts as Save As
    EXPECT_EQ(window->windowTitle(), Title() + QStringLiteral(" - plant.ldr"));
    EXPECT_FALSE(IsModified(*project));

    prompt.queueAnswer(1);
    window->FileNewItemClick();
    EXPECT_EQ(window->windowTitle(), Title());
    EXPECT_EQ(window->mainMenu()->file->title(), QString::fromUtf8("&Dosya"));

    // The opened file carries language 0, so the menus switch to English and the caption takes the
    // file name.
    window->mainMenu()->fileOpen->trigger();
    EXPECT_EQ(model.coil(2).Index, 4);
    EXPECT_EQ(window->mainMenu()->file->title(), QStringLiteral("&File"));
    EXPECT_EQ(window->windowTitle(), Title() + QStringLiteral(" - plant.ldr"));
    EXPECT_FALSE(IsModified(*project));
}

// Guards against the Save that replaced a linked project by a plain file: the link stays,
// the project it names gets the edit and its mode, the backup holds its previous bytes.
TEST_F(MainWindowTest, SaveThroughASymbolicLinkWritesTheLinkedProject)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string shared = dir.filePath(QStringLiteral("shared")).toStdString();
    const std::string real = shared + "/real.ldr";
    const std::string link = dir.filePath(QStringLiteral("link.ldr")).toStdString();
    // The project lives in a subdirectory so that the link can point to it through a relative
    // path.
    ASSERT_EQ(::mkdir(shared.c_str(), 0755), 0);
    window->setFileNameChooser(
        [&](TMainForm::FileDialog) { return QString::fromStdString(real); });
    window->FileSaveAsItemClick();
    // A distinct mode such as 0600 lets the test check that saving keeps the linked file's
    // permissions.
    ASSERT_EQ(::chmod(real.c_str(), 0600), 0);
    // The relative target is resolved from the link's own directory, so it names shared/real.ldr
    // in the temporary directory.
    ASSERT_EQ(::symlink("shared/real.ldr", link.c_str()), 0);
    // The bytes saved through Save As, to compare later with the backup.
    const std::string before = ziru::test::ReadFileText(real);

    window->OpenFile(QString::fromStdString(link));
    model.coil(3).Kind = kDQ, model.coil(3).Index = 2;
    window->mainMenu()->fileSave->trigger();

    EXPECT_TRUE(prompt.shown().empty());
    EXPECT_FALSE(IsModified(*project));
    struct stat info = {};
    // lstat looks at the link itself, so it must still be a link and not a plain file that
    // replaced it.
    ASSERT_EQ(::lstat(link.c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    // stat follows the link. Masking with 07777 keeps the permission, set-id and sticky bits.
    ASSERT_EQ(::stat(real.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    // The backup is named after the link, not the target, and sits next to it.
    const std::string backup = dir.filePath(QStringLiteral("link_backup_.ldr")).toStdString();
    EXPECT_EQ(ziru::test::ReadFileText(backup), before);
    // A fresh project reads the real file directly, proving that the edit reached it.
    auto reopened = MakeProject();
    ASSERT_EQ(OpenLadderFile(*reopened, real, prompt), OpenOutcome::Opened);
    EXPECT_EQ(reopened->model.coil(3).Index, 2);
}

TEST_F(MainWindowTest, OpenRefusesAMissingFileAndKeepsTheProject)
{
    model.coil(1).Kind = kAux, model.coil(1).Index = 1;
    TakeSnapshot(*project);
    window->OpenFile(QStringLiteral("/nonexistent/dir/none.ldr"));
    // Message 196 is reported. The coil, the snapshot state and the untitled caption must all stay
    // unchanged.
    EXPECT_EQ(prompt.numbers(), std::vector<int>{196});
    EXPECT_EQ(model.coil(1).Kind, kAux);
    EXPECT_EQ(window->windowTitle(), Title());
}

TEST_F(MainWindowTest, StartUpShowsTheSplashThenOpensTheFileInItsLanguage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("start.ldr"));
    window->setFileNameChooser([&](TMainForm::FileDialog) { return file; });
    window->SetLanguage(0);
    model.contact(1, 1).Kind = kWire;
    // Saves an English file whose first contact is a wire. The reset that follows brings the model
    // back to Turkish with an empty grid.
    window->FileSaveAsItemClick();
    Initialize_All(*project);
    TakeSnapshot(*project);
    // Brings the window in line with the reset model before start-up begins.
    window->UpdateLanguage();

    window->StartUp(file);
    // Start-up runs from a 50 ms timer, which the test stops so it can drive each tick by hand.
    ASSERT_TRUE(window->timer3()->isActive());
    EXPECT_EQ(window->timer3()->interval(), 50);
    window->timer3()->stop(); // the test runs the ticks itself
    auto splash = [] {
        // The splash is recognised by its object name among the visible top-level widgets.
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String("TWellcomeForm") && w->isVisible()) {
                return true;
            }
        }
        return false;
    };
    // Ticks of 50 ms: the splash from the second to the 39th (about two seconds), the
    // file after the 41st.
    std::vector<int> splashTicks;
    int openedAt = 0;
    // Stops at the tick where the file's wire appears, or after 45 ticks if it never does.
    for (int tick = 1; tick <= 45 && openedAt == 0; ++tick) {
        window->startUpTick();
        if (splash()) {
            splashTicks.push_back(tick);
        }
        if (model.contact(1, 1).Kind == kWire) {
            openedAt = tick;
        } else {
            EXPECT_EQ(model.Language, 1) << "the file is opened only after the splash";
        }
    }
    ASSERT_FALSE(splashTicks.empty());
    EXPECT_EQ(splashTicks.front(), 2);
    EXPECT_EQ(splashTicks.back(), 38);
    // Ticks 2 through 38 inclusive make 38 - 2 + 1 = 37 splash ticks.
    EXPECT_EQ(splashTicks.size(), 37u);
    EXPECT_EQ(openedAt, 41);
    EXPECT_FALSE(window->timer3()->isActive());
    EXPECT_EQ(model.contact(1, 1).Kind, kWire);
    EXPECT_EQ(window->mainMenu()->file->title(), QStringLiteral("&File"));
    EXPECT_EQ(window->windowTitle(), Title() + QStringLiteral(" - start.ldr"));
}

// ---- pop-up menus ----------------------------------------------------------------------

TEST_F(MainWindowTest, RightClickOpensTheMenuOfTheCellsColumnAndReflectsTheCell)
{
    model.contact(2, 5) = LadderCell{kDIn, 3, kNormallyClosed};
    rightClick(5, GridColumnOfContact(2));
    EXPECT_EQ(window->editorState().selection, (GridCell{5, 3}));
    EXPECT_EQ(window->grid()->current(), (GridCell{5, 3}));
    ASSERT_TRUE(popup(PopupMenuKind::Contact)->isVisible());

    // Menu items are found by action and operand, so the test does not depend on their position in
    // the menu.
    const auto dIn3 = FindPopupItem(menus.contact, PopupAction::ContactOperand, kDIn, 3);
    const auto closed = FindPopupItem(menus.contact, PopupAction::ContactVariant, -1, 1);
    ASSERT_TRUE(dIn3 && closed);
    EXPECT_TRUE(window->popupMenus()->action(PopupMenuKind::Contact, *dIn3)->isChecked());
    EXPECT_TRUE(window->popupMenus()->action(PopupMenuKind::Contact, *closed)->isChecked());

    choose(PopupMenuKind::Contact, PopupAction::ContactOperand, kTmr, 2);
    EXPECT_EQ(model.contact(2, 5).Kind, kTmr);
    EXPECT_EQ(model.contact(2, 5).Index, 2);
    // Choosing a new operand resets the contact to normally open.
    EXPECT_EQ(model.contact(2, 5).Variant, kNormallyOpen);
    closePopups();

    rightClick(5, GridColumnOfLink(2));
    ASSERT_TRUE(popup(PopupMenuKind::Link)->isVisible());
    choose(PopupMenuKind::Link, PopupAction::LinkCode, -1, 7);
    EXPECT_EQ(model.link(2, 5), 7);
    closePopups();

    rightClick(5, kCoilGridColumn);
    ASSERT_TRUE(popup(PopupMenuKind::Coil)->isVisible());
    choose(PopupMenuKind::Coil, PopupAction::CoilOperand, kDQ, 6);
    EXPECT_EQ(model.coil(5).Kind, kDQ);
    EXPECT_EQ(model.coil(5).Index, 6);
    closePopups();

    // The comment column has no popup menu.
    rightClick(5, kCommentGridColumn);
    for (PopupMenuKind kind : {PopupMenuKind::Contact, PopupMenuKind::Link, PopupMenuKind::Coil}) {
        EXPECT_FALSE(popup(kind)->isVisible());
    }
}

TEST_F(MainWindowTest, CoilTypesAreEnabledOnlyForTheLinesCoilKind)
{
    model.coil(8) = LadderCell{kTmr, 4, kTmrReset};
    rightClick(8, kCoilGridColumn);
    const auto timerReset = FindPopupItem(menus.coil, PopupAction::CoilType, kTmr, kTmrReset);
    const auto dqToggle = FindPopupItem(menus.coil, PopupAction::CoilType, kDQ, kCoilToggle);
    ASSERT_TRUE(timerReset && dqToggle);
    EXPECT_TRUE(window->popupMenus()->action(PopupMenuKind::Coil, *timerReset)->isChecked());
    // Coil types that belong to another operand kind are disabled, so the DQ toggle is greyed out
    // for a timer coil.
    EXPECT_FALSE(window->popupMenus()->action(PopupMenuKind::Coil, *dqToggle)->isEnabled());
    choose(PopupMenuKind::Coil, PopupAction::CoilType, kTmr, kTmrGate);
    EXPECT_EQ(model.coil(8).Variant, kTmrGate);
}

TEST_F(MainWindowTest, InsertLineFromTheMenuAsksWhenTheLastLineIsUsed)
{
    model.lineComment(256).assign("last");
    model.contact(1, 10).Kind = kWire;
    rightClick(10, 1);
    prompt.queueAnswer(0);
    choose(PopupMenuKind::Contact, PopupAction::InsertLine, -1, 0);
    EXPECT_EQ(prompt.numbers(), std::vector<int>{19});
    EXPECT_EQ(model.contact(1, 10).Kind, kWire) << "No leaves the program";
    prompt.queueAnswer(1);
    choose(PopupMenuKind::Contact, PopupAction::InsertLine, -1, 0);
    EXPECT_EQ(model.contact(1, 10).Kind, kEmpty);
    EXPECT_EQ(model.contact(1, 11).Kind, kWire);
}

// ---- keys: wire drawing, find, delete ------------------------------------------------------

TEST_F(MainWindowTest, ShiftWithArrowsDrawsAWire)
{
    LadderDrawGrid *grid = window->grid();
    leftClick(3, 1);
    ASSERT_EQ(window->editorState().selection, (GridCell{3, 1}));
    // Pressing Shift alone already turns block selection off, before any arrow key is pressed.
    QTest::keyPress(grid, Qt::Key_Shift);
    EXPECT_FALSE(grid->rangeSelect()) << "no block selection while Shift draws";
    // Three Shift+Right presses from column 1 pass contact 1, link 1 and contact 2, and stop on
    // link 2, which is not set yet.
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(grid, Qt::Key_Right, Qt::ShiftModifier);
    }
    EXPECT_EQ(model.link(1, 3), 1);
    EXPECT_EQ(model.contact(2, 3).Kind, kWire);
    EXPECT_EQ(model.link(2, 3), 0) << "set only when the selection moves on";
    // Two more presses leave link 2, which is set as the selection moves off it.
    QTest::keyClick(grid, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(grid, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(model.link(2, 3), 1);
    QTest::keyRelease(grid, Qt::Key_Shift);
    EXPECT_TRUE(grid->rangeSelect());

    // Without Shift the arrows only move.
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Right);
    EXPECT_EQ(model.contact(4, 4).Kind, kEmpty);
    EXPECT_EQ(window->editorState().selection, (GridCell{4, 7}));
}

TEST_F(MainWindowTest, FindContactThenF3FindsAgainAndReportsAMiss)
{
    model.contact(4, 7) = LadderCell{kDIn, 3, kNormallyOpen};
    window->FindContactItemClick();
    ASSERT_TRUE(popup(PopupMenuKind::Contact)->isVisible());
    const auto inverter = FindPopupItem(menus.contact, PopupAction::Inverter, -1, 0);
    ASSERT_TRUE(inverter);
    EXPECT_FALSE(window->popupMenus()->action(PopupMenuKind::Contact, *inverter)->isEnabled())
        << "find mode offers operands only";
    choose(PopupMenuKind::Contact, PopupAction::ContactOperand, kDIn, 3);
    EXPECT_EQ(window->grid()->current(), (GridCell{7, GridColumnOfContact(4)}));
    EXPECT_EQ(model.contact(1, 1).Kind, kEmpty) << "a search changes no cell";
    closePopups();

    QTest::keyClick(window->grid(), Qt::Key_F3);
    EXPECT_EQ(window->grid()->current(), (GridCell{7, 7})) << "a lone match is found again";
    EXPECT_TRUE(prompt.shown().empty());

    model.contact(4, 7).clear();
    QTest::keyClick(window->grid(), Qt::Key_F3);
    // With the only match cleared, F3 reports message 204.
    EXPECT_EQ(prompt.numbers(), std::vector<int>{204});
}

TEST_F(MainWindowTest, FindCoilThenF4)
{
    model.coil(10) = LadderCell{kAux, 2, 0};
    model.coil(200) = LadderCell{kAux, 2, 0};
    window->FindCoilItemClick();
    ASSERT_TRUE(popup(PopupMenuKind::Coil)->isVisible());
    choose(PopupMenuKind::Coil, PopupAction::CoilOperand, kAux, 2);
    EXPECT_EQ(window->grid()->current(), (GridCell{10, kCoilGridColumn}));
    closePopups();
    QTest::keyClick(window->grid(), Qt::Key_F4);
    EXPECT_EQ(window->grid()->current(), (GridCell{200, kCoilGridColumn}));
    EXPECT_GE(window->grid()->topRow() + window->grid()->fullyVisibleRows(), 200)
        << "the found line is scrolled into view";
}

TEST_F(MainWindowTest, DeleteClearsTheDraggedBlock)
{
    for (int line = 2; line <= 3; ++line) {
        model.contact(1, line).Kind = kWire;
        model.link(1, line) = 1;
        model.coil(line) = LadderCell{kDQ, 1, 0};
    }
    QTest::mousePress(viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(2, 1));
    QTest::mouseMove(viewport(), cellCentre(3, 2));
    QTest::mouseRelease(viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(3, 2));
    QTest::keyClick(window->grid(), Qt::Key_Delete);
    for (int line = 2; line <= 3; ++line) {
        EXPECT_EQ(model.contact(1, line).Kind, kEmpty);
        EXPECT_EQ(model.link(1, line), 0);
        EXPECT_EQ(model.coil(line).Kind, kDQ) << "outside the block";
    }
}

// ---- the comment editor ------------------------------------------------------------------

TEST_F(MainWindowTest, DoubleClickOnACommentEditsItAndLeavingStoresIt)
{
    model.lineComment(4).assign("old");
    QLineEdit *editor = doubleClickComment(4);
    ASSERT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->text(), QStringLiteral("old"));
    const QRect cell = window->grid()->cellRect({4, kCommentGridColumn});
    // The editor sits 2 pixels right of and 21 pixels below the cell's top-left corner.
    EXPECT_EQ(editor->geometry().topLeft(), cell.topLeft() + QPoint(2, 21));

    editor->clear();
    editor->insert(QString::fromUtf8("Şalter "));
    QTest::keyClicks(editor, QString(50, QLatin1Char('x')));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_FALSE(editor->isVisible());
    // 7 characters from "Şalter " plus 50 typed make 57, but only 38 are stored.
    EXPECT_EQ(model.lineComment(4).size(), 38);
    EXPECT_EQ(static_cast<unsigned char>(model.lineComment(4).view()[0]), 0xDE)
        << "stored in Windows-1254";

    // Escape leaves the comment as it was, and no step.
    const std::size_t steps = project->history.stepCount();
    QTest::mouseDClick(viewport(), Qt::LeftButton, Qt::NoModifier,
                       cellCentre(4, kCommentGridColumn));
    ASSERT_TRUE(editor->isVisible());
    QTest::keyClicks(editor, QStringLiteral("zzz"));
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(model.lineComment(4).size(), 38);
    EXPECT_NE(model.lineComment(4).view().back(), 'z');
    EXPECT_FALSE(project->history.open());
    EXPECT_EQ(project->history.stepCount(), steps);
}

// The comment editor stores every keystroke in a step it holds open: Edit > Cut Lines with
// the editor open closes that step and records only the cut. (The cut used to record the
// comment too, two steps for one gesture.)
TEST_F(MainWindowTest, CutLinesWithTheCommentEditorOpenRecordsOnlyTheCut)
{
    model.lineComment(4).assign("old");
    QLineEdit *editor = doubleClickComment(4);
    ASSERT_TRUE(editor->isVisible());
    const std::size_t steps = project->history.stepCount();
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("pump"));
    // Each keystroke is written to the model at once, inside a step that is still open.
    EXPECT_EQ(model.lineComment(4), std::string_view("pump")) << "stored as typed";
    EXPECT_TRUE(project->history.open()) << "in a step still open";
    emit window->mainMenu()->edit->aboutToShow();
    EXPECT_TRUE(window->mainMenu()->undo->isEnabled()) << "Undo takes the typing back";
    EXPECT_EQ(window->mainMenu()->undo->text(),
              MainMenu::UndoCaption(kEditLineComment.in(model.english()), model.english()));

    window->mainMenu()->cut->trigger();
    EXPECT_FALSE(editor->isVisible());
    // Two steps: the comment step, closed by the cut, and the cut itself.
    ASSERT_EQ(project->history.stepCount(), steps + 2);
    EXPECT_EQ(project->history.undoLabel().english, kEditCutLines.english);
    // Undoing twice takes back first the cut, then the typing.
    ASSERT_TRUE(project->history.Undo(model));
    EXPECT_EQ(model.lineComment(4), std::string_view("pump"));
    ASSERT_TRUE(project->history.Undo(model));
    EXPECT_EQ(model.lineComment(4), std::string_view("old"));
}

TEST_F(MainWindowTest, DoubleClickOutsideTheCommentColumnOpensNothing)
{
    leftClick(4, 3);
    QTest::mouseDClick(viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(4, 3));
    EXPECT_FALSE(window->commentEditor()->isVisible());
}

TEST_F(MainWindowTest, AnOpenCommentEditorIsStoredBeforeExit)
{
    // Text typed into the open editor must reach the model before the exit question, so that it
    // counts as unsaved work. Answering No keeps the window.
    QTest::keyClicks(doubleClickComment(6), QStringLiteral("pump"));
    prompt.queueAnswer(0);
    window->close();
    EXPECT_EQ(model.lineComment(6), std::string_view("pump"));
    EXPECT_EQ(prompt.numbers(), std::vector<int>{20}) << "the edit counts as unsaved work";
}

// ---- simulation mode as the window shows it ----------------------------------------------

TEST_F(MainWindowTest, SimulationModeLocksTheEditingMenusAndRestoresTheSelection)
{
    leftClick(9, 5);
    window->EnterSimulationMode();
    const MainMenu &m = *window->mainMenu();
    EXPECT_FALSE(m.file->menuAction()->isEnabled());
    EXPECT_FALSE(m.settings->menuAction()->isEnabled());
    EXPECT_FALSE(m.transfer->menuAction()->isEnabled());
    EXPECT_FALSE(m.misc->menuAction()->isEnabled());
    EXPECT_TRUE(m.view->menuAction()->isEnabled());
    EXPECT_TRUE(m.diagram->menuAction()->isEnabled());
    EXPECT_TRUE(m.language->menuAction()->isEnabled());
    EXPECT_TRUE(window->editorButton()->isEnabled());
    // Simulation moves the cursor to the comment column of the same line. Leaving simulation
    // restores column 5.
    EXPECT_EQ(window->grid()->current(), (GridCell{9, kCommentGridColumn}));

    rightClick(9, 3);
    // In simulation mode, right-click opens no popup and double-click opens no editor.
    EXPECT_FALSE(popup(PopupMenuKind::Contact)->isVisible());
    QTest::mouseDClick(viewport(), Qt::LeftButton, Qt::NoModifier,
                       cellCentre(9, kCommentGridColumn));
    EXPECT_FALSE(window->commentEditor()->isVisible());

    window->editorButton()->click();
    EXPECT_TRUE(m.file->menuAction()->isEnabled());
    EXPECT_FALSE(m.view->menuAction()->isEnabled());
    EXPECT_EQ(window->grid()->current(), (GridCell{9, 5}));
}

} // namespace
// The editor started from a script: a usage error exits 2, and a screenshot of a file that
// cannot be opened prints the message and exits 1 instead of waiting on a dialog.
TEST(EditorCommandLine, ExitCodesAndScreenshotsThatNeverWait)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string folder = dir.path().toStdString();
    {
        // The inner scope closes the file, flushing it, before the editor reads it.
        std::ofstream corrupt(folder + "/corrupt.ldr", std::ios::binary);
        corrupt << "not a project at all";
    }
    struct Case
    {
        const char *name;
        std::string arguments;
        int exitCode;
        const char *output;
    };
    // The leading and trailing spaces let the option be joined onto the arguments of each case.
    const std::string shot = " --screenshot " + folder + "/shot.png ";
    const Case cases[] = {
        {"unknown option", "--no-such-option", 2, "no-such-option"},
        {"--zoom out of range", shot + "--zoom 20", 2, "--zoom"},
        {"missing file", shot + folder + "/missing.ldr", 1, "missing.ldr"},
        {"corrupt file", shot + folder + "/corrupt.ldr", 1, "corrupt.ldr"},
    };
    for (const Case &c : cases) {
        // The offscreen platform is set through env, so the editor runs without a display and the
        // output can be searched.
        const ziru::test::ToolRun run =
            ziru::test::RunTool("env QT_QPA_PLATFORM=offscreen " ZIRU_EDITOR_PATH, c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.name << ": " << run.output;
        EXPECT_NE(run.output.find(c.output), std::string::npos) << c.name << ": " << run.output;
    }
    // No case may write the screenshot, since each one fails before drawing.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("shot.png"))));
}

} // namespace ziru::testing
