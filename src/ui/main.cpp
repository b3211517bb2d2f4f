// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/project.h"
#include "ui/main/ladder_information_form.h"
#include "ui/main/main_form.h"
#include "ui/main/screenshot.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>

#include <cstdlib>

namespace {

constexpr int kUsageError = 2;

bool WantsScreenshot(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]).starts_with("--screenshot")) {
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    if (WantsScreenshot(argc, argv) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ziru-ladder"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("ZIRU Ladder Editor for LX7 relays"));
    const QCommandLineOption help = parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("project file to open"));
    const QCommandLineOption screenshot(
        QStringLiteral("screenshot"),
        QStringLiteral("render the window with FILE into OUT.png and exit"),
        QStringLiteral("OUT.png"));
    const QCommandLineOption diagram(
        QStringLiteral("diagram"),
        QStringLiteral("symbols for --screenshot: ladder or electrical"), QStringLiteral("SET"));
    const QCommandLineOption size(QStringLiteral("size"),
                                  QStringLiteral("window size for --screenshot, WxH"),
                                  QStringLiteral("WxH"), QStringLiteral("1400x860"));
    const QCommandLineOption shotWindow(
        QStringLiteral("window"),
        QStringLiteral("window for --screenshot: main, print, about, hakkinda, calculator, or "
                       "a parameter table's name (timers, counters, weekly-alarms, ...)"),
        QStringLiteral("NAME"));
    const QCommandLineOption simulate(
        QStringLiteral("simulate"),
        QStringLiteral("for --screenshot: run the simulation for TICKS ticks of 100 ms first"),
        QStringLiteral("TICKS"));
    const QCommandLineOption press(
        QStringLiteral("press"),
        QStringLiteral("for --simulate: inputs pressed on the panel first, e.g. DIn1,DIn3"),
        QStringLiteral("LIST"));
    const QCommandLineOption row(QStringLiteral("row"),
                                 QStringLiteral("current row of a parameter --window"),
                                 QStringLiteral("N"), QStringLiteral("0"));
    parser.addOptions({screenshot, diagram, size, shotWindow, simulate, press, row});
    // Wrong usage exits 2, as every command of `ziru` does.
    if (!parser.parse(QApplication::arguments())) {
        QTextStream(stderr) << "ziru-ladder: " << parser.errorText()
                            << "\nRun 'ziru-ladder --help' for the options.\n";
        return kUsageError;
    }
    if (parser.isSet(help)) {
        parser.showHelp(EXIT_SUCCESS);
    }
    const QStringList files = parser.positionalArguments();

    auto project = ziru::MakeProject();
    // A screenshot is taken with nobody at the screen: its messages go to stderr and no
    // dialog waits for an answer.
    ziru::TLadderInformationForm dialog;
    ziru::StderrPrompt printed;
    ziru::UserPrompt &prompt =
        parser.isSet(screenshot) ? static_cast<ziru::UserPrompt &>(printed) : dialog;
    ziru::TMainForm window(*project, prompt);

    if (parser.isSet(screenshot)) {
        ziru::ScreenshotRequest request;
        request.output = parser.value(screenshot);
        request.file = files.isEmpty() ? QString() : files.constFirst();
        request.diagram = parser.value(diagram);
        request.size = parser.value(size);
        request.window = parser.value(shotWindow);
        if (parser.isSet(simulate)) {
            bool ok = false;
            request.simulate = true;
            request.ticks = parser.value(simulate).toInt(&ok);
            if (!ok || request.ticks < 0 || request.ticks > 100000) {
                QTextStream(stderr) << "ziru-ladder: --simulate wants a number of ticks "
                                       "0..100000\n";
                return kUsageError;
            }
        }
        request.press = parser.value(press);
        bool rowOk = false;
        request.row = parser.value(row).toInt(&rowOk);
        if (!rowOk) {
            QTextStream(stderr) << "ziru-ladder: --row wants a row number\n";
            return kUsageError;
        }
        return ziru::RenderScreenshot(window, request);
    }

    window.showMaximized();
    // The project file is opened only when it is the one argument.
    window.StartUp(files.size() == 1 ? files.constFirst() : QString());
    return app.exec();
}
