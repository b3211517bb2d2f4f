// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_options.h"

namespace ziru::cli {

std::shared_ptr<MessageOptions> AddMessageOptions(CLI::App &command)
{
    auto options = std::make_shared<MessageOptions>();
    // CLI::IsMember makes the parser refuse any other language before the callback runs; when
    // --lang is left out, lang keeps its "en" default from MessageOptions.
    command.add_option("--lang", options->lang, "Language of the messages: en (default) or tr")
        ->check(CLI::IsMember({"en", "tr"}));
    command.add_flag("-y,--yes", options->yes, "Answer Yes to every question");
    return options;
}

std::vector<ExitStatusHelp> UsualExitStatus()
{
    return {{0, "success"}, {1, "refused: the reason is printed to stderr"}, {2, "wrong usage"}};
}

std::string ExitStatusAndExamples(const std::vector<ExitStatusHelp> &status,
                                  const std::vector<HelpExample> &examples)
{
    std::string text = "Exit status:\n";
    for (const ExitStatusHelp &line : status) {
        text += "  " + std::to_string(line.code) + "  " + line.meaning + "\n";
    }
    if (!examples.empty()) {
        // Singular heading for one example, plural otherwise; with no examples the text ends after
        // the exit status lines.
        text += examples.size() == 1 ? "\nExample:\n" : "\nExamples:\n";
        for (const HelpExample &example : examples) {
            text += "  " + example.command + "\n      " + example.explanation + "\n";
        }
    }
    return text;
}

void AddHelpEnd(CLI::App &command, const std::vector<ExitStatusHelp> &status,
                const std::vector<HelpExample> &examples)
{
    // A footer set earlier is kept, so a second call appends after the first: a footer already
    // ending in a newline gets one more and any other gets two, so "Notes." becomes "Notes.\n\n"
    // and one blank line parts them; an empty footer gets none.
    std::string footer = command.get_footer();
    if (!footer.empty()) {
        footer += footer.back() == '\n' ? "\n" : "\n\n";
    }
    command.footer(footer + ExitStatusAndExamples(status, examples));
}

} // namespace ziru::cli
