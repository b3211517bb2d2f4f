// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/grid_zoom.h"
#include "editor/user_settings.h"
#include "model/project.h"
#include "ui/main/ladder_information_form.h"
#include "ui/main/main_form.h"
#include "ui/main/screenshot.h"
#include "ui/widgets/application_icon.h"
#include "ziru_version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>

#include <cstdlib>
#include <iostream>

namespace {

constexpr int kUsageError = 2;

// A screenshot, the help and the version need no screen: they work without a display too.
bool NeedsNoScreen(int argc, char **argv)
{
    // Only the raw arguments are searched, because the platform must be chosen before QApplication
    // is made. The prefix test also matches forms such as "--screenshot=OUT.png".
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument.starts_with("--screenshot") || argument.starts_with("--help") ||
            argument == "-h" || argument == "--version" || argument == "-v") {
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    // A platform the user set in QT_QPA_PLATFORM is kept.
    if (NeedsNoScreen(argc, argv) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ziru-ladder"));
    QApplication::setApplicationVersion(QString::fromLatin1(ziru::kVersion));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(ziru::kApplicationId));
    QApplication::setWindowIcon(ziru::ApplicationIcon());

    QCommandLineParser parser;
    // The manual page ziru-ladder(1) is made from this help: the first line names the
    // program, the rest describes it.
    parser.setApplicationDescription(
        QStringLiteral("ZIRU Ladder Editor for LX7 relays\n"
                       "Draws, checks, simulates, downloads and prints the program of an LX7 "
                       "programmable relay. The editor opens FILE, a project (.ldr), after its "
                       "splash window; with --screenshot it draws a window with FILE into a "
                       "PNG file instead and needs no display."));
    parser.addHelpOption();
    parser.addVersionOption();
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
        QStringLiteral("window for --screenshot: main, print, about, hakkinda, calculator, "
                       "screens, menus, cross-reference, compare, or a parameter table's name "
                       "(timers, counters, weekly-alarms, ...)"),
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
    const QCommandLineOption compareWith(
        QStringLiteral("compare-with"),
        QStringLiteral("for --window compare: the project file compared with FILE"),
        QStringLiteral("OTHER.ldr"));
    const QCommandLineOption zoom(QStringLiteral("zoom"),
                                  QStringLiteral("for --screenshot: the grid's zoom, 50..300 %"),
                                  QStringLiteral("PERCENT"));
    const QCommandLineOption tooltip(
        QStringLiteral("tooltip"),
        QStringLiteral("for --screenshot: draw the tooltip of grid cell LINE,COLUMN"),
        QStringLiteral("LINE,COLUMN"));
    const QCommandLineOption operand(
        QStringLiteral("operand"),
        QStringLiteral("for --window replace: the operand to replace (DIn3)"),
        QStringLiteral("NAME"));
    parser.addOptions({screenshot, diagram, size, shotWindow, simulate, press, row, compareWith,
                       zoom, tooltip, operand});
    // A usage error exits 2, as the command-line tool's do; 1 is a refused file or picture.
    if (!parser.parse(QApplication::arguments())) {
        // parse is used rather than process, so a failure exits 2 here with this message. Unknown
        // options and options missing their value end here.
        QTextStream(stderr) << "ziru-ladder: " << parser.errorText() << '\n'
                            << "Run 'ziru-ladder --help' for the options.\n";
        return kUsageError;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        // showHelp ends the process with the given code, and showVersion ends it after printing
        // the version, so neither returns.
        parser.showHelp(EXIT_SUCCESS);
    }
    if (parser.isSet(QStringLiteral("version"))) {
        parser.showVersion();
    }
    const QStringList files = parser.positionalArguments();

    auto project = ziru::MakeProject();
    // A screenshot waits for nobody: its messages go to stderr and questions take their
    // default answer.
    ziru::TLadderInformationForm dialogPrompt;
    // Both prompts are made so that the window can hold a reference to either. Only the one chosen
    // below is ever asked.
    ziru::UnattendedPrompt screenshotPrompt(std::cerr);
    const bool screenshotMode = parser.isSet(screenshot);
    ziru::TMainForm window(*project, screenshotMode
                                         ? static_cast<ziru::UserPrompt &>(screenshotPrompt)
                                         : dialogPrompt);

    if (parser.isSet(screenshot)) {
        ziru::ScreenshotRequest request;
        request.output = parser.value(screenshot);
        // A screenshot without FILE gets an empty file name.
        request.file = files.isEmpty() ? QString() : files.constFirst();
        request.diagram = parser.value(diagram);
        // The size defaults to "1400x860" when --size is not given.
        request.size = parser.value(size);
        request.window = parser.value(shotWindow);
        if (parser.isSet(simulate)) {
            bool ok = false;
            request.simulate = true;
            // For example, "--simulate 600" runs 600 ticks, which is 60 s of simulated time. "abc"
            // leaves ok false and exits 2.
            request.ticks = parser.value(simulate).toInt(&ok);
            if (!ok || request.ticks < 0 || request.ticks > 100000) {
                qWarning("ziru-ladder: --simulate wants a number of ticks 0..100000");
                return kUsageError;
            }
        }
        request.press = parser.value(press);
        if (parser.isSet(zoom)) {
            bool ok = false;
            request.zoom = parser.value(zoom).toInt(&ok);
            // A zoom that ClampZoom would change is refused, so only values it already accepts get
            // through.
            if (!ok || request.zoom != ziru::ClampZoom(request.zoom)) {
                qWarning("ziru-ladder: --zoom wants a percentage 50..300");
                return kUsageError;
            }
        }
        request.tooltip = parser.value(tooltip);
        request.operand = parser.value(operand);
        // The row is not checked, so a value that is not a number becomes 0.
        request.row = parser.value(row).toInt();
        request.compareWith = parser.value(compareWith);
        // The exit code is 0 when the picture was written and 1 otherwise, which keeps it apart
        // from usage errors (2).
        return ziru::RenderScreenshot(window, request) ? EXIT_SUCCESS : EXIT_FAILURE;
    }

    // Zoom and recent files are the user's, kept between runs (never for screenshots).
    window.setUserSettingsFile(ziru::UserSettingsFile());
    window.showMaximized();
    // The project file is opened only when it is the one argument.
    window.StartUp(files.size() == 1 ? files.constFirst() : QString());
    // The event loop runs until the application quits, and its code is the program's exit code.
    return app.exec();
}
