// SPDX-License-Identifier: GPL-3.0-or-later
// ziru-monkey: the editor off screen under seeded random gestures, with the edit history's
// invariants checked after every one (see monkey_options.h for the command line).
#include "failure_report.h"
#include "monkey_options.h"
#include "monkey_prompt.h"
#include "monkey_run.h"
#include "rich_example.h"
#include "window_catalogue.h"

#include "model/project.h"
#include "model/project_file.h"
#include "ui/device/calibration_form.h"
#include "ui/device/device_commands_ui.h"
#include "ui/main/main_form.h"
#include "ui/print/print_doc_form.h"
#include "ui/simulation/simulation_controller.h"
#include "ui/tools/insight_ui.h"
#include "ui/widgets/guide_help.h"

#include <QApplication>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

using namespace ziru;
using namespace ziru::monkey;
namespace fs = std::filesystem;

// The run's own folder for every file it writes: the projects saved, the recovery copies,
// a folder that cannot be written and a path under a plain file, where no folder can be.
class RunFolder
{
public:
    RunFolder()
    {
        char pattern[] = "/tmp/ziru-monkey-XXXXXX";
        path_ = ::mkdtemp(pattern) != nullptr ? fs::path(pattern) : fs::temp_directory_path();
        fs::create_directories(path_ / "readonly");
        fs::create_directories(path_ / "recovery");
        std::ofstream(path_ / "blocked") << "a file, not a folder\n";
        std::ofstream(path_ / "bad.ldr") << "not a project\n";
        std::ofstream(path_ / "empty.ldr");
        ::chmod((path_ / "readonly").c_str(), 0555);
    }
    ~RunFolder()
    {
        std::error_code ignored;
        ::chmod((path_ / "readonly").c_str(), 0755);
        fs::remove_all(path_, ignored);
    }
    QString file(const std::string &name) const
    {
        return QString::fromStdString((path_ / name).string());
    }
    const fs::path &path() const { return path_; }

private:
    fs::path path_;
};

// The clocks the windows read are fixed, and the COM ports name devices that are not
// there, so that a run does not depend on the day or the machine.
void FixEnvironment(const RunFolder &folder)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("SOURCE_DATE_EPOCH", "1767225600");
    qputenv("XDG_STATE_HOME", folder.file("state").toUtf8());
    qputenv("XDG_RUNTIME_DIR", folder.file("").toUtf8());
    for (int port = 1; port <= 4; ++port) {
        qputenv(("ZIRU_COM" + std::to_string(port)).c_str(),
                folder.file("no-port-" + std::to_string(port)).toUtf8());
    }
}

