// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sim/sim_script.h"
#include "sim/simulation_panel.h"
#include "sim/used_operands.h"

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

// Runs a simulation script that ScriptReader has read (the language is in sim_script.h)
// over a fresh simulation of the model, command by command. Each kind of command is one
// member function; none can fail, since the reader checked every value. Use once:
// construct, then Run.
namespace ziru {

class VcdTrace;

class ScriptRunner
{
public:
    ScriptRunner(const ProjectModel &model, std::ostream &out, const ScriptOptions &options);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner &) = delete;
    ScriptRunner &operator=(const ScriptRunner &) = delete;

    ScriptResult Run(const SimulationScript &script);

private:
    void Execute(const script::Command &command);
    bool english() const { return options_.english; }

    void Do(const script::PassTime &c);
    void Do(const script::HoldInput &c);
    void Do(const script::PressInput &c);
    void Do(const script::ClickOutput &c);
    void Do(const script::PressPassword &c);
    void Do(const script::MovePtc &c);
    void Do(const script::MoveAnalogInput &c);
    void Do(const script::SetClock &c);
    void Do(const script::RunClock &c);
    void Do(const script::PrintState &c);
    void Do(const script::ExpectOperand &c);
    void Do(const script::ExpectCount &c);
    void Do(const script::ExpectRemaining &c);
    void Do(const script::ExpectState &c);
    void Do(const script::ExpectScreen &c);
    void Do(const script::ExpectLcd &c);
    void Do(const script::ExpectBacklight &c);

    // Counts the current expectation and reports it when it failed.
    void Check(bool ok, const std::string &got);

    // n ticks of 100 ms.
    void Ticks(std::int64_t n);
    void Sample();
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
    const script::Command *command_ = nullptr; // the one running
};

} // namespace ziru
