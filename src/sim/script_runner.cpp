// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/script_runner.h"

#include "model/calendar.h"
#include "model/operands.h"
#include "model/text_codec.h"
#include "model/timer_function.h"
#include "sim/lcd_emulation.h"
#include "sim/operand_state.h"
#include "sim/vcd_trace.h"

#include <algorithm>
#include <cmath>

namespace ziru {

using namespace script;

namespace {

// A line that cannot be read: the reason.
struct LineError
{
    std::string why;
};

void Require(bool condition, const std::string &why)
{
    if (!condition) {
        throw LineError{why};
    }
}

long long TickCount(const Token &token)
{
    const std::optional<long long> n = ParseInteger(token.text);
    Require(n && *n >= 0 && *n <= 100'000'000, "tick count must be 0..100000000");
    return *n;
}

} // namespace

ScriptRunner::ScriptRunner(const ProjectModel &model, std::ostream &out,
                           const ScriptOptions &options)
    : model_(model), sim_(model), panel_(sim_), out_(out), options_(options)
{
    sim_.SetCoverage(options.coverage);
    if (options.trace) {
        trace_ = std::make_unique<VcdTrace>(*options.trace, model);
        tracedTimers_ = trace_->TracedTimers();
    }
}

ScriptRunner::~ScriptRunner() = default;

ScriptResult ScriptRunner::Run(std::string_view script)
{
    panel_.Start();
    Sample();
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
    if (trace_) {
        trace_->Finish(ticks_ + 1);
    }
    out_ << result_.passed << (english() ? " passed, " : " başarılı, ") << result_.failed
         << (english() ? " failed\n" : " başarısız\n");
    return result_;
}

const char *ScriptRunner::LineWord() const
{
    return english() ? "line " : "satır ";
}

void ScriptRunner::RunLine(int lineNumber, std::string_view line)
{
    Tokens tokens;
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

void ScriptRunner::Unreadable(int lineNumber, const std::string &why)
{
    ++result_.unreadable;
    out_ << LineWord() << lineNumber << ": " << why << '\n';
}

void ScriptRunner::Execute(const Tokens &t)
{
    struct Command
    {
        std::string_view name;
        void (ScriptRunner::*run)(const Tokens &);
    };
    static constexpr Command kCommands[] = {
        {"tick", &ScriptRunner::Tick},     {"wait", &ScriptRunner::Wait},
        {"set", &ScriptRunner::Set},       {"press", &ScriptRunner::Press},
        {"click", &ScriptRunner::Click},   {"pswd", &ScriptRunner::Pswd},
        {"analog", &ScriptRunner::Analog}, {"clock", &ScriptRunner::Clock},
        {"expect", &ScriptRunner::Expect}, {"print", &ScriptRunner::Print},
    };
    const std::string &name = t[0].text;
    const auto command = std::find_if(std::begin(kCommands), std::end(kCommands),
                                      [&name](const Command &c) { return c.name == name; });
    Require(command != std::end(kCommands), "unknown command " + name);
    (this->*command->run)(t);
    Sample();
    if (options_.afterCommand) {
        options_.afterCommand(sim_);
    }
}

void ScriptRunner::Tick(const Tokens &t)
{
    Require(t.size() <= 2, "usage: tick [N]");
    Ticks(t.size() == 2 ? TickCount(t[1]) : 1);
}

void ScriptRunner::Wait(const Tokens &t)
{
    Require(t.size() == 2, "usage: wait SECONDS | wait Nm | wait Nh | wait Nd");
    const std::optional<std::int64_t> ticks = WaitTicks(t[1].text);
    Require(ticks.has_value(),
            "a wait is a number of seconds, or of minutes (m), hours (h) or days (d), "
            "up to 1000000 hours");
    Ticks(*ticks);
}

void ScriptRunner::Set(const Tokens &t)
{
    Require(t.size() == 3, "usage: set DInN|KeyN on|off");
    const auto [group, n] = InputOperand(t[1].text);
    const std::optional<bool> on = ParseOnOff(t[2].text);
    Require(on.has_value(), "expected on or off, got " + t[2].text);
    SetInput(group, n, *on);
}

void ScriptRunner::Press(const Tokens &t)
{
    Require(t.size() == 2, "usage: press DInN|KeyN");
    const auto [group, n] = InputOperand(t[1].text);
    panel_.InputMouseDown(group, n);
    panel_.InputMouseUp(group, n);
}

void ScriptRunner::Click(const Tokens &t)
{
    Require(t.size() == 2, "usage: click DQN|AuxN");
    const std::optional<OperandRef> op = ParseOperand(t[1].text);
    Require(op && !op->coil && (op->kind == kDQ || op->kind == kAux),
            "click needs DQ1..DQ20 or Aux1..Aux48, got " + t[1].text);
    panel_.ClickOutput(op->kind, op->index);
}

void ScriptRunner::Pswd(const Tokens &t)
{
    Require(t.size() == 2, "usage: pswd N");
    const std::optional<long long> n = ParseInteger(t[1].text);
    Require(n && *n >= 1 && *n <= kPasswordFlags, "password flag must be 1..4");
    panel_.PressPassword(int(*n));
}

void ScriptRunner::Analog(const Tokens &t)
{
    Require(t.size() == 3, "usage: analog PTCN DEGREES | analog AnInN VOLTS");
    const std::string &name = t[1].text;
    const std::optional<double> v = ParseNumber(t[2].text);
    Require(v.has_value(), "expected a number, got " + t[2].text);
    if (name.size() == 4 && (name.compare(0, 3, "PTC") == 0 || name.compare(0, 3, "ptc") == 0)) {
        MovePtc(name, *v);
    } else {
        MoveAnalogInput(name, *v);
    }
}

void ScriptRunner::Clock(const Tokens &t)
{
    const bool runOrStop = t.size() == 2 && (t[1].text == "run" || t[1].text == "stop");
    Require(t.size() == 3 || runOrStop, "usage: clock YYYY-MM-DD HH:MM | clock run | clock stop");
    if (t.size() == 3) {
        MoveClock(t[1].text, t[2].text);
    } else {
        clockHasRun_ = clockHasRun_ || t[1].text == "run";
        sim_.RunClock(t[1].text == "run");
    }
}

void ScriptRunner::Expect(const Tokens &t)
{
    struct Form
    {
        std::string_view what;
        void (ScriptRunner::*check)(const Tokens &);
    };
    static constexpr Form kForms[] = {
        {"screen", &ScriptRunner::ExpectScreen},       {"lcd", &ScriptRunner::ExpectLcd},
        {"backlight", &ScriptRunner::ExpectBacklight}, {"SmA", &ScriptRunner::ExpectState},
        {"SmB", &ScriptRunner::ExpectState},
    };
    Require(t.size() >= 2, "usage: expect ...");
    const std::string &what = t[1].text;
    const auto form = std::find_if(std::begin(kForms), std::end(kForms),
                                   [&what](const Form &f) { return f.what == what; });
    (this->*(form != std::end(kForms) ? form->check : &ScriptRunner::ExpectOperand))(t);
}

void ScriptRunner::Print(const Tokens &t)
{
    Require(t.size() == 1, "usage: print");
    PrintClockAndLcd(Lcd());
    const UsedOperands used = FindUsedOperands(model_);
    PrintOperands(used);
    PrintBlocks(used);
}

void ScriptRunner::ExpectScreen(const Tokens &t)
{
    Require(t.size() == 3, "usage: expect screen N");
    const std::optional<long long> n = ParseInteger(t[2].text);
    Require(n && *n >= -1 && *n <= 32, "screen must be -1..32");
    const int displayed = sim_.state().display.displayed;
    Check(displayed == *n, "screen " + t[2].text, std::to_string(displayed));
}

void ScriptRunner::ExpectLcd(const Tokens &t)
{
    Require(t.size() == 4 && t[2].quoted && t[3].quoted, "usage: expect lcd \"LINE1\" \"LINE2\"");
    Require(Utf8Length(t[2].text) == 16 && Utf8Length(t[3].text) == 16,
            "each LCD line has 16 characters");
    const LcdImage image = Lcd();
    const std::string line1 = Cp1254ToUtf8(image.line(1));
    const std::string line2 = Cp1254ToUtf8(image.line(2));
    Check(line1 == t[2].text && line2 == t[3].text,
          "lcd " + Quoted(t[2].text) + " " + Quoted(t[3].text),
          Quoted(line1) + " " + Quoted(line2));
}

void ScriptRunner::ExpectBacklight(const Tokens &t)
{
    Require(t.size() == 3, "usage: expect backlight on|off");
    const std::optional<bool> on = ParseOnOff(t[2].text);
    Require(on.has_value(), "expected on or off, got " + t[2].text);
    const bool got = Lcd().backlight;
    Check(got == *on, "backlight " + t[2].text, OnOff(got));
}

void ScriptRunner::ExpectState(const Tokens &t)
{
    const std::string &what = t[1].text;
    Require(t.size() == 4 && t[2].text == "state", "usage: expect SmA|SmB state S");
    const std::optional<long long> n = ParseInteger(t[3].text);
    Require(n && *n >= 1 && *n <= kStateCount, "state must be 1..48");
    const int got = sim_.state().machines[what == "SmA" ? 0 : 1].state;
    Check(got == *n, what + " state " + t[3].text, std::to_string(got));
}

void ScriptRunner::ExpectOperand(const Tokens &t)
{
    const std::string &what = t[1].text;
    const std::optional<OperandRef> op = ParseOperand(what);
    Require(op.has_value(), "unknown operand " + what);
    if (t.size() == 3) {
        const std::optional<bool> on = ParseOnOff(t[2].text);
        Require(on.has_value(), "expected on or off, got " + t[2].text);
        const bool got = OperandState(sim_, *op);
        Check(got == *on, what + " " + t[2].text, OnOff(got));
        return;
    }
    Require(t.size() == 4, "usage: expect OPERAND on|off");
    const std::optional<long long> v = ParseInteger(t[3].text);
    Require(v.has_value(), "expected a number, got " + t[3].text);
    const SimulationState &s = sim_.state();
    if (op->kind == kCnt && !op->coil && t[2].text == "count") {
        const int got = s.counters[op->index - 1].count;
        Check(got == *v, what + " count " + t[3].text, std::to_string(got));
    } else if (op->kind == kTmr && !op->coil && t[2].text == "remaining") {
        const int got = s.timers[op->index - 1].remaining;
        Check(got == *v, what + " remaining " + t[3].text, std::to_string(got));
    } else {
        throw LineError{"expected CntN count V or TmrN remaining V"};
    }
}

void ScriptRunner::Check(bool ok, const std::string &expected, const std::string &got)
{
    if (ok) {
        ++result_.passed;
        return;
    }
    ++result_.failed;
    out_ << LineWord() << lineNumber_ << (english() ? ": expected " : ": beklenen ") << expected
         << (english() ? ", got " : ", bulunan ") << got << '\n';
}

void ScriptRunner::Sample()
{
    if (trace_) {
        trace_->Sample(ticks_, sim_);
    }
}

// Quiet time is skipped unless every tick is asked for; with a trace, a skip also ends
// where a traced timer's remaining time changes, so that the trace records every value
// at its tick.
void ScriptRunner::Ticks(std::int64_t n)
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

std::pair<InputGroup, int> ScriptRunner::InputOperand(const std::string &text)
{
    const std::optional<OperandRef> op = ParseOperand(text);
    Require(op && !op->coil && (op->kind == kDIn || op->kind == kKey),
            "expected DIn1..DIn28 or Key1..Key3, got " + text);
    return {op->kind == kDIn ? InputGroup::kDiscreteInputs : InputGroup::kKeys, op->index};
}

// Holding the button down (a press if it is not held yet) or releasing it.
void ScriptRunner::SetInput(InputGroup group, int n, bool on)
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

void ScriptRunner::MovePtc(const std::string &name, double degrees)
{
    const int n = name[3] - '0';
    Require(n == 1 || n == 2, "expected PTC1 or PTC2, got " + name);
    Require(degrees == std::floor(degrees) && degrees >= -50 && degrees <= 150,
            "PTC degrees must be a whole number -50..150");
    panel_.MovePtc(n, int(degrees));
}

void ScriptRunner::MoveAnalogInput(const std::string &name, double volts)
{
    Require(name.size() == 5 &&
                (name.compare(0, 4, "AnIn") == 0 || name.compare(0, 4, "anin") == 0),
            "expected PTC1, PTC2 or AnIn1..AnIn4, got " + name);
    const int n = name[4] - '0';
    Require(n >= 1 && n <= kAnalogInputs, "expected AnIn1..AnIn4, got " + name);
    const double tenths = volts * 10;
    Require(tenths >= -1e-6 && tenths <= 100 + 1e-6 &&
                std::fabs(tenths - std::round(tenths)) < 1e-6,
            "volts must be 0.0..10.0 in steps of 0.1");
    panel_.MoveAnalogInput(n, int(std::lround(tenths)));
}

void ScriptRunner::MoveClock(const std::string &date, const std::string &time)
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
    panel_.MoveClock(int(*year), int(*month), int(*day), int(*hour * 60 + *minute));
}

LcdImage ScriptRunner::Lcd() const
{
    // Once the clock has run, the time and date fields show the simulated clock.
    const WallClockTime now = clockHasRun_         ? SimulatedWallClock(sim_.state().clock)
                              : options_.wallClock ? *options_.wallClock
                                                   : CurrentWallClock();
    return ComposeLcd(sim_.state(), model_, now);
}

void ScriptRunner::PrintClockAndLcd(const LcdImage &image)
{
    const SimulationState &s = sim_.state();
    out_ << "time " << ticks_ / 10 << '.' << ticks_ % 10 << " s (" << ticks_
         << " ticks), last scan " << sim_.lastScanPasses() << " passes\n";
    out_ << "clock " << s.clock.year << '-' << TwoDigits(s.clock.month) << '-'
         << TwoDigits(s.clock.day) << ' ' << TwoDigits(s.clock.minute / 60) << ':'
         << TwoDigits(s.clock.minute % 60) << ' '
         << WeekdayName(std::clamp(s.clock.weekday, 1, 7), true)
         << (s.clock.running ? " running" : "") << '\n';
    out_ << "screen " << s.display.displayed << ", backlight " << OnOff(image.backlight) << "\n  |"
         << Cp1254ToUtf8(image.line(1)) << "|\n  |" << Cp1254ToUtf8(image.line(2)) << "|\n";
}

void ScriptRunner::PrintOperands(const UsedOperands &used)
{
    std::string line;
    for (const OperandRef &op : ProgramOperands(used)) {
        PrintOperand(line, OperandName(op) + " " + OnOff(OperandState(sim_, op)));
    }
    if (!line.empty()) {
        out_ << line << '\n';
    }
}

void ScriptRunner::PrintBlocks(const UsedOperands &used)
{
    const SimulationState &s = sim_.state();
    for (int n = 1; n <= kTimers; ++n) {
        if (used.any(kTmr, n)) {
            const TimerState &tm = s.timers[n - 1];
            const std::int32_t stored = model_.Timers[n - 1].TimerFunction;
            const auto function = TimerFunction(std::clamp(stored, 0, kTimerFunctionCount - 1));
            out_ << "Tmr" << n << ": " << LetterOf(function) << " remaining " << tm.remaining
                 << (tm.running ? " running" : "") << (tm.gate ? " gated" : "") << ", Q "
                 << OnOff(tm.q) << '\n';
        }
    }
    for (int n = 1; n <= kCounters; ++n) {
        if (used.any(kCnt, n)) {
            out_ << "Cnt" << n << ": count " << s.counters[n - 1].count << ", preset "
                 << model_.Counters[n - 1].Preset << ", Q " << OnOff(s.counters[n - 1].q) << '\n';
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

void ScriptRunner::PrintOperand(std::string &line, const std::string &item)
{
    if (!line.empty() && line.size() + item.size() + 2 > 78) {
        out_ << line << '\n';
        line.clear();
    }
    line += (line.empty() ? "" : "  ") + item;
}

} // namespace ziru
