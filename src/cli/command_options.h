// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/terminal_prompt.h"

#include <CLI/CLI.hpp>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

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

// The end of a command's --help: what its exit codes mean, then one or two examples.
// `exitCodes` lists the codes the command gives ("0 written, 1 refused ..., 2 wrong usage").
std::string HelpEnding(std::string_view exitCodes,
                       std::initializer_list<std::string_view> examples);

} // namespace ziru::cli
