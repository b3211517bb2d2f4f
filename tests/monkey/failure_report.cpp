// SPDX-License-Identifier: GPL-3.0-or-later
#include "failure_report.h"

#include <QString>
#include <QtGlobal>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
// Either test sets this flag when AddressSanitizer or UndefinedBehaviorSanitizer is built in, and
// the flag makes Begin register a sanitizer death callback.
#define ZIRU_MONKEY_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ZIRU_MONKEY_SANITIZER 1
#endif
#ifdef ZIRU_MONKEY_SANITIZER
#include <sanitizer/common_interface_defs.h>
#endif

namespace ziru::monkey {

namespace {

// Fixed buffers: the crash handler writes them out with write(2) alone.
constexpr std::size_t kLineBytes = 600;
// Begin fills gPath and gHeader ahead of time, so the handler needs no allocation; snprintf cuts
// longer text to fit.
char gPath[4096];
char gHeader[8192];
// A ring of the last kKept gesture lines: gesture i goes to slot i % kKept, beside its number in
// gNumbers.
std::array<std::array<char, kLineBytes>, FailureReport::kKept> gLines;
int gNumbers[FailureReport::kKept];
int gRecorded = 0; // gestures recorded so far
// Set once a replay has been written, so a signal arriving after Fail or after the sanitizer
// callback does not overwrite it.
volatile std::sig_atomic_t gWritten = 0;
std::string gReplayFile;

// write may take only part of the text, so this loops; on an error or a zero return it gives up.
void Put(int fd, const char *text)
{
    std::size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t n = ::write(fd, text, left);
        if (n <= 0) {
            return;
        }
        text += n;
        left -= std::size_t(n);
    }
}

// A number as text, without the C library's formatting (not safe in a signal handler).
void PutNumber(int fd, int value)
{
    char digits[16];
    int n = 0;
    // Negative values print as 0.
    unsigned v = value < 0 ? 0u : unsigned(value);
    // Digits come out lowest first and are reversed below: 305 gives "503", then "305"; the
    // do-while still prints 0 as "0".
    do {
        digits[n++] = char('0' + v % 10);
        v /= 10;
    } while (v > 0 && n < 15);
    char text[16];
    for (int i = 0; i < n; ++i) {
        text[i] = digits[n - 1 - i];
    }
    text[n] = 0;
    Put(fd, text);
}

void WriteReplay(const char *what)
{
    if (gWritten) {
        return;
    }
    // Set before anything else, so a second fault while writing returns at once instead of writing
    // again.
    gWritten = 1;
    const int fd = ::open(gPath, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        return;
    }
    // Only the last kKept gestures are in the ring: with 120 recorded, first is 70, and slots
    // 20..49 then 0..19 are written oldest first.
    const int first = gRecorded > FailureReport::kKept ? gRecorded - FailureReport::kKept : 0;
    Put(fd, "# ziru-monkey replay: ");
    Put(fd, what);
    Put(fd, " at gesture ");
    PutNumber(fd, gRecorded);
    Put(fd, "\n");
    Put(fd, gHeader);
    Put(fd, "run ");
    PutNumber(fd, first);
    Put(fd, "\n");
    for (int i = first; i < gRecorded; ++i) {
        const int slot = i % FailureReport::kKept;
        PutNumber(fd, gNumbers[slot]);
        Put(fd, " ");
        Put(fd, gLines[std::size_t(slot)].data());
        Put(fd, "\n");
    }
    ::close(fd);
    // The same notice goes to stderr (descriptor 2), with the replay's path.
    Put(2, "ziru-monkey: ");
    Put(2, what);
    Put(2, " at gesture ");
    PutNumber(2, gRecorded);
    Put(2, "; replay: ");
    Put(2, gPath);
    Put(2, "\n");
}

void OnSignal(int signal)
{
    WriteReplay(signal == SIGABRT ? "abort" : "crash");
    // Restoring the default action before raising makes the process end by the original signal.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

#ifdef ZIRU_MONKEY_SANITIZER
void OnSanitizerDeath()
{
    WriteReplay("sanitizer report");
}
#endif

QtMessageHandler gPreviousHandler = nullptr;
std::string gMisuse;

// Messages of Qt's classes that say the program used them wrongly.
bool IsMisuse(QtMsgType type, const QString &text)
{
    // Critical and fatal messages always count, debug and info never, and warnings only when they
    // start with a listed class name.
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        return true;
    }
    if (type != QtWarningMsg) {
        return false;
    }
    static const char *const kPrefixes[] = {
        "QObject",      "QLayout",          "QBoxLayout",   "QGridLayout",     "QFormLayout",
        "QPainter",     "QPaintDevice",     "QWidget",      "QPixmap",         "QImage",
        "QFont",        "QTimer",           "QBasicTimer",  "QMetaObject",     "QAbstractItemView",
        "QTableWidget", "QHeaderView",      "QListWidget",  "QTabBar",         "QAction",
        "QMenu",        "QCoreApplication", "QApplication", "QSocketNotifier", "QThread",
        "QString::arg", "QBrush",           "QPen",         "QTextLayout",     "QScrollBar",
    };
    for (const char *prefix : kPrefixes) {
        if (text.startsWith(QLatin1String(prefix))) {
            return true;
        }
    }
    return false;
}

void CheckMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (IsMisuse(type, text)) {
        // Only the first misuse since the last TakeQtMisuse is kept.
        if (gMisuse.empty()) {
            gMisuse = "Qt warning: " + text.toStdString();
        }
    }
    // Fatal messages go on to the previous handler; without one they are printed like the rest.
    if (type == QtFatalMsg && gPreviousHandler != nullptr) {
        gPreviousHandler(type, context, text);
        return;
    }
    // The offscreen platform says what it cannot do (raise a window, grab the keyboard).
    if (type != QtDebugMsg && type != QtInfoMsg &&
        !text.startsWith(QLatin1String("This plugin does not support"))) {
        std::cerr << "qt: " << text.toStdString() << '\n';
    }
}

} // namespace

