// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/main_form.h"

#include "editor/cell_pictures.h"
#include "editor/edit_labels.h"
#include "editor/grid_input.h"
#include "editor/grid_layout.h"
#include "editor/ladder_editing.h"
#include "editor/ladder_find.h"
#include "editor/line_clipboard.h"
#include "editor/main_caption.h"
#include "editor/operand_search.h"
#include "editor/project_edits.h"
#include "editor/wire_drawing.h"
#include "messages/composed_messages.h"
#include "messages/message_table.h"
#include "messages/user_prompt.h"
#include "model/project.h"
#include "model/project_file.h"
#include "model/recovery_copy.h"
#include "params/cell_tooltip.h"
#include "ui/device/device_commands_ui.h"
#include "ui/main/ladder_draw_grid.h"
#include "ui/main/ladder_popup_menus.h"
#include "ui/main/main_menu.h"
#include "ui/main/replace_operand_form.h"
#include "ui/main/wellcome_form.h"
#include "ui/print/print_doc_form.h"
#include "ui/simulation/simulation_controller.h"
#include "ui/tables/param_editors_ui.h"
#include "ui/tools/insight_ui.h"
#include "ui/tools/misc_tools_ui.h"
#include "ui/widgets/guide_help.h"

#include <QActionGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QCursor>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>

#include <filesystem>

