// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/table_printout.h"

#include "print/print_document.h"

#include <algorithm>

namespace ziru {

namespace {

// The page's header and title are laid out for the default denominator; the grid for
// the table's own.
void StartTablePage(PrintDocument &doc, std::string_view titleUtf8)
{
    doc.SetScaleDenominator(kDefaultScaleDenominator);
    doc.PrintPageHeader();
    doc.PrintTitle(titleUtf8);
}

} // namespace

int TableRowsPerPage(const PrintDocument &doc, int scale, int offset)
{
    // The footer's top is found at the default denominator, the scale the header and footer are
    // laid out in; only then does the table's own scale apply to the rows.
    PageMetrics m = doc.metrics();
    m.D = kDefaultScaleDenominator;
    const int footerTop = m.Y0 + m.H - TextHeight(FontOf(FontRole::Header, doc.orientation(), m));
    m.D = scale;
    const int top = m.Y0 + PrintScale(m, offset);
    // Rows are added while the next one's bottom stays above the footer: with room for the header
    // and two rows the result is 2, and with room for none it is still 1.
    int printed = 1; // the header row
    while (printed < kMaxPrintGridRows &&
           top + PrintScale(m, kPrintRowHeight * (printed + 1)) <= footerTop) {
        ++printed;
    }
    return std::max(printed - 1, 1);
}

void PrintTablePage(PrintDocument &doc, std::string_view titleUtf8, const PrintGridTexts &grid,
                    int scale, int offset)
{
    const int rowCount = int(grid.cells.size());
    const int perPage = TableRowsPerPage(doc, scale, offset);
    int first = 1;
    // Row 0 is the header row, so body rows start at 1. The do-while prints one page even for a
    // header-only table, where end is 1 and the loop stops at once.
    do {
        if (first > 1) {
            doc.NewPage();
        }
        StartTablePage(doc, titleUtf8);
        // StartTablePage has put back the default denominator, so the table's scale must be set
        // again on every page.
        doc.SetScaleDenominator(scale);
        const int end = std::min(rowCount, first + perPage);
        PrintGrid(doc, grid, offset, first, end);
        first = end;
    } while (first < rowCount);
}

} // namespace ziru
