// SPDX-License-Identifier: GPL-3.0-or-later
#include "insight/model_compare.h"
#include "model/project.h"
#include "model/project_json.h"
#include "support/ladder_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>

namespace ziru {
namespace {

using test::AddLine;
using test::Cell;

// Ten lines of a plain program: input n switches output n (n up to 20), with comments.
std::unique_ptr<Project> TenLines()
{
    // Builds a fresh project on every call, so a test can edit one copy while another stays as the
    // untouched reference.
    auto project = MakeProject();
    ProjectModel &m = project->model;
    m.Language = 0;
    for (int line = 1; line <= 10; ++line) {
        AddLine(m, line, {Cell(kDIn, line)}, Cell(kDQ, line));
        m.lineComment(line).assign("line " + std::to_string(line));
    }
    m.StateMachines.StatesA[6].C1Operand = 2; // In1
    return project;
}

// Keeps the entries' own order, so an expectation fails when the entries come in a different
// order, not just when the wording differs.
std::vector<std::string> Texts(const ModelComparison &comparison)
{
    std::vector<std::string> texts;
    for (const DiffEntry &e : comparison.entries) {
        texts.push_back(DiffEntryText(e));
    }
    return texts;
}

using Edit = void (*)(ProjectModel &);

// One scenario: a trace name, an edit applied to a fresh copy, and the exact entry texts expected
// in order.
struct Case
{
    const char *name;
    Edit edit;
    std::vector<std::string> english;
};

TEST(ModelCompareTest, TellsEachDifferenceInTheWindowsWords)
{
    // Most edits produce one entry; the counter comparator, and the language with the time zone,
    // each touch two fields and produce two entries.
    const Case cases[] = {
        {"a contact changed",
         [](ProjectModel &m) { m.contact(3, 7) = Cell(kDIn, 2, kNormallyClosed); },
         {"line 7, contact column 3: link → DIn2 NC"}},
        {"a contact's operand and variant",
         [](ProjectModel &m) { m.contact(1, 4) = Cell(kAux, 2, kRisingEdge); },
         {"line 4, contact column 1: DIn4 NO → Aux2 rising edge"}},
        {"a link", [](ProjectModel &m) { m.link(2, 3) = 2; }, {"line 3, link column 2: LR → LRD"}},
        {"a coil's type",
         [](ProjectModel &m) { m.coil(5).Variant = kCoilSetLatch; },
         {"line 5 coil: DQ5 Coil Type → DQ5 SET, latch"}},
        {"a comment",
         [](ProjectModel &m) { m.lineComment(9).assign("Pump \xFE"); },
         {"line 9 comment: \"line 9\" → \"Pump ş\""}},
        {"a line inserted",
         [](ProjectModel &m) {
             for (int line = 10; line >= 4; --line) {
                 for (int c = 1; c <= kContactColumns; ++c) {
                     m.contact(c, line + 1) = m.contact(c, line);
                     m.link(c, line + 1) = m.link(c, line);
                 }
                 m.coil(line + 1) = m.coil(line);
                 m.lineComment(line + 1) = m.lineComment(line);
             }
             AddLine(m, 4, {Cell(kTmr, 3)}, Cell(kAux, 7));
             m.lineComment(4).assign("new");
         },
         {"line 4 inserted: Tmr3 NO → Aux7 Coil Type; \"new\""}},
        {"a line deleted",
         [](ProjectModel &m) {
             for (int line = 6; line <= 10; ++line) {
                 for (int c = 1; c <= kContactColumns; ++c) {
                     m.contact(c, line) = m.contact(c, line + 1);
                     m.link(c, line) = m.link(c, line + 1);
                 }
                 m.coil(line) = m.coil(line + 1);
                 m.lineComment(line) = m.lineComment(line + 1);
             }
         },
         {"line 6 deleted: DIn6 NO → DQ6 Coil Type; \"line 6\""}},
        {"a timer's preset in its unit",
         [](ProjectModel &m) { m.Timers[2].TA = 125; },
         {"Tmr3 tA: 001.0 → 012.5"}},
        {"a counter comparator and its preset",
         [](ProjectModel &m) {
             m.CounterComparators[4].ParamAType = 1;
             m.CounterComparators[4].Preset = 77;
         },
         {"CntCmp5 Parameter A: Cnt → CntPrst", "CntCmpPrst5 Preset: 10 → 77"}},
        {"a weekly alarm's day",
         [](ProjectModel &m) { m.WeeklyAlarms[2].Channels[1].Days[2] = 1; },
         {"RTCWA3.2 Wed: No → Yes"}},
        {"a screen page's line",
         [](ProjectModel &m) { m.page(5, 2).Line1.assign("Oven"); },
         {"screen 5 page 2 Line 1: \"\" → \"Oven\""}},
        {"a menu item's value",
         [](ProjectModel &m) { m.MenuItems[1][3].ItemType = 2; },
         {"menu level 2 item 4 Parameter: Tmr; tA → Cnt; Preset"}},
        {"a state's next state",
         [](ProjectModel &m) { m.StateMachines.StatesA[6].C1Next = 12; },
         {"SmA state 7 C1 Next: 8. State → 12. State"}},
        {"the language and the time zone",
         [](ProjectModel &m) {
             m.Language = 1;
             m.TimeZone = 3;
         },
         {"project Language: English → Turkish",
          "project RTC-Time Zone: GMT +2; Istanbul → GMT +3; "
          "Baghdad"}},
        {"a hidden second time",
         [](ProjectModel &m) { m.Timers[0].TB = 50; },
         {"Tmr1 tB: ---.- (0) → ---.- (50)"}},
        {"the SET menu",
         [](ProjectModel &m) { m.SetMenuNotes[2].NoteDuration = 30; },
         {"SET menu note 3 noteDuration: 0 → 30"}},
    };
    // The reference is built once and never edited; each case rebuilds `after`, so edits from
    // earlier cases never pile up.
    const auto before = TenLines();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto after = TenLines();
        c.edit(after->model);
        // The third argument is true here and false in the Turkish test, which selects the
        // language of the texts.
        EXPECT_EQ(Texts(CompareModels(before->model, after->model, true)), c.english);
    }
}

TEST(ModelCompareTest, SpeaksTurkish)
{
    // Three unrelated edits; the expected texts also show that Turkish words replace the English
    // ones inside each entry.
    const auto before = TenLines();
    auto after = TenLines();
    after->model.contact(1, 4) = Cell(kAux, 2, kNormallyClosed);
    after->model.Timers[2].TA = 125;
    after->model.StateMachines.StatesB[0].C1Next = 5;
    EXPECT_EQ(Texts(CompareModels(before->model, after->model, false)),
              (std::vector<std::string>{"satır 4, kontak sütunu 1: DIn4 NA → Aux2 NK",
                                        "Tmr3 tA: 001.0 → 012.5",
                                        "SmB durum 1 C1 Sonraki: --- (2) → --- (5)"}));
}

TEST(ModelCompareTest, EntriesLeadToTheirPlaceInTheSecondProject)
{
    const auto before = TenLines();
    auto after = TenLines();
    after->model.contact(2, 8) = Cell(kDIn, 1);
    after->model.Counters[3].Preset = 99;
    after->model.page(4, 1).Duration = 9;
    // The asserted order is the ladder cell, then the counter row, then the screen; counter index
    // 3 leads to table row 4, and page (4, 1) leads to row 4, item 1.
    const ModelComparison c = CompareModels(before->model, after->model, true);
    ASSERT_EQ(c.entries.size(), 3u);
    EXPECT_EQ(c.entries[0].place.kind, ProjectPlace::Kind::LadderCell);
    EXPECT_EQ(c.entries[0].place.line, 8);
    EXPECT_EQ(c.entries[0].place.column, 3);
    EXPECT_EQ(c.entries[1].place.kind, ProjectPlace::Kind::TableRow);
    EXPECT_EQ(c.entries[1].place.table, "counters");
    EXPECT_EQ(c.entries[1].place.row, 4);
    EXPECT_EQ(c.entries[2].place.kind, ProjectPlace::Kind::Screen);
    EXPECT_EQ(c.entries[2].place.row, 4);
    EXPECT_EQ(c.entries[2].place.item, 1);
}

// ---- Random models ------------------------------------------------------------------------

// Which bytes of each image the entries speak for.
struct Covered
{
    // One flag per byte of the model image for each side, set when some entry's span on that side
    // includes the byte.
    std::vector<bool> a = std::vector<bool>(kModelBytes, false);
    std::vector<bool> b = std::vector<bool>(kModelBytes, false);

