// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ladder_declarations.h"
#include "model/operands.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <utility>
#include <vector>

// The edit history of one open project: every change to the model, step by step, for
// Undo and Redo. It works on the model's byte image, not on operations: a gesture opens
// a step (Begin), the change runs, and Commit stores only the bytes that differ, as runs
// of (offset, bytes before, bytes after). A gesture that changed nothing leaves no step,
// and whatever the change did on the way (a wire drawn, a variant reset, a follow-up
// value forced) is in the step without any code of its own.
//
// How a window records one user gesture (one grid edit, one committed table cell, one
// paste ...): wrap the core call that makes the change, nothing else.
//
//     RecordEdit(project, kEditSetContact, place, [&] { return SetContact(...); });
//
// or, where the change spans several calls, an EditScope for the gesture's lifetime:
//
//     EditScope step(project, label, place);   // Begin
//     ...changes to project.model...
//                                              // Commit when `step` ends
//
// Scopes nest: an inner scope joins the outer step, so a gesture made of other gestures
// (Cut = Copy + Delete) stays one step under the outer label. `place` says where the
// gesture happened (which view, which row and column); Undo and Redo hand it back so the
// window can put its selection there.
//
// The history keeps at least kMinimumSteps steps; past kMemoryLimit bytes it drops the
// oldest beyond those. New and Open clear it (Initialize_All does). Whether the project
// is modified stays a comparison with the saved image, so undoing back to the saved
// state clears the modified mark by itself.
namespace ziru {

struct Project;

// Where a gesture happened: `view` names the window (kLadderView, or an id a table
// window defines for itself), `row` and `column` the cell it had selected.
struct EditPlace
{
    int view = 0;
    int row = 1;
    int column = 1;
    friend bool operator==(const EditPlace &, const EditPlace &) = default;
};
constexpr int kLadderView = 0;

// A step's label in both languages: "Insert line" / "Satır ekle".
using EditLabel = BilingualText;

class EditHistory
{
public:
    static constexpr std::size_t kMinimumSteps = 1000;
    static constexpr std::size_t kMemoryLimit = 64u << 20;

    // Opens a step over `model` (nested Begins join the open step).
    void Begin(const ProjectModel &model, EditLabel label, EditPlace place);
    // Closes the step opened by the matching Begin; the outermost stores the bytes that
    // differ. Returns true when a step was stored.
    bool Commit(const ProjectModel &model);
    bool open() const { return depth_ > 0; }
    // The model's byte image when the open step began (empty when no step is open): while a
    // step stays open, the model at the history's position.
    std::span<const std::uint8_t> openStepImage() const;

    bool canUndo() const { return next_ > 0 && depth_ == 0; }
    bool canRedo() const { return next_ < steps_.size() && depth_ == 0; }
    // Label of the step Undo / Redo would take back / do again (empty when none).
    EditLabel undoLabel() const;
    EditLabel redoLabel() const;
    // Where the step Undo / Redo would take back / do again happened (nothing when none).
    std::optional<EditPlace> undoPlace() const;
    std::optional<EditPlace> redoPlace() const;

    // Restore the model to before / after the step; return where it happened, or nothing
    // when there is no step to take.
    std::optional<EditPlace> Undo(ProjectModel &model);
    std::optional<EditPlace> Redo(ProjectModel &model);
    // Undo (`undo`) or Redo, only when the step was made in one of the views
    // firstView..lastView: a window's own undo keys take back its own edits, never the
    // ladder's or another window's. Nothing when refused.
    std::optional<EditPlace> TakeStepIn(ProjectModel &model, bool undo, int firstView,
                                        int lastView);

    void Clear();

    std::size_t stepCount() const { return steps_.size(); }
    std::size_t undoCount() const { return next_; }
    // Bytes the stored steps take: their runs, their bytes and their bookkeeping.
    std::size_t memoryBytes() const { return memory_; }
    // Counts every stored step, Undo, Redo and Clear. Since every change to the model goes
    // through the history (New and Open clear it), a view that shows what the model holds
    // is up to date while this number stays what it was when the view was filled.
    std::uint64_t revision() const { return revision_; }

private:
    // A step's runs of changed bytes, one after the other in `runs`: the offset in the
    // image and the length (4 bytes each, little-endian), the bytes before, the bytes after.
    struct Step
    {
        EditLabel label;
        EditPlace place;
        std::vector<std::uint8_t> runs;
    };

    static std::size_t StepMemory(const Step &step);
    void Apply(const Step &step, ProjectModel &model, bool after) const;
    void Store(Step step);

    std::vector<std::uint8_t> before_; // the image at the outermost Begin
    std::vector<std::pair<std::uint32_t, std::uint32_t>> found_; // Commit's scratch runs
    int depth_ = 0;
    EditLabel label_;
    EditPlace place_;
    std::deque<Step> steps_;
    std::size_t next_ = 0; // steps_[0..next_) are done, the rest undone
    std::size_t memory_ = 0;
    std::uint64_t revision_ = 0;
};

// Commits the step when it goes out of scope.
class EditScope
{
public:
    EditScope(Project &project, EditLabel label, EditPlace place);
    ~EditScope();
    EditScope(const EditScope &) = delete;
    EditScope &operator=(const EditScope &) = delete;

private:
    Project &project_;
};

// Runs `change` as one step; returns what `change` returned.
template <class Change>
auto RecordEdit(Project &project, EditLabel label, EditPlace place, Change &&change)
{
    EditScope step(project, label, place);
    return change();
}

} // namespace ziru
