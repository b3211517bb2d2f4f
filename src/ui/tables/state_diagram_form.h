// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "params/state_diagram.h"

#include <QDialog>
#include <QWidget>

class QLabel;
class QScrollArea;

namespace ziru {

struct ProjectModel;

// The drawing of a laid-out transition diagram: boxes, arrows and their labels. A
// double-click on a box names its state.
class StateDiagramView : public QWidget
{
    Q_OBJECT
public:
    explicit StateDiagramView(QWidget *parent = nullptr);

    void SetDiagram(StateDiagram diagram);
    const StateDiagram &diagram() const { return diagram_; }
    // Sizes of the boxes and gaps for the view's font.
    DiagramMetrics metrics() const;

signals:
    void stateDoubleClicked(int state);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    StateDiagram diagram_;
};

// The read-only transition diagram of one state machine, opened by the state machine
// window's Diagram button and redrawn after every edit there. Double-clicking a state
// selects its row in the table.
class TStateDiagramForm : public QDialog
{
    Q_OBJECT
public:
    TStateDiagramForm(const ProjectModel &model, QWidget *parent = nullptr);

    // Shows machine 0 (A) or 1 (B) and brings the window up.
    void ShowMachine(int machine);
    // Lays the diagram out again from the model.
    void Refresh();
    int machine() const { return machine_; }
    StateDiagramView *view() const { return view_; }

signals:
    void stateChosen(int machine, int state);

private:
    const ProjectModel &model_;
    int machine_ = 0;
    QLabel *legend_ = nullptr;
    QScrollArea *scroll_ = nullptr;
    StateDiagramView *view_ = nullptr;
};

} // namespace ziru
