// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/page_metrics.h"

#include <cstdint>
#include <cstdlib>

namespace ziru {

// Leaves 93 % of each side to the printable area and 4 % to the margins, so 3 % stays beyond the
// right and bottom edges. A page 4800 pixels wide gives W = 4464 and X0 = 192; D starts at 800 for
// every document.
PageMetrics SetPageMetrics(PageSize page)
{
    PageMetrics m;
    m.W = page.width * 93 / 100;
    m.H = page.height * 93 / 100;
    m.X0 = page.width * 4 / 100;
    m.Y0 = page.height * 4 / 100;
    m.D = kDefaultScaleDenominator;
    return m;
}

int PrintScale(const PageMetrics &metrics, int v)
{
    const std::int64_t d = metrics.D < 1 ? 1 : metrics.D;
    // Widening to 64 bits before the multiply keeps v x W from overflowing int. With W = 4464 and
    // D = 800, PrintScale(-12) is -53568 / 800 = -66, truncated towards zero.
    return int(std::int64_t(v) * metrics.W / d);
}

PrintFont FontOf(FontRole role, Orientation orientation, const PageMetrics &metrics)
{
    const bool portrait = orientation == Orientation::Portrait;
    switch (role) {
    case FontRole::Header:
        return {role, portrait ? 9 : 8, PrintScale(metrics, portrait ? -12 : -10)};
    case FontRole::Title:
        return {role, portrait ? 15 : 12, PrintScale(metrics, portrait ? -20 : -16)};
    case FontRole::Table:
        // The table role leaves the switch here, so any role not listed also gets the 8-point
        // table font.
        break;
    }
    return {FontRole::Table, 8, PrintScale(metrics, -10)};
}

int TextHeight(const PrintFont &font)
{
    const int character = std::abs(font.height);
    // Takes the character height without its sign and adds a fifth of it, so a height of -66 gives
    // 66 + 13 = 79.
    return character + character / 5;
}

} // namespace ziru
