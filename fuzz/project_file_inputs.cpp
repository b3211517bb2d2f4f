// SPDX-License-Identifier: GPL-3.0-or-later
#include "project_file_inputs.h"

#include "check/syntax_check.h"
#include "check/warnings_check.h"
#include "device/image/prepare_download.h"
#include "editor/cell_pictures.h"
#include "model/import_v11.h"
#include "model/project_file.h"
#include "model/project_json.h"
#include "params/alarm_charts.h"
#include "params/menu_design.h"
#include "params/param_tables.h"
#include "params/screen_design.h"
#include "params/state_diagram.h"
#include "params/table_registry.h"
#include "print/print_jobs.h"
#include "sim/simulator.h"
#include "support/scripted_prompt.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace ziru::fuzz {

namespace {

// Seed handed to EncodeProjectFile when RunProjectFileInput saves a loaded model; it is the same
// for every input, so two runs on one input save the same way.
constexpr FileSeed kSaveSeed = {3, 1, 4, 1, 5, 9, 2, 6, 5, 3};

// What the parameter windows, the designers, `ziru show` and the printout read: every
// cell of every table and grid, the LCD previews (placeholders and values), the alarm
// charts, the state diagrams and the laid-out pages of every document.
void ExerciseDesignReaders(const ProjectModel &model)
{
    // Each registered table is read row by row from 1 to rowCount, through every per-row and
    // per-cell reader; the results are discarded, since only crashes and sanitizer reports matter
    // here.
    for (const ParamTable *table : ParamTables()) {
        for (int row = 1; row <= table->rowCount(); ++row) {
            (void)table->rowMarked(model, row);
            (void)table->conditionLines(model, row, true);
            for (int column = 1; column < table->columnCount(); ++column) {
                (void)table->cell(model, row, column, false);
                (void)table->applies(model, row, column);
                (void)table->editorText(model, row, column);
                (void)table->selectedItem(model, row, column);
                (void)table->choiceItems(model, row, column);
            }
        }
        // Table-wide settings are indexed from 0, unlike rows and columns.
        for (int setting = 0; setting < int(table->settings().size()); ++setting) {
            (void)table->settingValue(model, setting);
        }
    }

    // Live values pushed to the int32 limits (minimums for timers, PTC and the first machine
    // state, maximums for counters, analog inputs and the second machine state), so the previews
    // format the widest and most negative numbers; each page is previewed once without them and
    // once with them.
    LcdLiveValues extremes;
    extremes.timerRemaining.fill(INT32_MIN);
    extremes.counterCount.fill(INT32_MAX);
    extremes.machineState = {INT32_MIN, INT32_MAX};
    extremes.ptc.fill(INT32_MIN);
    extremes.analogInput.fill(INT32_MAX);
    // Every screen, each of its four pages and every grid column of each page, plus the
    // screen-wide duration text and page chain.
    for (int screen = 0; screen < kScreenCount; ++screen) {
        (void)TotalDurationText(model, screen, true);
        (void)ChainedActivePages(model, screen);
        for (int page = 1; page <= 4; ++page) {
            for (int column = 1; column < kScreenColumnCount; ++column) {
                (void)ScreenCell(model, screen, page, column, true);
                (void)ScreenChoiceItems(model, screen, page, column, false);
                (void)ScreenChoiceSelected(model, screen, page, column);
            }
            (void)ScreenPreview(model, screen, page);
            (void)ScreenPreview(model, screen, page, &extremes);
        }
    }
    // Menu levels and menu items are 1-based; password cells are read once per level, menu cells
    // per level and item.
    for (int level = 1; level <= kMenuLevels; ++level) {
        (void)MenuItemCount(model, level);
        (void)PasswordPreview(model, level);
        for (int column = 1; column < kPasswordColumnCount; ++column) {
            (void)PasswordCell(model, level, column, true);
            (void)PasswordChoiceSelected(model, level, column);
        }
        for (int item = 1; item <= kMenuItemsPerLevel; ++item) {
            (void)MenuItemPreview(model, level, item);
            for (int column = 1; column < kMenuColumnCount; ++column) {
                (void)MenuCell(model, level, item, column, false);
                (void)MenuChoiceItems(model, level, item, column, true);
                (void)MenuChoiceSelected(model, level, item, column);
            }
        }
    }

    // The charts evaluate the simulator's alarm rule minute by minute, which the
    // simulator's ticks above already run on every alarm: one alarm of each kind covers
    // the charts' own code at an eighth of the cost.
    (void)WeeklyChartText(model, 1, true);
    (void)YearlyChartText(model, kYearlyAlarmCount, 2026, false);
    // Both state machines, numbered 0 and 1: the diagram is built, laid out with default metrics,
    // and only then turned into DOT text, which reads the laid-out diagram.
    for (int machine = 0; machine < 2; ++machine) {
        StateDiagram diagram = BuildStateDiagram(model, machine);
        LayOutStateDiagram(diagram, DiagramMetrics{});
        (void)StateDiagramDot(diagram);
    }

    // Every document of the print table is ticked, so LayOutPrintJobs lays out all of them, on two
    // page sizes that are the same sheet with width and height swapped.
    PrintSelection selection;
    for (const PrintDocumentEntry &document : PrintDocumentTable()) {
        selection.tick(document.index);
    }
    (void)LayOutPrintJobs(model, selection, {{4961, 7016}, {7016, 4961}},
                          {"ZIRU Ladder Editor", "13-12-2026", true});
}

// Readers of a loaded model, which must stand any contents: they run on every model
// that an input managed to load, under the sanitizers. The JSON form must give back the
// same significant bytes.
void ExerciseReaders(const Project &project)
{
    const ProjectModel &model = project.model;
    (void)CheckVer2_3(model, true);
    (void)CheckVer2_3(model, false);

    // The JSON round trip must import with an empty result from ImportProjectJson and give the
    // same SignificantImage; either failure traps here at once instead of returning false.
    auto reread = std::make_unique<ProjectModel>();
    const std::string json = ExportProjectJson(model);
    if (!ImportProjectJson(json, *reread).empty() ||
        SignificantImage(*reread) != SignificantImage(model)) {
        __builtin_trap();
    }

    (void)CheckSyntax(model, true);
    (void)CheckWarnings(model, false);

    // Device images are built into fresh buffers and thrown away; only the building code is
    // exercised.
    auto program = std::make_unique<ProgramImage>();
    auto param = std::make_unique<ParamImage>();
    (void)BuildDeviceImages(model, *program, *param);

    // Every ladder cell picture is drawn with one shared context, rows 0..kLadderLines and columns
    // 0..12, row 0 and column 0 included.
    GridDrawContext context;
    for (int row = 0; row <= kLadderLines; ++row) {
        for (int column = 0; column <= 12; ++column) {
            (void)DrawCell(model, context, row, column);
        }
    }

    // The simulator is set up with default track bars, run once, then ticked 20 times through
    // Timer1Timer so timed logic gets to execute on the fuzzed model.
    auto simulator = std::make_unique<Simulator>(model);
    simulator->InitializeSimulation(TrackBars{});
    simulator->PerformSimulation();
    for (int tick = 0; tick < 20; ++tick) {
        simulator->Timer1Timer();
    }

    // The design readers run last, on the same model.
    ExerciseDesignReaders(model);
}

// Byte-for-byte comparison of the whole ProjectModel object, padding bytes included, used to
// require that saving and reopening gives exactly the model that was loaded.
bool SameModel(const ProjectModel &a, const ProjectModel &b)
{
    return std::memcmp(&a, &b, sizeof(ProjectModel)) == 0;
}

// A refusal counts as a damaged file only when the prompt recorded exactly one message, number 47,
// and nothing else.
bool RefusedAsDamaged(const ScriptedPrompt &prompt)
{
    return prompt.numbers() == std::vector<int>{47};
}

// The plain body of a new project's file of `version`, built once.
const std::vector<std::uint8_t> &NewProjectBody(std::int32_t version)
{
    // Encodes a new project with a default seed and strips the envelope; the body length is the
    // file size minus the header and the trailing zeros.
    const auto build = [](std::int32_t v) {
        auto project = MakeProject();
        const auto file = EncodeProjectFile(project->model, v, FileSeed{});
        return UnwrapBody(file, file.size() - kFileHeaderSize - kFileTrailingZeros);
    };
    // Function-local statics: each body is built on the first call and reused for every later
    // input; any version other than kFileVersion22 gets the 2.3 body, and callers take a copy, so
    // the cached bodies are never altered.
    static const std::vector<std::uint8_t> v23 = build(kFileVersion23);
    static const std::vector<std::uint8_t> v22 = build(kFileVersion22);
    return version == kFileVersion22 ? v22 : v23;
}

} // namespace

