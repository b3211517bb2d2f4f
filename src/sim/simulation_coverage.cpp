// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/simulation_coverage.h"

#include "messages/bilingual_text.h"
#include "model/operands.h"
#include "model/place_texts.h"
#include "sim/used_operands.h"

#include <nlohmann/json.hpp>

namespace ziru {

namespace {

// Returns the English or the Turkish text, as a new string, by the `english` flag.
std::string Say(bool english, std::string_view en, std::string_view tr)
{
    return std::string(english ? en : tr);
}

// A contact whose kind takes an operand and whose index lies in 1..ContactIndexLimit(kind); wires
// and inverters are left out even though they are contact kinds, since they read no operand to see
// ON and OFF.
bool IsOperandContact(const LadderCell &cell)
{
    const std::int32_t kind = cell.Kind;
    return kind != kWire && kind != kInverter && IsContactKind(kind) && cell.Index >= 1 &&
           cell.Index <= ContactIndexLimit(kind);
}

// A coil cell whose index lies in 1..CoilIndexLimit(kind); other cells in the coil column are not
// counted as coils.
bool IsCoil(const LadderCell &cell)
{
    return IsCoilKind(cell.Kind) && cell.Index >= 1 && cell.Index <= CoilIndexLimit(cell.Kind);
}

// States a machine's conditions can reach from state 1 (reset) and state 2 (jump).
std::vector<bool> ReachableStates(const StateRecord *states)
{
    // One slot more than the state count, so state numbers index it directly from 1; slot 0 stays
    // false.
    std::vector<bool> reached(kStateCount + 1, false);
    // A depth-first stack seeded with states 1 and 2, which the reset and jump inputs enter
    // without any condition.
    std::vector<int> open = {1, 2};
    reached[1] = reached[2] = true;
    while (!open.empty()) {
        const StateRecord &s = states[open.back() - 1];
        open.pop_back();
        for (const auto &[operand, next] : {std::pair{s.C1Operand.get(), s.C1Next.get()},
                                            std::pair{s.C2Operand.get(), s.C2Next.get()}}) {
            // A condition leads on only when its operand lies in 1..17 and its next state is a
            // valid number. Each state is marked before it is pushed, so it is visited at most
            // once and the loop ends.
            if (operand >= 1 && operand <= 17 && next >= 1 && next <= kStateCount &&
                !reached[std::size_t(next)]) {
                reached[std::size_t(next)] = true;
                open.push_back(next);
            }
        }
    }
    return reached;
}

std::string_view SectionKey(CoverageKind kind)
{
    // The JSON section names, in CoverageKind order, so `int(kind)` indexes them.
    static constexpr std::string_view kKeys[kCoverageKinds] = {
        "coils",       "contacts", "timers",      "counters",
        "comparators", "states",   "transitions", "screens"};
    return kKeys[int(kind)];
}

} // namespace

int CoverageSection::covered() const
{
    int n = 0;
    for (const CoverageItem &item : items) {
        n += item.covered ? 1 : 0;
    }
    return n;
}

SimulationCoverage::SimulationCoverage(const ProjectModel &model) : model_(model) {}

// Called once after each scan. It adds that scan's levels into running totals and compares some
// values with the last scan's, so a change between two scans counts once.
void SimulationCoverage::AfterScan(const SimulationState &s)
{
    ++scans_;
    // The last power column is the current left after the last link column, which is what reaches
    // each line's coil.
    const std::uint8_t *coilPower = s.power[kContactColumns];
    for (int i = 0; i < kLadderLines; ++i) {
        // Each byte is 0 or 1, so each total is the number of scans in which that line's coil was
        // energised.
        energised_[i] += coilPower[i];
    }
    for (int c = 0; c < kContactColumns; ++c) {
        std::int64_t *on = contactOn_[c];
        const std::uint8_t *states = s.contactStates[c];
        for (int i = 0; i < kLadderLines; ++i) {
            // These are operand states before a normally closed contact inverts them, so `on`
            // scans ON leaves `scans_ - on` scans OFF.
            on[i] += states[i];
        }
    }
    // A timer ran out when its time reached 0, or when it switched its output while going
    // on running (the flashing functions reload their time as they run out).
    for (int n = 0; n < kTimers; ++n) {
        const TimerState &t = s.timers[n];
        TimerWatch &w = timers_[n];
        // Needs the timer to have been running at the last scan. Example: a flashing timer still
        // running whose Q went from 1 to 0 counts once; so does a delay timer that stopped with
        // its time at 0.
        if (w.running && (t.remaining == 0 || (t.running && t.q != w.q))) {
            ++w.ranOut;
        }
        w.running = t.running;
        w.q = t.q;
    }
    for (int n = 0; n < kCounters; ++n) {
        const std::uint8_t q = s.counters[n].q;
        // Counts only rising edges of Q between scans, so a Q that stays ON counts once.
        counterReached_[n] += q && !counterQ_[n] ? 1 : 0;
        counterQ_[n] = q;
    }
    for (int n = 0; n < kCounterComparators; ++n) {
        counterComparatorOn_[n] += s.counterComparators[n].value;
    }
    for (int n = 0; n < kAnalogComparators; ++n) {
        // Analog comparators count their filtered value, the one that is left after the ON/OFF
        // delay.
        analogComparatorOn_[n] += s.analogComparators[n].filtered;
    }
    for (int m = 0; m < 2; ++m) {
        const std::int32_t state = s.machines[m].state;
        // Counts an entry only when the state number differs from the last one seen. Because
        // Transition already stores the next state, an entry it counted is not counted again here.
        if (state != state_[m] && state >= 1 && state <= kStateCount) {
            ++entered_[m][state - 1];
        }
        state_[m] = state;
    }
    const std::int32_t displayed = s.display.displayed;
    // The I/O states screen (-1) and numbers out of range are never counted but are still
    // remembered, so a return from them to a screen counts.
    if (displayed != displayed_ && displayed >= 0 && displayed < kScreenCount) {
        ++shown_[displayed];
    }
    displayed_ = displayed;
}

// Records one taken condition (1 or 2) of a state, together with the entry into its next state;
// any argument out of range records nothing.
void SimulationCoverage::Transition(int machine, int from, int condition)
{
    if (machine < 0 || machine > 1 || from < 1 || from > kStateCount || condition < 1 ||
        condition > 2) {
        return;
    }
    ++taken_[machine][from - 1][condition - 1];
    const StateRecord &s = model_.StateMachines.states(machine)[from - 1];
    const std::int32_t next = condition == 1 ? s.C1Next : s.C2Next;
    if (next >= 1 && next <= kStateCount) {
        ++entered_[machine][next - 1];
        state_[machine] = next;
    }
}

std::vector<CoverageSection> SimulationCoverage::Sections(bool english) const
{
    std::vector<CoverageSection> sections;
    for (int k = 0; k < kCoverageKinds; ++k) {
        // One section per kind in enum order, so the later `sections[kind]` lookups land on the
        // matching section.
        sections.push_back({CoverageKind(k), {}});
    }
    const auto add = [&](CoverageKind kind, std::string name, std::int64_t count,
                         std::int64_t other, bool covered) {
        sections[std::size_t(kind)].items.push_back({std::move(name), count, other, covered});
    };
    // The used operands decide which timers, counters, comparators, machines and screens are
    // listed at all.
    const UsedOperands used = FindUsedOperands(model_);
    for (int line = 1; line <= kLadderLines; ++line) {
        const LadderCell &coil = model_.coil(line);
        if (IsCoil(coil)) {
            const std::int64_t n = energised_[line - 1];
            add(CoverageKind::Coils,
                LineText(line, english) + " (" + CoilText(coil.Index, coil.Kind) + ")", n, 0,
                n > 0);
        }
    }
    for (int line = 1; line <= kLadderLines; ++line) {
        for (int c = 1; c <= kContactColumns; ++c) {
            const LadderCell &cell = model_.contact(c, line);
            if (!IsOperandContact(cell)) {
                continue;
            }
            const std::int64_t on = contactOn_[c - 1][line - 1];
            // Covered only when seen both ON and OFF: with 10 scans, on = 10 gives off = 0 and the
            // contact is missed.
            add(CoverageKind::Contacts,
                ContactPlaceText(line, c, english) + " (" + ContactText(cell.Index, cell.Kind) +
                    ")",
                on, scans_ - on, on > 0 && on < scans_);
        }
    }
    for (int n = 1; n <= kTimers; ++n) {
        if (used.any(kTmr, n)) {
            const std::int64_t count = timers_[n - 1].ranOut;
            add(CoverageKind::Timers, ContactText(n, kTmr), count, 0, count > 0);
        }
    }
    for (int n = 1; n <= kCounters; ++n) {
        if (used.any(kCnt, n)) {
            const std::int64_t count = counterReached_[n - 1];
            add(CoverageKind::Counters, ContactText(n, kCnt), count, 0, count > 0);
        }
    }
    // Both comparator kinds share one loop: each tuple holds the operand kind, its count and its
    // array of per-scan ON totals.
    for (const auto &[kind, count, on] :
         {std::tuple{kCntCmp, kCounterComparators, counterComparatorOn_},
          std::tuple{kAnCmp, kAnalogComparators, analogComparatorOn_}}) {
        for (int n = 1; n <= count; ++n) {
            if (used.contact[kind][n]) {
                const std::int64_t t = on[n - 1];
                add(CoverageKind::Comparators, ContactText(n, kind), t, scans_ - t,
                    t > 0 && t < scans_);
            }
        }
    }
    for (int m = 0; m < 2; ++m) {
        const std::int32_t kind = kSmA + m;
        bool machineUsed = false;
        // A machine is listed if any of its operands is used, as a contact or as a coil.
        for (int i = 1; i <= kMaxOperandIndex; ++i) {
            machineUsed = machineUsed || used.contact[kind][i] || used.coil[kind][i];
        }
        if (!machineUsed) {
            continue;
        }
        const StateRecord *states = model_.StateMachines.states(m);
        const std::vector<bool> reachable = ReachableStates(states);
        for (int s = 1; s <= kStateCount; ++s) {
            // Unreachable states are left out, so they cannot appear among the misses.
            if (reachable[std::size_t(s)]) {
                const std::int64_t n = entered_[m][s - 1];
                add(CoverageKind::States, StateText(m, s, english), n, 0, n > 0);
            }
        }
        for (int s = 1; s <= kStateCount; ++s) {
            if (!reachable[std::size_t(s)]) {
                continue;
            }
            const StateRecord &r = states[s - 1];
            const std::int32_t operands[2] = {r.C1Operand, r.C2Operand};
            const std::int32_t next[2] = {r.C1Next, r.C2Next};
            for (int k = 0; k < 2; ++k) {
                // The same operand test as ReachableStates, so only conditions that can fire are
                // listed.
                if (operands[k] < 1 || operands[k] > 17) {
                    continue;
                }
                const std::int64_t n = taken_[m][s - 1][k];
                add(CoverageKind::Transitions,
                    StateText(m, s, english) + (k == 0 ? " C1 → " : " C2 → ") +
                        std::to_string(next[k]),
                    n, 0, n > 0);
            }
        }
    }
    for (int screen = 0; screen < kScreenCount; ++screen) {
        // The welcome screen is always listed; every other screen is listed only when a screen
        // coil uses it.
        if (screen == 0 || used.coil[kScr][screen]) {
            const std::int64_t n = shown_[screen];
            add(CoverageKind::Screens,
                screen == 0 ? Say(english, "welcome screen", "karşılama ekranı")
                            : Say(english, "screen ", "ekran ") + std::to_string(screen),
                n, 0, n > 0);
        }
    }
    return sections;
}

// The first line holds one "covered of total" phrase per non-empty section (English "5 of 6 coils
// energised", Turkish "5/6 ..."); then comes one line of missed item names for each section that
// has any.
std::string CoverageSummary(const std::vector<CoverageSection> &sections, bool english)
{
    struct Words
    {
        BilingualText done;  // "5 of 6 coils energised"
        BilingualText never; // "Never energised:"
    };
    static constexpr Words kWords[kCoverageKinds] = {
        {{"coils energised", "bobin enerjilendi"}, {"Never energised", "Hiç enerjilenmedi"}},
        {{"contacts seen ON and OFF", "kontak ON ve OFF görüldü"},
         {"Never both ON and OFF", "Hem ON hem OFF görülmedi"}},
        {{"timers ran out", "zaman rölesi süresini doldurdu"},
         {"Never ran out", "Süresini hiç doldurmadı"}},
        {{"counters reached their preset", "sayıcı ön değerine ulaştı"},
         {"Never reached the preset", "Ön değerine hiç ulaşmadı"}},
        {{"comparators true and false", "karşılaştırıcı doğru ve yanlış oldu"},
         {"Never both true and false", "Hem doğru hem yanlış olmadı"}},
        {{"states entered", "duruma girildi"}, {"Never entered", "Hiç girilmedi"}},
        {{"transitions taken", "geçiş yapıldı"}, {"Never taken", "Hiç yapılmadı"}},
        {{"screens shown", "ekran gösterildi"}, {"Never shown", "Hiç gösterilmedi"}},
    };
    std::string head;
    std::string lines;
    for (const CoverageSection &section : sections) {
        // Empty sections give neither a "0 of 0" phrase nor a line of misses.
        if (section.items.empty()) {
            continue;
        }
        const Words &w = kWords[int(section.kind)];
        head += (head.empty() ? "" : ", ") + std::to_string(section.covered()) +
                (english ? " of " : "/") + std::to_string(section.items.size()) + " " +
                std::string(w.done.in(english));
        std::string missed;
        for (const CoverageItem &item : section.items) {
            if (!item.covered) {
                // Names are joined with ", " in the order the items were added.
                missed += (missed.empty() ? "" : ", ") + item.name;
            }
        }
        if (!missed.empty()) {
            lines += std::string(w.never.in(english)) + ": " + missed + "\n";
        }
    }
    return (english ? "Coverage: " : "Kapsam: ") + head + "\n" + lines;
}

std::string CoverageJson(const std::vector<CoverageSection> &sections, std::int64_t scans)
{
    // ordered_json keeps insertion order: "scans" first, then the sections in the order given.
    nlohmann::ordered_json root;
    root["scans"] = scans;
    for (const CoverageSection &section : sections) {
        nlohmann::ordered_json items = nlohmann::ordered_json::array();
        for (const CoverageItem &item : section.items) {
            nlohmann::ordered_json j;
            j["name"] = item.name;
            // Contacts and comparators report both totals under their own names; every other kind
            // reports a single count.
            switch (section.kind) {
            case CoverageKind::Contacts:
                j["on"] = item.count;
                j["off"] = item.other;
                break;
            case CoverageKind::Comparators:
                j["true"] = item.count;
                j["false"] = item.other;
                break;
            default:
                j["count"] = item.count;
                break;
            }
            j["covered"] = item.covered;
            items.push_back(std::move(j));
        }
        nlohmann::ordered_json summary;
        summary["covered"] = section.covered();
        summary["total"] = section.items.size();
        summary["items"] = std::move(items);
        // Every section is written, empty ones too, with covered 0 and total 0.
        root[std::string(SectionKey(section.kind))] = std::move(summary);
    }
    // Printed with an indent of two spaces and a final newline.
    return root.dump(2) + "\n";
}

} // namespace ziru
