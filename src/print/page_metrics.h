// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The geometry every printed document shares, in printer pixels.
//
//   page size      the printable area of the device in the job's orientation
//   W, H           printable width and height: 93 % of the page's (integer division)
//   X0, Y0         left and top margins: 4 % of the page's width and height
//   D              the scale denominator: a document laid out for D screen pixels across
//                  fills W; 800 unless the document sets its own
//
// The three fonts ("MS Sans Serif", black, regular) carry a point size for the record
// and a height in printer pixels that counts: the character height, negative as the
// printer's font interface takes it, derived from PrintScale so that text keeps its size
// relative to the layout.
namespace ziru {

enum class Orientation { Portrait, Landscape };

struct PageSize
{
    int width = 0;
    int height = 0;
    friend bool operator==(const PageSize &, const PageSize &) = default;
};

struct PageMetrics
{
    int W = 0;
    int H = 0;
    int X0 = 0;
    int Y0 = 0;
    int D = 800;
    friend bool operator==(const PageMetrics &, const PageMetrics &) = default;
};

constexpr int kDefaultScaleDenominator = 800;

PageMetrics SetPageMetrics(PageSize page);

// v x W div D, truncated towards zero; a D below 1 counts as 1.
int PrintScale(const PageMetrics &metrics, int v);

enum class FontRole {
    Header, // page header and footer, ladder line numbers, the comment column's title
    Table,  // table cells; contact and coil texts, ladder and line comments
    Title,  // document titles
};

struct PrintFont
{
    FontRole role = FontRole::Table;
    int pointSize = 8;
    int height = 0; // negative: the character height in printer pixels
};

constexpr const char *kPrintFontFamily = "MS Sans Serif";

PrintFont FontOf(FontRole role, Orientation orientation, const PageMetrics &metrics);

// The height of one line of text in `font`: the character height and the font's internal
// leading (a fifth of it), as the printer measures a text's height.
int TextHeight(const PrintFont &font);

} // namespace ziru
