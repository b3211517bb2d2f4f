// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_options.h"

namespace ziru::cli {

std::shared_ptr<MessageOptions> AddMessageOptions(CLI::App &command)
{
    auto options = std::make_shared<MessageOptions>();
    command.add_option("--lang", options->lang, "Language of the messages: en (default) or tr")
        ->check(CLI::IsMember({"en", "tr"}));
    command.add_flag("-y,--yes", options->yes, "Answer Yes to every question");
    return options;
}

std::string HelpEnding(std::string_view exitCodes,
                       std::initializer_list<std::string_view> examples)
{
    std::string text = "Exit status: " + std::string(exitCodes) + ".\nExamples:\n";
    for (std::string_view example : examples) {
        text += "  " + std::string(example) + "\n";
    }
    return text;
}

} // namespace ziru::cli
