// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window_fixture.h"

#include "messages/message_id.h"
#include "params/table_entry_id.h"
#include "tools/guide_pages.h"
#include "ui/main/ladder_information_form.h"
#include "ui/main/wellcome_form.h"
#include "ui/tables/param_editors_ui.h"
#include "ui/tables/param_table_form.h"
#include "ui/tables/state_diagram_form.h"
#include "ui/widgets/guide_help.h"

#include <QDialog>
#include <QFileInfo>
#include <QTest>
#include <QUrl>

// F1: every window of the editor has its page in the user guide, and F1 opens it in the
// project's language, or says where it is when no browser opens it.
namespace ziru::testing {

namespace {

// Adds two accessors: the guide-help object of the main window, and the Timers parameter editor,
// which F1 is pressed on.
class GuideHelpTest : public MainWindowTest
{
protected:
    GuideHelp &help() { return *window->guideHelp(); }
    QWidget *timers() { return window->paramEditors()->form(TableEntryId::Timers); }
};

TEST_F(GuideHelpTest, EveryWindowHasItsPageInBothLanguages)
{
    // The windows made later than the main window: the splash, the message dialog and
    // the state diagram.
    TWellcomeForm splash;
    TLadderInformationForm messages;
    TStateDiagramForm diagram(model);
    std::vector<const QWidget *> windows{window.get(), &splash, &messages, &diagram};
    // Every QDialog anywhere under the main window is added, whether or not it is showing.
    for (const QDialog *dialog : window->findChildren<QDialog *>()) {
        windows.push_back(dialog);
    }
    for (const QWidget *w : windows) {
        const std::string name = w->objectName().toStdString();
        // The page is looked up by the window's objectName, so a renamed window with no entry ends
        // the test here.
        const auto page = GuidePageOfWindow(name);
        ASSERT_TRUE(page.has_value()) << name << " has no page in the guide";
        for (const bool english : {true, false}) {
            const std::string path = GuidePagePath(ZIRU_GUIDE_DIR, english, *page);
            // A page path may end in '#' and a fragment; only the part before it has to exist as a
            // file. With no '#', find gives npos and the whole path is kept.
            EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(path.substr(0, path.find('#')))))
                << name << ": " << path;
        }
    }
    // A floor on the count that fails if the dialogs were not found and the loop checked too few
    // windows.
    EXPECT_GE(windows.size(), 25u) << "the main window's windows were not found";
}

TEST_F(GuideHelpTest, F1OpensTheWindowsPageInTheProjectsLanguage)
{
    std::vector<QUrl> opened;
    // The opener records each URL and reports success, so no browser starts and no message is
    // expected.
    help().setOpener([&](const QUrl &url) {
        opened.push_back(url);
        return true;
    });
    EXPECT_TRUE(QFileInfo::exists(help().guideFolder() + QStringLiteral("/en/index.md")))
        << "a program run from its build uses the source tree's guide";

    // The first F1 comes while the project keeps its starting language, which leads to the Turkish
    // page; Language 0 then gives the English one.
    QTest::keyClick(timers(), Qt::Key_F1);
    model.Language = 0;
    QTest::keyClick(window->grid(), Qt::Key_F1);

    ASSERT_EQ(opened.size(), 2u);
    EXPECT_TRUE(opened[0].toLocalFile().endsWith(QStringLiteral("/tr/first-program.md")))
        << opened[0].toString().toStdString();
    EXPECT_EQ(opened[0].fragment(), QStringLiteral("timer"));
    EXPECT_TRUE(opened[1].toLocalFile().endsWith(QStringLiteral("/en/getting-started.md")))
        << opened[1].toString().toStdString();
    EXPECT_EQ(opened[1].fragment(), QStringLiteral("main-window"));
    EXPECT_TRUE(prompt.shown().empty());
}

TEST_F(GuideHelpTest, WithoutABrowserF1TellsWhereThePageIs)
{
    // An opener that reports failure makes F1 show the message that names the page's path.
    help().setOpener([](const QUrl &) { return false; });
    QTest::keyClick(timers(), Qt::Key_F1);
    ASSERT_EQ(prompt.numbers(), std::vector<int>{MessageNumber(MessageId::kGuideNotOpened)});
    EXPECT_NE(prompt.shown()[0].text.find(help().pagePath(timers()).toStdString()),
              std::string::npos)
        << prompt.shown()[0].text;
    EXPECT_FALSE(prompt.shown()[0].english) << "a new project is Turkish";
}

} // namespace

} // namespace ziru::testing
