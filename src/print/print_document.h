// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/page_metrics.h"
#include "print/print_primitives.h"

#include <string>
#include <string_view>
#include <vector>

// One print job as it is laid out: the pages printed so far, each a list of drawing
// primitives in printer pixels, and the print state every document shares (the page
// metrics of the current document, the page number, the header's caption and date).
//
// A job begins on its first page. A document adds to the current page and asks for the
// next one with NewPage; the job runner calls NewPage between documents. The printer
// (or the PDF writer) paints the pages afterwards; nothing here needs a device.
//
//   SetPageMetrics   W, H, X0, Y0 from the job's page size, D = 800
//   PrintScale(v)    v x W div D: screen pixels onto the page
//   PrintPageHeader  caption top left, date right-aligned on the same line, the footer
//                    "N. Page" centred with its bottom at Y0 + H; the page number grows
//   PrintTitle       the title centred in the printable width, one text height below Y0
//   PrintGrid        see print_grid.h
namespace ziru {

// What the page header prints, chosen when the job starts.
struct PrintHeaderTexts
{
    std::string captionUtf8; // the main window's caption
    std::string dateText;    // "dd-mm-yyyy"
    bool english = true;     // the footer's language
};

class PrintDocument
{
public:
    // A job of `orientation` on pages of `page` printer pixels (already in that
    // orientation). `firstPageNumber` is the number the first footer shows: the
    // landscape job goes on from where the portrait job stopped.
    PrintDocument(Orientation orientation, PageSize page, PrintHeaderTexts header,
                  int firstPageNumber = 1);

    void SetPageMetrics();
    const PageMetrics &metrics() const { return metrics_; }
    // A document that lays its page out for another number of screen pixels across.
    void SetScaleDenominator(int d);
    int PrintScale(int v) const { return ziru::PrintScale(metrics_, v); }
    PrintFont Font(FontRole role) const { return FontOf(role, orientation_, metrics_); }
    int TextHeight(FontRole role) const { return ziru::TextHeight(Font(role)); }

    void NewPage();
    void PrintPageHeader();
    void PrintTitle(std::string_view utf8);

    // Drawing on the current page.
    void AddText(TextItem text);
    void AddLine(int x1, int y1, int x2, int y2);
    void AddFilledRect(int x, int y, int width, int height);
    void AddPicture(PictureItem picture);

    Orientation orientation() const { return orientation_; }
    PageSize pageSize() const { return page_; }
    const PrintHeaderTexts &header() const { return header_; }
    // The number the next footer shows.
    int pageNumber() const { return pageNumber_; }
    const std::vector<PrintedPage> &pages() const { return pages_; }
    std::vector<PrintedPage> takePages() { return std::move(pages_); }

private:
    PrintedPage &current() { return pages_.back(); }

    Orientation orientation_;
    PageSize page_;
    PrintHeaderTexts header_;
    PageMetrics metrics_;
    int pageNumber_;
    std::vector<PrintedPage> pages_;
};

// The footer text: "3. Page" / "3. Sayfa".
std::string FooterText(int pageNumber, bool english);

} // namespace ziru
