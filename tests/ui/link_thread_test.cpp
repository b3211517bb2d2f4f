// SPDX-License-Identifier: GPL-3.0-or-later
// The device link thread and its question bridge as the windows use them: questions asked
// on the link thread and answered on the user-interface thread, a question cancelled while
// it waits, the thread destroyed with work still queued, and the calibration window's
// requests against the relay emulator. These are the tests the ThreadSanitizer build runs
// (scripts/run-tests.sh --tsan).
#include "device/calibration.h"
#include "device/emulator_process.h"
#include "messages/user_prompt.h"
#include "support/scripted_prompt.h"
#include "ui/device/calibration_form.h"
#include "ui/device/device_link_thread.h"
#include "ui/wait_until.h"
#include "ui/widgets/gui_thread_prompt.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace ziru {
namespace {

using testing::WaitUntil;

int AskYesNo(UserPrompt &prompt)
{
    return ShowMessageByNumber(prompt, true, MessageId::kResetQuestion, kIconWarning,
                               kButtonsYesNo, 0);
}

// A prompt on the user-interface thread that runs `onShow` when a question reaches it,
// then answers `answer`.
class HookedPrompt : public UserPrompt
{
public:
    explicit HookedPrompt(int answer) : answer_(answer) {}
    int Show(const MessageRequest &) override
    {
        ++shown;
        if (onShow) {
            onShow();
        }
        return answer_;
    }

    int shown = 0;
    std::function<void()> onShow;

private:
    int answer_;
};

class LinkThreadTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "test_link_thread";
        static char *argv[] = {name, nullptr};
        if (!QApplication::instance()) {
            new QApplication(argc, argv);
        }
    }
};

TEST_F(LinkThreadTest, QuestionFromTheLinkThreadIsAnsweredOnTheGuiThread)
{
    HookedPrompt target(1);
    QObject gui;
    GuiThreadPrompt prompt(target, gui);
    std::atomic<int> answer{-1};
    std::thread link([&] { answer = AskYesNo(prompt); });
    EXPECT_TRUE(WaitUntil([&] { return answer != -1; }));
    link.join();
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(target.shown, 1);
}

// The window goes away while its question is up: the link thread, waiting for the
// answer, gets No, and so does every later question, without reaching the window.
TEST_F(LinkThreadTest, CancelAnswersTheWaitingQuestionAndEveryLaterOneNo)
{
    HookedPrompt target(1);
    QObject gui;
    GuiThreadPrompt prompt(target, gui);
    target.onShow = [&prompt] { prompt.Cancel(); };
    std::atomic<int> first{-1};
    std::atomic<int> second{-1};
    std::thread link([&] {
        first = AskYesNo(prompt);
        second = AskYesNo(prompt);
    });
    EXPECT_TRUE(WaitUntil([&] { return second != -1; }));
    link.join();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(target.shown, 1);
}

// The window is destroyed while the running job waits for its question and more jobs are
// queued: the question is answered No, the running job ends, the queued jobs and every
// `done` are dropped, and the destructor returns.
TEST_F(LinkThreadTest, DestroyingTheThreadWithQueuedWorkDropsIt)
{
    HookedPrompt target(1);
    auto thread = std::make_unique<DeviceLinkThread>(target);
    std::atomic<bool> asking{false};
    std::atomic<int> answer{-1};
    std::atomic<int> queuedRan{0};
    int doneRan = 0;
    thread->Run(
        "", true,
        [&](DeviceContext &context) {
            asking = true;
            answer = AskYesNo(context.prompt);
        },
        [&] { ++doneRan; });
    for (int i = 0; i < 5; ++i) {
        thread->Run(
            "", true, [&](DeviceContext &) { ++queuedRan; }, [&] { ++doneRan; });
    }
    EXPECT_TRUE(thread->busy());
    while (!asking) {
        std::this_thread::yield();
    }
    thread.reset(); // no events run here: the question is still waiting, or not yet asked

    EXPECT_EQ(answer, 0);
    EXPECT_EQ(queuedRan, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(doneRan, 0);
    EXPECT_EQ(target.shown, 0);
}

// START, a poll and STOP go to the relay on the link thread while the window keeps
// running its events; each comes back in order.
TEST_F(LinkThreadTest, CalibrationWindowTalksToTheRelayOnTheLinkThread)
{
    test::EmulatorProcess emulator({});
    ASSERT_FALSE(emulator.devicePath().empty());
    ScriptedPrompt questions;
    DeviceLinkThread thread(questions);
    TCalibrationForm form(thread);
    const auto settle = [&thread] { return WaitUntil([&thread] { return !thread.busy(); }); };
    bool ran = false;
    std::string reading;
    bool runningAfterStart = false;
    bool runningAfterStop = true;
    // A timer, not a zero-time call: a zero-time call is itself a posted event, and the
    // replies it waits for, posted from the link thread, are not delivered inside it.
    QTimer::singleShot(1, &form, [&] {
        ran = settle();
        form.startButton()->click();
        ran = ran && settle();
        runningAfterStart = form.running();
        form.timer1()->stop(); // the test runs the poll itself
        form.Timer1Timer();
        ran = ran && settle();
        reading = form.readingLabel(kChannelV12)->text().toStdString();
        form.stopButton()->click();
        ran = ran && settle();
        runningAfterStop = form.running();
        form.doneButton()->click();
        if (form.isVisible()) { // a failed request left it running
            form.done(QDialog::Rejected);
        }
    });
    form.ShowModal(emulator.devicePath(), true);

    EXPECT_TRUE(ran) << "a request did not come back";
    EXPECT_TRUE(runningAfterStart);
    EXPECT_EQ(reading, "24.00 Volt");
    EXPECT_FALSE(runningAfterStop);
    EXPECT_EQ(questions.numbers(), std::vector<int>{195}); // the values are stored
}

} // namespace
} // namespace ziru
