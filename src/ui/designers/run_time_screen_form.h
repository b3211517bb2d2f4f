// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/widgets/table_window.h"

#include <memory>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabBar;
class QTableWidget;

namespace ziru {

struct Project;
struct ProjectModel;
class UserPrompt;
class EditScope;
class LcdDisplayGrid;

// `TRunTimeScreenForm`: the 33 run-time screens on tabs (the welcome screen first), the
// page grid of the selected screen, the LCD preview of the selected page as the relay
// shows it, and the settings of the screen below. Every gesture goes through the screen
// designer's core functions and is one undo step; the window keeps no state of the
// project.
class TRunTimeScreenForm : public TTableWindow
{
    Q_OBJECT
public:
    TRunTimeScreenForm(Project &project, UserPrompt &prompt, QWidget *parent = nullptr);
    ~TRunTimeScreenForm() override;

    // Captions in the current language, then the grid and the labels.
    void FormActivate() override;
    // `UpdateCells`: the grid and the controls of the selected screen from the model.
    void UpdateCells();
    // `UpdateLCDStringGrid`: the preview of the selected page.
    void UpdateLCDStringGrid();

    void SelectScreen(int screen); // the tab set's change
    int selectedScreen() const { return screen_; }
    int selectedPage() const;
    // A double-click on the grid cell of page 1..4, column 1..10.
    void StartEdit(int page, int column);

    // One tab per screen, the welcome screen first.
    int tabCount() const override;
    int currentTab() const override { return screen_; }
    void ShowTab(int tab) override { SelectScreen(tab); }

    QTabBar *tabs() const { return tabs_; }
    QTableWidget *grid() const { return grid_; }
    LcdDisplayGrid *preview() const { return preview_; }
    QLabel *lossesLabel() const { return losses_; }
    QListWidget *list() const { return list_; }
    QLineEdit *lineEditor() const { return lineEdit_; }
    QLineEdit *durationEditor() const { return durationEdit_; }
    QLineEdit *loopsEditor() const { return loopsEdit_; }
    QLabel *totalDurationLabel() const { return totalDuration_; }
    QCheckBox *valuesSwitch() const { return values_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool inPlaceControlOpen() const override { return openControl_ != nullptr; }
    void ShowStep(int tab, int row, int column) override;
    void Closed() override;
    const QWidget &keyGrid() const override;
    void EditCurrentCell() override;

private:
    void layOut();
    void correctColumns();
    void openEditor(QLineEdit *editor, int page, int column, const QString &text, int width);
    void closeOpenControl(bool commit);
    void onListClicked(int index);
    void onLineChanged(const QString &text);
    template <class Change> void Record(int page, int column, Change change);
    void showRefusal(int message);
    void updateSettings();

    int screen_ = 0;
    QTabBar *tabs_ = nullptr;
    QLabel *title_ = nullptr;
    QLabel *priority_ = nullptr;
    QTableWidget *grid_ = nullptr;
    LcdDisplayGrid *preview_ = nullptr;
    QLabel *losses_ = nullptr;
    QLabel *selectedScreen_ = nullptr;
    QLabel *selectedForLcd_ = nullptr;
    QLabel *degreesInfo_ = nullptr;
    QLabel *pageCount_ = nullptr;
    QCheckBox *values_ = nullptr;
    QListWidget *list_ = nullptr;
    QLineEdit *lineEdit_ = nullptr;
    QLineEdit *durationEdit_ = nullptr;
    QLineEdit *commentEdit_ = nullptr;
    // Welcome screen only.
    QGroupBox *backlightBox_ = nullptr;
    QLabel *flashOnLabel_ = nullptr;
    QLabel *flashOffLabel_ = nullptr;
    QLabel *flashLimits_ = nullptr;
    QLineEdit *flashOnEdit_ = nullptr;
    QLineEdit *flashOffEdit_ = nullptr;
    QGroupBox *ioBacklight_ = nullptr;
    QButtonGroup *ioBacklightButtons_ = nullptr;
    // Screens 1..32 only.
    QGroupBox *ladderComment_ = nullptr;
    QButtonGroup *ladderCommentButtons_ = nullptr;
    QLineEdit *ladderCommentEdit_ = nullptr;
    QGroupBox *timedScreen_ = nullptr;
    QLineEdit *loopsEdit_ = nullptr;
    QLabel *loopsUnit_ = nullptr;
    QLabel *totalDuration_ = nullptr;
    QPushButton *done_ = nullptr;

    QWidget *openControl_ = nullptr;
    int editPage_ = 0;
    int editColumn_ = 0;
    std::unique_ptr<EditScope> lineStep_; // a line typed in the editor is one step
    bool filling_ = false;
};

} // namespace ziru
