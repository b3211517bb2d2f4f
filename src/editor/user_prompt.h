#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

// The one way the system asks or tells the user something. The editor shows the
// bilingual message dialog; the command line and tests answer from a script.
namespace ziru {

enum MessageIcon : int { kIconWarning = 0, kIconError = 1, kIconInformation = 2 };

// Button sets are bit sets: 4 OK, 1 Yes, 2 No, 8 Cancel.
enum MessageButton : int { kButtonYes = 1, kButtonNo = 2, kButtonOk = 4, kButtonCancel = 8 };
constexpr int kButtonsOk = kButtonOk;
constexpr int kButtonsYesNo = kButtonYes | kButtonNo;
constexpr int kButtonsOkCancel = kButtonOk | kButtonCancel;

struct MessageRequest {
    std::string text;        // UTF-8, in the language below
    int icon = kIconError;   // 0 warning, 1 error, 2 information, other: no picture
    int buttons = kButtonsOk;
    int defaultButton = 0;   // 0 or 2: the first button, 1 or 3: the second
    bool english = true;
    int number = -1;         // message table number, -1 for a composed text
};

class UserPrompt {
public:
    virtual ~UserPrompt() = default;
    // Returns 1 when the first button (OK / Yes) was chosen, 0 otherwise.
    virtual int Show(const MessageRequest &request) = 0;
};

int ShowMessageText(UserPrompt &prompt, bool english, std::string_view text, int icon,
                    int buttons, int defaultButton);
int ShowMessageByNumber(UserPrompt &prompt, bool english, int number, int icon, int buttons,
                        int defaultButton);

// Answers from a queue (then with `fallback`) and keeps every message it was shown.
class ScriptedPrompt : public UserPrompt {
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
