// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/guide_pages.h"

#include <array>

namespace ziru {

namespace {

// Windows that share a page share the place on it that tells about them; the table
// windows the guide does not walk through have their place in the reference.
constexpr std::array<WindowGuidePage, 32> kWindowPages{{
    {"TMainForm", {"getting-started.md", "main-window"}},
    {"TWellcomeForm", {"getting-started.md", "start"}},
    {"LadderInformationForm", {"messages.md", ""}},
    {"TWarningForm", {"first-program.md", "check"}},
    {"TReplaceOperandForm", {"first-program.md", "replace-operand"}},
    {"TTimerForm", {"first-program.md", "timer"}},
    {"TDiscreteInputForm", {"reference.md", "tables"}},
    {"TDiscreteOutputForm", {"reference.md", "tables"}},
    {"TAuxiliaryForm", {"reference.md", "tables"}},
    {"TTimerTickForm", {"reference.md", "tables"}},
    {"TKeysForm", {"reference.md", "tables"}},
    {"TPasswordFlagsForm", {"reference.md", "tables"}},
    {"TConfigurationFlagsForm", {"reference.md", "tables"}},
    {"TSystemFlagCommentsForm", {"reference.md", "tables"}},
    {"TFastInputScalerForm", {"reference.md", "tables"}},
    {"TCounterForm", {"function-blocks.md", "counters"}},
    {"TCounterComparatorForm", {"function-blocks.md", "counter-comparators"}},
    {"T_0_10V_AnalogInputsForm", {"function-blocks.md", "analog"}},
    {"TAnalogComparatorForm", {"function-blocks.md", "analog"}},
    {"T_4_20mAConversionForm", {"function-blocks.md", "analog"}},
    {"TRTCWeeklyAlarmsForm", {"function-blocks.md", "clock-alarms"}},
    {"TRTCYearlyAlarmsForm", {"function-blocks.md", "clock-alarms"}},
    {"TStateMachineForm", {"function-blocks.md", "state-machines"}},
    {"TStateDiagramForm", {"printing.md", "state-diagram"}},
    {"RunTimeScreenForm", {"lcd.md", "screens"}},
    {"V21MenuDesignerForm", {"lcd.md", "menus"}},
    {"TCalibrationForm", {"downloading.md", "calibration"}},
    {"TPrintDocForm", {"printing.md", "print-window"}},
    {"TCrossReferenceForm", {"printing.md", "cross-reference"}},
    {"TCompareForm", {"printing.md", "compare"}},
    {"TAboutForm", {"index.md", ""}},
    {"THakkindaForm", {"index.md", ""}},
}};

// A slash is added only when the folder lacks one, and an empty folder gives the bare name: "docs"
// and "a.md" give "docs/a.md", "docs/" gives the same, and "" gives "a.md".
std::string Joined(std::string_view folder, std::string_view name)
{
    std::string path(folder);
    if (!path.empty() && path.back() != '/') {
        path += '/';
    }
    return path + std::string(name);
}

} // namespace

// The span views the static table, so it stays valid for the whole run.
std::span<const WindowGuidePage> GuideWindowPages()
{
    return kWindowPages;
}

std::optional<GuidePage> GuidePageOfWindow(std::string_view windowName)
{
    // The search is linear over the table and compares names exactly, with case; the first
    // matching entry is returned.
    for (const WindowGuidePage &entry : kWindowPages) {
        if (entry.window == windowName) {
            return entry.page;
        }
    }
    return std::nullopt;
}

std::string GuidePagePath(std::string_view guideFolder, bool english, const GuidePage &page)
{
    // The language folder comes between the guide and the file: "guide", english and {"lcd.md",
    // "menus"} give "guide/en/lcd.md#menus".
    std::string path = Joined(Joined(guideFolder, english ? "en" : "tr"), page.file);
    // An empty anchor stands for the top of the page, so no "#" is added, as for the index page.
    if (!page.anchor.empty()) {
        path += "#" + std::string(page.anchor);
    }
    return path;
}

std::string FindGuideFolder(std::string_view programFolder, std::string_view installedRelative,
                            std::string_view sourceFolder,
                            const std::function<bool(const std::string &)> &isGuide)
{
    // The installed folder is tried before the source folder. An empty candidate is skipped
    // without calling isGuide, and the first folder isGuide accepts is returned.
    for (const std::string &folder :
         {Joined(programFolder, installedRelative), std::string(sourceFolder)}) {
        if (!folder.empty() && isGuide(folder)) {
            return folder;
        }
    }
    // Neither candidate holds the guide, so the result is empty.
    return {};
}

} // namespace ziru
