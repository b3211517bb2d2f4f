// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/print_documents.h"

#include "messages/message_table.h"
#include "model/ladder_declarations.h"
#include "params/table_registry.h"
#include "print/alarm_printouts.h"
#include "print/designer_printouts.h"
#include "print/ladder_printout.h"
#include "print/parameter_printouts.h"

#include <algorithm>
#include <vector>

namespace ziru {

namespace {

// Fits the ladder printout to the PrintFunction signature and passes it only the line range.
void PrintLadderDocument(PrintDocument &doc, const ProjectModel &model, const PrintLines &lines)
{
    PrintLadderDiagram(doc, model, lines.startLine, lines.endLine);
}

// The pages whose document is not their table's grid, by their `ziru show` name.
struct OwnPrintout
{
    std::string_view page;
    PrintFunction print;
};
// A registry page whose show name appears here prints through this function instead of its table's
// grid.
constexpr OwnPrintout kOwnPrintouts[] = {
    {"weekly-alarms", &PrintRTCWeeklyAlarms},
    {"yearly-alarms", &PrintRTCYearlyAlarms},
    {"screens", &PrintRunTimeScreens},
    {"menus", &PrintMenuDesign},
};

// Returns null for a page that is not listed, which makes its entry print its table.
PrintFunction OwnPrintoutOf(const TablePage &page)
{
    for (const OwnPrintout &own : kOwnPrintouts) {
        if (page.showName() == own.page) {
            return own.print;
        }
    }
    return nullptr;
}

std::vector<PrintDocumentEntry> MakeDocuments()
{
    // The ladder diagram is entry 0: portrait, with no registry page and its own printout.
    std::vector<PrintDocumentEntry> documents{{0, "LadderDiagramCheckBox", "ladder",
                                               Orientation::Portrait, nullptr,
                                               &PrintLadderDocument}};
    std::vector<const TablePage *> pages;
    for (const TablePage *page : TablePages()) {
        // Pages whose place is 0 or below are not offered for printing.
        if (page->print.place > 0) {
            pages.push_back(page);
        }
    }
    // Orders by place alone. std::sort is not stable, so pages with equal places may come out in
    // either order.
    std::sort(pages.begin(), pages.end(), [](const TablePage *a, const TablePage *b) {
        return a->print.place < b->print.place;
    });
    for (const TablePage *page : pages) {
        // Each index is the entry's position in the vector, and PrintSelection ticks documents by
        // this index.
        documents.push_back(
            {int(documents.size()), page->print.checkBox, page->documentName(),
             page->print.landscape ? Orientation::Landscape : Orientation::Portrait, page,
             OwnPrintoutOf(*page)});
    }
    return documents;
}

} // namespace

bool PrintDocumentEntry::printable() const
{
    // An entry prints when it has its own printout or when its page has a table function.
    return print != nullptr || (page != nullptr && page->table != nullptr);
}

bool PrintDocumentEntry::named(std::string_view text) const
{
    return text == name || (page != nullptr && page->named(text));
}

std::span<const PrintDocumentEntry> PrintDocumentTable()
{
    // Built on the first call only. The span, and the pointers FindPrintDocument returns, point
    // into this static vector.
    static const std::vector<PrintDocumentEntry> documents = MakeDocuments();
    return documents;
}

const PrintDocumentEntry *FindPrintDocument(std::string_view name)
{
    for (const PrintDocumentEntry &entry : PrintDocumentTable()) {
        // The first entry whose --docs name or page name matches is returned.
        if (entry.named(name)) {
            return &entry;
        }
    }
    return nullptr;
}

std::string PrintDocumentCaption(const PrintDocumentEntry &entry, bool english)
{
    // Only the ladder diagram has no page, so its caption comes from the message table.
    return entry.page != nullptr ? entry.page->documentCaption(english)
                                 : std::string(MessageText(MessageId::kLadderDiagram, english));
}

void PrintDocumentPages(PrintDocument &doc, const ProjectModel &model,
                        const PrintDocumentEntry &entry, const PrintLines &lines)
{
    // An entry's own printout comes before its page's table. An entry with neither lays out
    // nothing.
    if (entry.print != nullptr) {
        entry.print(doc, model, lines);
    } else if (entry.page != nullptr && entry.page->table != nullptr) {
        PrintParamTable(doc, model, entry.page->table(),
                        entry.page->documentTitle(model.english()));
    }
}

} // namespace ziru
