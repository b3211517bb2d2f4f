// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/open_project.h"
#include "editor/line_clipboard.h"
#include "model/ladder_declarations.h"

#include <charconv>
#include <iostream>

// `ziru lines FILE.ldr A-B` (or `N` for one line): lines A to B of the ladder in the
// clipboard's JSON form, the block the editor's Copy puts on the clipboard and its Paste takes.
namespace ziru::cli {

namespace {

bool ParseLine(std::string_view text, int &line)
{
    // The end check refuses trailing characters, such as "5x". "-3" parses but fails the range
    // check, as does "0".
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), line);
    return error == std::errc() && end == text.data() + text.size() && line >= 1 &&
           line <= kLadderLines;
}

// "A-B" with 1 <= A <= B <= 256, or one line "N".
bool ParseRange(const std::string &text, int &first, int &last)
{
    // Only the first dash splits the text. For "5-6-7" the second part "6-7" fails the end check,
    // and for "-5" the empty first part fails.
    const std::size_t dash = text.find('-');
    if (dash == std::string::npos) {
        // last is set to 0 so it is not left unset when the parse fails.
        last = 0;
        // The comma expression copies first into last only after a successful parse and then
        // yields true, so "7" gives first = last = 7.
        return ParseLine(text, first) && ((last = first), true);
    }
    // "5-12" gives 5 and 12; "12-5" parses both numbers but is refused because first is after
    // last.
    return ParseLine(std::string_view(text).substr(0, dash), first) &&
           ParseLine(std::string_view(text).substr(dash + 1), last) && first <= last;
}

} // namespace

void AddLinesCommand(CLI::App &app, CommandContext &context)
{
    auto *cmd = app.add_subcommand(
        "lines", "Print ladder lines A to B in the clipboard's JSON form (for Paste Lines)");
    auto file = std::make_shared<std::string>();
    auto range = std::make_shared<std::string>();
    cmd->add_option("FILE", *file, "Project file (.ldr)")->required();
    cmd->add_option("A-B", *range, "First and last line, 1..256 (\"5-12\"), or one line (\"5\")")
        ->required();
    auto options = AddMessageOptions(*cmd);
    AddHelpEnd(*cmd, UsualExitStatus(),
               {{"ziru lines plant.ldr 1-3", "Lines 1 to 3, ready for the editor's Paste Lines"},
                {"ziru lines plant.ldr 5", "Line 5 alone"}});
    cmd->callback([&context, file, range, options] {
        int first = 0;
        int last = 0;
        // The range is checked before the file is opened, so a bad range is reported as wrong
        // usage (2) and the file is never read.
        if (!ParseRange(*range, first, last)) {
            std::cerr << "A-B: expected two line numbers 1..256, the first not after the "
                         "second (\"5-12\"), or one line number (\"5\"), got \""
                      << *range << "\"\n";
            context.exitCode = 2;
            return;
        }
        auto prompt = options->prompt();
        const auto opened = OpenForCommand(*file, *options, prompt, context.exitCode);
        if (!opened) {
            return;
        }
        // The clipboard text is written unchanged, with no newline added.
        std::cout << LinesToClipboardText(opened->project->model, first, last);
        std::cout.flush();
        context.exitCode = std::cout ? 0 : 1;
    });
}

} // namespace ziru::cli