    // Spans that run past the image are cut off at kModelBytes rather than indexing outside the
    // vectors.
    explicit Covered(const ModelComparison &c)
    {
        for (const DiffEntry &e : c.entries) {
            for (const auto &[spans, bytes] : {std::pair{&e.inA, &a}, std::pair{&e.inB, &b}}) {
                for (const ByteSpan &s : *spans) {
                    for (std::size_t i = s.offset; i < s.offset + s.size && i < kModelBytes; ++i) {
                        (*bytes)[i] = true;
                    }
                }
            }
        }
    }
};

// Bytes from Contacts up to Timers are treated as the ladder and checked line by line through the
// alignment; every other byte is checked directly.
constexpr std::size_t kLadderFirst = offsetof(ProjectModel, Contacts);
constexpr std::size_t kLadderEnd = offsetof(ProjectModel, Timers);

// The bytes of line `line` in a significant image: contacts, links, coil, comment.
std::vector<std::size_t> LineOffsets(int line)
{
    std::vector<std::size_t> offsets;
    // Appends `size` consecutive offsets starting at `first`.
    const auto add = [&](std::size_t first, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i) {
            offsets.push_back(first + i);
        }
    };
    for (int c = 0; c < kContactColumns; ++c) {
        // Each contact cell takes 12 bytes and each link 4, stored column after column, so column
        // index c of line `line` is at entry c * kLadderLines + line - 1.
        add(offsetof(ProjectModel, Contacts) + 12 * std::size_t(c * kLadderLines + line - 1), 12);
        add(offsetof(ProjectModel, Links) + 4 * std::size_t(c * kLadderLines + line - 1), 4);
    }
    add(offsetof(ProjectModel, Coils) + 12 * std::size_t(line - 1), 12);
    add(offsetof(ProjectModel, LineComments) + 39 * std::size_t(line - 1), 39);
    return offsets;
}

