// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace ziru {
struct Project;
}

// The edit history's invariants, checked after every gesture:
//
// - the model changes only through the history: after a gesture the history's position
//   moved by at most one step, and the model is the one recorded for that position (a new
//   step records it; Undo and Redo must give back the recorded one, byte for byte);
// - the simulation never writes the model: entering and leaving simulation mode, every
//   panel gesture and every tick leave it as it was (the Diagram and Language menus stay
//   usable while simulating; their choices are steps of the history like any other);
// - at the end, undoing every step gives the opened file's model exactly and redoing them
//   the final one (CheckUndoAll);
// - the model survives the file round trip (CheckRoundTrip).
//
// A step that is still open when a gesture ends (an in-place editor records its typing as
// one step, open from the editor's opening to its closing) is checked when it closes: the
// model at the history's position is then the one the step began with. The gesture that
// closes an editor stores its step and may add one of its own (or take the editor's back).
// New and Open start a new history and a new opened model. The models of the history's
// positions are kept as 64-bit hashes; the opened model and the last one in full.
namespace ziru::monkey {

std::uint64_t ImageHash(std::span<const std::uint8_t> bytes);

class HistoryWatch
{
public:
    // The project as opened (New and Open leave the history empty).
    void Start(const Project &project);
    // Before a gesture: whether the simulation runs now (and whether an editor's step is open).
    void Before(const Project &project, bool simulating);
    // After it: a description of the broken invariant, empty when all hold. `replaced`:
    // the gesture ran New or Open.
    std::string After(const Project &project, bool simulating, bool replaced);
    // Undo all, compare with the opened model; Redo as many, compare with the model before.
    // Leaves the model as it found it when the invariant holds.
    std::string CheckUndoAll(Project &project) const;

    // Steps recorded, undone and redone so far.
    int recorded() const { return recorded_; }
    int undone() const { return undone_; }
    int redone() const { return redone_; }

private:
    std::string Move(const Project &project, std::uint64_t hash, std::size_t position,
                     std::size_t count);
    static std::uint64_t HashAt(const Project &project, std::size_t index);

    std::vector<std::uint8_t> opened_;  // the model as opened
    std::vector<std::uint64_t> hashes_; // the model at each position of the history
    std::size_t position_ = 0;          // the history's position when it was last closed
    std::size_t stepCount_ = 0;
    std::uint64_t current_ = 0; // the model's hash then
    bool simulatingBefore_ = false;
    bool openBefore_ = false; // a step was open when the gesture began
    bool started_ = false;
    int recorded_ = 0, undone_ = 0, redone_ = 0;
};

// Saves the model as version 2.3 in memory and opens it again: empty when the model read
// back is the one saved, else what differs.
std::string CheckRoundTrip(const Project &project);

} // namespace ziru::monkey
