// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "check/warnings_check.h"

#include <QLabel>

class QTimer;

namespace ziru {

struct Project;
class TWarningForm;

// Words 1..4 the panel cycles through: "Press", "to", "view", "Warnings!" (Turkish
// "Uyarıları", "görmek", "için", "tıklayın!"). Any other index reads as word 1.
const char *WarningPanelWord(int index, bool english);

// The next word index: 1 -> 2 -> 3 -> 4 -> 1.
int NextWarningPanelWord(int index);

// The small red panel in the main window's top left corner that tells the user that the
// last warnings check found something. While visible, Timer2 advances its word every
// second; a click runs the warnings check again and shows the warnings window.
class WarningPanel : public QLabel
{
    Q_OBJECT
public:
    WarningPanel(Project &project, TWarningForm &form, QWidget *parent);

    // Runs the warnings check on the project, fills the warnings window and shows or
    // hides the panel. The result stays available through `warnings()`.
    const WarningsResult &CheckWarnings();
    // The same for a check that already ran (the simulation start runs its own).
    void ShowWarnings(const WarningsResult &result);

    // Timer2: the next word.
    void Timer2Timer();
    // The click: the check again, then the warnings window, modally.
    void WarningPanelClick();
    // The current word in the project's language.
    void UpdateLanguage();

    const WarningsResult &warnings() const { return warnings_; }
    int wordIndex() const { return word_; }
    QTimer *timer2() const { return timer2_; }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Project &project_;
    TWarningForm &form_;
    WarningsResult warnings_;
    QTimer *timer2_ = nullptr;
    int word_ = 1;
};

} // namespace ziru
