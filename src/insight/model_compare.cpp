// SPDX-License-Identifier: GPL-3.0-or-later
#include "insight/model_compare.h"

#include "insight/field_display.h"
#include "model/field_catalogue.h"
#include "model/ladder_declarations.h"
#include "model/operands.h"
#include "model/place_texts.h"
#include "model/project_json.h"
#include "model/text_codec.h"

#include <cstring>

namespace ziru {

namespace {

// Copies the English or the Turkish text, chosen by `english`, into a string so that callers can
// append to it with `+`.
std::string Say(bool english, std::string_view en, std::string_view tr)
{
    return std::string(english ? en : tr);
}

// Sizes of one ladder cell, one link code and one line comment in the model image; the span
// helpers below multiply them by an index.
constexpr std::size_t kCellBytes = sizeof(LadderCell);
constexpr std::size_t kLinkBytes = sizeof(Int32Le);
constexpr std::size_t kCommentBytes = sizeof(LineCommentText);

ByteSpan ContactSpan(int column, int line)
{
    return {offsetof(ProjectModel, Contacts) +
                kCellBytes * std::size_t((column - 1) * kLadderLines + line - 1),
            kCellBytes};
}
// Links use the same column-by-column index as contacts, with one Int32Le per cell.
ByteSpan LinkSpan(int column, int line)
{
    return {offsetof(ProjectModel, Links) +
                kLinkBytes * std::size_t((column - 1) * kLadderLines + line - 1),
            kLinkBytes};
}
ByteSpan CoilSpan(int line)
{
    return {offsetof(ProjectModel, Coils) + kCellBytes * std::size_t(line - 1), kCellBytes};
}
ByteSpan CommentSpan(int line)
{
    return {offsetof(ProjectModel, LineComments) + kCommentBytes * std::size_t(line - 1),
            kCommentBytes};
}

// Gives every span of one line: a contact and a link per column, then the coil and the comment, so
// 2 * kContactColumns + 2 spans. An inserted or deleted line's entry thereby accounts for all of
// that line's bytes.
std::vector<ByteSpan> LineSpans(int line)
{
    std::vector<ByteSpan> spans;
    for (int c = 1; c <= kContactColumns; ++c) {
        spans.push_back(ContactSpan(c, line));
        spans.push_back(LinkSpan(c, line));
    }
    spans.push_back(CoilSpan(line));
    spans.push_back(CommentSpan(line));
    return spans;
}

// Compares the same offset in both images. This only fits fields whose place in the layout does
// not move between the two projects, not moved ladder lines.
bool SameBytes(const std::vector<std::uint8_t> &x, const std::vector<std::uint8_t> &y,
               ByteSpan span)
{
    return std::memcmp(x.data() + span.offset, y.data() + span.offset, span.size) == 0;
}

// Converts the stored Windows-1254 text to UTF-8 and wraps it in double quotes.
std::string Quoted(std::string_view cp1254)
{
    return "\"" + Cp1254ToUtf8(cp1254) + "\"";
}

// "DIn1 NO, Aux1 NC → Tmr3 START; "comment"": what a whole line holds.
std::string LineSummary(const ProjectModel &m, int line, bool english)
{
    // A contact cell counts only when it is not fully zero (kind, index and variant) and is not a
    // plain wire; the cells that count are joined with ", ".
    std::string contacts;
    for (int c = 1; c <= kContactColumns; ++c) {
        const LadderCell &cell = m.contact(c, line);
        if ((cell.Kind == kEmpty && cell.Index == 0 && cell.Variant == 0) || cell.Kind == kWire) {
            continue;
        }
        contacts += (contacts.empty() ? "" : ", ") + ContactCellText(cell, english);
    }
    std::string text = contacts;
    const LadderCell &coil = m.coil(line);
    // A coil with kind empty but a nonzero index or variant still shows. The arrow has no leading
    // space when no contact came before it.
    if (!coil.empty() || coil.Index != 0 || coil.Variant != 0) {
        text += (text.empty() ? "→ " : " → ") + CoilCellText(coil, english);
    }
    if (!m.lineComment(line).view().empty()) {
        text += (text.empty() ? "" : "; ") + Quoted(m.lineComment(line).view());
    }
    return text.empty() ? Say(english, "(empty line)", "(boş satır)") : text;
}

// Collects diff entries for one comparison. It holds references, so both models must outlive it.
// Both significant images are built once in the constructor.
class Comparer
{
public:
    Comparer(const ProjectModel &a, const ProjectModel &b, bool english)
        : a_(a), b_(b), english_(english), sa_(SignificantImage(a)), sb_(SignificantImage(b))
    {
    }

