// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "messages/user_prompt.h"

#include <deque>
#include <vector>

namespace ziru {

// Answers from a queue (then with `fallback`) and keeps every message it was shown.
class ScriptedPrompt : public UserPrompt
{
public:
    explicit ScriptedPrompt(int fallback = 0) : fallback_(fallback) {}
    int Show(const MessageRequest &request) override;

    void queueAnswer(int answer) { answers_.push_back(answer); }
    const std::vector<MessageRequest> &shown() const { return shown_; }
    std::vector<int> numbers() const;
    void clear() { shown_.clear(); }

private:
    int fallback_;
    std::deque<int> answers_;
    std::vector<MessageRequest> shown_;
};

} // namespace ziru
