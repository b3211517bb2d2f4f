// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/state_machine_printouts.h"

#include "model/ladder_declarations.h"
#include "params/param_tables.h"
#include "print/parameter_printouts.h"
#include "print/print_documents.h"

namespace ziru {

namespace {

// Every page goes through the shared parameter table printout, captioned with the print caption of
// the document that id maps to, in the language model.english() selects.
void PrintPage(PrintDocument &doc, const ProjectModel &model, const ParamTable &table,
               PrintDocumentId id)
{
    PrintParamTable(doc, model, table, PrintDocumentCaption(PrintDocumentOf(id), model.english()));
}

} // namespace

// Argument 0 selects the tables printed as state machine A here, and 1 those of machine B below;
// each page id must match its table so that the caption names the page printed.
void PrintSmATable(PrintDocument &doc, const ProjectModel &model, const PrintLines &)
{
    PrintPage(doc, model, StateTable(0), PrintDocumentId::SmATable);
}

void PrintSmAInputs(PrintDocument &doc, const ProjectModel &model, const PrintLines &)
{
    PrintPage(doc, model, StateInputsTable(0), PrintDocumentId::SmAInputs);
}

// The state table, its inputs and its outputs are separate tables, each printed as a document of
// its own.
void PrintSmAOutputs(PrintDocument &doc, const ProjectModel &model, const PrintLines &)
{
    PrintPage(doc, model, StateOutputsTable(0), PrintDocumentId::SmAOutputs);
}

void PrintSmBTable(PrintDocument &doc, const ProjectModel &model, const PrintLines &)
{
    PrintPage(doc, model, StateTable(1), PrintDocumentId::SmBTable);
}

void PrintSmBInputs(PrintDocument &doc, const ProjectModel &model, const PrintLines &)
{
    PrintPage(doc, model, StateInputsTable(1), PrintDocumentId::SmBInputs);
}

void PrintSmBOutputs(PrintDocument &doc, const ProjectModel &model, const PrintLines &)
{
    PrintPage(doc, model, StateOutputsTable(1), PrintDocumentId::SmBOutputs);
}

} // namespace ziru
