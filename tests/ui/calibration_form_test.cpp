// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window_fixture.h"

#include "device/device_models.h"
#include "device/emulator_process.h"
#include "ui/device/calibration_form.h"
#include "ui/device/device_commands_ui.h"

#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace ziru::testing {
namespace {

// Test passwords; the built-in ones never appear in a test.
const char *const kLevel1 = "TESTPW01";
const char *const kLevel2 = "TESTPW02";

// Builds a path in the system temp directory that carries the process id, so two runs of the suite
// at once never share a summary file.
std::filesystem::path TempFile(const std::string &name)
{
    return std::filesystem::temp_directory_path() /
           ("ziru_devui_" + std::to_string(getpid()) + "_" + name);
}

// Drives the calibration window through the main window's menu. The constructor sets both password
// variables and replaces the password dialog with a scripted asker, so a test only has to fill
// `answers` before opening.
class CalibrationWindowTest : public MainWindowTest
{
protected:
    CalibrationWindowTest()
    {
        // The window checks the answers against these variables; they are set before any opening,
        // so kLevel1 and kLevel2 are the passwords every case is judged by.
        qputenv("ZIRU_CALIBRATION_PASSWORD1", kLevel1);
        qputenv("ZIRU_CALIBRATION_PASSWORD2", kLevel2);
        // Language 0 gives the English title the tests read, "Calibration" while idle.
        model.Language = 0;
        window->UpdateLanguage();
        // Each question takes the front answer off the queue. An empty queue yields nullopt, which
        // the window treats as a cancel, as the "cancelled" case shows. Labels pile up in the
        // order asked, while only the latest title is kept.
        devices().setPasswordAsker([this](const QString &title, const QString &label) {
            asked.push_back(label.toStdString());
            askedTitle = title.toStdString();
            std::optional<QString> answer;
            if (!answers.empty()) {
                answer = answers.front();
                answers.erase(answers.begin());
            }
            return answer;
        });
    }
    ~CalibrationWindowTest() override
    {
        // Unset so that a later test starts without the passwords or a port that an earlier test
        // pointed ZIRU_COM1 at.
        qunsetenv("ZIRU_CALIBRATION_PASSWORD1");
        qunsetenv("ZIRU_CALIBRATION_PASSWORD2");
        qunsetenv("ZIRU_COM1");
    }

    DeviceCommandsUi &devices() const { return *window->deviceCommands(); }
    TCalibrationForm &form() const { return *devices().calibrationForm(); }

    // Waits until every request the window sent to the relay has come back.
    void settle()
    {
        // Fails the test, rather than reading half-done labels, if WaitUntil gives up while the
        // link thread is still busy.
        EXPECT_TRUE(WaitUntil([this] { return !devices().linkThread()->busy(); }))
            << "a calibration request did not come back";
    }

    // Opens the window through the menu; `drive` runs once it is up, then it is closed
    // (with STOP first should `drive` leave it running). Returns whether it came up.
    bool openCalibration(std::function<void()> drive)
    {
        bool shown = false;
        // Queued before the menu action, so it runs only once an event loop spins, which happens
        // while the window is open. Settling first lets the window's opening requests finish
        // before `drive` looks at anything.
        QTimer::singleShot(0, &form(), [&] {
            shown = form().isVisible();
            settle();
            drive();
            // Done is disabled while running, so a run that `drive` left going is stopped and
            // settled before the click that closes the window.
            if (form().running()) {
                form().STOPButtonClick();
            }
            settle();
            form().doneButton()->click();
        });
        window->mainMenu()->calibration->trigger();
        // With a refused password no loop ran and the callback is still queued; flushing it here
        // keeps it from firing later against `shown` and `drive`, which live on this call's stack.
        if (!shown) {
            // The single shot must not outlive this call.
            QApplication::processEvents();
        }
        return shown;
    }

    std::string text(QLabel *label) const { return label->text().toStdString(); }

