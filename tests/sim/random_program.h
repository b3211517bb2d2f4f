// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sim_test_support.h"

#include <cstdint>
#include <random>
#include <string>

// Random programs and scripts for the differential tests of skipping quiet time: timers
// of every function and unit, counters and event timers fed by timer ticks, state
// machines in timed states, screens with pages, loops and flashing backlights, clock
// alarms near the clock's time, input and analog filters, password flags.
namespace ziru::test {

class RandomProgram
{
public:
    explicit RandomProgram(std::uint32_t seed) : rng_(seed) {}

    std::unique_ptr<ProjectModel> Model();

    // A script whose waits and ticks add up to about `tickBudget` ticks, with a `print`
    // after every wait.
    std::string Script(std::int64_t tickBudget);

private:
    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    bool Chance(int percent) { return Uniform(1, 100) <= percent; }
    LadderCell RandomContact();
    std::int32_t RandomPreset(std::int32_t unit);
    void AddTimers(ProjectModel &m);
    void AddCounters(ProjectModel &m);
    void AddStateMachine(ProjectModel &m, int machine);
    void AddScreens(ProjectModel &m);
    void AddAlarms(ProjectModel &m);
    void AddOutputs(ProjectModel &m);
    std::string RandomWait(std::int64_t &budget);
    std::string ClockCommand();

    std::mt19937 rng_;
    int line_ = 1;
    // The clock the script sets first; alarms switch near it.
    int year_ = 2024;
    int month_ = 2;
    int day_ = 28;
    int minute_ = 23 * 60 + 58;
};

} // namespace ziru::test
