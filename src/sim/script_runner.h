// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sim/script_words.h"
#include "sim/sim_script.h"
#include "sim/simulation_panel.h"
#include "sim/used_operands.h"

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Runs a simulation script (the language is in sim_script.h) over a fresh simulation of
// the model, line by line. Each command is one member function taking the line's words;
// a line it cannot read ends in a LineError thrown from the command, which the runner
// reports before it goes on with the next line. Use once: construct, then Run.
namespace ziru {

class VcdTrace;

class ScriptRunner
{
public:
    ScriptRunner(const ProjectModel &model, std::ostream &out, const ScriptOptions &options);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner &) = delete;
    ScriptRunner &operator=(const ScriptRunner &) = delete;

    ScriptResult Run(std::string_view script);

private:
    using Tokens = std::vector<script::Token>;

    void RunLine(int lineNumber, std::string_view line);
    void Execute(const Tokens &t);
    void Unreadable(int lineNumber, const std::string &why);
    bool english() const { return options_.english; }
    const char *LineWord() const;

    // The commands: t[0] is the command's name.
    void Tick(const Tokens &t);
    void Wait(const Tokens &t);
    void Set(const Tokens &t);
    void Press(const Tokens &t);
    void Click(const Tokens &t);
    void Pswd(const Tokens &t);
    void Analog(const Tokens &t);
    void Clock(const Tokens &t);
    void Expect(const Tokens &t);
    void Print(const Tokens &t);

    // The forms of `expect`: t[1] is what is expected.
    void ExpectScreen(const Tokens &t);
    void ExpectLcd(const Tokens &t);
    void ExpectBacklight(const Tokens &t);
    void ExpectState(const Tokens &t);
    void ExpectOperand(const Tokens &t);
    // Counts the expectation and reports a failed one.
    void Check(bool ok, const std::string &expected, const std::string &got);

    // n ticks of 100 ms.
    void Ticks(std::int64_t n);
    void Sample();
    std::pair<InputGroup, int> InputOperand(const std::string &text);
    void SetInput(InputGroup group, int n, bool on);
    void MovePtc(const std::string &name, double degrees);
    void MoveAnalogInput(const std::string &name, double volts);
    void MoveClock(const std::string &date, const std::string &time);
    LcdImage Lcd() const;
    void PrintClockAndLcd(const LcdImage &image);
    void PrintOperands(const UsedOperands &used);
    void PrintBlocks(const UsedOperands &used);
    void PrintOperand(std::string &line, const std::string &item);

    const ProjectModel &model_;
    Simulator sim_;
    SimulationPanel panel_;
    std::ostream &out_;
    const ScriptOptions &options_;
    std::unique_ptr<VcdTrace> trace_;
    std::uint32_t tracedTimers_ = 0;
    bool clockHasRun_ = false;
    ScriptResult result_;
    std::int64_t ticks_ = 0;
    int lineNumber_ = 0;
};

} // namespace ziru
