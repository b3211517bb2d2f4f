// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/grid_zoom.h"

#include "editor/grid_layout.h"

#include <algorithm>
#include <array>

namespace ziru {

namespace {

constexpr std::array<int, 12> kSteps{50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250, 300};
static_assert(kSteps.front() == kZoomMinimum && kSteps.back() == kZoomMaximum);

} // namespace

int ClampZoom(int percent)
{
    return std::clamp(percent, kZoomMinimum, kZoomMaximum);
}

int ZoomInStep(int percent)
{
    // upper_bound finds the first step strictly above the clamped zoom, so 80 goes to 90 and 100
    // to 110; at 300 there is none, and the zoom stays 300.
    const auto next = std::upper_bound(kSteps.begin(), kSteps.end(), ClampZoom(percent));
    return next == kSteps.end() ? kZoomMaximum : *next;
}

int ZoomOutStep(int percent)
{
    // lower_bound finds the first step at or above the zoom, and the one before it is strictly
    // below: 80 goes to 75, 100 to 90, and 50 stays 50.
    const auto next = std::lower_bound(kSteps.begin(), kSteps.end(), ClampZoom(percent));
    return next == kSteps.begin() ? kZoomMinimum : *(next - 1);
}

int FitWidthZoom(int viewportWidth)
{
    // The content is 780 + 186 = 966 pixels, so a 1449-pixel viewport gives 1449 * 100 / 966 =
    // 150. Integer division rounds down, and a negative width counts as 0, which clamps to 50.
    const int content = kFixedColumnsWidth + kCommentColumnNominal;
    return ClampZoom(std::max(0, viewportWidth) * 100 / content);
}

} // namespace ziru
