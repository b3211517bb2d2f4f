// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// Every message the system shows, by number, as the user reads it: the numbered table's
// entries that have a text in either language, then the editor's own messages (numbers from 1000),
// composed over an example file name and reason. `ziru messages` prints the list and the user
// guide's message reference page is made from it, so neither can differ from the table.
namespace ziru {

struct MessageListEntry
{
    int number;
    std::string text; // UTF-8, with the blanks a composed piece keeps at its ends
};

std::vector<MessageListEntry> MessageList(bool english);

// The guide's message reference page (Markdown): one table row per entry of MessageList.
std::string MessageReferencePage(bool english);

} // namespace ziru
