// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The printouts of the run-time screens (landscape: every screen's page grid) and of the
// menu design (portrait: per level the password row and the items), in the project's
// language, as their windows fill the grids.
namespace ziru {

struct ProjectModel;
class PrintDocument;
struct PrintLines;

void PrintRunTimeScreens(PrintDocument &doc, const ProjectModel &model, const PrintLines &);
void PrintMenuDesign(PrintDocument &doc, const ProjectModel &model, const PrintLines &);

} // namespace ziru
