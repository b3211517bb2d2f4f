// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/file_io.h"
#include "cli/open_project.h"
#include "cli/print_options.h"
#include "cli/table_commands_help.h"
#include "editor/ladder_editing.h"
#include "editor/main_caption.h"
#include "render/pdf_output.h"

#include <QGuiApplication>
#include <QHashFunctions>
#include <QTimeZone>

#include <iostream>

// `ziru print FILE.ldr -o OUT.pdf [--docs ladder,...] [--lines A-B] [--lang en|tr]
// [--page a4|letter]`: the PDF the print window writes for the same ticks and lines,
// on the offscreen platform (no display needed). Without --lines the ladder is printed from
// line 1 to the last line that holds anything. The printout is in the project's language
// unless --lang names one. Exit 2 for a document that cannot be printed yet.
namespace ziru::cli {

namespace {

struct PrintArguments
{
    std::string file;
    std::string output;
    std::string docs = "ladder";
    std::string lines; // empty: from line 1 to the last line used
    std::string page = "a4";
};

// Qt's own notes (a missing runtime directory and the like) are not the tool's output;
// critical and fatal messages still reach stderr.
void KeepQtQuiet(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::cerr << message.toStdString() << '\n';
    }
}

// The painter needs Qt's font database: a GUI application on the offscreen platform,
// whatever platform the environment names. Qt's hashes get a fixed seed before anything
// fills one: the PDF writer lists the embedded fonts in the order of a hash, and a seed
// that changes from run to run would change the bytes of the same printout.
class OffscreenApplication
{
public:
    OffscreenApplication() : app_(argc_, argv_) {}
    ~OffscreenApplication() { qInstallMessageHandler(previous_); }

private:
    bool fixedSeed_ = (QHashSeed::setDeterministicGlobalSeed(), true);
    QtMessageHandler previous_ = qInstallMessageHandler(KeepQtQuiet);
    int argc_ = 3;
    char name_[5] = "ziru";
    char option_[10] = "-platform";
    char platform_[10] = "offscreen";
    char *argv_[4] = {name_, option_, platform_, nullptr};
    QGuiApplication app_;
};

int RunPrint(const PrintArguments &args, const MessageOptions &options, bool languageGiven)
{
    PrintSelection selection;
    if (std::string error = ReadDocumentList(args.docs, selection); !error.empty()) {
        std::cerr << "ziru print: " << error << '\n';
        return 2;
    }
    if (std::string error =
            args.lines.empty() ? std::string() : ReadLineRange(args.lines, selection.lines);
        !error.empty()) {
        std::cerr << "ziru print: " << error << '\n';
        return 2;
    }
    PrintDate date;
    if (std::string error = PrintDateToday(date); !error.empty()) {
        std::cerr << "ziru print: " << error << '\n';
        return 1;
    }
    auto prompt = options.prompt();
    int refused = 0;
    const auto opened = OpenForCommand(args.file, options, prompt, refused);
    if (!opened) {
        return refused;
    }
    ProjectModel &model = opened->project->model;
    if (args.lines.empty()) {
        selection.lines = {1, LastUsedLine(model)};
    }
    if (languageGiven) {
        model.Language = options.english() ? 0 : 1;
    }

    OffscreenApplication app;
    PdfSettings settings;
    settings.paper = QPageSize(args.page == "letter" ? QPageSize::Letter : QPageSize::A4);
    const std::string caption = MainFormCaption(args.file);
    settings.title = QString::fromStdString(PrintJobTitle(caption));
    if (date.epoch) {
        settings.fixedDate = QDateTime::fromSecsSinceEpoch(*date.epoch, QTimeZone::utc());
    }
    const PrintHeaderTexts header{caption, PrintDateText(date.day, date.month, date.year),
                                  model.english()};
    const std::vector<PrintJob> jobs = LayOutPrintJobs(
        model, selection, PdfPageSizes(settings.paper, settings.resolution), header);
    const QByteArray pdf = PrintJobsPdf(jobs, settings);
    if (pdf.isEmpty()) {
        std::cerr << "ziru print: nothing to print\n";
        return 1;
    }
    const std::string bytes = pdf.toStdString();
    return WriteOutputFile(args.output, bytes, options.english(), prompt) ? 0 : 1;
}

} // namespace

void AddPrintCommand(CLI::App &app, CommandContext &context)
{
    auto *cmd = app.add_subcommand("print", "Print documents of a project into a PDF file");
    auto args = std::make_shared<PrintArguments>();
    cmd->add_option("FILE", args->file, "Project file (.ldr)")->required();
    cmd->add_option("-o,--output", args->output, "PDF file to write")->required();
    cmd->add_option("--docs", args->docs,
                    "Documents to print, comma-separated (default: ladder; names below)");
    cmd->add_option("--lines", args->lines,
                    "Ladder lines A-B (default: 1 to the last line that holds anything)");
    cmd->add_option("--page", args->page, "Paper: a4 (default) or letter, in any case")
        ->transform(CLI::IsMember({"a4", "letter"}, CLI::ignore_case));
    auto options = AddMessageOptions(*cmd);
    cmd->footer(DocumentNamesHelp() + PrintAliasHelp() +
                "The printout is in the project's language unless --lang is given.\n"
                "SOURCE_DATE_EPOCH, when set, fixes the date in the page header.\n");
    AddHelpEnd(*cmd,
               {{0, "the PDF file was written"},
                {1, "refused: the reason is printed to stderr"},
                {2, "wrong usage, or a document that cannot be printed yet"}},
               {{"ziru print plant.ldr -o plant.pdf",
                 "Print the ladder diagram, up to its last line, into plant.pdf"},
                {"ziru print plant.ldr -o tables.pdf --docs timers,counters --page letter",
                 "Print the timer and counter tables on Letter paper"}});
    cmd->callback([&context, cmd, args, options] {
        context.exitCode = RunPrint(*args, *options, cmd->count("--lang") > 0);
    });
}

} // namespace ziru::cli
