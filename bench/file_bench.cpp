// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/import_v11.h"
#include "model/operands.h"
#include "model/project_file.h"
#include "support/scripted_prompt.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

// Project file speed on a full project: every ladder line used and every parameter record
// away from its new-project contents.
namespace {

using namespace ziru;

// With a fixed seed, every encode here produces the same bytes from the same model, and the decode
// and import benchmarks read files built with this same seed.
constexpr FileSeed kSeed = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

// Each benchmark builds its own copy of this project before timing. All ladder cells, links and
// line comments are set by formula, and the records from Timers on are then overwritten with
// random bytes.
std::unique_ptr<Project> FullProject()
{
    auto project = MakeProject();
    ProjectModel &m = project->model;
    for (int line = 1; line <= kLadderLines; ++line) {
        for (int column = 1; column <= kContactColumns; ++column) {
            m.contact(column, line) = LadderCell{kDIn, (line + column) % 28 + 1, line % 2};
            m.link(column, line) = column == 5 ? 1 : 2 + line % 6;
        }
        m.coil(line) = LadderCell{kAux, line % 48 + 1, 0};
        m.lineComment(line).assign(std::string(38, char('A' + line % 26)));
    }
    // Every byte from the timers on: no record keeps a new-project value.
    std::mt19937 random(42);
    auto bytes = ModelBytes(m);
    // The loop starts at offsetof(ProjectModel, Timers), so the ladder set above is left alone.
    // OR-ing with 1 makes every written byte odd, and therefore never zero.
    for (std::size_t i = offsetof(ProjectModel, Timers); i < bytes.size(); ++i) {
        bytes[i] = std::uint8_t(random() | 1);
    }
    // The snapshot is taken last, after every change, so it records the filled model. The
    // IsModified benchmarks below compare against it.
    TakeSnapshot(*project);
    return project;
}

// Makes a directory with a unique name under the system temp folder. The destructor removes it and
// everything inside, so the save benchmarks leave no files behind.
class TempFolder
{
public:
    TempFolder()
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "ziru-bench-XXXXXX").string();
        // mkdtemp replaces the trailing XXXXXX in the writable buffer from pattern.data() and
        // returns that buffer.
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    std::string file(const char *name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

void BM_EncodeV23(benchmark::State &state)
{
    auto project = FullProject();
    for (auto _ : state) {
        auto file = EncodeProjectFile(project->model, kFileVersion23, kSeed);
        benchmark::DoNotOptimize(file.data());
    }
    // Throughput is counted as kFileSizeV23 bytes per encode, so the report shows file bytes per
    // second.
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kFileSizeV23));
}
BENCHMARK(BM_EncodeV23);

void BM_DecodeV23(benchmark::State &state)
{
    auto source = FullProject();
    // The file is encoded once, outside the loop. Each iteration decodes the same bytes into the
    // same target project.
    const auto file = EncodeProjectFile(source->model, kFileVersion23, kSeed);
    auto project = MakeProject();
    ScriptedPrompt prompt;
    for (auto _ : state) {
        const auto outcome = DecodeProjectFile(*project, file, prompt);
        benchmark::DoNotOptimize(outcome);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kFileSizeV23));
}
BENCHMARK(BM_DecodeV23);

void BM_ImportV11(benchmark::State &state)
{
    // make_unique value-initializes the old model, so every field not set below starts at zero.
    auto old = std::make_unique<ProjectModelV11>();
    old->FileVersion = kV11Version;
    old->DeviceCode = kV11DeviceCode;
    for (auto &item : old->SetMenuItems) {
        item.Item = 5;
    }
    const auto file = BuildV11File(*old, kSeed);
    auto project = MakeProject();
    ScriptedPrompt prompt;
    for (auto _ : state) {
        // The scripted prompt is emptied before every decode, so each import starts from the same
        // prompt state.
        prompt.clear();
        const auto outcome = DecodeProjectFile(*project, file, prompt);
        benchmark::DoNotOptimize(outcome);
    }
}
BENCHMARK(BM_ImportV11);

// A real save: temporary file, write, fsync, rename over the previous file.
void BM_SaveFile(benchmark::State &state)
{
    TempFolder folder;
    const std::string name = folder.file("plant.ldr");
    auto project = FullProject();
    ScriptedPrompt prompt;
    for (auto _ : state) {
        // The loop stops at the first failed save, so failing writes are never reported as save
        // times.
        if (!SaveFile(*project, name, kFileVersion23, prompt)) {
            state.SkipWithError("save failed");
            break;
        }
    }
}
BENCHMARK(BM_SaveFile)->Unit(benchmark::kMillisecond);

void BM_OpenLadderFile(benchmark::State &state)
{
    TempFolder folder;
    const std::string name = folder.file("plant.ldr");
    auto project = FullProject();
    ScriptedPrompt prompt;
    // The file is saved once before timing so that it exists. Each iteration opens and decodes
    // that same file into the project.
    SaveFile(*project, name, kFileVersion23, prompt);
    for (auto _ : state) {
        const auto outcome = OpenLadderFile(*project, name, prompt);
        benchmark::DoNotOptimize(outcome);
    }
}
BENCHMARK(BM_OpenLadderFile)->Unit(benchmark::kMicrosecond);

// The whole image is compared when nothing changed: the worst case of IsModified.
void BM_IsModifiedUnchanged(benchmark::State &state)
{
    auto project = FullProject();
    for (auto _ : state) {
        benchmark::DoNotOptimize(IsModified(*project));
    }
}
BENCHMARK(BM_IsModifiedUnchanged);

void BM_IsModifiedLastByteChanged(benchmark::State &state)
{
    auto project = FullProject();
    // TimeZone is changed after the snapshot, and this benchmark treats it as the last byte of the
    // image. IsModified therefore scans almost the whole image before it finds the difference.
    project->model.TimeZone = project->model.TimeZone + 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(IsModified(*project));
    }
}
BENCHMARK(BM_IsModifiedLastByteChanged);

} // namespace

BENCHMARK_MAIN();
