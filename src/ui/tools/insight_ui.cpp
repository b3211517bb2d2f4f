// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tools/insight_ui.h"

#include "model/project.h"
#include "ui/main/main_form.h"
#include "ui/main/main_menu.h"
#include "ui/tables/param_editors_ui.h"
#include "ui/tools/compare_form.h"
#include "ui/tools/cross_reference_form.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>

namespace ziru {

// Both windows are children of the main window and share one navigator that calls Navigate; only
// the compare window gets the prompt, for the refusals of the file it reads.
InsightUi::InsightUi(TMainForm &window, Project &project, UserPrompt &prompt)
    : QObject(&window), window_(window), project_(project)
{
    const auto navigate = [this](const ProjectPlace &place) { Navigate(place); };
    crossReference_ = new TCrossReferenceForm(project, navigate, &window);
    compare_ = new TCompareForm(project, prompt, navigate, &window);
    MainMenu &menu = *window.mainMenu();
    connect(menu.crossReference, &QAction::triggered, this, &InsightUi::CrossReferenceItemClick);
    connect(menu.compareWith, &QAction::triggered, this, &InsightUi::CompareWithItemClick);
}

void InsightUi::CrossReferenceItemClick()
{
    crossReference_->ShowList();
}

void InsightUi::CompareWithItemClick()
{
    QString name;
    // A chooser set through setFileChooser replaces the file dialog.
    if (chooseFile_) {
        name = chooseFile_();
    } else {
        const bool english = project_.model.english();
        // Starts in the current directory and lists only .ldr files.
        name = QFileDialog::getOpenFileName(
            &window_, english ? QStringLiteral("Compare with") : QStringLiteral("Karşılaştır"),
            QStringLiteral("."), QStringLiteral("LADDER (*.ldr)"));
    }
    // An empty name means cancelled, and the compare window is left as it was.
    if (!name.isEmpty()) {
        // encodeName gives the file system's bytes for the name, which CompareWith expects.
        compare_->CompareWith(QFile::encodeName(name).toStdString());
    }
}

void InsightUi::Navigate(const ProjectPlace &place)
{
    // The Settings menu's windows stay closed while simulating (the ladder refuses the
    // selection itself).
    if (window_.simulating() && place.kind != ProjectPlace::Kind::LadderCell) {
        return;
    }
    // Only ladder cells raise the main window; the other places open a parameter editor.
    switch (place.kind) {
    case ProjectPlace::Kind::LadderCell:
        window_.SelectCell(GridCell{place.line, place.column});
        window_.raise();
        window_.activateWindow();
        break;
    case ProjectPlace::Kind::TableRow:
        window_.paramEditors()->OpenPageAt(place.table, place.row);
        break;
    case ProjectPlace::Kind::Screen:
        // Screen places pass their row as it stands.
        window_.paramEditors()->OpenAt(TableEntryId::RunTimeScreens, place.row, place.item, 0);
        break;
    case ProjectPlace::Kind::Menu:
        // Menu places are shifted down by one: place.row 3 opens the menu designer on row 2.
        window_.paramEditors()->OpenAt(TableEntryId::MenuDesigner, place.row - 1, place.item, 0);
        break;
    // Settings and None places lead nowhere.
    case ProjectPlace::Kind::Settings:
    case ProjectPlace::Kind::None:
        break;
    }
}

} // namespace ziru
