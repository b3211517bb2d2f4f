// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/sim_script.h"

#include "model/ladder_procedures.h"
#include "model/operands.h"
#include "model/text_codec.h"
#include "sim/clock_alarms.h"
#include "sim/operand_state.h"
#include "sim/simulation_panel.h"
#include "sim/used_operands.h"
#include "sim/vcd_trace.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace ziru {

namespace {

struct Token
{
    std::string text;
    bool quoted = false;
};

// Splits a line into words and quoted texts; `#` outside quotes ends the line. Inside
// quotes, \" stands for a double quote and \\ for a backslash.
bool Tokenize(std::string_view line, std::vector<Token> &tokens, std::string &error)
{
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == '#') {
            break;
        }
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        Token token;
        if (c == '"') {
            token.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                if (line[i] == '\\' && i + 1 < line.size() &&
                    (line[i + 1] == '"' || line[i + 1] == '\\')) {
                    token.text.push_back(line[i + 1]);
                    i += 2;
                } else if (line[i] == '"') {
                    closed = true;
                    ++i;
                    break;
                } else {
                    token.text.push_back(line[i++]);
                }
            }
            if (!closed) {
                error = "unterminated quoted text";
                return false;
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' &&
                   line[i] != '#' && line[i] != '"') {
                token.text.push_back(line[i++]);
            }
        }
        tokens.push_back(std::move(token));
    }
    return true;
}

std::optional<long long> ParseInteger(std::string_view text)
{
    long long value = 0;
    const char *end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> ParseNumber(std::string_view text)
{
    double value = 0;
    const char *end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<bool> ParseOnOff(std::string_view text)
{
    if (text == "on" || text == "ON") {
        return true;
    }
    if (text == "off" || text == "OFF") {
        return false;
    }
    return std::nullopt;
}

const char *OnOff(bool v)
{
    return v ? "on" : "off";
}

std::size_t Utf8Length(std::string_view text)
{
    std::size_t n = 0;
    for (unsigned char c : text) {
        n += (c & 0xC0) != 0x80;
    }
    return n;
}

// The first line (from 1) that holds a byte a text file does not: a NUL or other control
// character than tab, carriage return and form feed, or a byte sequence that is not UTF-8;
// 0 when the script is text.
int FirstLineNotText(std::string_view script)
{
    int line = 1;
    for (std::size_t i = 0; i < script.size();) {
        const unsigned char c = static_cast<unsigned char>(script[i]);
        if (c == '\n') {
            ++line;
            ++i;
            continue;
        }
        if (c < 0x20 && c != '\t' && c != '\r' && c != '\f') {
            return line;
        }
        if (c == 0x7F) {
            return line;
        }
        const int length = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3
                                      : (c & 0xF8) == 0xF0   ? 4
                                                             : 0;
        if (length == 0 || (length == 2 && c < 0xC2) || i + std::size_t(length) > script.size()) {
            return line;
        }
        for (int k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(script[i + std::size_t(k)]) & 0xC0) != 0x80) {
                return line;
            }
        }
        i += std::size_t(length);
    }
    return 0;
}

// An expected LCD line as the relay shows it: at most 16 characters, blanks after a
// shorter one.
std::optional<std::string> LcdLine(const std::string &text)
{
    const std::size_t length = Utf8Length(text);
    if (length > std::size_t(kLcdColumns)) {
        return std::nullopt;
    }
    return text + std::string(std::size_t(kLcdColumns) - length, ' ');
}

std::string Quoted(const std::string &text)
{
    std::string q = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            q.push_back('\\');
        }
        q.push_back(c);
    }
    return q + "\"";
}

std::string TwoDigits(int v)
{
    std::string text(v >= 0 && v < 10 ? 1 : 0, '0');
    text += std::to_string(v);
    return text;
}

