// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "messages/bilingual_text.h"
#include "messages/message_id.h"

#include <iosfwd>
#include <string>
#include <string_view>

// The one way the system asks or tells the user something. The editor shows the
// bilingual message dialog; the command line and tests answer from a script.
namespace ziru {

enum MessageIcon : int { kIconWarning = 0, kIconError = 1, kIconInformation = 2 };

// Button sets are bit sets: 4 OK, 1 Yes, 2 No, 8 Cancel.
enum MessageButton : int { kButtonYes = 1, kButtonNo = 2, kButtonOk = 4, kButtonCancel = 8 };
constexpr int kButtonsOk = kButtonOk;
constexpr int kButtonsYesNo = kButtonYes | kButtonNo;
constexpr int kButtonsOkCancel = kButtonOk | kButtonCancel;

// The captions of a question's buttons: the first is Yes or OK, the second No or Cancel.
BilingualText FirstButtonCaption(int buttons);
BilingualText SecondButtonCaption(int buttons);

struct MessageRequest
{
    std::string text;      // UTF-8, in the language below
    int icon = kIconError; // 0 warning, 1 error, 2 information, other: no picture
    int buttons = kButtonsOk;
    int defaultButton = 0; // 0 or 2: the first button, 1 or 3: the second
    bool english = true;
    int number = -1; // message table number, -1 for a composed text
};

class UserPrompt
{
public:
    virtual ~UserPrompt() = default;
    // Returns 1 when the first button (OK / Yes) was chosen, 0 otherwise.
    virtual int Show(const MessageRequest &request) = 0;
};

// A prompt that nobody answers: every message is written to `out` on a line of its own and
// a question takes its default button at once. For runs without a user (screenshots,
// scripted runs), which must never wait.
class UnattendedPrompt : public UserPrompt
{
public:
    explicit UnattendedPrompt(std::ostream &out) : out_(out) {}
    int Show(const MessageRequest &request) override;
    int shownCount() const { return shown_; }

private:
    std::ostream &out_;
    int shown_ = 0;
};

int ShowMessageText(UserPrompt &prompt, bool english, std::string_view text, int icon, int buttons,
                    int defaultButton);
int ShowMessageByNumber(UserPrompt &prompt, bool english, MessageId message, int icon, int buttons,
                        int defaultButton);
// A text composed around (or instead of) a message's entry, carrying the message's name.
int ShowComposedMessage(UserPrompt &prompt, bool english, MessageId message, std::string_view text,
                        int icon, int buttons, int defaultButton);

} // namespace ziru