void FailureReport::Begin(const std::string &replayFile, const RunHeader &header)
{
    gReplayFile = replayFile;
    std::snprintf(gPath, sizeof gPath, "%s", replayFile.c_str());
    // With seed 42, no start file and window "Timers", the header is "seed 42\nwindow Timers\n".
    std::string text = "seed " + std::to_string(header.seed) + "\n";
    if (!header.start.empty()) {
        text += "start " + header.start + "\n";
    }
    if (!header.window.empty()) {
        text += "window " + header.window + "\n";
    }
    std::snprintf(gHeader, sizeof gHeader, "%s", text.c_str());
    for (int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) {
        std::signal(signal, OnSignal);
    }
#ifdef ZIRU_MONKEY_SANITIZER
    __sanitizer_set_death_callback(OnSanitizerDeath);
#endif
}

void FailureReport::Record(const Gesture &gesture)
{
    // A slot is reused every kKept gestures: the 54th gesture (gRecorded 53) replaces the 4th in
    // slot 3.
    const int slot = gRecorded % kKept;
    std::snprintf(gLines[std::size_t(slot)].data(), kLineBytes, "%s",
                  FormatGesture(gesture).c_str());
    // The formatted line holds no number, so the gesture's number is kept beside it.
    gNumbers[slot] = gesture.number;
    ++gRecorded;
}

void FailureReport::Fail(const std::string &what)
{
    WriteReplay(what.c_str());
}

const std::string &FailureReport::replayFile()
{
    return gReplayFile;
}

void InstallQtMessageCheck()
{
    gPreviousHandler = qInstallMessageHandler(CheckMessage);
}

std::string TakeQtMisuse()
{
    std::string misuse;
    // Swapping leaves gMisuse empty, so the next misuse is recorded again.
    misuse.swap(gMisuse);
    return misuse;
}

} // namespace ziru::monkey