    // Compares the whole significant images, so bytes outside SignificantImage never make two
    // projects unequal.
    bool equal() const { return sa_ == sb_; }
    void Fields(const CatalogueGroup &group, bool withTables);
    void Ladder(const std::vector<AlignedLine> &lines);
    // Moves the entries out; call it once, after every comparison step.
    std::vector<DiffEntry> take() { return std::move(entries_); }

private:
    void Field(const FieldRef &ref);
    void ChangedLine(int la, int lb);
    void Part(ByteSpan spanA, ByteSpan spanB, std::string where, std::string before,
              std::string after, ProjectPlace place)
    {
        entries_.push_back(
            {std::move(where), std::move(before), std::move(after), place, {spanA}, {spanB}});
    }

    const ProjectModel &a_;
    const ProjectModel &b_;
    bool english_;
    std::vector<std::uint8_t> sa_;
    std::vector<std::uint8_t> sb_;
    std::vector<DiffEntry> entries_;
};

// Compares the field in the significant images, so a byte that does not count is never reported.
void Comparer::Field(const FieldRef &ref)
{
    const ByteSpan span{ref.offset(), ref.size()};
    if (SameBytes(sa_, sb_, span)) {
        return;
    }
    const ShownField before = ShowField(a_, ref, english_);
    ShownField after = ShowField(b_, ref, english_);
    std::string was = before.value;
    std::string now = after.value;
    if (was == now) { // the window hides the difference (a value its row does not use)
        // Appending the raw stored values makes the two shown texts differ, so the entry still
        // says what changed.
        was += " (" + StoredValueText(a_, ref) + ")";
        now += " (" + StoredValueText(b_, ref) + ")";
    }
    // The place comes from the second project's view, because the entry leads into the open
    // project.
    entries_.push_back(
        {std::move(after.where), std::move(was), std::move(now), after.place, {span}, {span}});
}

// An Int32Array field is compared element by element; any other field is compared once, as element
// 0. Table fields are compared for every record position, but only when withTables is set.
void Comparer::Fields(const CatalogueGroup &group, bool withTables)
{
    const auto each = [&](FieldRef ref) {
        const int elements = ref.field->type == FieldType::Int32Array ? ref.field->size : 1;
        for (ref.element = 0; ref.element < elements; ++ref.element) {
            Field(ref);
        }
    };
    for (const CatalogueField &field : group.fields) {
        each({&group, nullptr, &field, 0, 0});
    }
    if (!withTables) {
        return;
    }
    for (const CatalogueTable &table : group.tables) {
        for (int position = 0; position < table.recordCount(); ++position) {
            for (const CatalogueField &field : table.fields) {
                each({&group, &table, &field, position, 0});
            }
        }
    }
}

void Comparer::ChangedLine(int la, int lb)
{
    const std::string line =
        la == lb ? LineText(lb, english_) : LineText(la, english_) + " → " + std::to_string(lb);
    for (int c = 1; c <= kContactColumns; ++c) {
        const LadderCell &x = a_.contact(c, la);
        const LadderCell &y = b_.contact(c, lb);
        // Compared as raw cell bytes. The grid column follows ProjectPlace: contact c sits at 2c -
        // 1 and link c at 2c, so column 3 gives 5 and 6.
        if (std::memcmp(&x, &y, sizeof x) != 0) {
            Part(ContactSpan(c, la), ContactSpan(c, lb),
                 line + Say(english_, ", contact column ", ", kontak sütunu ") + std::to_string(c),
                 ContactCellText(x, english_), ContactCellText(y, english_),
                 ProjectPlace::Cell(lb, 2 * c - 1));
        }
        if (a_.link(c, la) != b_.link(c, lb)) {
            Part(LinkSpan(c, la), LinkSpan(c, lb),
                 line + Say(english_, ", link column ", ", bağlantı sütunu ") + std::to_string(c),
                 LinkCodeText(a_.link(c, la), english_), LinkCodeText(b_.link(c, lb), english_),
                 ProjectPlace::Cell(lb, 2 * c));
        }
    }
    // The coil goes to grid column 11 and the comment to 12. Comments are compared by their text
    // view rather than by their raw bytes.
    if (std::memcmp(&a_.coil(la), &b_.coil(lb), sizeof(LadderCell)) != 0) {
        Part(CoilSpan(la), CoilSpan(lb), line + Say(english_, " coil", " bobini"),
             CoilCellText(a_.coil(la), english_), CoilCellText(b_.coil(lb), english_),
             ProjectPlace::Cell(lb, 11));
    }
    if (a_.lineComment(la).view() != b_.lineComment(lb).view()) {
        Part(CommentSpan(la), CommentSpan(lb), line + Say(english_, " comment", " açıklaması"),
             Quoted(a_.lineComment(la).view()), Quoted(b_.lineComment(lb).view()),
             ProjectPlace::Cell(lb, 12));
    }
}

void Comparer::Ladder(const std::vector<AlignedLine> &lines)
{
    int lastB = 0; // the second ladder's line before a deleted one, where it would stand
    for (const AlignedLine &l : lines) {
        switch (l.op) {
        case LineOp::Same:
            lastB = l.b;
            break;
        case LineOp::Changed:
            ChangedLine(l.a, l.b);
            lastB = l.b;
            break;
        case LineOp::Inserted:
            // An inserted line has no "before" text and no first-project spans; its entry covers
            // all of the new line's bytes.
            entries_.push_back({LineText(l.b, english_) + Say(english_, " inserted", " eklendi"),
                                {},
                                LineSummary(b_, l.b, english_),
                                ProjectPlace::Cell(l.b, 1),
                                {},
                                LineSpans(l.b)});
            lastB = l.b;
            break;
        case LineOp::Deleted:
            // The place is clamped to kLadderLines, so a line deleted after the last one still
            // points inside the grid.
            entries_.push_back({LineText(l.a, english_) + Say(english_, " deleted", " silindi"),
                                LineSummary(a_, l.a, english_),
                                {},
                                ProjectPlace::Cell(std::min(lastB + 1, kLadderLines), 1),
                                LineSpans(l.a),
                                {}});
            break;
        }
    }
}

} // namespace

ModelComparison CompareModels(const ProjectModel &a, const ProjectModel &b, bool english)
{
    ModelComparison result;
    Comparer comparer(a, b, english);
    // Equal projects skip the catalogue: every line is aligned to itself and there are no entries.
    if (comparer.equal()) {
        for (int line = 1; line <= kLadderLines; ++line) {
            result.lines.push_back({LineOp::Same, line, line});
        }
        return result;
    }
    const auto groups = FieldCatalogue();
    // Entry order is settings fields, then the ladder, then tables. The first group's tables come
    // later, one at a time, so the settings fields are not listed twice.
    comparer.Fields(groups.front(), false); // the project settings first
    result.lines = AlignLadderLines(a, b);
    comparer.Ladder(result.lines);
    for (const CatalogueGroup &group : groups) {
        if (&group == &groups.front()) {
            for (const CatalogueTable &table : group.tables) {
                // A group with no fields and just this one table, so Fields compares that table's
                // records only.
                const CatalogueGroup tablesOnly{group.name, {}, std::span(&table, 1)};
                comparer.Fields(tablesOnly, true);
            }
        } else {
            comparer.Fields(group, true);
        }
    }
    result.entries = comparer.take();
    return result;
}

std::string DiffEntryText(const DiffEntry &entry)
{
    // When only one side is set, only that side is printed. When both are empty the result is
    // "where:  → ".
    if (entry.before.empty() && !entry.after.empty()) {
        return entry.where + ": " + entry.after;
    }
    if (entry.after.empty() && !entry.before.empty()) {
        return entry.where + ": " + entry.before;
    }
    return entry.where + ": " + entry.before + " → " + entry.after;
}

} // namespace ziru