bool RunProjectFileInput(std::span<const std::uint8_t> data)
{
    // A fresh project, so IsModified below compares the loaded model with the new project's
    // snapshot.
    auto project = MakeProject();
    ScriptedPrompt prompt(1);
    const OpenOutcome outcome = DecodeProjectFile(*project, data, prompt);
    // A damaged-file refusal must leave the model untouched; any other refusal, and every other
    // outcome, falls through to the checks below.
    if (outcome == OpenOutcome::Refused && RefusedAsDamaged(prompt)) {
        // Nothing may have been loaded: the model still equals the new project's snapshot.
        return !IsModified(*project);
    }
    if (IsModified(*project)) {
        return false; // every other outcome takes the snapshot
    }
    // Only models that took the snapshot after loading reach the readers.
    ExerciseReaders(*project);

    // Save as version 2.3 with the fixed seed and reopen into a second fresh project with its own
    // prompt; success needs the exact 2.3 file size, an Opened outcome, no message shown and
    // identical model bytes, checked left to right so the decode runs only when the size matches.
    const auto file = EncodeProjectFile(project->model, kFileVersion23, kSaveSeed);
    auto reopened = MakeProject();
    ScriptedPrompt quiet(1);
    return file.size() == kFileSizeV23 &&
           DecodeProjectFile(*reopened, file, quiet) == OpenOutcome::Opened &&
           quiet.shown().empty() && SameModel(project->model, reopened->model);
}

