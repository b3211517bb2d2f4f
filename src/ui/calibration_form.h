#pragma once

#include "device/calibration.h"

#include <QDialog>

#include <array>
#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTimer;

namespace ziru {

// The maintenance window that calibrates the relay's analog inputs: START synchronises
// with the relay and keeps the port open, Timer1 reads the raw channels and the scaled
// readings every 300 ms, the four scroll bars step the calibration values, STOP has the
// relay store them (and set its clock on firmware 2.3). The conversation itself is the
// core's CalibrationSession; this window shows its results.
class TCalibrationForm : public QDialog
{
    Q_OBJECT
public:
    TCalibrationForm(DeviceContext &context, QWidget *parent = nullptr);
    ~TCalibrationForm() override;

    // The computer's clock for the relay clock set by STOP (tests fix it).
    void setLocalTime(CalibrationSession::LocalTime localTime);

    // Resets the window for a new opening and shows it modally.
    void ShowModal();

    void FormActivate();
    void STARTButtonClick();
    void STOPButtonClick();
    void Timer1Timer();
    void ScrollBarChange(CalibrationChannel channel);

    bool running() const { return session_ && session_->running(); }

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

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void SetIdle();
    void ShowNoReadings();
    void ShowReadings(const CalibrationReadings &readings);
    void UpdateTitle();

    DeviceContext &context_;
    CalibrationSession::LocalTime localTime_;
    std::unique_ptr<CalibrationSession> session_;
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
    bool polling_ = false;
    bool resetting_ = false;
};

} // namespace ziru