// Every byte that counts and differs is spoken for: outside the ladder by an entry over
// that byte; in the ladder, a line paired as the same is equal byte for byte, and every
// differing byte of a changed, inserted or deleted line is an entry's, on its side.
::testing::AssertionResult CoversEveryDifference(const ProjectModel &a, const ProjectModel &b,
                                                 const ModelComparison &c)
{
    // Only significant bytes are compared, so padding and text past its length cannot count as
    // differences.
    const std::vector<std::uint8_t> sa = SignificantImage(a);
    const std::vector<std::uint8_t> sb = SignificantImage(b);
    const Covered covered(c);
    for (std::size_t i = 0; i < sa.size(); ++i) {
        // A differing byte outside the ladder must lie in some entry's A-side span; it is looked
        // up in covered.a only.
        if ((i < kLadderFirst || i >= kLadderEnd) && sa[i] != sb[i] && !covered.a[i]) {
            return ::testing::AssertionFailure() << "byte " << i << " differs unreported";
        }
    }
    // A line number of 0 means there is no line on that side, as for an inserted or deleted line,
    // so index 0 collects those and is not checked later.
    std::vector<int> seenA(kLadderLines + 1, 0), seenB(kLadderLines + 1, 0);
    for (const AlignedLine &l : c.lines) {
        seenA[std::size_t(l.a)]++;
        seenB[std::size_t(l.b)]++;
        const std::vector<std::size_t> offsetsA =
            l.a ? LineOffsets(l.a) : std::vector<std::size_t>{};
        const std::vector<std::size_t> offsetsB =
            l.b ? LineOffsets(l.b) : std::vector<std::size_t>{};
        // Both offset lists are either full length or empty, so a length mismatch happens only
        // when one side is absent; every byte then counts as differing.
        for (std::size_t k = 0; k < std::max(offsetsA.size(), offsetsB.size()); ++k) {
            const bool hasA = k < offsetsA.size();
            const bool hasB = k < offsetsB.size();
            // Short-circuiting keeps the vectors from being read when one side has no offsets.
            const bool differs = !(hasA && hasB) || sa[offsetsA[k]] != sb[offsetsB[k]];
            if (!differs) {
                continue;
            }
            if (l.op == LineOp::Same) {
                return ::testing::AssertionFailure()
                       << "lines " << l.a << " and " << l.b << " paired as the same differ";
            }
            // A differing byte of a changed, inserted or deleted line has to be covered on each
            // side that has the line.
            if ((hasA && !covered.a[offsetsA[k]]) || (hasB && !covered.b[offsetsB[k]])) {
                return ::testing::AssertionFailure()
                       << "line " << l.a << "/" << l.b << " byte " << k << " unreported";
            }
        }
    }
    for (int line = 1; line <= kLadderLines; ++line) {
        // Each real line must be aligned exactly once on each side; being left out is allowed only
        // if that line and every line after it have no content.
        for (const auto &[seen, side] : {std::pair{&seenA, 'A'}, std::pair{&seenB, 'B'}}) {
            const int count = (*seen)[std::size_t(line)];
            // A line may be left out only as an empty line padding the end.
            const ProjectModel &m = side == 'A' ? a : b;
            bool trailing = true;
            for (int after = line; after <= kLadderLines; ++after) {
                trailing = trailing && !LineHasContent(m, after);
            }
            if (count > 1 || (count == 0 && !trailing)) {
                return ::testing::AssertionFailure()
                       << side << " line " << line << " aligned " << count << " times";
            }
        }
    }
    return ::testing::AssertionSuccess();
}

