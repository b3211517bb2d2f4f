// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sim/sim_state.h"

#include <cstdint>
#include <string>
#include <vector>

// Simulation coverage: what a run of the simulation exercised, so that a script's author
// sees what it left untried. Lines whose coil was never energised; contacts whose operand
// was never seen both ON and OFF; timers that never ran out; counters that never reached
// their preset; comparators never true or never false; state machine states never entered
// and transitions never taken; screens never shown. The simulator hands it every settled
// scan and every state machine transition (a machine may take several within one scan);
// without a coverage attached the simulator does not look at all.
//
// Only what the program uses is listed: the coils and contacts of the ladder, the timers,
// counters and comparators its cells name, the states of a machine the ladder uses that
// its conditions can reach, and the welcome screen and the screens its coils show.
namespace ziru {

struct ProjectModel;

struct CoverageItem
{
    std::string name;       // UTF-8: "line 7 (DQ3)", "Tmr2", "SmA state 3 C1 → 4"
    std::int64_t count = 0; // scans (or events) in which it was seen
    std::int64_t other = 0; // contacts: scans OFF; comparators: scans false
    bool covered = false;
};

enum class CoverageKind {
    Coils,       // count: scans with the coil energised
    Contacts,    // count: scans ON, other: scans OFF
    Timers,      // count: times it ran out
    Counters,    // count: times its output switched on at the preset
    Comparators, // count: scans true, other: scans false
    States,      // count: times entered
    Transitions, // count: times taken
    Screens,     // count: times shown
};
constexpr int kCoverageKinds = 8;

struct CoverageSection
{
    CoverageKind kind;
    std::vector<CoverageItem> items;
    int covered() const;
};

class SimulationCoverage
{
public:
    explicit SimulationCoverage(const ProjectModel &model);

    // The simulator's calls.
    void AfterScan(const SimulationState &s);
    // A state's condition (1: C1, 2: C2) took machine 0 (A) or 1 (B) from `from` on.
    void Transition(int machine, int from, int condition);

    std::int64_t scans() const { return scans_; }
    // The sections in CoverageKind order, names in English or Turkish.
    std::vector<CoverageSection> Sections(bool english) const;

private:
    struct TimerWatch
    {
        std::uint8_t running = 0;
        std::uint8_t q = 0;
        std::int64_t ranOut = 0;
    };

    const ProjectModel &model_;
    std::int64_t scans_ = 0;
    std::int64_t energised_[kLadderLines] = {};
    std::int64_t contactOn_[kContactColumns][kLadderLines] = {};
    TimerWatch timers_[kTimers] = {};
    std::uint8_t counterQ_[kCounters] = {};
    std::int64_t counterReached_[kCounters] = {};
    std::int64_t counterComparatorOn_[kCounterComparators] = {};
    std::int64_t analogComparatorOn_[kAnalogComparators] = {};
    std::int32_t state_[2] = {0, 0};
    std::int64_t entered_[2][kStateCount] = {};
    std::int64_t taken_[2][kStateCount][2] = {};
    std::int32_t displayed_ = -2;
    std::int64_t shown_[kScreenCount] = {};
};

// "Coverage: 5 of 6 coils energised, ..." and one line per kind listing what was not
// covered; empty lines left out.
std::string CoverageSummary(const std::vector<CoverageSection> &sections, bool english);

// The counts per item as JSON, for tools that track them: one array per kind.
std::string CoverageJson(const std::vector<CoverageSection> &sections, std::int64_t scans);

} // namespace ziru