    // Handed out front first by the asker; a test fills it before each opening.
    std::vector<std::optional<QString>> answers;
    std::vector<std::string> asked;
    std::string askedTitle;
};

TEST_F(CalibrationWindowTest, BothPasswordsMustMatchExactly)
{
    // One scripted opening: the answers given in turn, how many questions the window asks before
    // it gives up or opens, and whether it opens.
    struct Case
    {
        const char *name;
        std::vector<std::optional<QString>> answers;
        std::size_t questions;
        bool opens;
    };
    // A wrong, padded or swapped first answer ends the asking after one question; the trailing
    // blank after TESTPW01 counts as wrong, so the comparison is exact.
    const std::vector<Case> cases{
        {"cancelled", {std::nullopt}, 1, false},
        {"wrong first", {QStringLiteral("TESTPW0")}, 1, false},
        {"first with a blank", {QStringLiteral("TESTPW01 ")}, 1, false},
        {"second given first", {QString::fromLatin1(kLevel2)}, 1, false},
        {"wrong second", {QString::fromLatin1(kLevel1), QString::fromLatin1(kLevel1)}, 2, false},
        {"both right", {QString::fromLatin1(kLevel1), QString::fromLatin1(kLevel2)}, 2, true},
    };
    // All cases share one fixture, so `answers` is refilled and `asked` cleared each round, while
    // `askedTitle` simply keeps the last title.
    for (const Case &c : cases) {
        answers = c.answers;
        asked.clear();
        EXPECT_EQ(openCalibration([] {}), c.opens) << c.name;
        EXPECT_EQ(asked.size(), c.questions) << c.name;
    }
    EXPECT_EQ(askedTitle, "Kalibrasyon / Calibration");
    EXPECT_EQ(asked, (std::vector<std::string>{"1.Seviye Şifre / Enter 1.Level Password",
                                               "2.Seviye Şifre / Enter 2.Level Password"}));
    // Wrong or cancelled passwords show no message box; the window just stays closed.
    EXPECT_TRUE(prompt.shown().empty());
}

TEST_F(CalibrationWindowTest, PasswordBoxMasksWhatIsTyped)
{
    // With no asker set a real QInputDialog appears; the queued callback finds it as the active
    // modal widget, reads its echo mode and rejects it, which cancels the opening.
    devices().setPasswordAsker(nullptr);
    QLineEdit::EchoMode mode = QLineEdit::Normal;
    bool boxShown = false;
    QTimer::singleShot(0, window.get(), [&] {
        auto *box = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        if (box != nullptr) {
            boxShown = true;
            mode = box->textEchoMode();
            box->reject();
        }
    });
    window->mainMenu()->calibration->trigger();
    EXPECT_TRUE(boxShown);
    EXPECT_EQ(mode, QLineEdit::Password);
    EXPECT_FALSE(form().isVisible());
}

TEST_F(CalibrationWindowTest, StartWithoutARelayShowsNoAnswerAndStaysIdle)
{
    // A port path that cannot exist, so Start cannot reach a relay.
    qputenv("ZIRU_COM1", "/nonexistent/ziru-devui-port");
    answers = {QString::fromLatin1(kLevel1), QString::fromLatin1(kLevel2)};
    bool startEnabled = false;
    bool stopEnabled = true;
    ASSERT_TRUE(openCalibration([&] {
        form().startButton()->click();
        settle();
        startEnabled = form().startButton()->isEnabled() && form().doneButton()->isEnabled();
        stopEnabled = form().stopButton()->isEnabled();
    }));
    // Start shows messages 33 and 34 in that order and the buttons return to idle: Start and Done
    // on, Stop off.
    EXPECT_EQ(prompt.numbers(), (std::vector<int>{33, 34}));
    EXPECT_TRUE(startEnabled);
    EXPECT_FALSE(stopEnabled);
}

TEST_F(CalibrationWindowTest, StartPollStepsAndStopAgainstTheEmulator)
{
    // The emulator writes what it received to this JSON file; it is read only after
    // `emulator.Stop()` returns 0.
    const auto summary = TempFile("calibration_summary.json");
    test::EmulatorProcess emulator({"--summary", summary.string()});
    ASSERT_FALSE(emulator.devicePath().empty());
    qputenv("ZIRU_COM1", emulator.devicePath().c_str());
    // A fixed clock makes the fields sent on Stop predictable; std::tm counts years from 1900 and
    // months from zero.
    form().setLocalTime([] {
        std::tm t{};
        t.tm_year = 2024 - 1900;
        t.tm_mon = 4;
        t.tm_mday = 6;
        t.tm_hour = 15;
        t.tm_min = 7;
        t.tm_sec = 8;
        return t;
    });
    answers = {QString::fromLatin1(kLevel1), QString::fromLatin1(kLevel2)};

    std::string idleTitle, runningTitle, idleReading;
    std::vector<std::string> raw, scaled, afterStop;
    bool doneWhileRunning = true;
    bool closedWhileRunning = true;
    int barAfterStep = 0;
    std::vector<int> messagesBeforeStop;
    ASSERT_TRUE(openCalibration([&] {
        idleTitle = form().windowTitle().toStdString();
        idleReading = text(form().readingLabel(kChannelV12));
        form().startButton()->click();
        settle();
        runningTitle = form().windowTitle().toStdString();
        doneWhileRunning = form().doneButton()->isEnabled();
        EXPECT_TRUE(form().timer1()->isActive());
        EXPECT_EQ(form().timer1()->interval(), 300);
        form().timer1()->stop(); // the test runs the polls itself
        form().reject();         // Escape or the close box: refused while running
        closedWhileRunning = !form().isVisible();

        form().relaysOn()->setChecked(true);
        // The polls are driven by hand with the timer stopped, so only the replies asked for
        // arrive before the labels are read.
        form().Timer1Timer();
        form().Timer1Timer(); // skipped: the first poll is still on the line
        settle();
        // One raw label per channel; the expected values start at 512 and rise by 37 from one
        // channel to the next.
        for (int c = 0; c < kRawChannels; ++c) {
            raw.push_back(text(form().channelLabel(c)));
        }
        for (const auto c : {kChannelV12, kChannelAn1, kChannelAn2, kChannelPTC}) {
            scaled.push_back(text(form().readingLabel(c)));
        }
        // Each move is sent as a step, after which the bar springs back to kScrollRest, as
        // barAfterStep checks; the steps reach the summary as calibrationSteps.
        form().scrollBar(kChannelPTC)->setValue(51); // two steps down
        barAfterStep = form().scrollBar(kChannelPTC)->value();
        form().scrollBar(kChannelAn1)->setValue(40); // three steps down
        form().scrollBar(kChannelV12)->setValue(60); // one step up
        settle();
        messagesBeforeStop = prompt.numbers();
        // Stop does not close at once: the window stays running with Done off until the relay has
        // stored its values, and only then puts the readings back to "----".
        form().stopButton()->click();
        EXPECT_TRUE(form().running()) << "closing waits until the relay has stored its values";
        EXPECT_FALSE(form().doneButton()->isEnabled());
        settle();
        for (const auto c : {kChannelV12, kChannelPTC}) {
            afterStop.push_back(text(form().readingLabel(c)));
        }
        afterStop.push_back(text(form().channelLabel(0)));
    }));

    EXPECT_EQ(idleTitle, "Calibration");
    EXPECT_EQ(idleReading, "----");
    // Without --model the emulator reports model 322, and Start appends that model's name to the
    // title.
    EXPECT_EQ(runningTitle, "Calibration - " + std::string(FindDeviceModel(322)->name));
    EXPECT_FALSE(doneWhileRunning);
    EXPECT_FALSE(closedWhileRunning);
    EXPECT_EQ(raw, (std::vector<std::string>{"512", "549", "586", "623", "660"}));
    EXPECT_EQ(scaled,
              (std::vector<std::string>{"24.00 Volt", "05.00 Volt", "05.00 Volt", "100.0 Ohm"}));
    EXPECT_EQ(barAfterStep, kScrollRest);
    // Moving the bars shows no message; Stop shows 195 and nothing else.
    EXPECT_TRUE(messagesBeforeStop.empty());
    EXPECT_EQ(prompt.numbers(), std::vector<int>{195});
    EXPECT_EQ(afterStop, (std::vector<std::string>{"----", "----", "----"}));

    ASSERT_EQ(emulator.Stop(), 0);
    std::ifstream file(summary);
    nlohmann::json received;
    file >> received;
    // Read in the order V12, An1, An2, PTC: one step up, three down, nothing for the untouched
    // An2, and two down, matching the comments on the setValue calls.
    EXPECT_EQ(received["calibrationSteps"], (std::vector<int>{1, -3, 0, -2}));
    EXPECT_EQ(received["modes"], (std::vector<int>{0, 3, 1, 2, 4}));
    EXPECT_EQ(received["clockCommits"], 1);
    // The hex digits of each field spell the fixed clock's decimal value: year within the century,
    // tm_mon plus one, day, hour, minute and second, sent in a single commit.
    EXPECT_EQ(received["clockFields"], (std::vector<int>{0x24, 0x05, 0x06, 0x15, 0x07, 0x08}));
    std::filesystem::remove(summary);
}

TEST_F(CalibrationWindowTest, StartTwiceInOneOpeningNamesTheModelTwice)
{
    test::EmulatorProcess emulator({"--firmware", "514", "--model", "386"});
    ASSERT_FALSE(emulator.devicePath().empty());
    qputenv("ZIRU_COM1", emulator.devicePath().c_str());
    answers = {QString::fromLatin1(kLevel1), QString::fromLatin1(kLevel2)};
    std::string title;
    ASSERT_TRUE(openCalibration([&] {
        // Start and Stop twice in one opening, with the polling timer stopped each time so that
        // only Start and Stop talk to the relay.
        for (int i = 0; i < 2; ++i) {
            form().startButton()->click();
            settle();
            form().timer1()->stop();
            form().stopButton()->click();
            settle();
        }
        title = form().windowTitle().toStdString();
    }));
    const std::string name(FindDeviceModel(386)->name);
    // Each Start appends the model name again rather than replacing it, so two Starts leave it in
    // the title twice.
    EXPECT_EQ(title, "Calibration - " + name + " - " + name);
    // Firmware 2.2 stores its calibration without the clock commands.
    EXPECT_EQ(prompt.numbers(), (std::vector<int>{195, 195}));
}

} // namespace
} // namespace ziru::testing
