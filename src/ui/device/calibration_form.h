// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/calibration.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>
#include <string>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTimer;

namespace ziru {

class DeviceLinkThread;

// The maintenance window that calibrates the relay's analog inputs: START synchronises
// with the relay and keeps the port open, Timer1 reads the raw channels and the scaled
// readings every 300 ms, the four scroll bars step the calibration values, STOP has the
// relay store them (and set its clock on firmware 2.3). The conversation itself is the
// core's CalibrationSession, which lives and talks on the device link thread; this
// window sends it the buttons' requests in order and shows what comes back. A poll is
// skipped while the previous request is still on the line.
class TCalibrationForm : public QDialog
{
    Q_OBJECT
public:
    TCalibrationForm(DeviceLinkThread &link, QWidget *parent = nullptr);
    ~TCalibrationForm() override;

    // The computer's clock for the relay clock set by STOP (tests fix it). Takes effect
    // at the next opening.
    void setLocalTime(CalibrationSession::LocalTime localTime);

    // Resets the window for a new opening on the port `portPath`, messages in English
    // or Turkish, and shows it modally.
    void ShowModal(const std::string &portPath, bool english);

    void FormActivate();
    void STARTButtonClick();
    void STOPButtonClick();
    void Timer1Timer();
    void ScrollBarChange(CalibrationChannel channel);

    // From START until STOP (or a failure) has come back from the relay: the window
    // cannot be closed meanwhile.
    bool running() const { return phase_ != Phase::Idle; }
    // A request to the relay is queued or on the line.
    bool waiting() const { return requests_ > 0; }

    QPushButton *startButton() const { return start_; }
    QPushButton *stopButton() const { return stop_; }
    QPushButton *doneButton() const { return done_; }
    QLabel *channelLabel(int channel) const;                // Ch0..Ch4
    QLabel *readingLabel(CalibrationChannel channel) const; // V12, An1, An2, PTC
    QLabel *calibrationLabel() const { return caption_; }
    QScrollBar *scrollBar(CalibrationChannel channel) const;
    QRadioButton *relaysOn() const { return relaysOn_; }
    QRadioButton *relaysOff() const { return relaysOff_; }
    QTimer *timer1() const { return timer1_; }

    void reject() override;

signals:
    // A request sent to the relay (START, a poll, a step, STOP) has come back.
    void requestDone();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Idle: START enabled. Starting: START is on the line. Running: polling. Stopping:
    // STOP is on the line.
    enum class Phase { Idle, Starting, Running, Stopping };

    void buildControls();
    void NewSession();
    // Captions, buttons and readings as an opening shows them.
    void ResetControls();
    void SetIdle();
    void ShowNoReadings();
    void ShowReadings(const CalibrationReadings &readings);
    void UpdateTitle(const std::string &suffix);
    // Queues `request` for the session on the link thread; `done` then runs here.
    void Send(std::function<void(CalibrationSession &session)> request,
              std::function<void()> done);

    DeviceLinkThread &link_;
    std::string portPath_;
    bool english_ = true;
    CalibrationSession::LocalTime localTime_;
    // Made, used and replaced only on the link thread, by the requests in their order.
    std::shared_ptr<std::unique_ptr<CalibrationSession>> session_;
    Phase phase_ = Phase::Idle;
    int requests_ = 0;
    QPushButton *start_ = nullptr;
    QPushButton *stop_ = nullptr;
    QPushButton *done_ = nullptr;
    QLabel *caption_ = nullptr;
    std::array<QLabel *, kRawChannels> channels_{};
    std::array<QLabel *, kScaledChannels> readings_{};
    std::array<QScrollBar *, kScaledChannels> scrollBars_{};
    QGroupBox *relays_ = nullptr;
    QRadioButton *relaysOff_ = nullptr;
    QRadioButton *relaysOn_ = nullptr;
    QTimer *timer1_ = nullptr;
    bool resetting_ = false; // a scroll bar is being put back to its rest position
};

} // namespace ziru
