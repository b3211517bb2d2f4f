// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "messages/user_prompt.h"

#include <QString>

namespace ziru {

class TMainForm;

// What --screenshot renders: the window at `size` ("WxH") with `file` opened and the
// symbol set `diagram` ("ladder", "electrical" or empty for the file's own); with
// `window` "print" the print selection window over it (the diagram ticked) instead. With
// `simulate` set, the simulation runs first: the inputs in `press` ("DIn1,Key2", each
// pressed and released on the panel in order), then `ticks` ticks of 100 ms.
struct ScreenshotRequest
{
    QString output;
    QString file;
    QString diagram;
    QString size;
    QString window; // empty or "main": the main window; "print": the print window;
                    // "about", "hakkinda", "calculator": the Miscellaneous menu's windows; or
                    // a parameter table's `ziru show` name ("timers"): that table's window
    int row = 0;    // the parameter window's current row (0: the first)
    bool simulate = false;
    QString press;
    int ticks = 0;
};

// The question interface of screenshot mode: no dialog waits for a user who is not there.
// Every message is printed on stderr and every question takes its default answer.
class StderrPrompt : public UserPrompt
{
public:
    int Show(const MessageRequest &request) override;
};

// Renders the main window (or the parameter window the request names, at its own size)
// off screen into the PNG `request.output`. Returns the exit status: 0 written, 1 the file
// was refused (its message printed) or the image cannot be written, 2 a malformed request.
int RenderScreenshot(TMainForm &window, const ScreenshotRequest &request);

} // namespace ziru
