// SPDX-License-Identifier: GPL-3.0-or-later
#include "monkey_run.h"

#include "failure_report.h"
#include "monkey_prompt.h"
#include "object_paths.h"
#include "window_checks.h"

#include "model/project.h"
#include "ui/device/device_commands_ui.h"
#include "ui/device/device_link_thread.h"
#include "ui/main/ladder_draw_grid.h"
#include "ui/main/main_form.h"
#include "ui/main/main_menu.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QMenu>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

#include <iostream>

namespace ziru::monkey {

namespace {

constexpr int kRoundTripEvery = 100; // gestures between two file round trips
constexpr int kLeaveLimit = 60;      // gestures the end may spend closing windows

// The processor time of the process so far, in seconds: the machine may be shared, so the
// summary gives it beside the wall-clock time.
double CpuSeconds()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

} // namespace

MonkeyRun::MonkeyRun(const MonkeyOptions &options, TMainForm &window, Project &project,
                     MonkeyPrompt &prompt, const WindowCatalogue &catalogue)
    : options_(options), window_(window), project_(project), prompt_(prompt),
      catalogue_(catalogue), maker_(options.seed, window), player_(window, catalogue)
{
    QCoreApplication::instance()->installEventFilter(this);
    prompt.closeUnder = [this] { player_.CloseBox(CurrentWindow()); };
    for (QAction *action : {window.mainMenu()->fileNew, window.mainMenu()->fileOpen}) {
        connect(action, &QAction::triggered, this, [this] { replaced_ = true; });
    }
    // A recent file opens as File > Open does. Its items come and go with the list, so they
    // are watched from the moment the menu shows them.
    QMenu *recent = window.mainMenu()->recentFiles;
    connect(recent, &QMenu::aboutToShow, this, [this, recent, &window] {
        for (QAction *action : recent->actions()) {
            if (action != window.mainMenu()->clearRecent && !action->isSeparator()) {
                // Shown again, an item is watched twice: no harm, the flag is only set.
                connect(action, &QAction::triggered, this, [this] { replaced_ = true; });
            }
        }
    });
}

void MonkeyRun::Begin()
{
    history_.Start(project_);
    FailureReport::Begin(options_.replayOut, {options_.seed, options_.start, options_.window});
    clock_.start();
    cpuStart_ = CpuSeconds();
    Schedule(false);
}

bool MonkeyRun::eventFilter(QObject *watched, QEvent *event)
{
    // Window timers fire only as gestures.
    if (event->type() == QEvent::Timer) {
        auto *timer = qobject_cast<QTimer *>(watched);
        if (timer != nullptr && timer != player_.firing() && timer->interval() > 0) {
            return true;
        }
    }
    return false;
}

void MonkeyRun::Schedule(bool later)
{
    if (scheduled_) {
        return;
    }
    scheduled_ = true;
    // A timer of its own for every turn: a timer does not fire again while its last
    // timeout still runs, and a turn must reach the modal loop its gesture opens. Posted
    // events would not do: while one is being delivered, events posted later (the link
    // thread's questions) wait for it to end.
    turnTimer_ = startTimer(later ? 1 : 0);
}

void MonkeyRun::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != turnTimer_) {
        return;
    }
    killTimer(turnTimer_);
    turnTimer_ = 0;
    scheduled_ = false;
    Turn();
}

QWidget *MonkeyRun::CurrentWindow() const
{
    if (QWidget *popup = QApplication::activePopupWidget()) {
        return popup;
    }
    const std::vector<QWidget *> windows = UnblockedWindows(&window_);
    if (chosen_ && std::find(windows.begin(), windows.end(), chosen_.data()) != windows.end()) {
        return chosen_;
    }
    return windows.front();
}