// A wait's length in ticks: seconds (`90`, `90s`), minutes (`45m`), hours (`36h`) or
// days (`7d`), fractions allowed, at most a million hours: longer than any time a
// program can hold.
std::optional<std::int64_t> WaitTicks(std::string_view text)
{
    constexpr double kMaxTicks = 1e6 * 3600 * 10;
    double ticksPerUnit = 10;
    if (!text.empty()) {
        switch (text.back()) {
        case 's':
            ticksPerUnit = 10;
            break;
        case 'm':
            ticksPerUnit = 60 * 10;
            break;
        case 'h':
            ticksPerUnit = 3600 * 10;
            break;
        case 'd':
            ticksPerUnit = 86400 * 10;
            break;
        default:
            ticksPerUnit = 0;
            break;
        }
        if (ticksPerUnit != 0) {
            text.remove_suffix(1);
        } else {
            ticksPerUnit = 10;
        }
    }
    const std::optional<double> value = ParseNumber(text);
    if (!value || *value < 0 || *value * ticksPerUnit > kMaxTicks) {
        return std::nullopt;
    }
    return std::llround(*value * ticksPerUnit);
}

// A timer's time given as a plain number of its unit's steps ("300") or as the LCD and
// `ziru show` show a time of the unit ("30.0", "00:30"); nothing for any other text.
std::optional<std::int32_t> TimerValue(std::int32_t unit, const std::string &text)
{
    if (const std::optional<long long> n = ParseInteger(text)) {
        return *n >= 0 && *n <= 65535 ? std::optional<std::int32_t>(std::int32_t(*n))
                                      : std::nullopt;
    }
    const std::string form = FormatValue(unit, 0); // "00.00", "000.0", "00:00", ...
    const std::size_t separator = form.find_first_of(".:");
    const std::size_t at = text.find_first_of(".:");
    if (separator == std::string::npos || at == std::string::npos ||
        text[at] != form[separator] || text.size() - at != form.size() - separator ||
        at == 0) {
        return std::nullopt;
    }
    const std::optional<long long> whole = ParseInteger(std::string_view(text).substr(0, at));
    const std::optional<long long> part = ParseInteger(std::string_view(text).substr(at + 1));
    if (!whole || !part || *whole < 0 || *part < 0 || *whole > 65535) {
        return std::nullopt;
    }
    if (form[separator] == ':') {
        if (*part >= 60) {
            return std::nullopt;
        }
        return std::int32_t(MinSecToSeconds(std::int32_t(*whole * 100 + *part)));
    }
    long long scale = 1;
    for (std::size_t i = separator + 1; i < form.size(); ++i) {
        scale *= 10;
    }
    const long long value = *whole * scale + *part;
    return value <= 65535 ? std::optional<std::int32_t>(std::int32_t(value)) : std::nullopt;
}

// A line that cannot be read: the reason.
struct LineError
{
    std::string why;
};

class ScriptRunner
{
public:
    ScriptRunner(const ProjectModel &model, std::ostream &out, const ScriptOptions &options)
        : model_(model), sim_(model), panel_(sim_), out_(out), options_(options)
    {
        if (options.trace) {
            trace_ = std::make_unique<VcdTrace>(*options.trace, model);
            tracedTimers_ = trace_->TracedTimers();
        }
    }

    // The whole script is read before anything runs: a file that is not text, or any line
    // that cannot be read, and nothing runs.
    ScriptResult Run(std::string_view script)
    {
        if (const int line = FirstLineNotText(script); line != 0) {
            result_.notText = true;
            out_ << (english() ? "the script is not a text file: line " : "betik bir metin "
                                                                           "dosyası değil: ")
                 << line << (english() ? " holds a byte that is not text\n"
                                       : ". satırda metin olmayan bir bayt var\n");
            return result_;
        }
        reading_ = true;
        RunLines(script);
        reading_ = false;
        if (result_.unreadable != 0) {
            out_ << result_.unreadable
                 << (english() ? " line(s) cannot be read; the script was not run\n"
                               : " satır okunamıyor; betik çalıştırılmadı\n");
            return result_;
        }
        panel_.Start();
        Sample();
        RunLines(script);
        if (trace_) {
            trace_->Finish(ticks_ + 1);
        }
        out_ << result_.passed << (english() ? " passed, " : " başarılı, ") << result_.failed
             << (english() ? " failed\n" : " başarısız\n");
        return result_;
    }

private:
    bool english() const { return options_.english; }
    // Reading checks every line and changes nothing; running acts.
    bool running() const { return !reading_; }

    const char *LineWord() const { return english() ? "line " : "satır "; }

    void RunLines(std::string_view script)
    {
        int lineNumber = 0;
        std::size_t start = 0;
        while (start <= script.size()) {
            std::size_t end = script.find('\n', start);
            if (end == std::string_view::npos) {
                end = script.size();
            }
            ++lineNumber;
            RunLine(lineNumber, script.substr(start, end - start));
            start = end + 1;
        }
    }

