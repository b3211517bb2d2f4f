// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sim/script_words.h"
#include "sim/sim_script.h"

#include <string>
#include <string_view>
#include <vector>

// Reads a whole simulation script (the language is in sim_script.h) into commands, or into
// the reasons it cannot run: every line that cannot be read, or that the file is not text.
// Each command is one member function taking the line's words; a line it cannot read ends
// in a LineError thrown from it, which the reader records before it reads the next line.
// Use once: construct, then Read.
namespace ziru {

class ScriptReader
{
public:
    ScriptReader(const ProjectModel &model, bool english);

    SimulationScript Read(std::string_view text);

private:
    using Tokens = std::vector<script::Token>;

    bool IsNotAScript(std::string_view text);
    void ReadLine(int lineNumber, std::string_view line);
    script::Action ReadCommand(const Tokens &t);
    std::string Say(std::string english, std::string turkish) const;

    // The commands: t[0] is the command's name.
    script::Action Tick(const Tokens &t);
    script::Action Wait(const Tokens &t);
    script::Action Set(const Tokens &t);
    script::Action Press(const Tokens &t);
    script::Action Click(const Tokens &t);
    script::Action Pswd(const Tokens &t);
    script::Action Analog(const Tokens &t);
    script::Action Clock(const Tokens &t);
    script::Action Expect(const Tokens &t);
    script::Action Print(const Tokens &t);

    // The forms of `expect`: t[1] is what is expected.
    script::Action ExpectScreen(const Tokens &t);
    script::Action ExpectLcd(const Tokens &t);
    script::Action ExpectBacklight(const Tokens &t);
    script::Action ExpectState(const Tokens &t);
    script::Action ExpectOperand(const Tokens &t);
    script::Action ExpectRemaining(const Tokens &t, int timer);

    script::PressInput InputOperand(const std::string &text);
    bool OnOff(const std::string &text);
    std::string LcdLine(const std::string &text);
    script::Action MovePtc(const std::string &name, double degrees);
    script::Action MoveAnalogInput(const std::string &name, double volts);
    script::Action SetClock(const std::string &date, const std::string &time);

    const ProjectModel &model_;
    const bool english_;
    SimulationScript script_;
    std::string expected_; // the current line's expectation as the report names it
};

} // namespace ziru
