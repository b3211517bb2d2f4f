// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/edit_history.h"

#include "model/project.h"

#include <cstring>

namespace ziru {

namespace {

// Equal bytes shorter than this between two changes join them into one run: a run costs
// eight bytes of bookkeeping, a joined equal byte two (before and after).
constexpr std::size_t kJoinGap = 4;
// Commit compares 64-byte blocks aligned on multiples of 64 with one memcmp each, so unchanged
// regions of the image are skipped a block at a time.
constexpr std::size_t kChunk = 64;

void PutU32(std::uint8_t *p, std::uint32_t v)
{
    p[0] = std::uint8_t(v), p[1] = std::uint8_t(v >> 8), p[2] = std::uint8_t(v >> 16),
    p[3] = std::uint8_t(v >> 24);
}

std::uint32_t GetU32(const std::uint8_t *p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

} // namespace

void EditHistory::Begin(const ProjectModel &model, EditLabel label, EditPlace place)
{
    // Only the outermost Begin copies the image and sets the label and place. Nested Begins only
    // deepen the count, so the whole gesture keeps the outer label.
    if (depth_++ > 0) {
        return;
    }
    // assign reuses before_'s buffer from earlier steps instead of allocating a new one each time.
    const auto image = ModelBytes(model);
    before_.assign(image.begin(), image.end());
    label_ = label;
    place_ = place;
}

bool EditHistory::Commit(const ProjectModel &model)
{
    // With no open step, Commit does nothing and returns false. An inner Commit only lowers the
    // depth.
    if (depth_ == 0 || --depth_ > 0) {
        return false;
    }
    const std::uint8_t *a = before_.data();
    // Compares against the live model image directly, without copying it.
    const std::uint8_t *b = ModelBytes(model).data();
    const std::size_t n = kModelBytes;

    // First the runs' positions, then one exact allocation for the step.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> &found = found_;
    found.clear();
    std::size_t changed = 0;
    for (std::size_t i = 0; i < n;) {
        // The block test runs only at a block boundary and only when a whole block fits. The tail
        // shorter than 64 bytes is compared byte by byte.
        if (i % kChunk == 0 && i + kChunk <= n && std::memcmp(a + i, b + i, kChunk) == 0) {
            i += kChunk;
            continue;
        }
        if (a[i] == b[i]) {
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        // The run grows while the next difference lies fewer than kJoinGap equal bytes past its
        // current end. With differences at 10 and 13, the run is (10, 4). With differences at 10
        // and 15, the scan stops at j = 15, since 15 - 11 = 4, giving two runs.
        for (std::size_t j = end; j < n && j - end < kJoinGap; ++j) {
            if (a[j] != b[j]) {
                end = j + 1;
            }
        }
        found.emplace_back(std::uint32_t(i), std::uint32_t(end - i));
        changed += end - i;
        i = end;
    }
    // A gesture that changed nothing stores no step, and its label and place are dropped.
    if (found.empty()) {
        return false;
    }
    Step step;
    step.label = label_;
    step.place = place_;
    // The size is exact: 8 bookkeeping bytes per run plus each changed byte twice. For example,
    // runs (10, 4) and (100, 1) need 2*8 + 2*5 = 26 bytes.
    step.runs.resize(found.size() * 8 + 2 * changed);
    std::uint8_t *out = step.runs.data();
    for (const auto &[offset, length] : found) {
        PutU32(out, offset);
        PutU32(out + 4, length);
        std::memcpy(out + 8, a + offset, length);
        std::memcpy(out + 8 + length, b + offset, length);
        out += 8 + 2 * std::size_t(length);
    }
    Store(std::move(step));
    return true;
}

std::span<const std::uint8_t> EditHistory::openStepImage() const
{
    return depth_ > 0 ? std::span<const std::uint8_t>(before_) : std::span<const std::uint8_t>();
}

std::size_t EditHistory::StepMemory(const Step &step)
{
    return sizeof(Step) + step.runs.capacity();
}

void EditHistory::Store(Step step)
{
    // A new step discards every undone step, so Redo is no longer possible after a fresh edit.
    while (steps_.size() > next_) {
        memory_ -= StepMemory(steps_.back());
        steps_.pop_back();
    }
    memory_ += StepMemory(step);
    steps_.push_back(std::move(step));
    ++next_;
    ++revision_;
    // The oldest steps are dropped while memory is over the limit, but at least kMinimumSteps are
    // kept. next_ falls with each drop because every index shifts down by one.
    while (memory_ > kMemoryLimit && steps_.size() > kMinimumSteps) {
        memory_ -= StepMemory(steps_.front());
        steps_.pop_front();
        --next_;
    }
}

void EditHistory::Apply(const Step &step, ProjectModel &model, bool after) const
{
    std::uint8_t *image = ModelBytes(model).data();
    const std::uint8_t *p = step.runs.data();
    const std::uint8_t *end = p + step.runs.size();
    // The loop stops when fewer than 8 bytes remain, that is, after the last run.
    while (p + 8 <= end) {
        const std::uint32_t offset = GetU32(p);
        const std::uint32_t length = GetU32(p + 4);
        // `after` selects the second copy of each run. Runs never overlap, so applying them in
        // stored order sets every byte of the step.
        std::memcpy(image + offset, p + 8 + (after ? length : 0), length);
        p += 8 + 2 * std::size_t(length);
    }
}

EditLabel EditHistory::undoLabel() const
{
    return canUndo() ? steps_[next_ - 1].label : EditLabel{};
}

EditLabel EditHistory::redoLabel() const
{
    return canRedo() ? steps_[next_].label : EditLabel{};
}

std::optional<EditPlace> EditHistory::undoPlace() const
{
    return canUndo() ? std::optional(steps_[next_ - 1].place) : std::nullopt;
}

std::optional<EditPlace> EditHistory::redoPlace() const
{
    return canRedo() ? std::optional(steps_[next_].place) : std::nullopt;
}

std::optional<EditPlace> EditHistory::Undo(ProjectModel &model)
{
    if (!canUndo()) {
        return std::nullopt;
    }
    // The position moves back before applying, so steps_[next_] becomes the step Redo would take.
    const Step &step = steps_[--next_];
    Apply(step, model, false);
    ++revision_;
    return step.place;
}

std::optional<EditPlace> EditHistory::Redo(ProjectModel &model)
{
    if (!canRedo()) {
        return std::nullopt;
    }
    const Step &step = steps_[next_++];
    Apply(step, model, true);
    ++revision_;
    return step.place;
}

std::optional<EditPlace> EditHistory::TakeStepIn(ProjectModel &model, bool undo, int firstView,
                                                 int lastView)
{
    const std::optional<EditPlace> place = undo ? undoPlace() : redoPlace();
    // The step is refused when there is none, or when it was made outside firstView..lastView. In
    // that case the position and the model stay as they were.
    if (!place || place->view < firstView || place->view > lastView) {
        return std::nullopt;
    }
    return undo ? Undo(model) : Redo(model);
}

void EditHistory::Clear()
{
    // An open step (depth_ and before_) is left untouched, so a later Commit still compares
    // against its Begin image.
    steps_.clear();
    next_ = 0;
    memory_ = 0;
    ++revision_;
}

EditScope::EditScope(Project &project, EditLabel label, EditPlace place) : project_(project)
{
    project_.history.Begin(project_.model, label, place);
}

EditScope::~EditScope()
{
    // The destructor also runs during stack unwinding, so a change that throws still closes the
    // step and stores whatever it had changed.
    project_.history.Commit(project_.model);
}

} // namespace ziru