namespace ziru {

namespace {

constexpr int kStartUpTicks = 40; // 50 ms each: the splash closes after about two seconds
constexpr int kButtonTop = 2;
constexpr int kButtonWidth = 100;
constexpr int kButtonHeight = 24;
constexpr int kGridBottomMargin = 8;
constexpr int kRecoveryInterval = 30000; // ms: a crash loses at most this much work

// The view need not end in a null, so its length is passed to fromUtf8.
QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// QFile::encodeName gives the name in the local file system's 8-bit encoding, which is the form
// the core's file functions take as std::string.
std::string FileNameBytes(const QString &name)
{
    return QFile::encodeName(name).toStdString();
}

} // namespace

// The order matters: menu_ and popups_ must exist before buildControls and connectMenu, because
// connectMenu connects popups_ and grid_. The helpers that take *this come after the controls. The
// project is then reset and snapshotted and state_ is cleared, and only then are the controls,
// captions, grid size and recent menu brought in line with it.
TMainForm::TMainForm(Project &project, UserPrompt &prompt, QWidget *parent)
    : QMainWindow(parent), project_(project), prompt_(prompt), popupData_(BuildPopupMenus())
{
    setObjectName(QStringLiteral("TMainForm"));
    menu_ = new MainMenu(menuBar(), this);
    popups_ = new LadderPopupMenus(popupData_, this);
    buildControls();
    connectMenu();
    connectGrid();
    markUnavailable();
    simulation_ = new SimulationController(*this, project_, prompt_);
    connect(simulationButton_, &QPushButton::clicked, simulation_,
            &SimulationController::SimulationButtonClick);
    devices_ = new DeviceCommandsUi(*this, project_, prompt_);
    printForm_ = new TPrintDocForm(project_, prompt_, this);
    paramEditors_ = new ParamEditorsUi(*this, project_, prompt_);
    miscTools_ = new MiscToolsUi(*this, project_);
    insight_ = new InsightUi(*this, project_, prompt_);
    guideHelp_ = new GuideHelp(project_, prompt_, this);
    // The replace form is given state_ and project_; its replaced signal repaints the grid and the
    // edit menu.
    replaceForm_ = new TReplaceOperandForm(project_, state_, prompt_, this);
    replaceForm_->setWindowModality(Qt::WindowModal);
    connect(replaceForm_, &TReplaceOperandForm::replaced, this, &TMainForm::repaintGrid);

    // timer3_ drives the start-up countdown and runs only after StartUp starts it. timer4_ refits
    // the grid every second, apart from any resize events.
    timer3_ = new QTimer(this);
    timer3_->setInterval(50);
    connect(timer3_, &QTimer::timeout, this, &TMainForm::startUpTick);
    timer4_ = new QTimer(this);
    timer4_->setInterval(1000);
    connect(timer4_, &QTimer::timeout, this, &TMainForm::RefitGrid);
    timer4_->start();
    // WriteRecoveryCopy writes the recovery copy every 30 seconds into the directory chosen here.
    recovery_ = std::make_unique<RecoveryCopy>(RecoveryDirectory());
    recoveryTimer_ = new QTimer(this);
    recoveryTimer_->setInterval(kRecoveryInterval);
    connect(recoveryTimer_, &QTimer::timeout, this, &TMainForm::WriteRecoveryCopy);
    recoveryTimer_->start();

    resize(1280, 800);
    Initialize_All(project_);
    TakeSnapshot(project_);
    state_ = EditorState{};
    applyModeToControls();
    UpdateLanguage();
    RefitGrid();
    fillRecentMenu();
}

TMainForm::~TMainForm()
{
    // Ending normally: nothing is left to recover. (A crash never gets here.)
    recovery_->Remove();
    // The grid and the comment editor outlive this part of the window; the focus changes
    // of their teardown must not reach it.
    grid_->disconnect(this);
    commentEdit_->disconnect(this);
    commentEdit_->removeEventFilter(this);
}

// The two buttons sit side by side, 6 pixels apart, at y = 2 above the grid. RefitGrid places the
// grid itself.
void TMainForm::buildControls()
{
    auto *central = new QWidget(this);
    setCentralWidget(central);
    editorButton_ = new QPushButton(central);
    editorButton_->setObjectName(QStringLiteral("EditorButton"));
    editorButton_->setGeometry(kGridLeft, kButtonTop, kButtonWidth, kButtonHeight);
    simulationButton_ = new QPushButton(central);
    simulationButton_->setObjectName(QStringLiteral("SimulationButton"));
    simulationButton_->setGeometry(kGridLeft + kButtonWidth + 6, kButtonTop, kButtonWidth,
                                   kButtonHeight);
    connect(editorButton_, &QPushButton::clicked, this, &TMainForm::EditorButtonClick);

    grid_ = new LadderDrawGrid(project_.model, central);
    // The grid calls this whenever it needs its context. It therefore reads the current mode,
    // symbol set, selection and simulation maps rather than values fixed at set-up.
    grid_->setContextSource([this] {
        return GridDrawContext{state_.simulating, SymbolSetOf(project_.model), state_.selection,
                               powerMap_, contactStates_};
    });
    grid_->setTooltipSource([this](GridCell cell) {
        // A simulator is passed only while simulating with a controller that reports running;
        // otherwise CellTooltip receives null.
        const Simulator *simulator =
            state_.simulating && simulation_ != nullptr && simulation_->running()
                ? &simulation_->simulator()
                : nullptr;
        return FromUtf8(CellTooltip(project_.model, cell, project_.model.english(), simulator));
    });

    // The editor is a child of the viewport, so the visible cell area clips it. placeCommentEditor
    // moves it whenever the grid scrolls or zooms.
    commentEdit_ = new QLineEdit(grid_->viewport());
    commentEdit_->setObjectName(QStringLiteral("CommentMaskEdit"));
    commentEdit_->setMaxLength(kLineCommentMaxChars);
    commentEdit_->hide();
    // The filter sees Escape before the line edit does; eventFilter handles it.
    commentEdit_->installEventFilter(this);
    // editingFinished commits on Return or on loss of focus. textEdited writes each change into
    // the model inside one open edit step.
    connect(commentEdit_, &QLineEdit::editingFinished, this, &TMainForm::commitCommentEditor);
    connect(commentEdit_, &QLineEdit::textEdited, this, &TMainForm::onCommentEdited);
}

void TMainForm::connectMenu()
{
    MainMenu &m = *menu_;
    connect(m.fileNew, &QAction::triggered, this, &TMainForm::FileNewItemClick);
    connect(m.fileOpen, &QAction::triggered, this, &TMainForm::FileOpenItemClick);
    connect(m.fileSave, &QAction::triggered, this, &TMainForm::FileSaveItemClick);
    connect(m.fileSaveAs, &QAction::triggered, this, &TMainForm::FileSaveAsItemClick);
    connect(m.saveAsV22, &QAction::triggered, this, &TMainForm::SaveAsV22ItemClick);
    connect(m.filePrint, &QAction::triggered, this, &TMainForm::FilePrintItemClick);
    connect(m.findContact, &QAction::triggered, this, &TMainForm::FindContactItemClick);
    connect(m.findCoil, &QAction::triggered, this, &TMainForm::FindCoilItemClick);
    connect(m.fileExit, &QAction::triggered, this, &QWidget::close);

    connect(m.undo, &QAction::triggered, this, &TMainForm::UndoItemClick);
    connect(m.redo, &QAction::triggered, this, &TMainForm::RedoItemClick);
    connect(m.cut, &QAction::triggered, this, &TMainForm::CutItemClick);
    connect(m.copy, &QAction::triggered, this, &TMainForm::CopyItemClick);
    connect(m.paste, &QAction::triggered, this, &TMainForm::PasteItemClick);
    connect(m.replaceOperand, &QAction::triggered, this, &TMainForm::ReplaceOperandItemClick);
    connect(m.clearRecent, &QAction::triggered, this, &TMainForm::ClearRecentFilesClick);
    connect(m.zoomIn, &QAction::triggered, grid_, &LadderDrawGrid::zoomIn);
    connect(m.zoomOut, &QAction::triggered, grid_, &LadderDrawGrid::zoomOut);
    connect(m.actualSize, &QAction::triggered, grid_, [this] { grid_->setZoom(kZoomActualSize); });
    connect(m.fitWidth, &QAction::triggered, grid_, &LadderDrawGrid::fitWidth);
    connect(m.edit, &QMenu::aboutToShow, this, &TMainForm::refreshEditMenu);

    connect(m.ladderSymbols, &QAction::triggered, this, [this] { SetDiagramMode(0); });
    connect(m.electricalSymbols, &QAction::triggered, this, [this] { SetDiagramMode(1); });
    connect(m.turkish, &QAction::triggered, this, [this] { SetLanguage(1); });
    connect(m.english, &QAction::triggered, this, [this] { SetLanguage(0); });
    // Item i stands for port i + 1. After the change, the check marks and the edit menu's undo
    // caption are refreshed.
    for (int i = 0; i < int(m.comPorts.size()); ++i) {
        connect(m.comPorts[std::size_t(i)], &QAction::triggered, this, [this, i] {
            ziru::SetCommPort(project_, state_, i + 1);
            refreshMenuChecks();
            refreshEditMenu();
        });
    }
    // Speed 1 is the fast item and 2 the normal one, the same numbering refreshMenuChecks checks.
    connect(m.fastSpeed, &QAction::triggered, this, [this] {
        ziru::SetTransferSpeed(project_, state_, 1);
        refreshMenuChecks();
        refreshEditMenu();
    });
    connect(m.normalSpeed, &QAction::triggered, this, [this] {
        ziru::SetTransferSpeed(project_, state_, 2);
        refreshMenuChecks();
        refreshEditMenu();
    });
    // A port or speed outside the lists may leave every item unchecked.
    for (QMenu *menu : {m.port, m.speed}) {
        // The first action's group stands for the whole menu, so each of these menus must hold at
        // least one action.
        if (auto *group = menu->actions().first()->actionGroup()) {
            group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        }
    }
    // The marks are set again each time one of these menus opens, so they also follow changes made
    // by undo or by loading a file.
    for (QMenu *menu : {m.diagram, m.language, m.port, m.speed}) {
        connect(menu, &QMenu::aboutToShow, this, &TMainForm::refreshMenuChecks);
    }
    connect(popups_, &LadderPopupMenus::itemChosen, this, &TMainForm::onPopupItemChosen);
}

void TMainForm::connectGrid()
{
    connect(grid_, &LadderDrawGrid::cellSelected, this, &TMainForm::onCellSelected);
    // The menu kind is chosen from the clicked cell and the state. followSelection then brings the
    // grid's current cell in line with state_.selection before the menu opens.
    connect(grid_, &LadderDrawGrid::contextMenuRequested, this,
            [this](GridCell clicked, QPoint pos) {
                const PopupMenuKind kind = ContextMenuAt(project_, state_, clicked);
                followSelection();
                ShowPopupMenu(kind, pos);
            });
    connect(grid_, &LadderDrawGrid::cellDoubleClicked, this, &TMainForm::onDoubleClick);
    connect(grid_, &LadderDrawGrid::gridKeyDown, this, [this](GridKey key) {
        // The grid's cell follows only when GridKeyDown returns true. Range selection is
        // recomputed after every key, because the held keys decide whether block selection is
        // allowed.
        if (GridKeyDown(project_, state_, prompt_, key, grid_->block())) {
            followSelection();
        }
        grid_->setRangeSelect(BlockSelectionAllowed(state_));
    });
    connect(grid_, &LadderDrawGrid::gridKeyUp, this, [this](GridKey key) {
        GridKeyUp(state_, key);
        grid_->setRangeSelect(BlockSelectionAllowed(state_));
    });
    connect(grid_, &LadderDrawGrid::focusChanged, this, [this] {
        GridFocusChanged(state_);
        grid_->setRangeSelect(BlockSelectionAllowed(state_));
    });
    connect(grid_, &LadderDrawGrid::scrolled, this, &TMainForm::placeCommentEditor);
    // A zoom change rescales the comment editor and stores the new percent in the user settings.
    connect(grid_, &LadderDrawGrid::zoomChanged, this, [this](int percent) {
        applyZoom();
        changeUserSettings([percent](UserSettings &settings) { settings.zoom = percent; });
    });
}

void TMainForm::markUnavailable()
{
    // Commands whose windows or device link are not part of this build stay disabled.
    MainMenu &m = *menu_;
    for (QAction *a : m.settingsItems) {
        a->setEnabled(false);
    }
    for (QAction *a : {m.about, m.calculator}) {
        a->setEnabled(false);
    }
}

// In simulation, the file, settings, transfer and misc menus are disabled, the view menu is
// enabled, and only the editor button works. In edit mode it is the reverse.
void TMainForm::applyModeToControls()
{
    const bool sim = state_.simulating;
    for (QMenu *menu : {menu_->file, menu_->settings, menu_->transfer, menu_->misc}) {
        menu->menuAction()->setEnabled(!sim);
    }
    menu_->view->menuAction()->setEnabled(sim);
    editorButton_->setEnabled(sim);
    simulationButton_->setEnabled(!sim);
    grid_->setRangeSelect(BlockSelectionAllowed(state_));
}

void TMainForm::refreshMenuChecks()
{
    const ProjectModel &model = project_.model;
    const bool electrical = SymbolSetOf(model) == SymbolSet::Electrical;
    menu_->ladderSymbols->setChecked(!electrical);
    menu_->electricalSymbols->setChecked(electrical);
    menu_->english->setChecked(model.english());
    menu_->turkish->setChecked(!model.english());
    // A port or speed that no item stands for leaves the check marks as they are.
    if (model.CommPort >= 1 && model.CommPort <= int(menu_->comPorts.size())) {
        for (int i = 0; i < int(menu_->comPorts.size()); ++i) {
            menu_->comPorts[std::size_t(i)]->setChecked(model.CommPort == i + 1);
        }
    }
    if (model.TransferSpeed == 1 || model.TransferSpeed == 2) {
        menu_->fastSpeed->setChecked(model.TransferSpeed == 1);
        menu_->normalSpeed->setChecked(model.TransferSpeed == 2);
    }
}

// Every repaint also refreshes the undo and redo captions and the enabled edit items, so they
// follow the latest edit.
void TMainForm::repaintGrid()
{
    refreshEditMenu();
    grid_->viewport()->update();
}

// Copies state_.selection into the grid without announcing it, then repaints. Call it after any
// core step that may have moved the selection.
void TMainForm::followSelection()
{
    grid_->setCurrentQuietly(state_.selection);
    repaintGrid();
}

void TMainForm::afterProjectReplaced()
{
    ResetAfterNewOrOpen(state_);
    UpdateLanguage();
    repaintGrid();
}

// When chooseFileName_ is set, its answer is used and no dialog opens.
QString TMainForm::chooseFileName(FileDialog dialog)
{
    if (chooseFileName_) {
        return chooseFileName_(dialog);
    }
    const bool english = project_.model.english();
    // The dialog starts in the current directory and adds .ldr to a name typed without a suffix.
    // Cancelling or choosing nothing gives an empty string, which every caller treats as giving
    // up.
    QFileDialog box(this);
    box.setNameFilter(QStringLiteral("LADDER (*.ldr)"));
    box.setDefaultSuffix(QStringLiteral("ldr"));
    box.setDirectory(QStringLiteral("."));
    if (dialog == FileDialog::Open) {
        box.setAcceptMode(QFileDialog::AcceptOpen);
        box.setFileMode(QFileDialog::ExistingFile);
        box.setWindowTitle(english ? QStringLiteral("Open") : QStringLiteral("Aç"));
    } else {
        box.setAcceptMode(QFileDialog::AcceptSave);
        box.setFileMode(QFileDialog::AnyFile);
        box.setWindowTitle(english ? QStringLiteral("Save As")
                                   : QStringLiteral("Yeni İsimle Sakla"));
    }
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) {
        return {};
    }
    return box.selectedFiles().constFirst();
}

