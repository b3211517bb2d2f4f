// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "messages/bilingual_text.h"
#include "print/page_metrics.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

// The documents the print window offers, one check box each, in the window's order:
// the portrait documents first, then the landscape ones. The jobs print the ticked
// documents in this order.
//
// Each entry names its check box, the name `ziru print --docs` takes, its orientation,
// its caption (message texts and fixed texts joined by " - ") and the function that
// lays it out. A document whose editor does not exist yet has no function: its box is
// disabled and the command line refuses it. An editor that lands registers its printout
// by filling in `print` of its entry.
namespace ziru {

struct ProjectModel;
class PrintDocument;

enum class PrintDocumentId {
    LadderDiagram,
    DiscreteInputs,
    DiscreteOutputs,
    Auxiliaries,
    TimerTicks,
    Counters,
    CounterComparatorPresets,
    FastCounters,
    SmAInputs,
    SmAOutputs,
    SmBInputs,
    SmBOutputs,
    FKeys,
    AnalogInputs,
    AnalogComparatorPresets,
    AnalogComparatorHysteresis,
    SystemFlags,
    MenuDesign,
    PasswordFlags,
    ConfigurationFlags,
    WeeklyAlarms,
    YearlyAlarms,
    Timers,
    CounterComparatorTable,
    SmATable,
    SmBTable,
    AnalogComparatorTable,
    RunTimeScreens,
};
constexpr int kPrintDocumentCount = int(PrintDocumentId::RunTimeScreens) + 1;

// What the ladder diagram prints: lines startLine .. endLine.
struct PrintLines
{
    int startLine = 1;
    int endLine = 256;
};

using PrintFunction = void (*)(PrintDocument &doc, const ProjectModel &model,
                               const PrintLines &lines);

struct PrintDocumentEntry
{
    PrintDocumentId id;
    std::string_view checkBox; // the window's control name
    std::string_view name;     // for `ziru print --docs`
    Orientation orientation;
    int message;         // the caption's first part
    int secondMessage;   // -1: none
    BilingualText fixedText; // empty: none; joined after the messages
    PrintFunction print; // null while the document's editor does not exist
};

std::span<const PrintDocumentEntry> PrintDocumentTable();
const PrintDocumentEntry &PrintDocumentOf(PrintDocumentId id);
// The entry of a --docs name, or null.
const PrintDocumentEntry *FindPrintDocument(std::string_view name);

// The check box caption in the language: "Counter Comparator Parameters - Presets".
std::string PrintDocumentCaption(const PrintDocumentEntry &entry, bool english);

} // namespace ziru
