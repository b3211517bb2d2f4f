// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "random_source.h"

#include "messages/user_prompt.h"

#include <functional>
#include <string>

// The tester's answers to every question and message: the prompt interface the tests use,
// answering at random from the gesture's answer word, so that a replay line answers as the
// run did. A question may first have the window under it closed (a user closing a window
// while a question is up), when the tester allows it.
namespace ziru::monkey {

class MonkeyPrompt : public UserPrompt
{
public:
    // The answers of the gesture about to run.
    void Answer(std::uint64_t answers) { random_ = RandomSource(answers); }
    // A number 0..n-1 for a file dialog or a password box of the same gesture.
    int Draw(int n) { return random_.below(n); }

    int Show(const MessageRequest &request) override;

    // Closes the window under the question; set by the tester.
    std::function<void()> closeUnder;

    // Messages shown so far, and the last one (for the failure report).
    int shownCount() const { return shown_; }
    const std::string &lastText() const { return last_; }
    // A message that no user could read (empty, or not UTF-8); cleared by the reader.
    std::string fault;

private:
    RandomSource random_{0};
    int shown_ = 0;
    int depth_ = 0;
    std::string last_;
};

} // namespace ziru::monkey