bool RunProjectBodyInput(std::span<const std::uint8_t> data)
{
    // Example: input {0x81, s1..s10, b0, b1, ...} gives form 0x81, seed s1..s10 and overlay b0,
    // b1, ...; an empty input gives form 0, and inputs shorter than 11 bytes fill only the leading
    // seed bytes and overlay nothing.
    const std::uint8_t form = data.empty() ? 0 : data[0];
    FileSeed seed{};
    for (std::size_t i = 0; i < seed.size() && 1 + i < data.size(); ++i) {
        seed[i] = data[1 + i];
    }
    const auto overlay = data.size() > 1 + seed.size() ? data.subspan(1 + seed.size())
                                                       : std::span<const std::uint8_t>();
    // Bit 7 of the form byte; bits 1..6 are ignored.
    const bool keepHeader = (form & 0x80) != 0;

    std::vector<std::uint8_t> file;
    // Form bits 0..1: value 2 builds a 1.1 file, 1 a 2.2 file, and both 0 and 3 a 2.3 file.
    if ((form & 3) == 2) {
        // The 1.1 model is value-initialised, then its leading bytes are replaced by the overlay,
        // cut at the struct's size.
        auto old = std::make_unique<ProjectModelV11>();
        auto *bytes = reinterpret_cast<std::uint8_t *>(old.get());
        std::copy_n(overlay.begin(), std::min(overlay.size(), sizeof(ProjectModelV11)), bytes);
        // Written after the overlay, so the overlay cannot spoil the version and device fields
        // when bit 7 asks to keep them valid.
        if (keepHeader) {
            old->FileVersion = kV11Version;
            old->DeviceCode = kV11DeviceCode;
        }
        file = BuildV11File(*old, seed);
    } else {
        const std::int32_t version = (form & 3) == 1 ? kFileVersion22 : kFileVersion23;
        std::vector<std::uint8_t> body = NewProjectBody(version);
        // The overlay replaces the cached body from its first byte; bytes beyond the body's length
        // are ignored.
        std::copy_n(overlay.begin(), std::min(overlay.size(), body.size()), body.begin());
        // Written after the overlay: the version word at offset 0 and the device code at offset 4,
        // both little-endian.
        if (keepHeader) {
            WriteU32Le(body.data(), std::uint32_t(version));
            WriteU32Le(body.data() + 4, std::uint32_t(kDeviceCode));
        }
        file = WrapBody(body, seed, kFileTrailingZeros);
    }
    // Whatever form was built, the file then takes the full open, check, save and reopen path.
    return RunProjectFileInput(file);
}

// Fills every byte of a new project's model with the low 8 bits of successive mt19937 draws, so
// one seed always gives the same model; there is no open or save step, and the result is true
// whenever the readers return, the JSON check trapping on its own.
bool RunRandomModel(std::uint32_t seed)
{
    auto project = MakeProject();
    std::mt19937 random(seed);
    auto *bytes = reinterpret_cast<std::uint8_t *>(&project->model);
    for (std::size_t i = 0; i < sizeof(ProjectModel); ++i) {
        bytes[i] = std::uint8_t(random());
    }
    ExerciseReaders(*project);
    return true;
}

} // namespace ziru::fuzz