// An unmodified project is replaced without asking. Otherwise the warning must be answered with
// the first button (Yes, result 1).
bool TMainForm::mayReplaceProject(MessageId question)
{
    return !IsModified(project_) ||
           ShowMessageByNumber(prompt_, project_.model.english(), question, kIconWarning,
                               kButtonsYesNo, 1) == 1;
}

// An open comment is committed first, so it counts toward the modified check.
void TMainForm::FileNewItemClick()
{
    commitCommentEditor();
    if (!mayReplaceProject(MessageId::kNewUnsavedQuestion)) {
        return;
    }
    Initialize_All(project_);
    TakeSnapshot(project_);
    afterProjectReplaced();
}

void TMainForm::FileOpenItemClick()
{
    commitCommentEditor();
    if (!mayReplaceProject(MessageId::kOpenUnsavedQuestion)) {
        return;
    }
    const QString name = chooseFileName(FileDialog::Open);
    if (!name.isEmpty()) {
        OpenFile(name);
    }
}

// This asks nothing about unsaved changes; the callers do that where needed. The file joins the
// recent list only when the open was not refused and the project then has a name.
bool TMainForm::OpenFile(const QString &name)
{
    commitCommentEditor();
    const OpenOutcome outcome = OpenLadderFile(project_, FileNameBytes(name), prompt_);
    if (outcome != OpenOutcome::Refused) {
        ResetAfterNewOrOpen(state_);
        if (!project_.fileName.empty()) {
            rememberFile(project_.fileName);
        }
    }
    // Also after a refusal: a refused version still leaves a clean state and the caption
    // and language must follow the model.
    afterProjectReplaced();
    return outcome != OpenOutcome::Refused;
}