// The file dialogs and the calibration's password box answer from the gesture's word.
void AnswerDialogs(TMainForm &window, MonkeyPrompt &prompt, const RunFolder &folder,
                   const QString &start)
{
    window.setRecoveryDirectory(folder.file("recovery").toStdString());
    // F1 finds no browser, or one: never the desktop's, which would start a program.
    window.guideHelp()->setOpener([&prompt](const QUrl &) { return prompt.Draw(2) == 1; });
    const auto openName = [&prompt, &folder, start] {
        const QString names[] = {QString(),
                                 start,
                                 folder.file("a.ldr"),
                                 folder.file("b.ldr"),
                                 folder.file("v22.ldr"),
                                 folder.file("bad.ldr"),
                                 folder.file("empty.ldr"),
                                 folder.file("missing.ldr"),
                                 folder.file("readonly"),
                                 folder.file("blocked/a.ldr")};
        return names[prompt.Draw(int(std::size(names)))];
    };
    // File > Compare with… opens the same files.
    window.insight()->setFileChooser(openName);
    window.setFileNameChooser([&prompt, &folder, openName](TMainForm::FileDialog dialog) {
        if (dialog == TMainForm::FileDialog::Open) {
            return openName();
        }
        const QString names[] = {
            QString(),
            folder.file(dialog == TMainForm::FileDialog::SaveAsV22 ? "v22.ldr" : "a.ldr"),
            folder.file("b.ldr"),
            folder.file("readonly/a.ldr"),
            folder.file("blocked/a.ldr"),
            folder.file("missing/a.ldr"),
            folder.file("recovery")};
        return names[prompt.Draw(int(std::size(names)))];
    });
    window.printForm()->setFileNameChooser([&prompt, &folder](const QString &) {
        const QString names[] = {QString(), folder.file("print.pdf"),
                                 folder.file("readonly/print.pdf"),
                                 folder.file("blocked/print.pdf")};
        return names[prompt.Draw(int(std::size(names)))];
    });
    window.deviceCommands()->setPasswordAsker(
        [&prompt](const QString &, const QString &) -> std::optional<QString> {
            const char *const answers[] = {nullptr, "", "1234", "ABCD", "zz!"};
            const char *answer = answers[prompt.Draw(5)];
            return answer ? std::optional<QString>(QString::fromLatin1(answer)) : std::nullopt;
        });
    window.simulation()->setWallClock([] { return WallClockTime{2026, 3, 14, 9, 26, 53}; });
    window.deviceCommands()->calibrationForm()->setLocalTime([] {
        std::tm time{};
        time.tm_year = 126, time.tm_mon = 2, time.tm_mday = 14, time.tm_hour = 9;
        return time;
    });
}

// The rich example written into the run's folder, as the file the run opens.
QString WriteRichExample(const RunFolder &folder)
{
    auto project = MakeProject();
    BuildRichExample(project->model);
    const std::array<std::uint8_t, 10> seed = {3, 1, 4, 1, 5, 9, 2, 6, 5, 3};
    const std::vector<std::uint8_t> bytes =
        EncodeProjectFile(project->model, kFileVersion23, seed);
    const QString name = folder.file("rich.ldr");
    std::ofstream(name.toStdString(), std::ios::binary)
        .write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
    return name;
}

} // namespace

int main(int argc, char **argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    auto parsed = ParseOptions(arguments);
    if (auto *error = std::get_if<UsageError>(&parsed)) {
        if (error->text.empty()) {
            std::cout << UsageText();
            return 0;
        }
        std::cerr << "ziru-monkey: " << error->text << "\n" << UsageText();
        return 2;
    }
    MonkeyOptions options = std::get<MonkeyOptions>(parsed);
    if (options.replayOut.empty()) {
        options.replayOut = "ziru-monkey-seed-" + std::to_string(options.seed) + ".replay";
    }

    RunFolder folder;
    FixEnvironment(folder);
    static int qtArgc = 1;
    static char name[] = "ziru-monkey";
    static char *qtArgv[] = {name, nullptr};
    QApplication app(qtArgc, qtArgv);
    QApplication::setQuitOnLastWindowClosed(false);
    InstallQtMessageCheck();

    auto project = MakeProject();
    MonkeyPrompt prompt;
    TMainForm window(*project, prompt);
    const WindowCatalogue catalogue(window);
    if (!options.window.empty() && !catalogue.Known(QString::fromStdString(options.window))) {
        std::cerr << "ziru-monkey: --window wants one of:";
        for (const QString &known : catalogue.names()) {
            std::cerr << " " << known.toStdString();
        }
        std::cerr << "\n";
        return 2;
    }
    const QString start =
        options.start.empty() ? WriteRichExample(folder) : QString::fromStdString(options.start);
    AnswerDialogs(window, prompt, folder, start);
    window.resize(1400, 860);
    window.show();
    QApplication::setActiveWindow(&window);
    window.OpenFile(start);
    window.RefitGrid();

    MonkeyRun run(options, window, *project, prompt, catalogue);
    run.Begin();
    QApplication::exec();
    TakeSnapshot(*project); // leave without the exit question
    return run.exitCode();
}