// Lets what the gesture started run to its end: device operations on the link thread,
// the window system's answers. The tester acts as the window manager: the window on top
// is the active one, and a main window that was closed is shown again.
void MonkeyRun::Settle()
{
    DeviceCommandsUi *devices = window_.deviceCommands();
    QDeadlineTimer limit(std::chrono::seconds(60));
    while (devices->operationRunning() || devices->linkThread()->busy()) {
        if (limit.hasExpired()) {
            Fail("a device operation does not end");
            return;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    if (!window_.isVisible()) {
        window_.show();
    }
    QWidget *current = CurrentWindow();
    if (qobject_cast<QMenu *>(current) == nullptr && QApplication::activeWindow() != current) {
        QApplication::setActiveWindow(current);
    }
}

void MonkeyRun::Turn()
{
    const int level = QThread::currentThread()->loopLevel();
    if (busyLevel_ >= level) {
        Schedule(true);
        return;
    }
    const int outerLevel = busyLevel_;
    busyLevel_ = level;
    Settle();
    if (pending_) {
        pending_ = false;
        const std::string fault = CheckPending();
        if (!fault.empty()) {
            Fail(fault);
            return;
        }
    }
    QWidget *current = CurrentWindow();
    if (current != lastWindow_ && current != &window_ &&
        qobject_cast<QMenu *>(current) == nullptr) {
        ++windowsOpened_;
    }
    lastWindow_ = current;
    if (window_.simulating() && !lastSimulating_) {
        ++simulationsStarted_;
    }
    lastSimulating_ = window_.simulating();

    std::optional<Gesture> gesture = NextGesture(current);
    if (!gesture) {
        busyLevel_ = outerLevel;
        Finish();
        return;
    }
    FailureReport::Record(*gesture);
    if (options_.verbose) {
        std::cout << gesture->number << " " << FormatGesture(*gesture) << std::endl;
    }
    history_.Before(project_, window_.simulating());
    prompt_.Answer(gesture->answers);
    replaced_ = false;
    pending_ = true;
    Schedule(false); // reaches the modal loop the gesture may open
    QWidget *chosen = chosen_;
    if (!player_.Play(*gesture, current, chosen)) {
        ++missed_;
    }
    chosen_ = chosen;
    busyLevel_ = outerLevel;
    Schedule(false);
}

std::optional<Gesture> MonkeyRun::NextGesture(QWidget *current)
{
    Gesture gesture;
    const int number = done_ + 1;
    if (done_ >= options_.gestures) {
        // The end: back to the main window, out of the simulation.
        if (leaving_++ > kLeaveLimit) {
            Fail(project_.history.open() ? "a step of the edit history stays open at the end"
                                         : "the windows cannot be closed at the end of the run");
            return std::nullopt;
        }
        if (current != &window_) {
            gesture.kind = GestureKind::Leave;
        } else if (window_.simulating()) {
            gesture.kind = GestureKind::Click;
            gesture.path = ObjectPath(window_.editorButton()).toStdString();
            gesture.x = gesture.y = 500;
        } else if (project_.history.open()) {
            // An editor still open (the comment editor): a click on the grid stores it.
            gesture.kind = GestureKind::Click;
            gesture.path = ObjectPath(window_.grid()->viewport()).toStdString();
            gesture.x = gesture.y = 500;
        } else {
            return std::nullopt;
        }
    } else if (done_ >= options_.drawn && !options_.written.empty()) {
        gesture = options_.written[std::size_t(done_ - options_.drawn)];
    } else if (!options_.window.empty()) {
        if (auto confined = catalogue_.Confine(QString::fromStdString(options_.window), current)) {
            gesture = *confined;
            gesture.answers = maker_.Answers();
        } else {
            gesture = maker_.Make(current);
        }
    } else {
        gesture = maker_.Make(current);
    }
    gesture.number = number;
    ++done_;
    return gesture;
}

std::string MonkeyRun::CheckPending()
{
    std::string fault = TakeQtMisuse();
    if (fault.empty() && !prompt_.fault.empty()) {
        fault.swap(prompt_.fault);
    }
    if (fault.empty()) {
        fault = history_.After(project_, window_.simulating(), replaced_);
    }
    if (fault.empty()) {
        fault = CheckWindowCells(QApplication::activeModalWidget(), project_.model);
    }
    if (fault.empty() && done_ % kRoundTripEvery == 0) {
        fault = CheckRoundTrip(project_);
    }
    return fault;
}

void MonkeyRun::Fail(const std::string &what)
{
    std::cout.flush();
    std::cerr << "ziru-monkey: seed " << options_.seed << ", gesture " << done_ << ": " << what
              << "\n";
    if (!prompt_.lastText().empty()) {
        std::cerr << "ziru-monkey: the last message shown: " << prompt_.lastText() << "\n";
    }
    FailureReport::Fail(what);
    std::cerr.flush();
    // The windows' event loops may be nested deep inside the gesture: end here.
    ::_exit(1);
}

void MonkeyRun::Finish()
{
    std::string fault = history_.CheckUndoAll(project_);
    if (fault.empty()) {
        fault = CheckRoundTrip(project_);
    }
    if (!fault.empty()) {
        Fail(fault);
        return;
    }
    const double seconds = double(clock_.nsecsElapsed()) / 1e9;
    const double cpu = CpuSeconds() - cpuStart_;
    std::cout << "ziru-monkey: seed " << options_.seed << ": " << done_ << " gestures in "
              << seconds << " s (" << cpu << " s of processor time), "
              << (done_ > 0 ? seconds * 1000 / done_ : 0.0) << " ms a gesture with its checks ("
              << (done_ > 0 ? cpu * 1000 / done_ : 0.0) << " ms of processor time); "
              << windowsOpened_ << " windows opened, " << simulationsStarted_ << " simulations, "
              << prompt_.shownCount() << " messages answered, " << history_.recorded()
              << " steps recorded, " << history_.undone() << " undone, " << history_.redone()
              << " redone, " << missed_ << " gestures found nothing; every invariant held\n";
    exitCode_ = 0;
    // Leave without the exit question: quitting closes the main window, and a No to the
    // question would keep the run going for ever.
    TakeSnapshot(project_);
    QCoreApplication::quit();
}

} // namespace ziru::monkey
