// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window_fixture.h"

#include "check/syntax_check.h"
#include "device/device_models.h"
#include "device/emulator_process.h"
#include "device/image/prepare_download.h"
#include "model/operands.h"
#include "support/ladder_lines.h"
#include "ui/device/device_commands_ui.h"
#include "ui/main/ladder_draw_grid.h"
#include "ui/main/warning_form.h"
#include "ui/main/warning_panel.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <initializer_list>

namespace ziru::testing {
namespace {

using test::AddLine;
using test::Cell;

// Adds the process id to the file name so that two runs at the same moment do not share summary or
// dump files; each test removes its own files when it reaches its end.
std::filesystem::path TempFile(const std::string &name)
{
    return std::filesystem::temp_directory_path() /
           ("ziru_devui_" + std::to_string(getpid()) + "_" + name);
}

// Returns a null json when the file cannot be opened, so a missing file fails the later value
// checks rather than the read itself; a file that is not valid JSON makes operator>> throw.
nlohmann::json ReadJson(const std::filesystem::path &path)
{
    std::ifstream file(path);
    nlohmann::json j;
    if (file) {
        file >> j;
    }
    return j;
}

// ZIRU_COM1 points at `path` for the life of the object.
class ComPortOverride
{
public:
    // The variable is set for the whole scope and unset on destruction, not restored, so any value
    // it held before the object was made is lost.
    explicit ComPortOverride(const std::string &path) { qputenv("ZIRU_COM1", path.c_str()); }
    ~ComPortOverride() { qunsetenv("ZIRU_COM1"); }
};

// A path to nothing, so any attempt to open the port fails before a byte is sent.
const char *const kNoDevice = "/nonexistent/ziru-devui-port";

class DeviceWindowTest : public MainWindowTest
{
protected:
    // Language 0 gives the English captions, labels and messages that the checks below compare
    // against.
    DeviceWindowTest()
    {
        model.Language = 0;
        window->UpdateLanguage();
        connect();
    }
    DeviceCommandsUi &devices() const { return *window->deviceCommands(); }
    MainMenu &menu() const { return *window->mainMenu(); }

    // Each progressChanged step appends its position, ORs into the two sticky flags and overwrites
    // the label, so after a command the flags tell whether any step saw the window usable or the
    // bar shown, and the label holds the text of the last step.
    void connect()
    {
        QObject::connect(
            &devices(), &DeviceCommandsUi::progressChanged, window.get(), [this](int position) {
                positions.push_back(position);
                // Checks both the window and the File menu's action; one enabled one at any step
                // turns the flag on for good.
                enabledDuringTransfer = enabledDuringTransfer || window->isEnabled() ||
                                        menu().file->menuAction()->isEnabled();
                barShown = barShown || devices().commProgressBar()->isVisible();
                label = devices().downloadLabel()->text().toStdString();
            });
    }

    // Triggers a Data Transfer command and waits until the operation it started on the
    // link thread has ended (its message answered, the window usable again).
    void runCommand(QAction *command)
    {
        // The command returns while the transfer is still running, so the end is found by polling
        // operationRunning; a timeout records a failure but the test goes on.
        command->trigger();
        EXPECT_TRUE(WaitUntil([this] { return !devices().operationRunning(); }))
            << "the device operation did not end";
    }

    // Everything a transfer disabled is usable again.
    void expectWindowUsable()
    {
        EXPECT_TRUE(window->isEnabled());
        // The title is streamed with each check so a failure names the menu left disabled.
        for (QMenu *m : {menu().file, menu().settings, menu().diagram, menu().language,
                         menu().transfer, menu().misc}) {
            EXPECT_TRUE(m->menuAction()->isEnabled()) << m->title().toStdString();
        }
        EXPECT_FALSE(devices().commProgressBar()->isVisible());
        EXPECT_FALSE(devices().downloadLabel()->isVisible());
        EXPECT_FALSE(devices().operationRunning());
    }

