// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/download.h"
#include "ui/device/device_link_thread.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QProgressBar;

namespace ziru {

struct Project;
class UserPrompt;
class TMainForm;
class TWarningForm;
class WarningPanel;
class TCalibrationForm;

// The Port item's caption: the COM name with its accelerator and the device it stands
// for on this system, "COM&1 (/dev/ttyUSB0)" ("&" in the path doubled).
QString PortItemCaption(int port, const std::string &devicePath);

// The Data Transfer menu of the main window and what it shows: Download, Erase, Check
// Device, Reset Device and Calibration, run on the device link thread over a Qt serial
// port; the device names of the Port items; the progress bar and label; the warning
// panel and the warnings window. The checks and the device images are made here, on the
// user-interface thread, before the transfer starts; the link thread only reads its own
// copies. During a download or erase the main window and its menus are disabled; the
// window repaints all along and cannot be closed until the operation has ended.
class DeviceCommandsUi : public QObject, private DownloadProgress
{
    Q_OBJECT
public:
    // Answers a masked question (title, prompt); nullopt when cancelled.
    using PasswordAsker =
        std::function<std::optional<QString>(const QString &title, const QString &label)>;

    DeviceCommandsUi(TMainForm &window, Project &project, UserPrompt &prompt);
    ~DeviceCommandsUi() override;

    void DownloadMenuItemClick();
    void EraseSoftwareMenuItemClick();
    // PrepareDownload, then the transfer on the link thread with progress; its message
    // and the repaint follow when it ends (operationFinished). Returns false when no
    // transfer started: another device operation runs, or the images could not be built.
    bool HandleDownloadAll(DownloadMode mode);
    void CheckDeviceMenuItemClick();
    // Compare with Device: the images built here, then the relay's memories read on the link
    // thread and compared, with progress; operationFinished carries the outcome
    // (RelayCompareOutcome as a number). False when no compare started.
    bool CompareWithDeviceMenuItemClick();
    void ResetDeviceMenuItemClick();
    void CalibrationMenuItemClick();
    // Names each Port item after the device it stands for.
    void PortMenuItemClick();
    // The captions this class owns, in the project's language.
    void UpdateLanguage();

    WarningPanel *warningPanel() const { return warningPanel_; }
    TWarningForm *warningForm() const { return warningForm_; }
    TCalibrationForm *calibrationForm() const { return calibrationForm_; }
    QProgressBar *commProgressBar() const { return progressBar_; }
    QLabel *downloadLabel() const { return downloadLabel_; }
    DeviceLinkThread *linkThread() const { return linkThread_.get(); }
    // A device operation is queued or running; a second one is refused meanwhile.
    bool operationRunning() const;

    // Replaces the masked input box of the calibration passwords (tests).
    void setPasswordAsker(PasswordAsker asker) { askPassword_ = std::move(asker); }

signals:
    // A progress step: the bar's new position.
    void progressChanged(int position);
    // Download, Erase, Check Device or Reset Device has ended and its message has been
    // answered; `result` is the download's result code (0 for Check and Reset).
    void operationFinished(int result);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // DownloadProgress, on this thread
    void Start(std::string_view label) override;
    void AppendToLabel(std::string_view text) override;
    void SetPosition(int position) override;
    void Finish() override;

    std::string PortPath() const;
    void placeControls();
    void connectMenu();
    void RunOnLink(DeviceLinkThread::Job job, std::function<void()> done);
    // A transfer of the project's images on the link thread; returns the operation's result.
    using ImageTransfer = std::function<int(DeviceContext &, DownloadProgress &,
                                            const ProgramImage &, const ParamImage &)>;
    // Builds the images here (PrepareDownload), then runs `transfer` on them under the
    // progress bar; operationFinished carries its result, or `failed` when the images could
    // not be built. False when no transfer started.
    bool RunImageTransfer(std::string_view label, int failed, ImageTransfer transfer);
    void BeginTransfer();
    void EndTransfer();
    void RepaintAfterOperation();
    std::optional<QString> AskPassword(const QString &label);

    TMainForm &window_;
    Project &project_;
    UserPrompt &prompt_;
    std::unique_ptr<DeviceLinkThread> linkThread_;
    TWarningForm *warningForm_ = nullptr;
    WarningPanel *warningPanel_ = nullptr;
    TCalibrationForm *calibrationForm_ = nullptr;
    QProgressBar *progressBar_ = nullptr;
    QLabel *downloadLabel_ = nullptr;
    PasswordAsker askPassword_;
    // Enabled state of the menus a transfer disables, to put back at its end.
    std::vector<std::pair<QAction *, bool>> disabledMenus_;
};

} // namespace ziru
