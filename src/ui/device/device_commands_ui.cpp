// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/device/device_commands_ui.h"

#include "check/syntax_check.h"
#include "device/calibration.h"
#include "device/device_commands.h"
#include "device/image/prepare_download.h"
#include "device/port_names.h"
#include "device/relay_compare.h"
#include "device/rtc_usage.h"
#include "messages/message_table.h"
#include "messages/relay_compare_messages.h"
#include "messages/user_prompt.h"
#include "model/project.h"
#include "ui/device/calibration_form.h"
#include "ui/device/queued_download_progress.h"
#include "ui/main/ladder_draw_grid.h"
#include "ui/main/main_form.h"
#include "ui/main/main_menu.h"
#include "ui/main/syntax_failure.h"
#include "ui/main/warning_form.h"
#include "ui/main/warning_panel.h"
#include "ui/simulation/simulation_controller.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

namespace ziru {

namespace {

constexpr int kControlTop = 2;
constexpr int kControlHeight = 24;
constexpr int kControlGap = 8;
constexpr int kPanelWidth = 100;
constexpr int kLabelWidth = 330;
constexpr int kBarWidth = 300;

// Window title of both calibration password boxes.
const char *const kCalibrationTitle = "Kalibrasyon / Calibration";
const char *const kLevel1Prompt = "1.Seviye Şifre / Enter 1.Level Password";
const char *const kLevel2Prompt = "2.Seviye Şifre / Enter 2.Level Password";

QString FromUtf8(std::string_view text)
{
    // Converts with the view's explicit size, so the text does not need a terminating null.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The progress bar and label stay readable while the disabled window greys everything.
void KeepActiveColours(QWidget *widget)
{
    // Copies every Active colour into the Disabled group, so the widget looks the same after
    // BeginTransfer disables the whole main window around it.
    QPalette colours = widget->palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = static_cast<QPalette::ColorRole>(role);
        colours.setColor(QPalette::Disabled, r, colours.color(QPalette::Active, r));
    }
    widget->setPalette(colours);
}

} // namespace

QString PortItemCaption(int port, const std::string &devicePath)
{
    // Device paths are byte strings in the local encoding, hence fromLocal8Bit rather than UTF-8.
    QString path = QString::fromLocal8Bit(devicePath.c_str());
    // A single '&' would be taken by the menu as an accelerator marker and disappear; doubled, it
    // shows as one '&'.
    path.replace(QLatin1Char('&'), QStringLiteral("&&"));
    // "COM&%1" makes the port number the accelerator; port 4 with "/dev/ttyS3" gives "COM&4
    // (/dev/ttyS3)".
    return QStringLiteral("COM&%1 (%2)").arg(port).arg(path);
}

// The link thread is made in the initializer list, before the body, because the calibration form
// takes a reference to it.
DeviceCommandsUi::DeviceCommandsUi(TMainForm &window, Project &project, UserPrompt &prompt)
    : QObject(&window), window_(window), project_(project), prompt_(prompt),
      linkThread_(std::make_unique<DeviceLinkThread>(prompt))
{
    QWidget *area = window_.centralWidget();
    warningForm_ = new TWarningForm(&window_);
    warningPanel_ = new WarningPanel(project_, *warningForm_, area);
    // Its parent is the main window, but the destructor deletes it explicitly, right after the
    // link thread has ended.
    calibrationForm_ = new TCalibrationForm(*linkThread_, &window_);

    downloadLabel_ = new QLabel(area);
    downloadLabel_->setObjectName(QStringLiteral("DownloadLabel"));
    downloadLabel_->hide();
    KeepActiveColours(downloadLabel_);
    progressBar_ = new QProgressBar(area);
    progressBar_->setObjectName(QStringLiteral("CommProgressBar"));
    // The bar shows positions 0..kProgressMaximum; SetPosition clamps into this range.
    progressBar_->setRange(0, kProgressMaximum);
    progressBar_->setTextVisible(false);
    progressBar_->hide();
    KeepActiveColours(progressBar_);
    // Needs the simulation button's geometry, so the main window's buttons must already exist.
    placeControls();

    connectMenu();
    // With no simulation controller, nothing forwards its warnings to the panel.
    if (SimulationController *simulation = window_.simulation()) {
        connect(simulation, &SimulationController::warningsChecked, this,
                [this, simulation] { warningPanel_->ShowWarnings(simulation->warnings()); });
    }
    // Lets eventFilter refuse the main window's close while a device operation is queued or
    // running.
    window_.installEventFilter(this);
    UpdateLanguage();
}

DeviceCommandsUi::~DeviceCommandsUi()
{
    // The link thread ends first (a running job finishes, queued ones are dropped), so
    // that nothing on it still uses the calibration window's session.
    linkThread_.reset();
    delete calibrationForm_;
}

bool DeviceCommandsUi::operationRunning() const
{
    // True while a job is queued or running, so every menu handler's check also covers work not
    // started yet.
    return linkThread_->busy();
}

void DeviceCommandsUi::placeControls()
{
    // The top strip beside the Editor and Simulation buttons, over the grid's left edge.
    int left = window_.simulationButton()->geometry().right() + 1 + kControlGap;
    warningPanel_->setGeometry(left, kControlTop, kPanelWidth, kControlHeight);
    left += kPanelWidth + kControlGap;
    downloadLabel_->setGeometry(left, kControlTop, kLabelWidth, kControlHeight);
    left += kLabelWidth + kControlGap;
    // The bar is inset 2 px top and bottom, at y 4 with height 20, so it sits centred beside the
    // label.
    progressBar_->setGeometry(left, kControlTop + 2, kBarWidth, kControlHeight - 4);
}

void DeviceCommandsUi::connectMenu()
{
    MainMenu &m = *window_.mainMenu();
    connect(m.download, &QAction::triggered, this, &DeviceCommandsUi::DownloadMenuItemClick);
    connect(m.erase, &QAction::triggered, this, &DeviceCommandsUi::EraseSoftwareMenuItemClick);
    connect(m.checkDevice, &QAction::triggered, this, &DeviceCommandsUi::CheckDeviceMenuItemClick);
    connect(m.compareDevice, &QAction::triggered, this,
            &DeviceCommandsUi::CompareWithDeviceMenuItemClick);
    connect(m.resetDevice, &QAction::triggered, this, &DeviceCommandsUi::ResetDeviceMenuItemClick);
    connect(m.calibration, &QAction::triggered, this, &DeviceCommandsUi::CalibrationMenuItemClick);
    // The Port captions are rebuilt from CommPortPath every time the menu is about to open, not
    // only at start-up.
    connect(m.port, &QMenu::aboutToShow, this, &DeviceCommandsUi::PortMenuItemClick);
}

std::string DeviceCommandsUi::PortPath() const
{
    return CommPortPath(project_.model.CommPort.get());
}

// Every device operation runs through here: queued on the link thread with the project's
// port and language, a busy cursor until it is done.
void DeviceCommandsUi::RunOnLink(DeviceLinkThread::Job job, std::function<void()> done)
{
    // Qt's override cursors stack; this one is pushed here and popped in the done wrapper before
    // the caller's done, so each job gets exactly one restore.
    QApplication::setOverrideCursor(Qt::BusyCursor);
    // Port path and language are read now, on this thread, and passed by value to the link thread.
    linkThread_->Run(PortPath(), project_.model.english(), std::move(job),
                     [done = std::move(done)] {
                         QApplication::restoreOverrideCursor();
                         done();
                     });
}

void DeviceCommandsUi::UpdateLanguage()
{
    const bool english = project_.model.english();
    warningPanel_->UpdateLanguage();
    warningForm_->UpdateLanguage(english);
    // The Port item captions are rebuilt as well.
    PortMenuItemClick();
}

void DeviceCommandsUi::PortMenuItemClick()
{
    MainMenu &m = *window_.mainMenu();
    // Item i stands for port i + 1: comPorts[0] is COM1.
    for (std::size_t i = 0; i < m.comPorts.size(); ++i) {
        const int port = int(i) + 1;
        m.comPorts[i]->setText(PortItemCaption(port, CommPortPath(port)));
    }
}

void DeviceCommandsUi::DownloadMenuItemClick()
{
    // Refused while a device operation is queued or running, or while the simulation runs.
    if (operationRunning() || window_.simulating()) {
        return;
    }
    const ProjectModel &model = project_.model;
    const bool english = model.english();
    const SyntaxResult syntax = CheckSyntax(model, english);
    // A syntax failure shows its message and stops before anything is queued or prepared.
    if (!syntax.ok) {
        ShowSyntaxFailure(window_, prompt_, syntax, english);
        return;
    }
    const WarningsResult &warnings = warningPanel_->CheckWarnings();
    // An answer of 1 opens the warnings window instead of downloading; any other answer goes on
    // with the download.
    if (warnings.any() && ShowMessageByNumber(prompt_, english, MessageId::kReviewWarningsQuestion,
                                              kIconWarning, kButtonsYesNo, 0) == 1) {
        warningForm_->UpdateLanguage(english);
        warningForm_->ShowModal();
        return;
    }
    HandleDownloadAll(DownloadMode::Download);
}

void DeviceCommandsUi::EraseSoftwareMenuItemClick()
{
    if (operationRunning() || window_.simulating()) {
        return;
    }
    // Only an answer of 1 erases; any other answer leaves the device untouched.
    if (ShowMessageByNumber(prompt_, project_.model.english(), MessageId::kEraseQuestion,
                            kIconWarning, kButtonsYesNo, 0) == 1) {
        HandleDownloadAll(DownloadMode::Erase);
    }
}

bool DeviceCommandsUi::HandleDownloadAll(DownloadMode mode)
{
    // Checked again here because this public method can be called directly; this check does not
    // include the simulation test.
    if (operationRunning()) {
        return false;
    }
    const ProjectModel &model = project_.model;
    DownloadSettings settings;
    settings.mode = mode;
    settings.transferSpeed = model.TransferSpeed.get();
    // The settings are copied into the lambda by value, so the link thread reads nothing from the
    // model.
    settings.rtcUsage = CheckRTCUsage(model);
    return RunImageTransfer(
        MessageText(MessageId::kDownloadingToDevice, model.english()), kDownloadFailed,
        [settings](DeviceContext &context, DownloadProgress &progress, const ProgramImage &program,
                   const ParamImage &param) {
            // The qualified name calls the free function in ziru, not this member of the same
            // name.
            return ziru::HandleDownloadAll(context, progress, settings, program, param);
        });
}

bool DeviceCommandsUi::CompareWithDeviceMenuItemClick()
{
    if (operationRunning() || window_.simulating()) {
        return false;
    }
    const ProjectModel &model = project_.model;
    const std::int32_t speed = model.TransferSpeed.get();
    return RunImageTransfer(
        RelayCompareProgressLabel(model.english()), int(RelayCompareOutcome::NoAnswer),
        [speed](DeviceContext &context, DownloadProgress &progress, const ProgramImage &program,
                const ParamImage &param) {
            return int(CompareWithDeviceAll(context, progress, speed, program, param).outcome);
        });
}

bool DeviceCommandsUi::RunImageTransfer(std::string_view label, int failed, ImageTransfer transfer)
{
    const ProjectModel &model = project_.model;
    // The images are the link thread's own copies: it never reads the model.
    auto program = std::make_shared<ProgramImage>();
    auto param = std::make_shared<ParamImage>();
    // On failure there is no progress, no busy cursor and no job: only a repaint and
    // operationFinished with `failed`, then false.
    if (!PrepareDownload(model, *program, *param, prompt_, model.english())) {
        RepaintAfterOperation();
        emit operationFinished(failed);
        return false;
    }
    // The label and bar are shown before the window is disabled; KeepActiveColours keeps them
    // readable afterwards.
    Start(label);
    BeginTransfer();
    // Starts as `failed` and is overwritten only when the transfer returns on the link thread.
    auto result = std::make_shared<int>(failed);
    RunOnLink(
        [this, transfer = std::move(transfer), program, param, result](DeviceContext &context) {
            // The transfer reports through a QueuedDownloadProgress built from this object, whose
            // DownloadProgress overrides run on this thread.
            QueuedDownloadProgress progress(*this, *this);
            *result = transfer(context, progress, *program, *param);
        },
        [this, result] {
            // EndTransfer puts back the menu states that BeginTransfer recorded, then the repaint
            // and the result signal follow.
            EndTransfer();
            RepaintAfterOperation();
            emit operationFinished(*result);
        });
    return true;
}

void DeviceCommandsUi::CheckDeviceMenuItemClick()
{
    if (operationRunning() || window_.simulating()) {
        return;
    }
    // No progress bar or disabled window here: only the busy cursor, then a repaint and
    // operationFinished(0).
    RunOnLink([](DeviceContext &context) { ziru::CheckDeviceMenuItemClick(context); },
              [this] {
                  RepaintAfterOperation();
                  emit operationFinished(0);
              });
}

void DeviceCommandsUi::ResetDeviceMenuItemClick()
{
    if (operationRunning() || window_.simulating()) {
        return;
    }
    RunOnLink([](DeviceContext &context) { ziru::ResetDeviceMenuItemClick(context); },
              [this] {
                  RepaintAfterOperation();
                  emit operationFinished(0);
              });
}

std::optional<QString> DeviceCommandsUi::AskPassword(const QString &label)
{
    const QString title = QString::fromUtf8(kCalibrationTitle);
    // A test hook, when set, replaces the input box entirely.
    if (askPassword_) {
        return askPassword_(title, label);
    }
    bool ok = false;
    const QString answer =
        QInputDialog::getText(&window_, title, label, QLineEdit::Password, QString(), &ok);
    // Cancel gives nullopt; an accepted empty answer is still returned and compared.
    if (!ok) {
        return std::nullopt;
    }
    return answer;
}

void DeviceCommandsUi::CalibrationMenuItemClick()
{
    // An operation still on the link thread (Check Device, say) simply runs before the
    // calibration's first request: the link thread takes them in order.
    if (window_.simulating()) {
        return;
    }
    // Read when asked, compared, and dropped: the passwords are never shown or kept.
    const CalibrationPasswords passwords = LoadCalibrationPasswords();
    // The second password is asked only after the first matches; a cancel or a mismatch at either
    // step ends without a message.
    const auto first = AskPassword(QString::fromUtf8(kLevel1Prompt));
    if (first && CalibrationPasswordMatches(first->toStdString(), passwords.level1)) {
        const auto second = AskPassword(QString::fromUtf8(kLevel2Prompt));
        if (second && CalibrationPasswordMatches(second->toStdString(), passwords.level2)) {
            // ShowModal blocks until the calibration window closes.
            calibrationForm_->ShowModal(PortPath(), project_.model.english());
        }
    }
    // Runs whether or not the passwords matched, so the grid is repainted after the boxes close.
    window_.grid()->viewport()->update();
}

void DeviceCommandsUi::BeginTransfer()
{
    MainMenu &m = *window_.mainMenu();
    // Each top-level menu's enabled state is recorded before it is disabled, so a menu that was
    // already disabled stays disabled after EndTransfer.
    disabledMenus_.clear();
    for (QMenu *menu : {m.file, m.settings, m.diagram, m.language, m.transfer, m.misc}) {
        QAction *action = menu->menuAction();
        disabledMenus_.emplace_back(action, action->isEnabled());
        action->setEnabled(false);
    }
    window_.setEnabled(false);
    // repaint draws the greyed window at once instead of at the next pass of the event loop.
    window_.repaint();
}

void DeviceCommandsUi::EndTransfer()
{
    // Re-enabled here even when Finish has already done so.
    window_.setEnabled(true);
    progressBar_->hide();
    downloadLabel_->hide();
    for (const auto &[action, enabled] : disabledMenus_) {
        action->setEnabled(enabled);
    }
    disabledMenus_.clear();
}

void DeviceCommandsUi::RepaintAfterOperation()
{
    window_.update();
    window_.grid()->setFocus(Qt::OtherFocusReason);
    window_.grid()->viewport()->update();
}

void DeviceCommandsUi::Start(std::string_view label)
{
    progressBar_->setValue(0);
    progressBar_->show();
    downloadLabel_->setText(FromUtf8(label));
    downloadLabel_->show();
}

void DeviceCommandsUi::AppendToLabel(std::string_view text)
{
    downloadLabel_->setText(downloadLabel_->text() + FromUtf8(text));
}

void DeviceCommandsUi::SetPosition(int position)
{
    // The bar is clamped but the signal carries the raw value: -5 shows as 0 and emits -5.
    progressBar_->setValue(std::clamp(position, 0, kProgressMaximum));
    emit progressChanged(position);
}

void DeviceCommandsUi::Finish()
{
    // The window is usable again before the result's message comes up; the menus
    // follow once the port is closed.
    window_.setEnabled(true);
    // Hidden again in EndTransfer.
    progressBar_->hide();
    downloadLabel_->hide();
}

bool DeviceCommandsUi::eventFilter(QObject *watched, QEvent *event)
{
    // Closing the window in the middle of a transfer would pull the model and the port
    // from under it.
    if (watched == &window_ && event->type() == QEvent::Close && operationRunning()) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ziru
