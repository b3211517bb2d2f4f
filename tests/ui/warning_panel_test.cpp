// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window_fixture.h"

#include "check/warnings_check.h"
#include "model/operands.h"
#include "support/ladder_lines.h"
#include "ui/device/device_commands_ui.h"
#include "ui/main/warning_form.h"
#include "ui/main/warning_panel.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <initializer_list>

namespace ziru::testing {
namespace {

using test::AddLine;
using test::Cell;

class WarningWindowTest : public MainWindowTest
{
protected:
    DeviceCommandsUi &devices() const { return *window->deviceCommands(); }
    WarningPanel &panel() const { return *devices().warningPanel(); }
    TWarningForm &form() const { return *devices().warningForm(); }
    std::string panelWord() const { return panel().text().toStdString(); }

    // Runs `inspect` on the warnings window once it is up, then presses Done.
    void whenFormShows(std::function<void()> inspect)
    {
        QTimer::singleShot(0, &form(), [this, inspect] {
            formWasModal_ = form().isVisible() && QApplication::activeModalWidget() == &form();
            inspect();
            QTest::mouseClick(form().doneButton(), Qt::LeftButton);
        });
    }
    bool formWasModal_ = false;
};

TEST_F(WarningWindowTest, FormShowsTheListExactlyAsTheCheckGivesIt)
{
    // DQ3 read but never driven (1), Aux7 driven but never read (5), a retentive-free
    // program otherwise clean.
    AddLine(model, 1, {Cell(kDQ, 3)}, Cell(kDQ, 1));
    AddLine(model, 2, {Cell(kDIn, 1)}, Cell(kAux, 7));
    for (const int language : {1, 0}) {
        model.Language = language;
        const WarningsResult expected = CheckWarnings(model, model.english());
        ASSERT_EQ(expected.count, 2);
        panel().CheckWarnings();
        EXPECT_EQ(form().warningLines(), expected.lines) << "language " << language;
        EXPECT_EQ(panel().warnings().lines, expected.lines);
    }
}

TEST_F(WarningWindowTest, NoWarningsHideThePanelAndStopItsTimer)
{
    AddLine(model, 1, {Cell(kDQ, 3)}, Cell(kDQ, 1));
    panel().CheckWarnings();
    ASSERT_TRUE(panel().isVisible());
    model.contact(1, 1) = Cell(kDIn, 1);
    panel().CheckWarnings();
    EXPECT_FALSE(panel().isVisible());
    EXPECT_FALSE(panel().timer2()->isActive());
    EXPECT_EQ(form().warningLines(), CheckWarnings(model, false).lines);
    EXPECT_EQ(form().warningLines().size(), 2u); // the summary with 0, an empty line
}

TEST_F(WarningWindowTest, PanelCyclesItsWordsEverySecondInBothLanguages)
{
    AddLine(model, 1, {Cell(kDQ, 3)}, Cell(kDQ, 1));
    panel().CheckWarnings();
    ASSERT_TRUE(panel().isVisible());
    EXPECT_TRUE(panel().timer2()->isActive());
    EXPECT_EQ(panel().timer2()->interval(), 1000);

    const std::vector<std::string> turkish{"Uyarıları", "görmek", "için", "tıklayın!",
                                           "Uyarıları"};
    for (const std::string &word : turkish) {
        EXPECT_EQ(panelWord(), word);
        panel().Timer2Timer();
    }
    window->SetLanguage(0);
    panel().CheckWarnings(); // starts again at the first word
    const std::vector<std::string> english{"Press", "to", "view", "Warnings!", "Press"};
    for (const std::string &word : english) {
        EXPECT_EQ(panelWord(), word);
        panel().Timer2Timer();
    }
    // The language switch renames the current word at once.
    window->SetLanguage(1);
    EXPECT_EQ(panelWord(), "görmek");

    // The timer itself drives the cycle: one tick of it moves on by one word. The spy
    // returns on that tick, before a second one can come.
    panel().CheckWarnings();
    QSignalSpy ticks(panel().timer2(), &QTimer::timeout);
    ASSERT_TRUE(ticks.wait(60000));
    EXPECT_EQ(ticks.count(), 1);
    EXPECT_EQ(panelWord(), "görmek");
}

TEST_F(WarningWindowTest, ClickRunsTheCheckAgainAndShowsTheWindowModally)
{
    AddLine(model, 1, {Cell(kDQ, 3)}, Cell(kDQ, 1));
    panel().CheckWarnings();
    ASSERT_TRUE(panel().isVisible());
    // A change after the last check: the click must show the list as it is now.
    AddLine(model, 2, {Cell(kDQ, 4)}, Cell(kDQ, 2));
    std::vector<std::string> shown;
    whenFormShows([&] { shown = form().warningLines(); });
    QTest::mouseClick(&panel(), Qt::LeftButton);
    EXPECT_TRUE(formWasModal_);
    EXPECT_FALSE(form().isVisible());
    EXPECT_EQ(shown, CheckWarnings(model, false).lines);
    EXPECT_EQ(form().windowTitle().toStdString(), "Uyarılar");
    EXPECT_EQ(form().doneButton()->text().toStdString(), "Tamam");
    EXPECT_TRUE(form().warningMemo()->isReadOnly());
}

TEST_F(WarningWindowTest, SimulationStartShowsThePanelForItsWarnings)
{
    AddLine(model, 1, {Cell(kDIn, 1)}, Cell(kAux, 7)); // warning 5
    QTest::mouseClick(window->simulationButton(), Qt::LeftButton);
    ASSERT_TRUE(window->simulating());
    EXPECT_TRUE(panel().isVisible());
    EXPECT_EQ(form().warningLines(), CheckWarnings(model, false).lines);
    window->EditorButtonClick();
}

} // namespace
} // namespace ziru::testing