// A project without a name goes through Save As. A successful save removes the recovery copy and
// moves the file to the recent list. The caption is refreshed either way.
void TMainForm::FileSaveItemClick()
{
    commitCommentEditor();
    if (project_.fileName.empty()) {
        FileSaveAsItemClick();
        return;
    }
    if (FileSave(project_, prompt_)) {
        recovery_->Remove();
        rememberFile(project_.fileName);
    }
    UpdateMainFormCaption();
}

void TMainForm::FileSaveAsItemClick()
{
    commitCommentEditor();
    const QString name = chooseFileName(FileDialog::SaveAs);
    if (name.isEmpty()) {
        return;
    }
    // Save As always writes the kFileVersion23 format; the V22 item is a separate path.
    if (SaveFile(project_, FileNameBytes(name), kFileVersion23, prompt_)) {
        recovery_->Remove();
        rememberFile(FileNameBytes(name));
    }
    UpdateMainFormCaption();
}

// CanSaveAsV22 runs before the dialog, so a refusal ends the command without asking for a name.
// Unlike the other saves, this one leaves the recovery copy in place.
void TMainForm::SaveAsV22ItemClick()
{
    commitCommentEditor();
    if (!CanSaveAsV22(project_, prompt_)) {
        return;
    }
    const QString name = chooseFileName(FileDialog::SaveAsV22);
    if (!name.isEmpty() && SaveAsV22(project_, FileNameBytes(name), prompt_)) {
        rememberFile(FileNameBytes(name));
    }
}