    void RunLine(int lineNumber, std::string_view line)
    {
        std::vector<Token> tokens;
        std::string error;
        if (!Tokenize(line, tokens, error)) {
            Unreadable(lineNumber, error);
            return;
        }
        if (tokens.empty()) {
            return;
        }
        lineNumber_ = lineNumber;
        try {
            Execute(tokens);
        } catch (const LineError &e) {
            Unreadable(lineNumber, e.why);
        }
    }

    // While reading, a line that cannot be read; while running (the line was read, so this
    // does not happen) a failure, so that the summary and the exit code agree.
    void Unreadable(int lineNumber, const std::string &why)
    {
        ++(reading_ ? result_.unreadable : result_.failed);
        out_ << LineWord() << lineNumber << ": " << why << '\n';
    }

    static void Require(bool condition, const std::string &why)
    {
        if (!condition) {
            throw LineError{why};
        }
    }

    void Sample()
    {
        if (trace_) {
            trace_->Sample(ticks_, sim_);
        }
    }

    // n ticks of 100 ms. Quiet time is skipped unless every tick is asked for; with a
    // trace, a skip also ends where a traced timer's remaining time changes, so that
    // the trace records every value at its tick.
    void Ticks(std::int64_t n)
    {
        while (n > 0) {
            std::int64_t quiet = options_.everyTick ? 0 : sim_.QuietTicks(n);
            if (quiet > 0 && trace_) {
                quiet = std::min(quiet, sim_.TicksToTimerStep(tracedTimers_));
            }
            if (quiet > 0) {
                sim_.SkipQuietTicks(quiet);
                ticks_ += quiet;
                n -= quiet;
            } else {
                panel_.Tick();
                ++ticks_;
                --n;
            }
            Sample();
        }
    }

    static long long TickCount(const Token &token)
    {
        const std::optional<long long> n = ParseInteger(token.text);
        Require(n && *n >= 0 && *n <= 100'000'000, "tick count must be 0..100000000");
        return *n;
    }

    void Execute(const std::vector<Token> &t)
    {
        const std::string &command = t[0].text;
        const std::size_t args = t.size() - 1;
        if (command == "tick") {
            Require(args <= 1, "usage: tick [N]");
            const long long n = args == 1 ? TickCount(t[1]) : 1;
            if (running()) {
                Ticks(n);
            }
        } else if (command == "wait") {
            Require(args == 1, "usage: wait SECONDS | wait Nm | wait Nh | wait Nd");
            const std::optional<std::int64_t> ticks = WaitTicks(t[1].text);
            Require(ticks.has_value(),
                    "a wait is a number of seconds, or of minutes (m), hours (h) or days (d), "
                    "up to 1000000 hours");
            if (running()) {
                Ticks(*ticks);
            }
        } else if (command == "set") {
            Require(args == 2, "usage: set DInN|KeyN on|off");
            const auto [group, n] = InputOperand(t[1].text);
            const std::optional<bool> on = ParseOnOff(t[2].text);
            Require(on.has_value(), "expected on or off, got " + t[2].text);
            if (running()) {
                SetInput(group, n, *on);
            }
        } else if (command == "press") {
            Require(args == 1, "usage: press DInN|KeyN");
            const auto [group, n] = InputOperand(t[1].text);
            if (running()) {
                // The press is a step of the trace of its own, so that it shows.
                panel_.InputMouseDown(group, n);
                Sample();
                panel_.InputMouseUp(group, n);
            }
        } else if (command == "click") {
            Require(args == 1, "usage: click DQN|AuxN");
            const std::optional<OperandRef> op = ParseOperand(t[1].text);
            Require(op && !op->coil && (op->kind == kDQ || op->kind == kAux),
                    "click needs DQ1..DQ20 or Aux1..Aux48, got " + t[1].text);
            if (running()) {
                panel_.ClickOutput(op->kind, op->index);
            }
        } else if (command == "pswd") {
            Require(args == 1, "usage: pswd N");
            const std::optional<long long> n = ParseInteger(t[1].text);
            Require(n && *n >= 1 && *n <= kPasswordFlags, "password flag must be 1..4");
            if (running()) {
                panel_.PressPassword(int(*n));
            }
        } else if (command == "analog") {
            Require(args == 2, "usage: analog PTCN DEGREES | analog AnInN VOLTS");
            Analog(t[1].text, t[2].text);
        } else if (command == "clock") {
            Require(args == 2 || (args == 1 && (t[1].text == "run" || t[1].text == "stop")),
                    "usage: clock YYYY-MM-DD HH:MM | clock run | clock stop");
            if (args == 2) {
                Clock(t[1].text, t[2].text);
            } else if (running()) {
                clockHasRun_ = clockHasRun_ || t[1].text == "run";
                sim_.RunClock(t[1].text == "run");
            }
        } else if (command == "expect") {
            Require(args >= 1, "usage: expect ...");
            Expect(t);
        } else if (command == "print") {
            Require(args == 0, "usage: print");
            if (running()) {
                Print();
            }
        } else {
            throw LineError{"unknown command " + command};
        }
        if (!running()) {
            return;
        }
        Sample();
        if (options_.afterCommand) {
            options_.afterCommand(sim_);
        }
    }

