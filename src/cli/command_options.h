// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/terminal_prompt.h"

#include <CLI/CLI.hpp>

#include <memory>
#include <string>
#include <vector>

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

struct HelpExample
{
    std::string command;     // as typed, starting with "ziru"
    std::string explanation; // one line
};

struct ExitStatusHelp
{
    int code;
    std::string meaning;
};

// The usual meanings: 0 success, 1 refused (the reason on stderr), 2 wrong usage.
std::vector<ExitStatusHelp> UsualExitStatus();

// The end of a command's --help, in the form `ziru --help` ends with: its exit status and
// its examples.
std::string ExitStatusAndExamples(const std::vector<ExitStatusHelp> &status,
                                  const std::vector<HelpExample> &examples);

// Appends ExitStatusAndExamples to the command's footer, after a blank line when it has one.
void AddHelpEnd(CLI::App &command, const std::vector<ExitStatusHelp> &status,
                const std::vector<HelpExample> &examples);

} // namespace ziru::cli
