// SPDX-License-Identifier: GPL-3.0-or-later
#include "history_watch.h"

#include "model/project.h"
#include "model/project_file.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <sstream>

namespace ziru::monkey {

namespace {

// The first byte where two images differ, as "offset N (a -> b)".
std::string FirstDifference(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b)
{
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (a[i] != b[i]) {
            std::ostringstream text;
            text << "byte " << i << " of the model is " << int(b[i]) << ", expected " << int(a[i]);
            return text.str();
        }
    }
    return a.size() == b.size() ? std::string() : "the images differ in size";
}

class SilentPrompt : public UserPrompt
{
public:
    int Show(const MessageRequest &request) override
    {
        shown += request.text + "\n";
        return 1;
    }
    std::string shown;
};

} // namespace

std::uint64_t ImageHash(std::span<const std::uint8_t> bytes)
{
    // 64-bit words mixed by multiplication: fast enough to run after every gesture.
    std::uint64_t hash = 0x84222325CBF29CE4ull;
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + i, 8);
        hash = (hash ^ word) * 0x9E3779B97F4A7C15ull;
        hash ^= hash >> 29;
    }
    for (; i < bytes.size(); ++i) {
        hash = (hash ^ bytes[i]) * 0x100000001B3ull;
    }
    return hash;
}

void HistoryWatch::Start(const Project &project)
{
    const auto bytes = ModelBytes(project.model);
    opened_.assign(bytes.begin(), bytes.end());
    current_ = ImageHash(bytes);
    hashes_.assign(1, current_);
    position_ = 0;
    stepCount_ = 0;
    started_ = true;
}

void HistoryWatch::Before(const Project &project, bool simulating)
{
    simulatingBefore_ = simulating;
    openBefore_ = project.history.open();
}

std::string HistoryWatch::After(const Project &project, bool simulating, bool replaced)
{
    const EditHistory &history = project.history;
    const std::uint64_t hash = ImageHash(ModelBytes(project.model));
    const std::size_t position = history.undoCount();
    const std::size_t count = history.stepCount();
    // The Diagram and Language menus stay usable while simulating: their choices are the
    // only changes then, each a new step. Starting, stopping, the panel and the ticks
    // change nothing.
    const bool newStep = position == position_ + 1 && count == position;
    if ((simulatingBefore_ || simulating) && hash != current_ && !newStep) {
        return simulating && simulatingBefore_ ? "the model changed while simulating"
               : simulating                    ? "starting the simulation changed the model"
                                               : "leaving the simulation changed the model";
    }
    if (replaced && count == 0 && !history.open()) {
        Start(project);
        return {};
    }
    // While a step is open, the model at the history's position is the one it began with;
    // what it holds so far is checked as a step when it closes.
    const std::uint64_t stored = history.open() ? ImageHash(history.openStepImage()) : hash;
    const std::string fault = Move(project, stored, position, count);
    position_ = position;
    stepCount_ = count;
    current_ = hash;
    if (hashes_.size() <= position) {
        hashes_.resize(position + 1, stored);
    }
    return fault;
}

// `hash`: the model at the history's new position `position` of `count` steps.
std::string HistoryWatch::Move(const Project &project, std::uint64_t hash, std::size_t position,
                               std::size_t count)
{
    const std::size_t p = position_;
    if (position == p && count == stepCount_) {
        return hash == hashes_[p] ? std::string()
                                  : "the model changed without a step of the edit history";
    }
    if (position == p + 1 && count == stepCount_ && position < hashes_.size() &&
        hash == hashes_[position]) {
        ++redone_; // the model recorded for that position
        return {};
    }
    if (position == p + 1 && count == position) {
        ++recorded_;
        hashes_.resize(position);
        hashes_.push_back(hash);
        return hash == hashes_[p] ? "a step was recorded that changed nothing" : std::string();
    }
    if (position + 1 == p && count == stepCount_) {
        ++undone_;
        return hash == hashes_[position] ? std::string()
                                         : "Undo did not give back the model of the step before";
    }
    if (openBefore_ && position == p + 2 && count == position) {
        // The editor open when the gesture began stored its typing as the step it had open,
        // then the gesture made its own.
        const std::uint64_t typed = HashAt(project, p + 1);
        recorded_ += 2;
        hashes_.resize(p + 1);
        hashes_.push_back(typed);
        hashes_.push_back(hash);
        return typed == hashes_[p] || hash == typed ? "a step was recorded that changed nothing"
                                                    : std::string();
    }
    if (openBefore_ && position == p && count == p + 1) {
        // The editor's step stored on closing, then taken back by the gesture.
        const std::uint64_t typed = HashAt(project, p + 1);
        ++recorded_;
        ++undone_;
        hashes_.resize(p + 1);
        hashes_.push_back(typed);
        return typed == hashes_[p]  ? "a step was recorded that changed nothing"
               : hash != hashes_[p] ? "Undo did not give back the model of the step before"
                                    : std::string();
    }
    if (position == p + 1 && count == stepCount_) {
        return "Redo did not give back the model of the step it redid";
    }
    return "one gesture moved the edit history from step " + std::to_string(p) + " of " +
           std::to_string(stepCount_) + " to step " + std::to_string(position) + " of " +
           std::to_string(count);
}

// The model at position `index` of the history, read off a copy of it (a step still open
// closed first, with the model it began with: it stores nothing).
std::uint64_t HistoryWatch::HashAt(const Project &project, std::size_t index)
{
    EditHistory history = project.history;
    auto model = std::make_unique<ProjectModel>(project.model);
    if (history.open()) {
        const auto began = history.openStepImage();
        std::copy(began.begin(), began.end(), ModelBytes(*model).begin());
        while (history.open()) {
            history.Commit(*model);
        }
    }
    while (history.undoCount() > index && history.Undo(*model)) {
    }
    while (history.undoCount() < index && history.Redo(*model)) {
    }
    return ImageHash(ModelBytes(*model));
}

std::string HistoryWatch::CheckUndoAll(Project &project) const
{
    if (!started_ || project.history.open()) {
        return {};
    }
    const auto now = ModelBytes(project.model);
    const std::vector<std::uint8_t> last(now.begin(), now.end());
    EditHistory &history = project.history;
    const std::size_t position = history.undoCount();
    while (history.canUndo()) {
        history.Undo(project.model);
    }
    std::string fault = FirstDifference(opened_, ModelBytes(project.model));
    if (!fault.empty()) {
        fault = "undoing every step does not give the opened model: " + fault;
    }
    while (history.undoCount() < position && history.canRedo()) {
        history.Redo(project.model);
    }
    const std::string redone = FirstDifference(last, ModelBytes(project.model));
    if (fault.empty() && !redone.empty()) {
        fault = "redoing the steps undone does not give the last model: " + redone;
    }
    return fault;
}

std::string CheckRoundTrip(const Project &project)
{
    auto saved = std::make_unique<Project>();
    saved->model = project.model;
    const std::array<std::uint8_t, 10> seed = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const std::vector<std::uint8_t> file = EncodeProjectFile(saved->model, kFileVersion23, seed);
    auto reopened = std::make_unique<Project>();
    SilentPrompt prompt;
    if (DecodeProjectFile(*reopened, file, prompt) != OpenOutcome::Opened) {
        return "the saved model cannot be opened again: " + prompt.shown;
    }
    const std::string fault =
        FirstDifference(ModelBytes(saved->model), ModelBytes(reopened->model));
    return fault.empty() ? std::string() : "the file round trip changes the model: " + fault;
}

} // namespace ziru::monkey
