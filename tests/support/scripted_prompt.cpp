// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/scripted_prompt.h"

namespace ziru {

int ScriptedPrompt::Show(const MessageRequest &request)
{
    // The request is recorded before answering, so shown() also lists the messages that got the
    // fallback.
    shown_.push_back(request);
    if (answers_.empty()) {
        return fallback_;
    }
    // Queued answers are used first in, first out. Once the queue is empty, every call returns
    // fallback_.
    const int answer = answers_.front();
    answers_.pop_front();
    return answer;
}

// Gives the number of each message shown, in the order they were shown.
std::vector<int> ScriptedPrompt::numbers() const
{
    std::vector<int> result;
    for (const auto &m : shown_) {
        result.push_back(m.number);
    }
    return result;
}

} // namespace ziru
