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

} // namespace ziru::cli