void TMainForm::FilePrintItemClick()
{
    commitCommentEditor();
    printForm_->exec();
}

void TMainForm::FindContactItemClick()
{
    BeginFindContact(state_);
    // The menu opens kFindMenuOffset pixels up and to the left of the mouse pointer.
    ShowPopupMenu(PopupMenuKind::Contact,
                  QCursor::pos() - QPoint(kFindMenuOffset, kFindMenuOffset));
}

void TMainForm::FindCoilItemClick()
{
    BeginFindCoil(state_);
    ShowPopupMenu(PopupMenuKind::Coil, QCursor::pos() - QPoint(kFindMenuOffset, kFindMenuOffset));
}

bool TMainForm::ConfirmExit()
{
    if (!IsModified(project_)) {
        return true;
    }
    return ShowMessageByNumber(prompt_, project_.model.english(), MessageId::kExitUnsavedQuestion,
                               kIconWarning, kButtonsYesNo, 1) == 1;
}

// Committing first puts a comment typed just before closing into the model before the modified
// check runs. Declining the question keeps the window open.
void TMainForm::closeEvent(QCloseEvent *event)
{
    commitCommentEditor();
    if (ConfirmExit()) {
        event->accept();
    } else {
        event->ignore();
    }
}

void TMainForm::SetLanguage(int language)
{
    commitCommentEditor();
    SetProjectLanguage(project_, state_, language);
    UpdateLanguage();
}

void TMainForm::SetDiagramMode(int mode)
{
    ziru::SetDiagramMode(project_, state_, mode);
    refreshMenuChecks();
    repaintGrid();
}

// Pushes the model's language to everything that shows captions: the pop-up menus, both buttons,
// the main menu, the device and simulation helpers, and the window title. The grid and the window
// are then repainted.
void TMainForm::UpdateLanguage()
{
    const bool english = project_.model.english();
    popups_->applyLanguage(english);
    editorButton_->setText(FromUtf8(MessageText(MessageId::kEditorButton, english)));
    simulationButton_->setText(FromUtf8(MessageText(MessageId::kSimulationButton, english)));
    menu_->applyLanguage(english);
    if (devices_) {
        devices_->UpdateLanguage();
    }
    if (simulation_) {
        simulation_->UpdateLanguage();
    }
    UpdateMainFormCaption();
    refreshMenuChecks();
    grid_->viewport()->update();
    update();
}

void TMainForm::UpdateMainFormCaption()
{
    setWindowTitle(FromUtf8(MainFormCaption(project_.fileName)));
}

// Example: the width never goes below half of kFixedColumnsWidth, and the height never below the
// header plus one line row, so a tiny window still shows a header and one row. The geometry is set
// only when it differs, so the one-second timer moves the comment editor only after a real change.
void TMainForm::RefitGrid()
{
    const QWidget *area = centralWidget();
    const int width = std::max(kFixedColumnsWidth / 2, area->width() - 2 * kGridLeft);
    const int height =
        std::max(kHeaderRowHeight + kLineRowHeight, area->height() - kGridTop - kGridBottomMargin);
    const QRect target(kGridLeft, kGridTop, width, height);
    if (grid_->geometry() != target) {
        grid_->setGeometry(target);
        placeCommentEditor();
    }
}

void TMainForm::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    RefitGrid();
}

// Nothing opens while simulating or for a kind that has no menu. The core works out the item
// states from the current model and selection, and they are applied by id before the menu pops up.
void TMainForm::ShowPopupMenu(PopupMenuKind kind, QPoint globalPos)
{
    QMenu *menu = popups_->menu(kind);
    if (!menu || state_.simulating) {
        return;
    }
    const PopupOpening opening = ziru::OpenPopupMenu(popupData_.of(kind), project_.model, state_);
    popups_->applyStates(kind, opening);
    menu->popup(globalPos);
}

void TMainForm::onPopupItemChosen(PopupMenuKind kind, int id)
{
    if (ChoosePopupItem(project_, state_, prompt_, popupData_.of(kind), id)) {
        followSelection();
    }
}

// Does nothing in simulation. Unlike onCellSelected, this commits any open comment, pushes the
// selection into the grid and gives the grid the focus.
void TMainForm::SelectCell(GridCell cell)
{
    if (state_.simulating) {
        return;
    }
    commitCommentEditor();
    ChangeSelection(project_, state_, cell);
    followSelection();
    grid_->setFocus(Qt::OtherFocusReason);
}