    std::pair<InputGroup, int> InputOperand(const std::string &text)
    {
        const std::optional<OperandRef> op = ParseOperand(text);
        Require(op && !op->coil && (op->kind == kDIn || op->kind == kKey),
                "expected DIn1..DIn28 or Key1..Key3, got " + text);
        return {op->kind == kDIn ? InputGroup::kDiscreteInputs : InputGroup::kKeys, op->index};
    }

    // Holding the button down (a press if it is not held yet) or releasing it.
    void SetInput(InputGroup group, int n, bool on)
    {
        const SimulationState &s = sim_.state();
        const InputRecord &input =
            group == InputGroup::kDiscreteInputs ? s.inputs[n - 1] : s.keys[n - 1];
        if (on && input.value) {
            sim_.PerformSimulation();
        } else if (on) {
            panel_.InputMouseDown(group, n);
        } else {
            panel_.InputMouseUp(group, n);
        }
    }

    void Analog(const std::string &name, const std::string &value)
    {
        const std::optional<double> v = ParseNumber(value);
        Require(v.has_value(), "expected a number, got " + value);
        if (name.size() == 4 &&
            (name.compare(0, 3, "PTC") == 0 || name.compare(0, 3, "ptc") == 0)) {
            const int n = name[3] - '0';
            Require(n == 1 || n == 2, "expected PTC1 or PTC2, got " + name);
            Require(*v == std::floor(*v) && *v >= -50 && *v <= 150,
                    "PTC degrees must be a whole number -50..150");
            if (running()) {
                panel_.MovePtc(n, int(*v));
            }
            return;
        }
        Require(name.size() == 5 &&
                    (name.compare(0, 4, "AnIn") == 0 || name.compare(0, 4, "anin") == 0),
                "expected PTC1, PTC2 or AnIn1..AnIn4, got " + name);
        const int n = name[4] - '0';
        Require(n >= 1 && n <= kAnalogInputs, "expected AnIn1..AnIn4, got " + name);
        const double tenths = *v * 10;
        Require(tenths >= -1e-6 && tenths <= 100 + 1e-6 &&
                    std::fabs(tenths - std::round(tenths)) < 1e-6,
                "volts must be 0.0..10.0 in steps of 0.1");
        if (running()) {
            panel_.MoveAnalogInput(n, int(std::lround(tenths)));
        }
    }

    void Clock(const std::string &date, const std::string &time)
    {
        const auto field = [](const std::string &text, std::size_t pos, std::size_t len) {
            return ParseInteger(std::string_view(text).substr(pos, len));
        };
        Require(date.size() == 10 && date[4] == '-' && date[7] == '-',
                "expected a date YYYY-MM-DD, got " + date);
        Require(time.size() == 5 && time[2] == ':', "expected a time HH:MM, got " + time);
        const auto year = field(date, 0, 4), month = field(date, 5, 2), day = field(date, 8, 2);
        const auto hour = field(time, 0, 2), minute = field(time, 3, 2);
        Require(year && *year >= 2009 && *year <= 2099, "year must be 2009..2099");
        Require(month && *month >= 1 && *month <= 12, "month must be 1..12");
        Require(day && *day >= 1 && *day <= 31, "day must be 1..31");
        Require(hour && *hour >= 0 && *hour <= 23 && minute && *minute >= 0 && *minute <= 59,
                "time must be 00:00..23:59");
        if (running()) {
            panel_.MoveClock(int(*year), int(*month), int(*day), int(*hour * 60 + *minute));
        }
    }