    // Every progress value in the order it came; a test that runs a second command clears it to
    // see that command's steps alone.
    std::vector<int> positions;
    bool enabledDuringTransfer = false;
    bool barShown = false;
    std::string label;
};

TEST_F(DeviceWindowTest, WiringErrorSelectsTheCellBeforeTheMessageAndSendsNothing)
{
    ComPortOverride port(kNoDevice);
    // contact(column, line): the first argument is the contact column and the second the line, as
    // the selection check below shows.
    model.contact(1, 3) = Cell(kDIn, 1); // a contact with no link after it
    // 99 is only a marker: if cellSelected never fires it stays 99, and if the cell were selected
    // after the message it would be 1, so both cases fail the check for 0.
    std::size_t messagesWhenSelected = 99;
    QObject::connect(window->grid(), &LadderDrawGrid::cellSelected, window.get(),
                     [&] { messagesWhenSelected = prompt.shown().size(); });
    runCommand(menu().download);
    EXPECT_EQ(prompt.numbers(), std::vector<int>{MessageNumber(MessageId::kMissingLink)});
    EXPECT_EQ(window->editorState().selection, (GridCell{3, GridContactColumn(1)}));
    EXPECT_EQ(messagesWhenSelected, 0u);
    // No port was opened (that would have shown message 33) and no progress ran.
    EXPECT_TRUE(positions.empty());
    expectWindowUsable();
}

TEST_F(DeviceWindowTest, YesToReviewingWarningsShowsThemAndDoesNotDownload)
{
    ComPortOverride port(kNoDevice);
    AddLine(model, 1, {Cell(kDQ, 3)}, Cell(kDQ, 1)); // DQ3 read, never driven
    // The queued 1 is the Yes to the one question shown, number 55.
    prompt.queueAnswer(1);
    bool formShown = false;
    // A zero-delay timer fires once the event loop turns inside the download command, while the
    // warning form is up; clicking Done lets the command end. The form is the context object, so
    // the call is dropped if the form is gone.
    QTimer::singleShot(0, devices().warningForm(), [&] {
        formShown = devices().warningForm()->isVisible();
        devices().warningForm()->doneButton()->click();
    });
    runCommand(menu().download);
    EXPECT_TRUE(formShown);
    EXPECT_EQ(prompt.numbers(), std::vector<int>{55});
    EXPECT_TRUE(devices().warningPanel()->isVisible());
    expectWindowUsable();
}

TEST_F(DeviceWindowTest, PortThatCannotBeOpenedEndsWithNoAnswerAndAUsableWindow)
{
    ComPortOverride port(kNoDevice);
    AddLine(model, 1, {Cell(kDIn, 1)}, Cell(kDQ, 1));
    runCommand(menu().download);
    EXPECT_EQ(prompt.numbers(), (std::vector<int>{33, 34}));
    expectWindowUsable();
    // Clearing the prompt keeps Download's numbers out of the Erase check; the queued 1 answers
    // the first box Erase shows, after which it tries the port.
    prompt.clear();
    prompt.queueAnswer(1);
    runCommand(menu().erase);
    EXPECT_EQ(prompt.numbers(), (std::vector<int>{64, 33, 34}));
    expectWindowUsable();
}

TEST_F(DeviceWindowTest, FullDownloadThroughTheQtPortReachesTheEndOfTheBar)
{
    const auto summary = TempFile("download_summary.json");
    const auto programDump = TempFile("download_program.bin");
    // Once stopped, the emulator writes what it received as a JSON summary and its program memory
    // as a raw dump to these two files.
    test::EmulatorProcess emulator(
        {"--summary", summary.string(), "--dump-program", programDump.string()});
    // An empty device path means the emulator did not start; ASSERT ends the test before the port
    // override points at nothing.
    ASSERT_FALSE(emulator.devicePath().empty());
    ComPortOverride port(emulator.devicePath());
    AddLine(model, 1, {Cell(kDIn, 1)}, Cell(kDQ, 1));
    AddLine(model, 2, {Cell(kDIn, 2), Cell(kDQ, 1)}, Cell(kDQ, 2));

    // Closing the window mid-transfer would pull the model and the port from under it.
    bool closed = true;
    QObject::connect(&devices(), &DeviceCommandsUi::progressChanged, window.get(), [&](int p) {
        if (p == 1) {
            closed = window->close();
        }
    });
    // The snapshot marks the project as saved, so no unsaved-changes question can be what refuses
    // the close.
    TakeSnapshot(*project); // nothing unsaved: only the transfer may keep the window open
    runCommand(menu().download);

    EXPECT_FALSE(closed);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(prompt.numbers(), std::vector<int>{61}) << prompt.shown().front().text;
    ASSERT_FALSE(positions.empty());
    // The largest position reported, not the last one, is compared with 200.
    EXPECT_EQ(*std::max_element(positions.begin(), positions.end()), 200);
    EXPECT_FALSE(enabledDuringTransfer);
    EXPECT_TRUE(barShown);
    EXPECT_EQ(label,
              std::string("Downloading to device : ") + std::string(FindDeviceModel(322)->name));
    expectWindowUsable();

    // The summary and dump are read only after Stop returns exit code 0.
    ASSERT_EQ(emulator.Stop(), 0);
    const nlohmann::json received = ReadJson(summary);
    EXPECT_EQ(received.value("blocksWritten", 0), 234 + 1); // the body, then the header
    // The relay holds the project's program behind a valid header.
    ProgramImage program{};
    ParamImage param{};
    ASSERT_TRUE(BuildDeviceImages(model, program, param).ok());
    std::ifstream file(programDump, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(file)), {});
    // The dump holds two bytes for each program word.
    ASSERT_EQ(bytes.size(), 2 * kProgramWords);
    // Joins two dump bytes into a word, the first byte low and the second high: bytes 0x34 then
    // 0x12 give 0x1234.
    const auto word = [&](std::size_t i) {
        return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                          static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
    };
    // The header words are checked by fixed values; the loop below then compares every word from
    // kHeaderWords on with the rebuilt image.
    EXPECT_EQ(word(0), 7488);
    EXPECT_EQ(word(31), 0x8888);
    for (std::size_t i = kHeaderWords; i < kProgramWords; ++i) {
        ASSERT_EQ(word(i), program[i]) << "word " << i;
    }
    // The files are removed only when the test gets this far; an earlier ASSERT failure leaves
    // them in the temp directory.
    std::filesystem::remove(summary);
    std::filesystem::remove(programDump);
}

// Counts the paint events that reach the widgets of one window.
class PaintCounter : public QObject
{
public:
    // Holds a reference, so the watched window must outlive the counter and the filter must be
    // removed before either goes.
    explicit PaintCounter(QWidget &window) : window_(window) {}
    int count = 0;

protected:
    // Returns false each time, so every event still reaches its widget; only the count is added.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        // qobject_cast gives null for objects that are not widgets; window() gives the top-level
        // widget, so paints of any child of the window count.
        if (event->type() == QEvent::Paint && widget != nullptr && widget->window() == &window_) {
            ++count;
        }
        return false;
    }

private:
    QWidget &window_;
};

