// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_options.h"
#include "cli/commands.h"
#include "messages/message_reference.h"

#include <iostream>

// `ziru messages [--lang en|tr] [--markdown]`: every message of the editor and of this
// tool with its number, one a line ("NUMBER<TAB>TEXT"), or as the user guide's message
// reference page.
namespace ziru::cli {

void AddMessagesCommand(CLI::App &app, CommandContext &context)
{
    auto *cmd = app.add_subcommand("messages", "Print every message with its number");
    auto lang = std::make_shared<std::string>("en");
    auto markdown = std::make_shared<bool>(false);
    cmd->add_option("--lang", *lang, "Language of the messages: en (default) or tr")
        ->check(CLI::IsMember({"en", "tr"}));
    cmd->add_flag("--markdown", *markdown, "Print the user guide's message reference page");
    AddHelpEnd(*cmd,
               {{0, "the list was printed"}, {1, "it could not be written"}, {2, "wrong usage"}},
               {{"ziru messages --lang tr | grep '^33\t'", "Message 33 in Turkish"}});
    cmd->callback([&context, lang, markdown] {
        const bool english = *lang != "tr";
        if (*markdown) {
            std::cout << MessageReferencePage(english);
        } else {
            for (const MessageListEntry &entry : MessageList(english)) {
                std::cout << entry.number << '\t' << entry.text << '\n';
            }
        }
        std::cout.flush();
        context.exitCode = std::cout ? 0 : 1;
    });
}

} // namespace ziru::cli
