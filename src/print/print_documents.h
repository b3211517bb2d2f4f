// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "messages/bilingual_text.h"
#include "print/page_metrics.h"

#include <span>
#include <string>
#include <string_view>

// The documents the print window offers, one check box each, in the window's order: the
// ladder diagram, then the documents of the table registry's pages by their place (the
// portrait documents first, then the landscape ones). The jobs print the ticked documents
// in this order.
//
// Each entry names its check box, the name `ziru print --docs` takes, its orientation, the
// registry page it prints and how: a table page prints its table under the document's
// caption; the ladder diagram, the clock alarms and the designers have printouts of their
// own. A document with neither cannot be printed: its box is disabled and the command line
// refuses it.
namespace ziru {

struct ProjectModel;
struct TablePage;
class PrintDocument;

// What the ladder diagram prints: lines startLine .. endLine.
struct PrintLines
{
    int startLine = 1;
    int endLine = 256;
};

using PrintFunction = void (*)(PrintDocument &doc, const ProjectModel &model,
                               const PrintLines &lines);

struct PrintDocumentEntry
{
    int index = 0;             // the place in the window's order, from 0
    std::string_view checkBox; // the window's control name
    std::string_view name;     // for `ziru print --docs`
    Orientation orientation = Orientation::Portrait;
    const TablePage *page = nullptr; // null: the ladder diagram
    PrintFunction print = nullptr;   // a printout of its own; null: the page's table

    bool printable() const;
    // Whether `text` names the document: its --docs name, or its page's `ziru show` name.
    bool named(std::string_view text) const;
};

std::span<const PrintDocumentEntry> PrintDocumentTable();
// The entry of a --docs name (or of the `ziru show` name of its page), or null.
const PrintDocumentEntry *FindPrintDocument(std::string_view name);

// The check box caption in the language: "Counter Comparator Parameters - Presets".
std::string PrintDocumentCaption(const PrintDocumentEntry &entry, bool english);

// Lays the document out: its own printout, or its page's table under its caption.
void PrintDocumentPages(PrintDocument &doc, const ProjectModel &model,
                        const PrintDocumentEntry &entry, const PrintLines &lines);

} // namespace ziru