// The transfer runs beside the window: the menu command returns at once, and the window,
// disabled, keeps painting its progress while a relay at the line's real pace answers.
TEST_F(DeviceWindowTest, WindowRepaintsDuringAPacedDownload)
{
    // With --pace the emulator answers at the line's real speed, so the transfer lasts long enough
    // for paints to happen while it runs.
    test::EmulatorProcess emulator({"--pace"});
    ASSERT_FALSE(emulator.devicePath().empty());
    ComPortOverride port(emulator.devicePath());
    AddLine(model, 1, {Cell(kDIn, 1)}, Cell(kDQ, 1));

    PaintCounter paints(*window);
    // Installed on the application, the filter sees the events of every object, not only those of
    // the window.
    QApplication::instance()->installEventFilter(&paints);
    // -1 means the first progress step has not come yet.
    int paintsAtFirstStep = -1;
    int paintsAfterItWhileRunning = 0;
    // The first step sets the baseline; later steps, only while the operation runs and the window
    // is disabled, store how many paints have come since that baseline.
    QObject::connect(&devices(), &DeviceCommandsUi::progressChanged, window.get(), [&] {
        if (paintsAtFirstStep < 0) {
            paintsAtFirstStep = paints.count;
        } else if (devices().operationRunning() && !window->isEnabled()) {
            paintsAfterItWhileRunning = paints.count - paintsAtFirstStep;
        }
    });
    // Triggered directly rather than through runCommand, so the state right after the call can be
    // checked while the transfer still runs.
    menu().download->trigger();
    EXPECT_TRUE(devices().operationRunning()) << "the command returned before the transfer ended";
    EXPECT_FALSE(window->isEnabled());
    EXPECT_TRUE(WaitUntil([&] { return paintsAfterItWhileRunning > 0; }))
        << "no paint event during the transfer";
    EXPECT_TRUE(WaitUntil([this] { return !devices().operationRunning(); }));
    // Removed before the stack-held counter is destroyed at the end of the test.
    QApplication::instance()->removeEventFilter(&paints);
    EXPECT_EQ(prompt.numbers(), std::vector<int>{61});
    expectWindowUsable();
}

