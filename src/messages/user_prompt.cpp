// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages/user_prompt.h"

#include "messages/message_table.h"

#include <ostream>

namespace ziru {

int UnattendedPrompt::Show(const MessageRequest &request)
{
    // Counts every message, whether it is a question or not. The total is readable through
    // shownCount().
    ++shown_;
    out_ << request.text << '\n';
    // Flushing after each line makes the message visible at once, even if the run stops soon
    // after.
    out_.flush();
    // Only a set with No or Cancel counts as a question. OK or Yes alone always answers 1. For
    // example, kButtonsYesNo with defaultButton 1 or 3 answers 0, and with 0 or 2 it answers 1.
    const bool twoButtons = (request.buttons & (kButtonNo | kButtonCancel)) != 0;
    const bool secondIsDefault = request.defaultButton == 1 || request.defaultButton == 3;
    return twoButtons && secondIsDefault ? 0 : 1;
}

int ShowMessageText(UserPrompt &prompt, bool english, std::string_view text, int icon, int buttons,
                    int defaultButton)
{
    // The number keeps its default of -1, so the prompt sees a text that has no table entry.
    MessageRequest request;
    request.text = std::string(text);
    request.icon = icon;
    request.buttons = buttons;
    request.defaultButton = defaultButton;
    request.english = english;
    return prompt.Show(request);
}

int ShowMessageByNumber(UserPrompt &prompt, bool english, MessageId message, int icon, int buttons,
                        int defaultButton)
{
    // Looks the text up in the message table in the chosen language, then passes it on so the
    // request carries the message's number. A number with no entry shows the empty text.
    return ShowComposedMessage(prompt, english, message, MessageText(message, english), icon,
                               buttons, defaultButton);
}

int ShowComposedMessage(UserPrompt &prompt, bool english, MessageId message, std::string_view text,
                        int icon, int buttons, int defaultButton)
{
    MessageRequest request;
    request.text = std::string(text);
    request.icon = icon;
    request.buttons = buttons;
    request.defaultButton = defaultButton;
    request.english = english;
    request.number = MessageNumber(message);
    return prompt.Show(request);
}

BilingualText FirstButtonCaption(int buttons)
{
    // With the Yes bit set, the caption is entry 1 of kNoYes. Otherwise it is OK / Tamam, whatever
    // other bits are set.
    return (buttons & kButtonYes) != 0 ? kNoYes[1] : BilingualText{"OK", "Tamam"};
}

BilingualText SecondButtonCaption(int buttons)
{
    // With the No bit set, the caption is entry 0 of kNoYes. Otherwise it is Cancel / İptal.
    return (buttons & kButtonNo) != 0 ? kNoYes[0] : BilingualText{"Cancel", "İptal"};
}

} // namespace ziru
