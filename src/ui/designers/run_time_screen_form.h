// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/designers/designer_form.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;

namespace ziru {

// `TRunTimeScreenForm`: the 33 run-time screens on tabs (the welcome screen first), the
// page grid of the selected screen, the LCD preview of the selected page as the relay
// shows it, and the settings of the screen below. Every gesture goes through the screen
// designer's core functions and is one undo step; the window keeps no state of the
// project.
class TRunTimeScreenForm : public TDesignerForm
{
    Q_OBJECT
public:
    TRunTimeScreenForm(Project &project, UserPrompt &prompt, QWidget *parent = nullptr);
    ~TRunTimeScreenForm() override;

    // Captions in the current language, then the grid and the labels.
    void FormActivate() override;
    // `UpdateCells`: the grid and the controls of the selected screen from the model.
    void UpdateCells() override;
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

    QTableWidget *grid() const { return grid_; }
    QLineEdit *lineEditor() const { return lineEdit_; }
    QLineEdit *durationEditor() const { return durationEdit_; }
    QLineEdit *loopsEditor() const { return loopsEdit_; }
    QLabel *totalDurationLabel() const { return totalDuration_; }
    QCheckBox *valuesSwitch() const { return values_; }

protected:
    void ShowStep(int tab, int row, int column) override;
    const QWidget &keyGrid() const override;
    void EditCurrentCell() override;
    void ControlClosed(QWidget *control, bool commit) override;
    void ListItemChosen(int index) override;

private:
    void layOut();
    void correctColumns();
    void openEditor(QLineEdit *editor, int page, int column, const QString &text, int width);
    void onLineChanged(const QString &text);
    template <class Change> void Record(int page, int column, Change change)
    {
        TDesignerForm::Record(kEditScreen, page, column, change);
    }
    void updateSettings();

    int screen_ = 0;
    QLabel *priority_ = nullptr;
    QTableWidget *grid_ = nullptr;
    QLabel *selectedScreen_ = nullptr;
    QLabel *selectedForLcd_ = nullptr;
    QLabel *pageCount_ = nullptr;
    QCheckBox *values_ = nullptr;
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
};

} // namespace ziru