TEST_F(DeviceWindowTest, EraseCheckAndResetAgainstTheEmulator)
{
    const auto summary = TempFile("commands_summary.json");
    test::EmulatorProcess emulator({"--summary", summary.string(), "--firmware", "514"});
    ASSERT_FALSE(emulator.devicePath().empty());
    ComPortOverride port(emulator.devicePath());

    // The queued 1 answers the first box Erase shows, number 64, so it goes on to the device.
    prompt.queueAnswer(1);
    runCommand(menu().erase);
    // Firmware 2.2 is refused by Erase as by Download: 203 and 63 in one error box.
    ASSERT_EQ(prompt.shown().size(), 2u);
    EXPECT_EQ(prompt.shown()[0].number, 64);
    // rfind with position 0 equals 0 only when the text begins with this sentence; the rest of the
    // box is not compared.
    EXPECT_EQ(prompt.shown()[1].text.rfind("Device firmware version is 2.2 .", 0), 0u);
    expectWindowUsable();

    prompt.clear();
    runCommand(menu().checkDevice);
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].icon, kIconInformation);
    EXPECT_EQ(prompt.shown()[0].text, "Device Type: " + std::string(FindDeviceModel(322)->name) +
                                          ", Firmware Version: 2.2");

    prompt.clear();
    // Two resets run, answered 0 and then 1, and each shows only message 213.
    prompt.queueAnswer(0);
    runCommand(menu().resetDevice);
    EXPECT_EQ(prompt.numbers(), std::vector<int>{213});
    prompt.clear();
    prompt.queueAnswer(1);
    runCommand(menu().resetDevice);
    EXPECT_EQ(prompt.numbers(), std::vector<int>{213});

    ASSERT_EQ(emulator.Stop(), 0);
    const nlohmann::json received = ReadJson(summary);
    // Of the two resets, the emulator counted one reboot.
    EXPECT_EQ(received.value("reboots", 0), 1);
    // The default -1 makes a missing key fail the check rather than pass as 0.
    EXPECT_EQ(received.value("blocksWritten", -1), 0);
    std::filesystem::remove(summary);
}

TEST_F(DeviceWindowTest, EraseOfAnUpToDateRelayEndsWithItsMessage)
{
    test::EmulatorProcess emulator({});
    ASSERT_FALSE(emulator.devicePath().empty());
    ComPortOverride port(emulator.devicePath());
    prompt.queueAnswer(1);
    runCommand(menu().erase);
    EXPECT_EQ(prompt.numbers(), (std::vector<int>{64, 65}));
    expectWindowUsable();
}

