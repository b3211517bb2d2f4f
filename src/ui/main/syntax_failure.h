// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "check/syntax_check.h"
#include "messages/user_prompt.h"

// What the window does when the syntax check refuses a program before simulation or
// download: it selects and paints the faulty cell first, so that the message points at
// something visible, then shows the message.
namespace ziru {

class TMainForm;

void ShowSyntaxFailure(TMainForm &window, UserPrompt &prompt, const SyntaxResult &syntax,
                       bool english);

} // namespace ziru
