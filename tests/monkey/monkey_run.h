// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gesture_maker.h"
#include "gesture_player.h"
#include "history_watch.h"
#include "monkey_options.h"
#include "window_catalogue.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

#include <optional>

namespace ziru {
struct Project;
class TMainForm;
} // namespace ziru

// The tester's run: one gesture per turn of the event loop, the invariants checked after
// each. A gesture that opens a modal window returns only when the window closes; the
// gestures in between run in the window's own event loop: the next turn's timer is started
// before the gesture, so the run goes on inside it. The window timers (the simulation tick,
// the blinking, the recovery copy, the calculator's refresh) never fire by themselves:
// they are gestures, so a run depends on its seed alone and never on the clock.
namespace ziru::monkey {

class MonkeyPrompt;

class MonkeyRun : public QObject
{
    Q_OBJECT
public:
    MonkeyRun(const MonkeyOptions &options, TMainForm &window, Project &project,
              MonkeyPrompt &prompt, const WindowCatalogue &catalogue);

    // The project has been opened: the first turn is posted.
    void Begin();
    int exitCode() const { return exitCode_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    void Schedule(bool later);
    void Turn();
    void Settle();
    QWidget *CurrentWindow() const;
    std::optional<Gesture> NextGesture(QWidget *current);
    std::string CheckPending();
    void Fail(const std::string &what);
    void Finish();

    const MonkeyOptions &options_;
    TMainForm &window_;
    Project &project_;
    MonkeyPrompt &prompt_;
    const WindowCatalogue &catalogue_;
    GestureMaker maker_;
    GesturePlayer player_;
    HistoryWatch history_;

    QPointer<QWidget> chosen_; // a window the user switched to with `activate`
    bool scheduled_ = false;
    int turnTimer_ = 0;
    int busyLevel_ = 0;     // the event loop level of the turn running now, 0 when none runs
    int done_ = 0;          // gestures run
    bool pending_ = false;  // the last gesture still waits for its checks
    bool replaced_ = false; // it ran New or Open
    bool finishing_ = false;
    int leaving_ = 0; // gestures spent closing windows at the end
    int exitCode_ = 0;
    QElapsedTimer clock_;
    double cpuStart_ = 0;

    // For the summary.
    int missed_ = 0; // gestures whose target was not there
    int windowsOpened_ = 0;
    int simulationsStarted_ = 0;
    QWidget *lastWindow_ = nullptr;
    bool lastSimulating_ = false;
};

} // namespace ziru::monkey