TEST_F(DeviceWindowTest, PortItemsNameTheirDevicesAndChecksFollowCommPort)
{
    // The '&' in the path checks how a port path that looks like a mnemonic marker is shown.
    ComPortOverride port("/tmp/pty&1");
    // Emitting aboutToShow rebuilds the items' captions and checks, as opening the Port menu
    // would.
    emit menu().port->aboutToShow();
    // The path's '&' is doubled so Qt shows it literally, while the single '&' in COM&1 stays the
    // item's mnemonic.
    EXPECT_EQ(menu().comPorts[0]->text().toStdString(), "COM&1 (/tmp/pty&&1)");
    EXPECT_EQ(PortItemCaption(3, "/dev/ttyUSB0").toStdString(), "COM&3 (/dev/ttyUSB0)");

    // The settings come in an unsorted order, so each pass also proves that the item checked by
    // the previous pass was unchecked.
    for (const int setting : {3, 1, 4, 2}) {
        model.CommPort = setting;
        emit menu().port->aboutToShow();
        // Only the item whose 1-based number equals CommPort is checked.
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(menu().comPorts[std::size_t(i)]->isChecked(), i + 1 == setting)
                << "CommPort " << setting << ", item " << i + 1;
        }
    }
    menu().comPorts[2]->trigger();
    EXPECT_EQ(model.CommPort.get(), 3);
    EXPECT_TRUE(menu().comPorts[2]->isChecked());
    EXPECT_FALSE(menu().comPorts[1]->isChecked());

    menu().normalSpeed->trigger();
    EXPECT_EQ(model.TransferSpeed.get(), 2);
    // Re-emitting aboutToShow makes the speed items take their checks from the model.
    emit menu().speed->aboutToShow();
    EXPECT_TRUE(menu().normalSpeed->isChecked());
    EXPECT_FALSE(menu().fastSpeed->isChecked());

    // The language switch renames the items and keeps the device names.
    window->SetLanguage(1);
    EXPECT_EQ(menu().comPorts[0]->text().toStdString(), "COM&1 (/tmp/pty&&1)");
}

// Data Transfer > Compare with Device after a download: the relay holds the project; a
// changed timer preset is that difference; the window shows the progress and stays usable.
TEST_F(DeviceWindowTest, CompareWithDeviceTellsWhatTheRelayHolds)
{
    const auto summary = TempFile("compare_summary.json");
    test::EmulatorProcess emulator({"--summary", summary.string()});
    ASSERT_FALSE(emulator.devicePath().empty());
    ComPortOverride port(emulator.devicePath());
    AddLine(model, 1, {Cell(kDIn, 1)}, Cell(kTmr, 1));
    AddLine(model, 2, {Cell(kTmr, 1)}, Cell(kDQ, 1));
    runCommand(menu().download);
    // The download must end with 61 before the compare, so the relay holds this project.
    ASSERT_FALSE(prompt.numbers().empty());
    ASSERT_EQ(prompt.numbers().back(), 61);

    prompt.clear();
    // Only positions is cleared; the label and the flags carry over from the download.
    positions.clear();
    runCommand(menu().compareDevice);
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown().front().text, "The relay holds this project.");
    EXPECT_TRUE(barShown);
    EXPECT_FALSE(positions.empty());
    EXPECT_EQ(label,
              std::string("Comparing with device : ") + std::string(FindDeviceModel(322)->name));
    expectWindowUsable();

    prompt.clear();
    // Timers[0] is Tmr1; its preset is changed in the model alone, so the relay now differs in
    // that one value.
    model.Timers[0].TA = 55;
    runCommand(menu().compareDevice);
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown().front().text,
              "The relay holds a different program. Differences:\n  Tmr1 preset");
    expectWindowUsable();
    ASSERT_EQ(emulator.Stop(), 0);
    // The compares wrote nothing: only the download's blocks and its one mode command.
    const nlohmann::json received = ReadJson(summary);
    EXPECT_EQ(received.value("blocksWritten", 0), 234 + 1);
    EXPECT_EQ(received["modes"].size(), 1u);
}

} // namespace
} // namespace ziru::testing
