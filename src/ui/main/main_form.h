// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/editor_state.h"
#include "editor/popup_menus.h"
#include "editor/user_settings.h"
#include "messages/message_id.h"
#include "model/edit_history.h"
#include "sim/power_map.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QLineEdit;
class QPushButton;
class QTimer;

namespace ziru {

struct Project;
class RecoveryCopy;
class UserPrompt;
class LadderDrawGrid;
class LadderPopupMenus;
class MainMenu;
class TWellcomeForm;
class SimulationController;
class DeviceCommandsUi;
class TPrintDocForm;
class ParamEditorsUi;
class MiscToolsUi;
class InsightUi;
class GuideHelp;
class TReplaceOperandForm;

// The main window: the ladder grid, the menu and the routing of every command to the
// core. The window keeps no project state of its own besides the editor state (the
// selection, find and wire-drawing state); questions and messages go to the prompt it
// is given.
class TMainForm : public QMainWindow
{
    Q_OBJECT
public:
    // The file dialogs' answer: a chosen file name, or empty when cancelled.
    enum class FileDialog { Open, SaveAs, SaveAsV22 };
    using FileNameChooser = std::function<QString(FileDialog)>;

    TMainForm(Project &project, UserPrompt &prompt, QWidget *parent = nullptr);
    ~TMainForm() override;

    // Start-up sequence: the splash window for about two seconds, then `fileArgument`
    // (when not empty) is opened.
    void StartUp(const QString &fileArgument, bool showSplash = true);
    // One 50 ms tick of the start-up sequence (Timer3): the splash on the second tick,
    // closed on the 39th, the file opened on the 41st.
    void startUpTick();
    QTimer *timer3() const { return timer3_; }

    // Menu commands, callable from code.
    void FileNewItemClick();
    void FileOpenItemClick();
    void FileSaveItemClick();
    void FileSaveAsItemClick();
    void SaveAsV22ItemClick();
    // File > Print: the print selection window, modal.
    void FilePrintItemClick();
    void FindContactItemClick();
    void FindCoilItemClick();
    bool ConfirmExit();
    // Opens `name` as the command line or File > Open does, and applies its language.
    // Returns false when the file was refused.
    bool OpenFile(const QString &name);
    // File > Recent Files: item `position` (0 the newest) opens its file after the question
    // Open asks; a file that is gone leaves the list with a message. Clear List empties it.
    void OpenRecentFile(int position);
    void ClearRecentFilesClick();

    // The user's own settings (zoom, recent files), read from and written to `file` at once
    // on every change; empty keeps them in memory only (tests, screenshots).
    void setUserSettingsFile(const std::string &file);
    const UserSettings &userSettings() const { return settings_; }

    void SetLanguage(int language);
    void SetDiagramMode(int mode);

    // Edit menu: the edit history and the clipboard of ladder lines (the lines the grid's
    // block spans). Undo and Redo are refused while simulating or transferring.
    void UndoItemClick();
    void RedoItemClick();
    void CutItemClick();
    void CopyItemClick();
    void PasteItemClick();
    // Edit > Replace Operand: the replace window, with the selected cell's operand chosen.
    void ReplaceOperandItemClick();
    TReplaceOperandForm *replaceForm() const { return replaceForm_; }
    // The recovery timer's work (every 30 s): writes or removes the recovery copy.
    void WriteRecoveryCopy();
    // Replaces the recovery directory (tests); empty switches recovery copies off.
    void setRecoveryDirectory(const std::string &directory);
    // At start: offers the newest recovery copy left by an editor that did not end
    // normally. Returns true when one was opened.
    bool OfferRecoveryCopy();
    const RecoveryCopy &recoveryCopy() const { return *recovery_; }
    void UpdateLanguage();
    void UpdateMainFormCaption();
    // Fits the grid to the window and sizes the comment column.
    void RefitGrid();

    // Replaces the file dialogs (tests, scripted runs).
    void setFileNameChooser(FileNameChooser chooser) { chooseFileName_ = std::move(chooser); }

