// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/script_runner.h"

#include "model/calendar.h"
#include "model/ladder_procedures.h"
#include "model/operands.h"
#include "model/text_codec.h"
#include "model/timer_function.h"
#include "sim/lcd_emulation.h"
#include "sim/operand_state.h"
#include "sim/script_words.h"
#include "sim/vcd_trace.h"

#include <algorithm>
#include <variant>

namespace ziru {

using namespace script;

ScriptRunner::ScriptRunner(const ProjectModel &model, std::ostream &out,
                           const ScriptOptions &options)
    : model_(model), sim_(model), panel_(sim_), out_(out), options_(options)
{
    // The panel is built over sim_, and the script drives the simulation through it. With a trace,
    // the list of traced timers is fetched once and later limits every skip of quiet time.
    sim_.SetCoverage(options.coverage);
    if (options.trace) {
        trace_ = std::make_unique<VcdTrace>(*options.trace, model);
        tracedTimers_ = trace_->TracedTimers();
    }
}

ScriptRunner::~ScriptRunner() = default;

ScriptResult ScriptRunner::Run(const SimulationScript &script)
{
    // Before the first command, the panel is started and a first trace sample is taken at tick 0.
    // The trace is then finished one tick past the last tick run.
    panel_.Start();
    Sample();
    for (const script::Command &command : script.commands) {
        Execute(command);
    }
    if (trace_) {
        trace_->Finish(ticks_ + 1);
    }
    return result_;
}

void ScriptRunner::Execute(const script::Command &command)
{
    // command_ points at the running command so that Check can report its line and expectation
    // name.
    command_ = &command;
    std::visit([this](const auto &action) { Do(action); }, command.action);
    // Every command is followed by a trace sample and by the caller's hook, if one is set.
    Sample();
    if (options_.afterCommand) {
        options_.afterCommand(sim_);
    }
}

void ScriptRunner::Do(const script::PassTime &c)
{
    Ticks(c.ticks);
}

// Holding the button down (a press if it is not held yet) or releasing it.
void ScriptRunner::Do(const script::HoldInput &c)
{
    const SimulationState &s = sim_.state();
    const InputRecord &input =
        c.group == InputGroup::kDiscreteInputs ? s.inputs[c.index - 1] : s.keys[c.index - 1];
    // Holding an input that is already down is not pressed again: it only runs one simulation
    // pass.
    if (c.on && input.value) {
        sim_.PerformSimulation();
    } else if (c.on) {
        panel_.InputMouseDown(c.group, c.index);
    } else {
        panel_.InputMouseUp(c.group, c.index);
    }
}

// The trace records the input while it is down: its rise and fall are changes of their own.
void ScriptRunner::Do(const script::PressInput &c)
{
    panel_.InputMouseDown(c.group, c.index);
    // The extra sample between down and up lets the trace show the pressed state. Execute samples
    // again after the release.
    Sample();
    panel_.InputMouseUp(c.group, c.index);
}

void ScriptRunner::Do(const script::ClickOutput &c)
{
    panel_.ClickOutput(c.kind, c.index);
}

void ScriptRunner::Do(const script::PressPassword &c)
{
    panel_.PressPassword(c.index);
}

void ScriptRunner::Do(const script::MovePtc &c)
{
    panel_.MovePtc(c.index, c.degrees);
}

void ScriptRunner::Do(const script::MoveAnalogInput &c)
{
    panel_.MoveAnalogInput(c.index, c.tenths);
}

void ScriptRunner::Do(const script::SetClock &c)
{
    panel_.MoveClock(c.year, c.month, c.day, c.minuteOfDay);
}

void ScriptRunner::Do(const script::RunClock &c)
{
    // Once true, this stays true even after `clock stop`, so the LCD keeps showing the simulated
    // clock.
    clockHasRun_ = clockHasRun_ || c.run;
    sim_.RunClock(c.run);
}

void ScriptRunner::Do(const script::PrintState &)
{
    PrintClockAndLcd(Lcd());
    const UsedOperands used = FindUsedOperands(model_);
    PrintOperands(used);
    PrintBlocks(used);
}

void ScriptRunner::Do(const script::ExpectOperand &c)
{
    const bool got = OperandState(sim_, c.operand);
    Check(got == c.on, OnOff(got));
}

void ScriptRunner::Do(const script::ExpectCount &c)
{
    const int got = sim_.state().counters[c.counter - 1].count;
    Check(got == c.count, std::to_string(got));
}

void ScriptRunner::Do(const script::ExpectRemaining &c)
{
    const std::int32_t got = sim_.state().timers[c.timer - 1].remaining;
    // The found value is shown in the unit's time form when the expectation was written that way,
    // so both sides of a failure read alike.
    Check(got == c.remaining, c.timeForm ? FormatValue(c.timeUnit, got) : std::to_string(got));
}

void ScriptRunner::Do(const script::ExpectState &c)
{
    const int got = sim_.state().machines[c.machine].state;
    Check(got == c.state, std::to_string(got));
}

void ScriptRunner::Do(const script::ExpectScreen &c)
{
    const int displayed = sim_.state().display.displayed;
    Check(displayed == c.screen, std::to_string(displayed));
}

void ScriptRunner::Do(const script::ExpectLcd &c)
{
    const LcdImage image = Lcd();
    Check(image.line(1) == c.line1 && image.line(2) == c.line2,
          Quoted(Cp1254ToUtf8(image.line(1))) + " " + Quoted(Cp1254ToUtf8(image.line(2))));
}

void ScriptRunner::Do(const script::ExpectBacklight &c)
{
    const bool got = Lcd().backlight;
    Check(got == c.on, OnOff(got));
}

void ScriptRunner::Check(bool ok, const std::string &got)
{
    if (ok) {
        ++result_.passed;
        return;
    }
    ++result_.failed;
    // A failure prints the line number, the expectation as written and the found value. A pass
    // only adds to the count.
    out_ << (english() ? "line " : "satır ") << command_->line
         << (english() ? ": expected " : ": beklenen ") << command_->expected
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
        // Each pass either skips a stretch of quiet ticks at once or runs a single panel tick, and
        // samples after either one. A skipped stretch therefore leaves one trace sample, at its
        // end.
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
    // Ticks are tenths of a second: 123 ticks print as "12.3 s".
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
            // The stored timer function is clamped into the enum's range before its letter is
            // printed.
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
            // A machine is printed when any of its inputs is used. kSmA + m gives SmA's kind for m
            // = 0 and SmB's for m = 1.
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
    // A new line is started when the item and its two separating blanks would pass 78 characters.
    // An item that is longer than that on its own still gets a line of its own.
    if (!line.empty() && line.size() + item.size() + 2 > 78) {
        out_ << line << '\n';
        line.clear();
    }
    line += (line.empty() ? "" : "  ") + item;
}

} // namespace ziru
