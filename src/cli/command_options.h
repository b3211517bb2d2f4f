// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/terminal_prompt.h"

#include <CLI/CLI.hpp>

#include <memory>
#include <string>

// Options every command takes: the language of its messages and the answer to questions.
namespace ziru::cli {

struct MessageOptions
{
    std::string lang = "en"; // "en" or "tr"
    bool yes = false;        // answer every question Yes

    bool english() const { return lang != "tr"; }
    TerminalPrompt prompt() const { return TerminalPrompt(english(), yes); }
};

// Adds --lang en|tr and --yes to the command; the options live as long as its callback.
std::shared_ptr<MessageOptions> AddMessageOptions(CLI::App &command);

} // namespace ziru::cli
