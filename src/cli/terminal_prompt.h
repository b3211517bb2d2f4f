// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "messages/user_prompt.h"

#include <iosfwd>

// The question interface on a terminal: every message (information too) is printed to
// stderr in the command's language; a question is answered Yes by `--yes`, asked on the
// terminal when stdin is one, and answered No otherwise (scripts never hang on a prompt).
namespace ziru::cli {

enum class AnswerMode {
    AllYes, // --yes
    Ask,    // read y/n from the input
    AllNo,  // no terminal to ask
};

class TerminalPrompt : public UserPrompt
{
public:
    // `english` is the language messages are printed in, whatever language the model has.
    TerminalPrompt(bool english, AnswerMode mode, std::istream &in, std::ostream &out);
    // Messages to stderr, answers from --yes or from stdin when it is a terminal.
    TerminalPrompt(bool english, bool answerYes);

    int Show(const MessageRequest &request) override;

    int shownCount() const { return shown_; }

private:
    std::string render(const MessageRequest &request) const;
    int ask(const MessageRequest &request);

    bool english_;
    AnswerMode mode_;
    std::istream &in_;
    std::ostream &out_;
    int shown_ = 0;
};

// Whether stdin is an interactive terminal.
bool StdinIsTerminal();

} // namespace ziru::cli