void TMainForm::onCellSelected(GridCell cell)
{
    if (ChangeSelection(project_, state_, cell)) {
        repaintGrid();
    }
}

// The editor opens only where OpensCommentEditor allows. The line's stored comment is kept in
// commentBefore_ so that Escape can bring it back.
void TMainForm::onDoubleClick()
{
    if (!OpensCommentEditor(state_)) {
        return;
    }
    commentLine_ = state_.selection.row;
    commentBefore_ = FromUtf8(LineCommentForEditor(project_.model, commentLine_));
    commentEdit_->setText(commentBefore_);
    placeCommentEditor();
    commentEdit_->show();
    commentEdit_->setFocus(Qt::OtherFocusReason);
}

// A commentLine_ of 0 or below means no editor is open. Example: at 150% zoom with an offset of 4,
// the inset is 6 pixels, and the width is the cell width minus 12, never below 40.
void TMainForm::placeCommentEditor()
{
    if (commentLine_ <= 0) {
        return;
    }
    const QRect cell = grid_->cellRect({commentLine_, kCommentGridColumn});
    const double scale = grid_->zoom() / 100.0;
    const int left = int(kCommentEditorLeftOffset * scale);
    commentEdit_->setGeometry(
        cell.left() + left, cell.top() + int(kCommentEditorTopOffset * scale),
        std::max(40, cell.width() - 2 * left), commentEdit_->sizeHint().height());
}

void TMainForm::commitCommentEditor()
{
    const int line = commentLine_;
    if (line <= 0) {
        return;
    }
    commentLine_ = 0; // hiding moves the focus and finishes editing again
    const QByteArray text = commentEdit_->text().toUtf8();
    commentEdit_->hide();
    // The final text is stored once more, then resetting commentStep_ ends the step opened by
    // onCommentEdited, so a whole typing session counts as one edit.
    StoreLineComment(project_, state_, line, std::string_view(text.data(), text.size()));
    commentStep_.reset();
    grid_->setFocus(Qt::OtherFocusReason);
    repaintGrid();
}

// The first change opens an edit step for the line. Each later change writes the whole text into
// the model within that same step.
void TMainForm::onCommentEdited(const QString &text)
{
    if (commentLine_ > 0) {
        if (!commentStep_) {
            commentStep_.emplace(project_, kEditLineComment, LineCommentPlace(commentLine_));
        }
        const QByteArray bytes = text.toUtf8();
        StoreLineComment(project_, state_, commentLine_,
                         std::string_view(bytes.data(), bytes.size()));
    }
}