    void Check(bool ok, const std::string &expected, const std::string &got)
    {
        if (ok) {
            ++result_.passed;
            return;
        }
        ++result_.failed;
        out_ << LineWord() << lineNumber_ << (english() ? ": expected " : ": beklenen ")
             << expected << (english() ? ", got " : ", bulunan ") << got << '\n';
    }

    void Expect(const std::vector<Token> &t)
    {
        const std::string &what = t[1].text;
        const std::size_t args = t.size() - 2;
        const SimulationState &s = sim_.state();
        if (what == "screen") {
            Require(args == 1, "usage: expect screen N");
            const std::optional<long long> n = ParseInteger(t[2].text);
            Require(n && *n >= -1 && *n <= 32, "screen must be -1..32");
            if (running()) {
                Check(s.display.displayed == *n, "screen " + t[2].text,
                      std::to_string(s.display.displayed));
            }
            return;
        }
        if (what == "lcd") {
            Require(args == 2 && t[2].quoted && t[3].quoted,
                    "usage: expect lcd \"LINE1\" \"LINE2\"");
            const std::optional<std::string> want1 = LcdLine(t[2].text);
            const std::optional<std::string> want2 = LcdLine(t[3].text);
            Require(want1 && want2, "an LCD line has at most 16 characters");
            if (!running()) {
                return;
            }
            const LcdImage image = Lcd();
            const std::string line1 = Cp1254ToUtf8(image.line(1));
            const std::string line2 = Cp1254ToUtf8(image.line(2));
            Check(line1 == *want1 && line2 == *want2,
                  "lcd " + Quoted(*want1) + " " + Quoted(*want2),
                  Quoted(line1) + " " + Quoted(line2));
            return;
        }
        if (what == "backlight") {
            Require(args == 1, "usage: expect backlight on|off");
            const std::optional<bool> on = ParseOnOff(t[2].text);
            Require(on.has_value(), "expected on or off, got " + t[2].text);
            if (running()) {
                const bool got = Lcd().backlight;
                Check(got == *on, "backlight " + t[2].text, OnOff(got));
            }
            return;
        }
        if (what == "SmA" || what == "SmB") {
            Require(args == 2 && t[2].text == "state", "usage: expect SmA|SmB state S");
            const std::optional<long long> n = ParseInteger(t[3].text);
            Require(n && *n >= 1 && *n <= kStateCount, "state must be 1..48");
            if (running()) {
                const int got = s.machines[what == "SmA" ? 0 : 1].state;
                Check(got == *n, what + " state " + t[3].text, std::to_string(got));
            }
            return;
        }
        const std::optional<OperandRef> op = ParseOperand(what);
        Require(op.has_value(), "unknown operand " + what);
        if (args == 1) {
            const std::optional<bool> on = ParseOnOff(t[2].text);
            Require(on.has_value(), "expected on or off, got " + t[2].text);
            if (running()) {
                const bool got = OperandState(sim_, *op);
                Check(got == *on, what + " " + t[2].text, OnOff(got));
            }
            return;
        }
        Require(args == 2, "usage: expect OPERAND on|off");
        if (op->kind == kCnt && !op->coil && t[2].text == "count") {
            const std::optional<long long> v = ParseInteger(t[3].text);
            Require(v.has_value(), "expected a number, got " + t[3].text);
            if (running()) {
                const int got = s.counters[op->index - 1].count;
                Check(got == *v, what + " count " + t[3].text, std::to_string(got));
            }
        } else if (op->kind == kTmr && !op->coil && t[2].text == "remaining") {
            const std::int32_t unit = model_.Timers[op->index - 1].TimeUnit;
            const std::optional<std::int32_t> v = TimerValue(unit, t[3].text);
            Require(v.has_value(), "expected a number or a time as " + what + " shows it (" +
                                       FormatValue(unit, 0) + "), got " + t[3].text);
            if (running()) {
                const int got = s.timers[op->index - 1].remaining;
                // The value that did not come is shown in the form the expected one has.
                const bool shown = !ParseInteger(t[3].text).has_value();
                Check(got == *v, what + " remaining " + t[3].text,
                      shown ? FormatValue(unit, got) : std::to_string(got));
            }
        } else {
            throw LineError{"expected CntN count V or TmrN remaining V"};
        }
    }

