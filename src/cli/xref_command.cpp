// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/open_project.h"
#include "insight/cross_reference.h"

#include <iostream>

// `ziru xref FILE.ldr [--operand NAME] [--unused] [--lang en|tr]`: the cross-reference that
// Miscellaneous > Cross Reference shows, one line per use (an operand without uses on a line
// of its own), the cells separated by tabs under a header line.
namespace ziru::cli {

namespace {

// An empty `operand` means all operands.
struct XrefArguments
{
    std::string file;
    std::string operand;
    bool unused = false;
};

// Prints a header line and then one line per row, with kXrefColumns cells separated by tabs and no
// trailing tab.
void PrintRows(const std::vector<XrefRow> &rows, bool english)
{
    for (int c = 0; c < kXrefColumns; ++c) {
        std::cout << (c == 0 ? "" : "\t") << XrefHeader(c, english);
    }
    std::cout << '\n';
    for (const XrefRow &row : rows) {
        for (int c = 0; c < kXrefColumns; ++c) {
            std::cout << (c == 0 ? "" : "\t") << XrefCell(row, c, english);
        }
        std::cout << '\n';
    }
}

} // namespace

void AddXrefCommand(CLI::App &app, CommandContext &context)
{
    auto *cmd = app.add_subcommand(
        "xref", "Print where every operand is used: coils, contacts and parameters");
    auto args = std::make_shared<XrefArguments>();
    cmd->add_option("FILE", args->file, "Project file (.ldr)")->required();
    cmd->add_option("--operand", args->operand, "Only this operand (Tmr3, DIn5, SmAIn2, AnIn1)");
    cmd->add_flag("--unused", args->unused,
                  "Only operands used but never written, or written but never read");
    auto options = AddMessageOptions(*cmd);
    AddHelpEnd(*cmd, UsualExitStatus(),
               {{"ziru xref bottling.ldr --operand Cnt1", "Every use of counter 1"},
                {"ziru xref bottling.ldr --unused",
                 "Operands with settings or comments that the program never uses"}});
    cmd->callback([&context, args, options] {
        const bool english = options->english();
        // A kind of 0 marks a name that FindXrefOperand did not recognise. The name is checked
        // before the project is opened, so a bad name exits 2 without reading the file.
        const XrefOperand wanted = FindXrefOperand(args->operand);
        if (!args->operand.empty() && wanted.kind == 0) {
            std::cerr << "ziru xref: " << args->operand
                      << (english ? " is not an operand\n" : " bir operand değil\n");
            context.exitCode = 2;
            return;
        }
        auto prompt = options->prompt();
        const auto opened = OpenForCommand(args->file, *options, prompt, context.exitCode);
        if (!opened) {
            return;
        }
        const std::vector<XrefEntry> entries = CrossReference(opened->project->model, english);
        XrefFilter filter;
        // Filters by the canonical name from XrefOperandName rather than the typed text, so
        // different spellings of one operand match the same entries.
        filter.operand = args->operand.empty() ? std::string() : XrefOperandName(wanted);
        // --unused sets both flags. Together with an operand name, a used operand can then produce
        // no rows.
        filter.neverWritten = filter.neverRead = args->unused;
        std::vector<XrefRow> rows = FilterCrossReference(entries, filter);
        // An operand asked for by name is listed even when nothing uses it.
        XrefEntry unused;
        // With --unused an empty result is the answer, so the placeholder row is added only
        // without it.
        if (!args->operand.empty() && rows.empty() && !args->unused) {
            unused.operand = wanted;
            unused.name = XrefOperandName(wanted);
            rows.push_back({&unused, nullptr});
        }
        PrintRows(rows, english);
        std::cout.flush();
        // The exit code reflects whether every write to stdout succeeded after the flush.
        context.exitCode = std::cout ? 0 : 1;
    });
}

} // namespace ziru::cli
