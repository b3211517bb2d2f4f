// SPDX-License-Identifier: GPL-3.0-or-later
#include "history_watch.h"

#include "model/project.h"
#include "model/project_file.h"

#include <cstring>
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

std::uint64_t ModelHash(const ProjectModel &model)
{
    // 64-bit words mixed by multiplication: fast enough to run after every gesture.
    const auto bytes = ModelBytes(model);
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
    current_ = ModelHash(project.model);
    hashes_.assign(1, current_);
    position_ = 0;
    stepCount_ = 0;
    started_ = true;
}

void HistoryWatch::Before(bool simulating, bool editorOpen)
{
    simulatingBefore_ = simulating;
    editorOpenBefore_ = editorOpen;
}

std::string HistoryWatch::After(Project &project, bool simulating, bool replaced)
{
    const EditHistory &history = project.history;
    const std::uint64_t hash = ModelHash(project.model);
    // The Diagram and Language menus stay usable while simulating: their choices are the
    // only changes then, each a new step. Starting, stopping, the panel and the ticks
    // change nothing.
    const bool newStep =
        history.undoCount() == position_ + 1 && history.stepCount() == history.undoCount();
    if ((simulatingBefore_ || simulating) && hash != current_ && !newStep) {
        return simulating && simulatingBefore_ ? "the model changed while simulating"
               : simulating                    ? "starting the simulation changed the model"
                                               : "leaving the simulation changed the model";
    }
    if (history.open()) {
        return {}; // checked when the step closes
    }
    const std::size_t position = history.undoCount();
    const std::size_t count = history.stepCount();
    if (replaced && count == 0) {
        Start(project);
        return {};
    }
    std::string fault;
    if (!OneStep(hash, position, count, fault) &&
        !(editorOpenBefore_ && AfterEditorStored(project, hash, position, count))) {
        fault = "one gesture moved the edit history from step " + std::to_string(position_) +
                " of " + std::to_string(stepCount_) + " to step " + std::to_string(position) +
                " of " + std::to_string(count);
    }
    position_ = position;
    stepCount_ = count;
    current_ = hash;
    if (hashes_.size() <= position) {
        hashes_.resize(position + 1, hash);
    }
    return fault;
}

bool HistoryWatch::OneStep(std::uint64_t hash, std::size_t position, std::size_t count,
                           std::string &fault)
{
    if (position == position_ && count == stepCount_) {
        if (hash != hashes_[position]) {
            fault = "the model changed without a step of the edit history";
        }
    } else if (position == position_ + 1 && count == stepCount_ && position < hashes_.size() &&
               hash == hashes_[position]) {
        ++redone_; // the model recorded for that position
    } else if (position == position_ + 1 && count == position) {
        if (hash == hashes_[position_]) {
            fault = "a step was recorded that changed nothing";
        }
        ++recorded_;
        hashes_.resize(position);
        hashes_.push_back(hash);
    } else if (position + 1 == position_ && count == stepCount_) {
        ++undone_;
        if (hash != hashes_[position]) {
            fault = "Undo did not give back the model of the step before";
        }
    } else if (position == position_ + 1 && count == stepCount_) {
        fault = "Redo did not give back the model of the step it redid";
    } else {
        return false;
    }
    return true;
}

// An in-place editor stores its text when it loses the focus: the gesture that takes the
// focus away (a click elsewhere, a key of the menu) finishes the typing before it, whose
// step comes first, then makes its own step or takes one back. The model between the two
// is read off the history itself.
bool HistoryWatch::AfterEditorStored(Project &project, std::uint64_t hash, std::size_t position,
                                     std::size_t count)
{
    EditHistory &history = project.history;
    const std::size_t before = position_;
    auto scratch = std::make_unique<ProjectModel>(project.model);
    std::uint64_t stored = 0;
    if (position == before + 2 && count == position) {
        history.Undo(*scratch); // the gesture's own step
        stored = ModelHash(*scratch);
        history.Redo(*scratch);
        hashes_.resize(before + 1);
        hashes_.push_back(stored);
        hashes_.push_back(hash);
        recorded_ += 2;
        return stored != hashes_[before] && stored != hash;
    }
    if (position == before && count == before + 1 && hash == hashes_[before]) {
        history.Redo(*scratch); // the editor's step, taken back by the gesture
        stored = ModelHash(*scratch);
        history.Undo(*scratch);
        hashes_.resize(before + 1);
        hashes_.push_back(stored);
        ++recorded_;
        ++undone_;
        return stored != hash;
    }
    return false;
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
