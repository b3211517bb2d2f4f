/*
 * Builds a MessageRequest from a composed text or from a message table number, hands it to the
 * UserPrompt passed in and returns its answer. ScriptedPrompt answers from its queue, then with
 * its fallback, and records each request it is given.
 */
#include "editor/user_prompt.h"

#include "editor/message_table.h"

namespace ziru {

int ShowMessageText(UserPrompt &prompt, bool english, std::string_view text, int icon,
                    int buttons, int defaultButton)
{
    MessageRequest request;
    request.text = std::string(text);
    request.icon = icon;
    request.buttons = buttons;
    request.defaultButton = defaultButton;
    request.english = english;
    return prompt.Show(request);
}

int ShowMessageByNumber(UserPrompt &prompt, bool english, int number, int icon, int buttons,
                        int defaultButton)
{
    MessageRequest request;
    request.text = std::string(MessageText(number, english));
    request.icon = icon;
    request.buttons = buttons;
    request.defaultButton = defaultButton;
    request.english = english;
    request.number = number;
    return prompt.Show(request);
}

int ScriptedPrompt::Show(const MessageRequest &request)
{
    shown_.push_back(request);
    // Once the queued answers run out, each further prompt gets the fallback and is still
    // recorded.
    if (answers_.empty()) {
        return fallback_;
    }
    const int answer = answers_.front();
    answers_.pop_front();
    return answer;
}

std::vector<int> ScriptedPrompt::numbers() const
{
    std::vector<int> result;
    for (const auto &m : shown_) {
        // Composed texts appear here as -1, since ShowMessageText leaves number at its default.
        result.push_back(m.number);
    }
    return result;
}

} // namespace ziru
