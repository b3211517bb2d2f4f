// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/edit_history.h"
#include "model/ladder_declarations.h"

#include <memory>
#include <string>
#include <vector>

namespace ziru {

// The one project of a running editor: the model, the name of its file, the image taken
// at the last New, Open or Save, and the edit history. Created once and passed by
// reference.
struct Project
{
    ProjectModel model{};
    std::string fileName; // empty: not yet saved
    std::vector<std::uint8_t> snapshot = std::vector<std::uint8_t>(kModelBytes, 0);
    EditHistory history;
};

std::unique_ptr<Project> MakeProject(); // a new project, snapshot taken

// The maker's web address shown on the welcome screen.
constexpr const char *kMakerWebAddress = "www.ziru-lx7.tr";

// Sets the ladder and every parameter block to the contents of a new project.
void InitializeLadder(ProjectModel &model);

// InitializeLadder, then the project settings of a new project (Turkish, COM1, fast
// transfer, ladder symbols); forgets the file name and clears the edit history (New and
// Open start from here).
void Initialize_All(Project &project);

void ClearContact_Link(ProjectModel &model, int column, int line);
void ClearCoil_Comment(ProjectModel &model, int line);

void TakeSnapshot(Project &project);
bool IsModified(const Project &project);

} // namespace ziru