void Scramble(ProjectModel &m, std::mt19937 &random)
{
    // Writes a random value into every byte the model exposes, so names, lengths and padding all
    // become arbitrary.
    for (std::uint8_t &byte : ModelBytes(m)) {
        byte = std::uint8_t(random());
    }
}

TEST(ModelCompareTest, RandomModelsAreCoveredByteForByte)
{
    // Fixed seeds make each run compare the same models, so a failure can be reproduced.
    std::mt19937 random(25);
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        ProjectModel a{};
        ProjectModel b{};
        Scramble(a, random);
        Scramble(b, random);
        // Even rounds compare in English and odd rounds in Turkish; the coverage rules must hold
        // in both.
        EXPECT_TRUE(CoversEveryDifference(a, b, CompareModels(a, b, round % 2 == 0)));
    }
}

// Realistic compares: a program edited at a few places, lines inserted and deleted.
TEST(ModelCompareTest, EditedModelsAreCoveredByteForByte)
{
    std::mt19937 random(26);
    for (int round = 0; round < 24; ++round) {
        SCOPED_TRACE(round);
        auto a = TenLines();
        ProjectModel b = a->model;
        auto bytes = ModelBytes(b);
        // Between 1 and 30 random bytes are overwritten, anywhere in the model, ladder included.
        const int edits = 1 + int(random() % 30);
        for (int e = 0; e < edits; ++e) {
            bytes[random() % bytes.size()] = std::uint8_t(random());
        }
        if (round % 3 == 0) { // move lines down from a random line, as an insertion would
            const int from = 1 + int(random() % 12);
            // Shifts the coil entries from index from-1 onward down one place, leaving that entry
            // duplicated, so alignment sees a shifted run of lines.
            std::memmove(&b.Coils[from], &b.Coils[from - 1],
                         sizeof(LadderCell) * std::size_t(kLadderLines - from));
        }
        EXPECT_TRUE(CoversEveryDifference(a->model, b, CompareModels(a->model, b, true)));
    }
}

TEST(ModelCompareTest, EqualModelsGiveNoEntry)
{
    std::mt19937 random(27);
    for (int round = 0; round < 4; ++round) {
        // A fully random model, so that bytes which do not count also hold arbitrary values before
        // one of them is changed.
        ProjectModel a{};
        Scramble(a, random);
        // The same project: only bytes that do not count differ (padding, text beyond its
        // length, the version word).
        ProjectModel b = a;
        b.FileVersion = a.FileVersion + 1;
        b.Timers[3].Padding[0] ^= 0xFF;
        LineCommentText &comment = b.lineComment(7);
        // With a length below 38, the last character slot is past the text and must be ignored.
        if (comment.Length < 38) {
            comment.Chars[37] ^= 0x55;
        } else { // any length above the capacity reads as the capacity
            // A length of 38 becomes 200, and any larger length becomes 38; both sides should then
            // read the same text.
            comment.Length = std::uint8_t(comment.Length == 38 ? 200 : 38);
        }
        const ModelComparison c = CompareModels(a, b, true);
        // On failure, the first entry's text shows which byte was wrongly reported.
        EXPECT_TRUE(c.equal()) << (c.entries.empty() ? "" : DiffEntryText(c.entries[0]));
        // A model compared with itself must give no entry in Turkish as well.
        EXPECT_TRUE(CompareModels(a, a, false).equal());
    }
}

} // namespace
} // namespace ziru
