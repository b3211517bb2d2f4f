// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/tables/tabbed_table_form.h"

#include <array>
#include <string_view>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace ziru {

class TStateDiagramForm;

// The state machine window: six pages on tabs (the state table, inputs and outputs of
// machine A, then of B). The table pages add the retentive choice, the Diagram button and
// the information labels under the grid. A double-click on a state's number offers Insert
// State and Delete State; a right-click on an output offers OFF, ON and PLS.
class TStateMachineForm : public TTabbedTableForm
{
    Q_OBJECT
public:
    TStateMachineForm(Project &project, UserPrompt &prompt, QWidget *parent = nullptr);

    // The page whose table `ziru show` (or `ziru print --docs`) names `name` ("sm-b-inputs");
    // "sm-a-diagram" and "sm-b-diagram" give their machine's table page; -1 for any other name.
    static int PageOf(std::string_view name);
    int machine() const { return selectedTab() / 3; }
    // Selects the state's row on the machine's table page (the diagram's double-click).
    void SelectState(int machine, int state);
    // The right-click on a cell: the OFF / ON / PLS chooser on an output.
    void ContextClick(int row, int column);
    // Opens (or raises) the transition diagram of the current machine.
    void StateDiagramButtonClick();

    QGroupBox *retentiveRadioGroup() const { return retentiveGroup_; }
    QButtonGroup *retentiveButtons() const { return retentiveButtons_; }
    QPushButton *diagramButton() const { return diagramButton_; }
    TStateDiagramForm *diagram() const { return diagram_; }
    const std::array<QLabel *, 6> &infoLabels() const { return info_; }

protected:
    int ExtrasWidth() override;
    int LayOutTabExtras(int gridLeft, int gridWidth, int top) override;
    void UpdateExtras() override;

private:
    bool tablePage() const { return selectedTab() % 3 == 0; }
    void setTexts();

    QGroupBox *retentiveGroup_ = nullptr;
    QButtonGroup *retentiveButtons_ = nullptr;
    std::array<QRadioButton *, 2> retentiveItems_{};
    QPushButton *diagramButton_ = nullptr;
    std::array<QLabel *, 6> info_{};
    TStateDiagramForm *diagram_ = nullptr;
};

} // namespace ziru
