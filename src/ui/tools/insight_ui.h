// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "insight/project_place.h"

#include <QObject>
#include <QString>

#include <functional>

namespace ziru {

struct Project;
class UserPrompt;
class TMainForm;
class TCrossReferenceForm;
class TCompareForm;

// The windows that tell about the program rather than edit it: Miscellaneous > Cross
// Reference and File > Compare with…, created once with the main window and kept open
// beside it. A double-click in either goes to a place of the open project: a ladder cell is
// selected in the grid; a table, screen or menu row opens that editor on it.
class InsightUi : public QObject
{
    Q_OBJECT
public:
    // Chooses the project file to compare with; empty when cancelled.
    using FileChooser = std::function<QString()>;

    InsightUi(TMainForm &window, Project &project, UserPrompt &prompt);

    void CrossReferenceItemClick();
    void CompareWithItemClick();
    // Goes to `place` in the open project.
    void Navigate(const ProjectPlace &place);

    TCrossReferenceForm *crossReference() const { return crossReference_; }
    TCompareForm *compare() const { return compare_; }
    // Replaces the file dialog (tests, scripted runs).
    void setFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }

private:
    TMainForm &window_;
    Project &project_;
    TCrossReferenceForm *crossReference_ = nullptr;
    TCompareForm *compare_ = nullptr;
    FileChooser chooseFile_;
};

} // namespace ziru
