#pragma once

#include "device/comm_link.h"
#include "device/device_operation.h"
#include "device/download.h"
#include "device/random_bytes.h"
#include "ui/qt_serial_port.h"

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
// Device, Reset Device and Calibration over the link on a Qt serial port; the device
// names of the Port items; the progress bar and label; the warning panel and the
// warnings window. During a download or erase the main window and its menus are
// disabled, and enabled again whatever happens; pending events are processed at each
// progress step so that the window repaints.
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
    // PrepareDownload, then the transfer with progress, its message and the repaint.
    // Returns the result code (kDownloadFailed when the images could not be built).
    int HandleDownloadAll(DownloadMode mode);
    void CheckDeviceMenuItemClick();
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
    bool transferring() const { return transferring_; }
    // The context of the last (or running) device operation.
    const DeviceContext &deviceContext() const { return context_; }

    // Replaces the masked input box of the calibration passwords (tests).
    void setPasswordAsker(PasswordAsker asker) { askPassword_ = std::move(asker); }

signals:
    // A progress step: the bar's new position.
    void progressChanged(int position);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // DownloadProgress
    void Start(std::string_view label) override;
    void AppendToLabel(std::string_view text) override;
    void SetPosition(int position) override;
    void Finish() override;

    DeviceContext &RefreshContext();
    void placeControls();
    void connectMenu();
    void BeginTransfer();
    void EndTransfer();
    void RepaintAfterOperation();
    std::optional<QString> AskPassword(const QString &label);

    TMainForm &window_;
    Project &project_;
    UserPrompt &prompt_;
    QtSerialPort port_;
    SystemRandomBytes random_;
    CommLink link_{port_, random_};
    DeviceContext context_{link_, prompt_, {}, true};
    std::unique_ptr<ProgramImage> program_;
    std::unique_ptr<ParamImage> param_;
    TWarningForm *warningForm_ = nullptr;
    WarningPanel *warningPanel_ = nullptr;
    TCalibrationForm *calibrationForm_ = nullptr;
    QProgressBar *progressBar_ = nullptr;
    QLabel *downloadLabel_ = nullptr;
    PasswordAsker askPassword_;
    // Enabled state of the menus a transfer disables, to put back at its end.
    std::vector<std::pair<QAction *, bool>> disabledMenus_;
    bool windowDisabled_ = false;
    bool transferring_ = false;
    bool busy_ = false; // a device command is running; a second one is refused
};

} // namespace ziru
