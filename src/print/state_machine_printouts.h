// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The six pages of the state machine window as printed documents, each under its print
// caption ("State Machine A - Sm_A Table").
namespace ziru {

struct ProjectModel;
class PrintDocument;
struct PrintLines;

void PrintSmATable(PrintDocument &doc, const ProjectModel &model, const PrintLines &);
void PrintSmAInputs(PrintDocument &doc, const ProjectModel &model, const PrintLines &);
void PrintSmAOutputs(PrintDocument &doc, const ProjectModel &model, const PrintLines &);
void PrintSmBTable(PrintDocument &doc, const ProjectModel &model, const PrintLines &);
void PrintSmBInputs(PrintDocument &doc, const ProjectModel &model, const PrintLines &);
void PrintSmBOutputs(PrintDocument &doc, const ProjectModel &model, const PrintLines &);

} // namespace ziru