    LadderDrawGrid *grid() const { return grid_; }
    MainMenu *mainMenu() const { return menu_; }
    LadderPopupMenus *popupMenus() const { return popups_; }
    QLineEdit *commentEditor() const { return commentEdit_; }
    QPushButton *editorButton() const { return editorButton_; }
    QPushButton *simulationButton() const { return simulationButton_; }
    SimulationController *simulation() const { return simulation_; }
    // The Data Transfer commands, the warning panel and the progress display.
    DeviceCommandsUi *deviceCommands() const { return devices_; }
    TPrintDocForm *printForm() const { return printForm_; }
    // The parameter table windows of the Settings menu.
    ParamEditorsUi *paramEditors() const { return paramEditors_; }
    // The About windows and the conversion calculator of the Miscellaneous menu.
    MiscToolsUi *miscTools() const { return miscTools_; }
    GuideHelp *guideHelp() const { return guideHelp_; }
    const EditorState &editorState() const { return state_; }
    bool simulating() const { return state_.simulating; }
    // Moves the grid's selection to `cell` as a click on it does (the cross-reference and
    // the compare go to a cell so); refused while simulating.
    void SelectCell(GridCell cell);
    // Miscellaneous > Cross Reference and File > Compare with….
    InsightUi *insight() const { return insight_; }
    // Opens a pop-up menu of the grid at `globalPos` as a right click does.
    void ShowPopupMenu(PopupMenuKind kind, QPoint globalPos);
    // Simulation mode as the window shows it: menus, buttons, the selection moved to the
    // comment column and back. The simulator itself is started and stopped elsewhere.
    void EnterSimulationMode();
    void EditorButtonClick();
    // The simulator's maps that the grid draws power flow from while simulating (null:
    // everything unpowered). They must outlive the simulation.
    void SetSimulationMaps(const PowerMap *power, const ContactStateMap *contactStates);

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void connectMenu();
    void connectGrid();
    void markUnavailable();
    void applyModeToControls();
    void refreshMenuChecks();
    void refreshEditMenu();
    void afterUndoOrRedo(int languageBefore);
    bool editBlocked() const;
    void repaintGrid();
    void followSelection();
    void afterProjectReplaced();
    QString chooseFileName(FileDialog dialog);
    // The question New and Open ask while the project has unsaved changes; true to go on.
    bool mayReplaceProject(MessageId question);
    void rememberFile(const std::string &path);
    void changeUserSettings(const std::function<void(UserSettings &)> &change);
    void fillRecentMenu();
    void applyZoom();

    void onCellSelected(GridCell cell);
    void onPopupItemChosen(PopupMenuKind kind, int id);
    void onDoubleClick();
    void commitCommentEditor();
    void placeCommentEditor();
    void onCommentEdited(const QString &text);

    Project &project_;
    UserPrompt &prompt_;
    EditorState state_;
    PopupMenus popupData_;
    MainMenu *menu_ = nullptr;
    LadderPopupMenus *popups_ = nullptr;
    LadderDrawGrid *grid_ = nullptr;
    QLineEdit *commentEdit_ = nullptr;
    const PowerMap *powerMap_ = nullptr;
    const ContactStateMap *contactStates_ = nullptr;
    int commentLine_ = 0; // the line being edited; 0 while the editor is closed
    // The comment editor stores every keystroke at once: its typing is one step, open from the
    // first keystroke to the editor's closing, so the gesture that closes it adds only its own
    // step. Escape puts back `commentBefore_`, the comment as the editor found it.
    std::optional<EditScope> commentStep_;
    QString commentBefore_;
    QPushButton *editorButton_ = nullptr;
    QPushButton *simulationButton_ = nullptr;
    SimulationController *simulation_ = nullptr; // the simulator behind the two buttons
    DeviceCommandsUi *devices_ = nullptr;
    TPrintDocForm *printForm_ = nullptr; // created once, keeps its ticks between openings
    ParamEditorsUi *paramEditors_ = nullptr;
    MiscToolsUi *miscTools_ = nullptr;
    InsightUi *insight_ = nullptr;
    GuideHelp *guideHelp_ = nullptr;
    QTimer *timer3_ = nullptr;        // start-up sequence, every 50 ms
    QTimer *timer4_ = nullptr;        // refits the grid every second
    QTimer *recoveryTimer_ = nullptr; // writes the recovery copy every 30 s
    std::unique_ptr<RecoveryCopy> recovery_;
    int startUpCountdown_ = 0;
    QString startUpFile_;
    bool startUpSplash_ = true;
    QPointer<TWellcomeForm> wellcome_;
    FileNameChooser chooseFileName_;
    std::string settingsFile_;
    UserSettings settings_;
    TReplaceOperandForm *replaceForm_ = nullptr;
};

} // namespace ziru
