// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace ziru {

class TMainForm;

// What --screenshot renders: the window at `size` ("WxH") with `file` opened and the
// symbol set `diagram` ("ladder", "electrical" or empty for the file's own); with
// `window` "print" the print selection window over it (the diagram ticked) instead. With
// `simulate` set, the simulation runs first: the inputs in `press` ("DIn1,Key2", each
// pressed and released on the panel in order), then `ticks` ticks of 100 ms. The grid
// shows `zoom` percent (0: as it is); `tooltip` ("LINE,COLUMN", grid numbering) draws the
// tooltip of that cell over the main window, and the window "replace" is Edit > Replace
// Operand with `operand` chosen.
struct ScreenshotRequest
{
    QString output;
    QString file;
    QString diagram;
    QString size;
    QString window; // empty or "main": the main window; "print": the print window;
                    // "about", "hakkinda", "calculator": the Miscellaneous menu's windows; or
                    // a parameter table's `ziru show` name ("timers"): that table's window;
                    // "cross-reference": Miscellaneous > Cross Reference; "compare": File >
                    // Compare with… against `compareWith`
    QString compareWith;
    int row = 0; // the parameter window's current row (0: the first)
    bool simulate = false;
    QString press;
    int ticks = 0;
    int zoom = 0;
    QString tooltip;
    QString operand;
};

// Renders the main window (or the parameter window the request names, at its own size)
// off screen into the PNG `request.output`. Returns false when
// the request is malformed or the image cannot be written.
bool RenderScreenshot(TMainForm &window, const ScreenshotRequest &request);

} // namespace ziru