    LcdImage Lcd() const
    {
        // Once the clock has run, the time and date fields show the simulated clock.
        const WallClockTime now = clockHasRun_         ? SimulatedWallClock(sim_.state().clock)
                                  : options_.wallClock ? *options_.wallClock
                                                       : CurrentWallClock();
        return ComposeLcd(sim_.state(), model_, now);
    }

    void Print()
    {
        static constexpr const char *kDays[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                "Friday", "Saturday", "Sunday"};
        const SimulationState &s = sim_.state();
        const LcdImage image = Lcd();
        out_ << "time " << ticks_ / 10 << '.' << ticks_ % 10 << " s (" << ticks_
             << " ticks), last scan " << sim_.lastScanPasses() << " passes\n";
        out_ << "clock " << s.clock.year << '-' << TwoDigits(s.clock.month) << '-'
             << TwoDigits(s.clock.day) << ' ' << TwoDigits(s.clock.minute / 60) << ':'
             << TwoDigits(s.clock.minute % 60) << ' '
             << kDays[std::clamp(s.clock.weekday, 1, 7) - 1] << (s.clock.running ? " running" : "")
             << '\n';
        out_ << "screen " << s.display.displayed << ", backlight " << OnOff(image.backlight)
             << "\n  |" << Cp1254ToUtf8(image.line(1)) << "|\n  |" << Cp1254ToUtf8(image.line(2))
             << "|\n";
        const UsedOperands used = FindUsedOperands(model_);
        std::string line;
        for (const OperandRef &op : ProgramOperands(used)) {
            PrintOperand(line, OperandName(op) + " " + OnOff(OperandState(sim_, op)));
        }
        if (!line.empty()) {
            out_ << line << '\n';
        }
        for (int n = 1; n <= kTimers; ++n) {
            if (used.any(kTmr, n)) {
                const TimerState &tm = s.timers[n - 1];
                const int function = std::clamp<int>(model_.Timers[n - 1].TimerFunction, 0, 11);
                out_ << "Tmr" << n << ": " << char('A' + function) << " remaining " << tm.remaining
                     << (tm.running ? " running" : "") << (tm.gate ? " gated" : "") << ", Q "
                     << OnOff(tm.q) << '\n';
            }
        }
        for (int n = 1; n <= kCounters; ++n) {
            if (used.any(kCnt, n)) {
                out_ << "Cnt" << n << ": count " << s.counters[n - 1].count << ", preset "
                     << model_.Counters[n - 1].Preset << ", Q " << OnOff(s.counters[n - 1].q)
                     << '\n';
            }
        }
        for (int m = 0; m < 2; ++m) {
            bool usedMachine = false;
            for (int n = 1; n <= kStateMachineInputs; ++n) {
                usedMachine = usedMachine || used.any(kSmA + m, n);
            }
            if (usedMachine) {
                out_ << (m == 0 ? "SmA" : "SmB") << ": state " << s.machines[m].state << ", timer "
                     << s.machines[m].remaining << '\n';
            }
        }
    }

    void PrintOperand(std::string &line, const std::string &item)
    {
        if (!line.empty() && line.size() + item.size() + 2 > 78) {
            out_ << line << '\n';
            line.clear();
        }
        line += (line.empty() ? "" : "  ") + item;
    }

    const ProjectModel &model_;
    Simulator sim_;
    SimulationPanel panel_;
    std::ostream &out_;
    const ScriptOptions &options_;
    std::unique_ptr<VcdTrace> trace_;
    std::uint32_t tracedTimers_ = 0;
    bool clockHasRun_ = false;
    bool reading_ = false;
    ScriptResult result_;
    std::int64_t ticks_ = 0;
    int lineNumber_ = 0;
};

} // namespace

ScriptResult RunSimulationScript(const ProjectModel &model, std::string_view script,
                                 std::ostream &out, const ScriptOptions &options)
{
    auto runner = std::make_unique<ScriptRunner>(model, out, options);
    return runner->Run(script);
}

} // namespace ziru
