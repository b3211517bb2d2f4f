// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/terminal_prompt.h"

#include "messages/message_table.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <iostream>
#include <string>

namespace ziru::cli {

namespace {

// A request with a No or Cancel button is treated as a question. Any other request only informs
// and is answered at once with 1.
bool HasTwoButtons(int buttons)
{
    return (buttons & (kButtonNo | kButtonCancel)) != 0;
}

// Converts through unsigned char so bytes above 127 do not reach std::tolower as negative values.
// Non-ASCII letters are left as they are.
std::string Lowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

} // namespace

bool StdinIsTerminal()
{
    return isatty(STDIN_FILENO) != 0;
}

TerminalPrompt::TerminalPrompt(bool english, AnswerMode mode, std::istream &in, std::ostream &out)
    : english_(english), mode_(mode), in_(in), out_(out)
{
}

// Mode selection: --yes wins, then a terminal on stdin means asking, and anything else (a pipe or
// a file) answers No, so a script never waits for input.
TerminalPrompt::TerminalPrompt(bool english, bool answerYes)
    : TerminalPrompt(english,
                     answerYes           ? AnswerMode::AllYes
                     : StdinIsTerminal() ? AnswerMode::Ask
                                         : AnswerMode::AllNo,
                     std::cin, std::cerr)
{
}

// A numbered message is shown in the command's language even when the model asked in the
// project's; a composed text that begins with its message gets that beginning replaced.
std::string TerminalPrompt::render(const MessageRequest &request) const
{
    // A negative number means a composed text with no numbered message behind it. A request
    // already in the command's language also passes through unchanged.
    if (request.number < 0 || request.english == english_) {
        return request.text;
    }
    const std::string_view asked = MessageText(request.number, request.english);
    const std::string_view wanted = MessageText(request.number, english_);
    // The text is swapped only when it starts with the message in the asked language. Anything
    // else, including a message missing in one language, is printed as the model gave it.
    if (asked.empty() || wanted.empty() || request.text.rfind(asked, 0) != 0) {
        return request.text;
    }
    return std::string(wanted) + request.text.substr(asked.size());
}

int TerminalPrompt::Show(const MessageRequest &request)
{
    // Every request is counted, questions and information alike, so shownCount reflects all output
    // and not only questions.
    ++shown_;
    out_ << render(request) << '\n';
    if (!HasTwoButtons(request.buttons)) {
        out_.flush();
        return 1;
    }
    return ask(request);
}

int TerminalPrompt::ask(const MessageRequest &request)
{
    const std::string first(FirstButtonCaption(request.buttons).in(english_));
    const std::string second(SecondButtonCaption(request.buttons).in(english_));
    // Without a terminal the chosen caption is echoed after "> ", so the log shows which answer
    // was taken.
    if (mode_ != AnswerMode::Ask) {
        const bool yes = mode_ == AnswerMode::AllYes;
        out_ << "> " << (yes ? first : second) << '\n';
        out_.flush();
        return yes ? 1 : 0;
    }
    // A default button of 1 or 3 makes the second caption the default. The default keeps its case
    // and the other caption is lowered, as in "[yes/No] ".
    const bool secondIsDefault = request.defaultButton == 1 || request.defaultButton == 3;
    for (;;) {
        out_ << "[" << (secondIsDefault ? first : Lowered(first)) << "/"
             << (secondIsDefault ? Lowered(second) : second) << "] ";
        out_.flush();
        std::string line;
        // End of input answers with 0 (the second button) whatever the default is. The newline
        // ends the prompt line.
        if (!std::getline(in_, line)) {
            out_ << '\n';
            return 0;
        }
        const std::string answer = Lowered(line);
        if (answer.empty()) {
            return secondIsDefault ? 0 : 1;
        }
        // Accepts the first caption, its first letter, or English and Turkish words for yes.
        // Anything unrecognised repeats the prompt.
        if (answer == Lowered(first) || answer == Lowered(first).substr(0, 1) || answer == "y" ||
            answer == "yes" || answer == "e" || answer == "evet") {
            return 1;
        }
        // Accepts the second caption and a fixed set of English and Turkish words and letters for
        // no. The second caption's first letter is not accepted unless it is one of these.
        if (answer == Lowered(second) || answer == "n" || answer == "no" || answer == "h" ||
            answer == "hayır" || answer == "c" || answer == "i") {
            return 0;
        }
    }
}

} // namespace ziru::cli
