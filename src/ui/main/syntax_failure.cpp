// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/syntax_failure.h"

#include "ui/main/ladder_draw_grid.h"
#include "ui/main/main_form.h"

namespace ziru {

// repaint() paints at once, not through the event loop, so the selected cell is already drawn when
// the message shows. A result without a cell only shows the message, and update() schedules a
// final repaint afterwards.
void ShowSyntaxFailure(TMainForm &window, UserPrompt &prompt, const SyntaxResult &syntax,
                       bool english)
{
    if (syntax.hasCell()) {
        window.grid()->selectCell({syntax.row, syntax.column});
        window.grid()->viewport()->repaint();
    }
    ShowSyntaxResult(prompt, syntax, english);
    window.grid()->viewport()->update();
}

} // namespace ziru
