// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/print_document.h"

#include <utility>

namespace ziru {

PrintDocument::PrintDocument(Orientation orientation, PageSize page, PrintHeaderTexts header,
                             int firstPageNumber)
    : orientation_(orientation), page_(page), header_(std::move(header)),
      metrics_(ziru::SetPageMetrics(page)), pageNumber_(firstPageNumber)
{
    // The job starts with one empty page, so a document can add items to current() before any
    // NewPage. Each page records the orientation and size it was laid out in.
    pages_.push_back(PrintedPage{orientation_, page_, {}});
}

void PrintDocument::SetPageMetrics()
{
    // Resetting from the page size also drops any denominator a previous document set through
    // SetScaleDenominator, so D is back to 800.
    metrics_ = ziru::SetPageMetrics(page_);
}

void PrintDocument::SetScaleDenominator(int d)
{
    // A denominator below 1 is stored as 1.
    metrics_.D = d < 1 ? 1 : d;
}

void PrintDocument::NewPage()
{
    pages_.push_back(PrintedPage{orientation_, page_, {}});
}

void PrintDocument::PrintPageHeader()
{
    const PrintFont font = Font(FontRole::Header);
    const int th = ziru::TextHeight(font);
    const PageMetrics &m = metrics_;
    // The caption and the date share one box at Y0, one left-aligned and one right-aligned. The
    // footer's box ends at Y0 + H.
    AddText({font, header_.captionUtf8, m.X0, m.Y0, m.W, th, HAlign::Left, VAlign::Top});
    AddText({font, header_.dateText, m.X0, m.Y0, m.W, th, HAlign::Right, VAlign::Top});
    AddText({font, FooterText(pageNumber_, header_.english), m.X0, m.Y0 + m.H - th, m.W, th,
             HAlign::Centre, VAlign::Bottom});
    // Only a printed header moves the page number on, so a page without a header is not counted.
    ++pageNumber_;
}

void PrintDocument::PrintTitle(std::string_view utf8)
{
    const PrintFont font = Font(FontRole::Title);
    const int th = ziru::TextHeight(font);
    // The title's box starts one title-font text height below Y0 and is centred across the
    // printable width.
    AddText({font, std::string(utf8), metrics_.X0, metrics_.Y0 + th, metrics_.W, th,
             HAlign::Centre, VAlign::Top});
}

void PrintDocument::AddText(TextItem text)
{
    // Empty texts are not stored, so a blank cell adds nothing to the page.
    if (!text.utf8.empty()) {
        current().items.emplace_back(std::move(text));
    }
}

void PrintDocument::AddLine(int x1, int y1, int x2, int y2)
{
    current().items.emplace_back(LineItem{x1, y1, x2, y2});
}

void PrintDocument::AddFilledRect(int x, int y, int width, int height)
{
    current().items.emplace_back(RectItem{x, y, width, height});
}

void PrintDocument::AddPicture(PictureItem picture)
{
    current().items.emplace_back(picture);
}

std::string FooterText(int pageNumber, bool english)
{
    return std::to_string(pageNumber) + (english ? ". Page" : ". Sayfa");
}

} // namespace ziru
