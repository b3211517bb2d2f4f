// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/print_documents.h"

#include "messages/message_table.h"
#include "print/alarm_printouts.h"
#include "print/designer_printouts.h"
#include "print/ladder_printout.h"
#include "print/parameter_printouts.h"
#include "print/state_machine_printouts.h"

namespace ziru {

namespace {

void PrintLadderDocument(PrintDocument &doc, const ProjectModel &model, const PrintLines &lines)
{
    PrintLadderDiagram(doc, model, lines.startLine, lines.endLine);
}

constexpr BilingualText kNoText{};
constexpr Orientation P = Orientation::Portrait;
constexpr Orientation L = Orientation::Landscape;

using Id = PrintDocumentId;
// The caption parts: message 131 or 132 names the state machine, 151 "Table", 152
// "Presets", 175 "Hysteresis Values".
constexpr PrintDocumentEntry kDocuments[kPrintDocumentCount] = {
    {Id::LadderDiagram, "LadderDiagramCheckBox", "ladder", P, 198, -1, kNoText,
     PrintLadderDocument},
    {Id::DiscreteInputs, "DiscreteInputCheckBox", "discrete-inputs", P, 29, -1, kNoText,
     PrintDiscreteInputs},
    {Id::DiscreteOutputs, "DiscreteOutputCheckBox", "discrete-outputs", P, 28, -1, kNoText,
     PrintDiscreteOutputs},
    {Id::Auxiliaries, "AuxiliaryCheckBox", "auxiliaries", P, 30, -1, kNoText, PrintAuxiliaries},
    {Id::TimerTicks, "TmrTickCheckBox", "timer-ticks", P, 169, -1, kNoText, PrintTimerTicks},
    {Id::Counters, "CounterCheckBox", "counters", P, 27, -1, kNoText, PrintCounters},
    {Id::CounterComparatorPresets, "CntCmpPresetCheckBox", "counter-comparator-presets", P, 149,
     152, kNoText, PrintCounterComparatorsPreset},
    {Id::FastCounters, "FstInpCntCheckBox", "fast-counters", P, 160, -1, kNoText,
     PrintFastInputCounters},
    {Id::SmAInputs,
     "SmAInputsCheckBox",
     "sma-inputs",
     P,
     131,
     -1,
     {"Sm_A Inputs", "Sm_A Girişler"},
     PrintSmAInputs},
    {Id::SmAOutputs,
     "SmAOutputsCheckBox",
     "sma-outputs",
     P,
     131,
     -1,
     {"Sm_A Outputs", "Sm_A Çıkışlar"},
     PrintSmAOutputs},
    {Id::SmBInputs,
     "SmBInputsCheckBox",
     "smb-inputs",
     P,
     132,
     -1,
     {"Sm_B Inputs", "Sm_B Girişler"},
     PrintSmBInputs},
    {Id::SmBOutputs,
     "SmBOutputsCheckBox",
     "smb-outputs",
     P,
     132,
     -1,
     {"Sm_B Outputs", "Sm_B Çıkışlar"},
     PrintSmBOutputs},
    {Id::FKeys, "FKeysCheckBox", "keys", P, 146, -1, kNoText, PrintFKeys},
    {Id::AnalogInputs, "_0_10VInputsCheckBox", "analog-inputs", P, 166, -1, kNoText,
     Print_0_10VInputs},
    {Id::AnalogComparatorPresets, "AnalogComparatorPresetsCheckBox", "analog-comparator-presets",
     P, 171, 152, kNoText, PrintAnalogComparatorPresets},
    {Id::AnalogComparatorHysteresis, "AnalogComparatorHysCheckBox", "analog-comparator-hysteresis",
     P, 171, 175, kNoText, PrintAnalogComparatorHys},
    {Id::SystemFlags, "SystemFlagsCheckBox", "system-flags", P, 165, -1, kNoText,
     PrintSystemFlags},
    {Id::MenuDesign, "MenuDesignCheckBox", "menu-design", P, 106, -1, kNoText, PrintMenuDesign},
    {Id::PasswordFlags, "PswdFlagsCheckBox", "password-flags", P, 209, -1, kNoText,
     PrintPasswordFlags},
    {Id::ConfigurationFlags, "CfgFlgCheckBox", "configuration-flags", P, 207, -1, kNoText,
     PrintCfgFlgs},
    {Id::WeeklyAlarms, "RTCWeeklyAlarmsCheckBox", "weekly-alarms", P, 224, -1, kNoText,
     PrintRTCWeeklyAlarms},
    {Id::YearlyAlarms, "RTCYearlyAlarmsCheckBox", "yearly-alarms", P, 228, -1, kNoText,
     PrintRTCYearlyAlarms},
    {Id::Timers, "TimerCheckBox", "timers", L, 10, -1, kNoText, PrintTimers},
    {Id::CounterComparatorTable, "CntCmpTableCheckBox", "counter-comparators", L, 149, 151,
     kNoText, PrintCounterComparatorsTable},
    {Id::SmATable,
     "SmATableCheckBox",
     "sma-table",
     L,
     131,
     -1,
     {"Sm_A Table", "Sm_A Tablosu"},
     PrintSmATable},
    {Id::SmBTable,
     "SmBTableCheckBox",
     "smb-table",
     L,
     132,
     -1,
     {"Sm_B Table", "Sm_B Tablosu"},
     PrintSmBTable},
    {Id::AnalogComparatorTable, "AnalogComparatorTableCheckBox", "analog-comparators", L, 171, 151,
     kNoText, PrintAnalogComparatorTable},
    {Id::RunTimeScreens, "RunTimeScreensCheckBox", "run-time-screens", L, 86, -1, kNoText,
     PrintRunTimeScreens},
};

constexpr bool InIdOrder()
{
    for (int i = 0; i < kPrintDocumentCount; ++i) {
        if (int(kDocuments[i].id) != i) {
            return false;
        }
    }
    return true;
}
static_assert(InIdOrder(), "the table is indexed by PrintDocumentId");

} // namespace

std::span<const PrintDocumentEntry> PrintDocumentTable()
{
    return kDocuments;
}

const PrintDocumentEntry &PrintDocumentOf(PrintDocumentId id)
{
    return kDocuments[std::size_t(id)];
}

const PrintDocumentEntry *FindPrintDocument(std::string_view name)
{
    for (const PrintDocumentEntry &entry : kDocuments) {
        if (entry.name == name) {
            return &entry;
        }
    }
    return nullptr;
}

std::string PrintDocumentCaption(const PrintDocumentEntry &entry, bool english)
{
    std::string caption(MessageText(entry.message, english));
    auto append = [&caption](std::string_view part) {
        if (!part.empty()) {
            caption += " - ";
            caption += part;
        }
    };
    if (entry.secondMessage >= 0) {
        append(MessageText(entry.secondMessage, english));
    }
    append(entry.fixedText.in(english));
    return caption;
}

} // namespace ziru
