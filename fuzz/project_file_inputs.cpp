#include "project_file_inputs.h"

#include "model/import_v11.h"
#include "model/project_file.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace ziru::fuzz {

namespace {

constexpr FileSeed kSaveSeed = {3, 1, 4, 1, 5, 9, 2, 6, 5, 3};

// Readers of a loaded model that must stand any contents. JSON export joins here: call
// it on `project` and check that it neither crashes nor reads out of bounds.
void ExerciseReaders(const Project &project)
{
    (void)CheckVer2_3(project.model, true);
    (void)CheckVer2_3(project.model, false);
}

bool SameModel(const ProjectModel &a, const ProjectModel &b)
{
    return std::memcmp(&a, &b, sizeof(ProjectModel)) == 0;
}

// A file of a valid size whose envelope is wrong must leave the project untouched.
bool RefusalKeptModel(const Project &before, const Project &after, const ScriptedPrompt &p)
{
    const auto numbers = p.numbers();
    if (numbers.size() != 1 || numbers[0] != 47) {
        return true;
    }
    return SameModel(before.model, after.model) && before.snapshot == after.snapshot;
}

} // namespace

bool RunProjectFileInput(std::span<const std::uint8_t> data)
{
    auto project = MakeProject();
    const auto untouched = MakeProject();
    ScriptedPrompt prompt(1);
    const OpenOutcome outcome = DecodeProjectFile(*project, data, prompt);
    if (outcome == OpenOutcome::Refused && !RefusalKeptModel(*untouched, *project, prompt)) {
        return false;
    }
    if (outcome != OpenOutcome::Refused && IsModified(*project)) {
        return false;
    }
    ExerciseReaders(*project);

    const auto file = EncodeProjectFile(project->model, kFileVersion23, kSaveSeed);
    auto reopened = MakeProject();
    ScriptedPrompt quiet(1);
    return file.size() == kFileSizeV23 &&
           DecodeProjectFile(*reopened, file, quiet) == OpenOutcome::Opened &&
           quiet.shown().empty() && SameModel(project->model, reopened->model);
}

bool RunProjectBodyInput(std::span<const std::uint8_t> data)
{
    const std::uint8_t form = data.empty() ? 0 : data[0];
    FileSeed seed{};
    for (std::size_t i = 0; i < seed.size() && 1 + i < data.size(); ++i) {
        seed[i] = data[1 + i];
    }
    const auto overlay = data.size() > 1 + seed.size() ? data.subspan(1 + seed.size())
                                                       : std::span<const std::uint8_t>();
    const bool keepHeader = (form & 0x80) != 0;

    std::vector<std::uint8_t> file;
    if ((form & 3) == 2) {
        auto old = std::make_unique<ProjectModelV11>();
        auto *bytes = reinterpret_cast<std::uint8_t *>(old.get());
        std::copy_n(overlay.begin(), std::min(overlay.size(), sizeof(ProjectModelV11)), bytes);
        if (keepHeader) {
            old->FileVersion = kV11Version;
            old->DeviceCode = kV11DeviceCode;
        }
        file = BuildV11File(*old, seed);
    } else {
        const std::int32_t version = (form & 3) == 1 ? kFileVersion22 : kFileVersion23;
        auto base = MakeProject();
        std::vector<std::uint8_t> plain = EncodeProjectFile(base->model, version, FileSeed{});
        std::vector<std::uint8_t> body =
            UnwrapBody(plain, plain.size() - kFileHeaderSize - kFileTrailingZeros);
        std::copy_n(overlay.begin(), std::min(overlay.size(), body.size()), body.begin());
        if (keepHeader) {
            WriteU32Le(body.data(), std::uint32_t(version));
            WriteU32Le(body.data() + 4, std::uint32_t(kDeviceCode));
        }
        file = WrapBody(body, seed, kFileTrailingZeros);
    }
    return RunProjectFileInput(file);
}

} // namespace ziru::fuzz
