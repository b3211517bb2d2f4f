// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The ladder grid's zoom, in percent of the grid's own size (grid_layout.h). Zoom In and
// Zoom Out go from step to step of 50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250, 300;
// Fit Width may choose any zoom in between. The grid draws everything scaled, so the
// pictures and texts stay sharp at every zoom.
namespace ziru {

constexpr int kZoomMinimum = 50;
constexpr int kZoomMaximum = 300;
constexpr int kZoomActualSize = 100;

int ClampZoom(int percent);
// The next step above / below `percent` (a zoom between steps goes to the nearer step in
// that direction); the ends stay where they are.
int ZoomInStep(int percent);
int ZoomOutStep(int percent);

// The zoom at which the line numbers, the five contacts with their links, the coil and the
// comment column at its nominal width fill `viewportWidth` pixels, within the range.
int FitWidthZoom(int viewportWidth);

} // namespace ziru