// Only Escape on an open comment editor is taken. Restoring commentBefore_ before the commit
// stores the original text. Returning true keeps the key from the line edit.
bool TMainForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == commentEdit_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape && commentLine_ > 0) {
        // Escape leaves the editor with the comment as it was.
        commentEdit_->setText(commentBefore_);
        commitCommentEditor();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// The comment is committed before the switch, so its step ends while still in edit mode.
void TMainForm::EnterSimulationMode()
{
    commitCommentEditor();
    ziru::EnterSimulationMode(project_, state_);
    applyModeToControls();
    grid_->setFocus(Qt::OtherFocusReason);
    followSelection();
}

// Works only in simulation. The controller's handler runs before the core leaves simulation mode,
// and then the controls switch back.
void TMainForm::EditorButtonClick()
{
    if (!state_.simulating) {
        return;
    }
    simulation_->EditorButtonClick();
    LeaveSimulationMode(project_, state_);
    applyModeToControls();
    grid_->setFocus(Qt::OtherFocusReason);
    followSelection();
}

// The pointers are kept as given and read through the grid's context callback. They must stay
// valid until they are replaced here; null clears them.
void TMainForm::SetSimulationMaps(const PowerMap *power, const ContactStateMap *contactStates)
{
    powerMap_ = power;
    contactStates_ = contactStates;
    repaintGrid();
}

// Example: the count starts at 40. The splash opens when it reaches 38, closes at 1, and at -1
// (about two seconds in) the timer stops and the start-up work runs.
void TMainForm::StartUp(const QString &fileArgument, bool showSplash)
{
    startUpFile_ = fileArgument;
    startUpSplash_ = showSplash;
    startUpCountdown_ = kStartUpTicks;
    timer3_->start();
}

// The recovery offer comes first. A file from the command line opens only when no recovery copy
// was taken.
void TMainForm::startUpTick()
{
    --startUpCountdown_;
    if (startUpCountdown_ == kStartUpTicks - 2 && startUpSplash_) {
        wellcome_ = new TWellcomeForm(this);
        wellcome_->setAttribute(Qt::WA_DeleteOnClose);
        wellcome_->setWindowModality(Qt::ApplicationModal);
        if (const QScreen *s = screen()) {
            QRect frame = wellcome_->frameGeometry();
            frame.moveCenter(s->availableGeometry().center());
            wellcome_->move(frame.topLeft());
        }
        wellcome_->show();
    }
    if (startUpCountdown_ == 1 && wellcome_) {
        wellcome_->close();
        wellcome_ = nullptr;
    }
    if (startUpCountdown_ < 0) {
        timer3_->stop();
        if (!OfferRecoveryCopy() && !startUpFile_.isEmpty()) {
            OpenFile(startUpFile_);
        }
    }
}

// Editing is blocked in simulation and while a device operation is running.
bool TMainForm::editBlocked() const
{
    return state_.simulating || (devices_ != nullptr && devices_->operationRunning());
}

// Copy is not in the list, so it stays available even when editing is blocked.
void TMainForm::refreshEditMenu()
{
    const bool english = project_.model.english();
    const EditHistory &history = project_.history;
    const bool blocked = editBlocked();
    // While a comment is typed, its step is still open: Undo stores it and takes it back.
    const bool typing = commentStep_.has_value();
    const EditLabel undo = typing ? kEditLineComment : history.undoLabel();
    const EditLabel redo = typing ? EditLabel{} : history.redoLabel();
    menu_->undo->setText(MainMenu::UndoCaption(undo.in(english), english));
    menu_->redo->setText(MainMenu::RedoCaption(redo.in(english), english));
    menu_->undo->setEnabled(!blocked && (typing || history.canUndo()));
    menu_->redo->setEnabled(!blocked && !typing && history.canRedo());
    for (QAction *a : {menu_->cut, menu_->paste, menu_->replaceOperand}) {
        a->setEnabled(!blocked);
    }
}

// Captions are redone only when the undone or redone edit changed the language.
void TMainForm::afterUndoOrRedo(int languageBefore)
{
    if (project_.model.Language != languageBefore) {
        UpdateLanguage();
    }
    refreshMenuChecks();
    followSelection();
}

// The comment is committed first, which ends an open typing step so that it becomes what Undo
// takes back. The edit menu is refreshed even when nothing was undone.
void TMainForm::UndoItemClick()
{
    commitCommentEditor();
    const int language = project_.model.Language;
    if (!editBlocked() && UndoEdit(project_, state_)) {
        afterUndoOrRedo(language);
    }
    refreshEditMenu();
}

void TMainForm::RedoItemClick()
{
    commitCommentEditor();
    const int language = project_.model.Language;
    if (!editBlocked() && RedoEdit(project_, state_)) {
        afterUndoOrRedo(language);
    }
    refreshEditMenu();
}

// Copy works in any mode. The block's lines go to the clipboard twice: under the ladder MIME type
// for pasting here, and as plain text for other programs. The clipboard takes ownership of the
// QMimeData.
void TMainForm::CopyItemClick()
{
    commitCommentEditor();
    const GridBlock block = grid_->block();
    const std::string text = LinesToClipboardText(project_.model, block.top, block.bottom);
    auto *data = new QMimeData;
    const QByteArray bytes(text.data(), qsizetype(text.size()));
    data->setData(
        QString::fromLatin1(kLadderLinesMimeType.data(), qsizetype(kLadderLinesMimeType.size())),
        bytes);
    data->setText(QString::fromUtf8(bytes));
    QGuiApplication::clipboard()->setMimeData(data);
}

// The copy is made before CutLines removes the lines, using the same block.
void TMainForm::CutItemClick()
{
    commitCommentEditor();
    if (editBlocked()) {
        return;
    }
    CopyItemClick();
    const GridBlock block = grid_->block();
    CutLines(project_, state_, block.top, block.bottom);
    followSelection();
}

// Ladder MIME data wins when present; otherwise the plain text is tried. An empty clipboard passes
// an empty view to PasteLines.
void TMainForm::PasteItemClick()
{
    commitCommentEditor();
    if (editBlocked()) {
        return;
    }
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    const QString mime =
        QString::fromLatin1(kLadderLinesMimeType.data(), qsizetype(kLadderLinesMimeType.size()));
    QByteArray text;
    if (data != nullptr && data->hasFormat(mime)) {
        text = data->data(mime);
    } else if (data != nullptr) {
        text = data->text().toUtf8();
    }
    if (PasteLines(project_, state_, prompt_, std::string_view(text.data(), text.size()))) {
        followSelection();
    }
}

// The old copy is removed before the switch, so none is left behind in the previous directory.
void TMainForm::setRecoveryDirectory(const std::string &directory)
{
    recovery_->Remove();
    recovery_ = std::make_unique<RecoveryCopy>(directory);
}

void TMainForm::WriteRecoveryCopy()
{
    recovery_->Update(project_);
}

// Returns true only when a copy was found, accepted and opened. An empty directory or no candidate
// means no offer is made. The time shown is when the copy was written, in local time. On a failed
// open the error is shown, the window is refreshed, and false lets startUpTick open the
// command-line file.
bool TMainForm::OfferRecoveryCopy()
{
    const std::string directory = recovery_->directory();
    if (directory.empty()) {
        return false;
    }
    const auto candidate = FindRecoveryCopy(directory);
    if (!candidate) {
        return false;
    }
    const bool english = project_.model.english();
    const std::string name = candidate->projectFile.empty()
                                 ? std::string(english ? "untitled" : "adsız")
                                 : candidate->projectFile;
    char time[32] = {};
    std::tm local = {};
    localtime_r(&candidate->writtenAt, &local);
    std::strftime(time, sizeof time, "%Y-%m-%d %H:%M:%S", &local);
    if (ShowMessageText(prompt_, english, RecoveryOfferText(name, time, english), kIconWarning,
                        kButtonsYesNo, 0) != 1) {
        return false;
    }
    if (!OpenRecoveryCopy(project_, *candidate, prompt_)) {
        ShowMessageText(prompt_, project_.model.english(),
                        RecoveryFailedText(candidate->copyPath, project_.model.english()),
                        kIconError, kButtonsOk, 0);
        afterProjectReplaced();
        return false;
    }
    recovery_->Adopt(candidate->copyPath);
    ResetAfterNewOrOpen(state_);
    afterProjectReplaced();
    return true;
}

// The form is filled with the operand in the selected cell, or left empty when there is none.
// show, raise and activateWindow bring it forward even if it is already open.
void TMainForm::ReplaceOperandItemClick()
{
    commitCommentEditor();
    if (editBlocked()) {
        return;
    }
    const std::optional<OperandRef> selected = OperandInCell(project_.model, state_.selection);
    replaceForm_->Refresh(selected ? FromUtf8(OperandName(*selected)) : QString());
    replaceForm_->show();
    replaceForm_->raise();
    replaceForm_->activateWindow();
}

// An empty name means default settings and no file writes.
void TMainForm::setUserSettingsFile(const std::string &file)
{
    settingsFile_ = file;
    settings_ = file.empty() ? UserSettings{} : LoadUserSettings(file);
    fillRecentMenu();
    const QSignalBlocker quiet(grid_); // the zoom read is not a change to write back
    grid_->setZoom(settings_.zoom);
    applyZoom();
}

// Without a settings file the change stays in memory only. The recent menu is rebuilt after every
// change.
void TMainForm::changeUserSettings(const std::function<void(UserSettings &)> &change)
{
    // Read again first: another editor may have written the file since.
    if (!settingsFile_.empty()) {
        settings_ = LoadUserSettings(settingsFile_);
    }
    change(settings_);
    if (!settingsFile_.empty()) {
        SaveUserSettings(settingsFile_, settings_);
    }
    fillRecentMenu();
}

void TMainForm::rememberFile(const std::string &path)
{
    changeUserSettings([&path](UserSettings &settings) { AddRecentFile(settings, path); });
}

// Old recent-file actions are recognised by their recentFile property and deleted later, not at
// once. New ones go in list order before the first remaining action, each opening its own
// position. The separator and Clear List follow whether the list is empty. The menu must keep at
// least that separator.
void TMainForm::fillRecentMenu()
{
    QMenu *menu = menu_->recentFiles;
    for (QAction *action : menu->actions()) {
        if (action->property("recentFile").isValid()) {
            menu->removeAction(action);
            action->deleteLater();
        }
    }
    QAction *before = menu->actions().constFirst(); // the separator above Clear List
    for (int i = 0; i < int(settings_.recentFiles.size()); ++i) {
        const std::string &path = settings_.recentFiles[std::size_t(i)];
        auto *action = new QAction(FromUtf8(RecentFileCaption(i, path)), menu);
        action->setProperty("recentFile", i);
        action->setToolTip(QFile::decodeName(QByteArray::fromStdString(path)));
        action->setStatusTip(action->toolTip());
        connect(action, &QAction::triggered, this, [this, i] { OpenRecentFile(i); });
        menu->insertAction(before, action);
    }
    before->setVisible(!settings_.recentFiles.empty());
    menu_->clearRecent->setEnabled(!settings_.recentFiles.empty());
}

// The position is checked against the current list. A missing file is dropped from the list and
// reported. Only an existing file reaches the unsaved-changes question and OpenFile.
void TMainForm::OpenRecentFile(int position)
{
    commitCommentEditor();
    if (position < 0 || position >= int(settings_.recentFiles.size())) {
        return;
    }
    const std::string path = settings_.recentFiles[std::size_t(position)];
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        changeUserSettings([&path](UserSettings &settings) { RemoveRecentFile(settings, path); });
        const bool english = project_.model.english();
        ShowMessageText(prompt_, english, RecentFileMissingText(path, english), kIconWarning,
                        kButtonsOk, 0);
        return;
    }
    if (mayReplaceProject(MessageId::kOpenUnsavedQuestion)) {
        OpenFile(QFile::decodeName(QByteArray::fromStdString(path)));
    }
}

void TMainForm::ClearRecentFilesClick()
{
    changeUserSettings([](UserSettings &settings) { settings.recentFiles.clear(); });
}

void TMainForm::applyZoom()
{
    // The comment editor grows with the grid's text.
    QFont font = this->font();
    // A font sized in pixels reports a point size of -1 and keeps its size. Example: 10 pt at 150%
    // zoom becomes 15 pt.
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * grid_->zoom() / 100.0);
    }
    commentEdit_->setFont(font);
    placeCommentEditor();
}

} // namespace ziru
