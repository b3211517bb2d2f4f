// SPDX-License-Identifier: GPL-3.0-or-later
#include "insight/line_alignment.h"

#include "model/ladder_declarations.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace ziru {

namespace {

// The line's significant bytes: contacts, links, coil and the comment's text.
struct LineKey
{
    // Cells are compared as raw bytes, links by value and the comment by its text. Any difference
    // in any cell therefore makes two lines unequal.
    std::array<LadderCell, kContactColumns> contacts;
    std::array<std::int32_t, kLinkColumns> links;
    LadderCell coil;
    std::string_view comment;

    bool operator==(const LineKey &o) const
    {
        return std::memcmp(contacts.data(), o.contacts.data(), sizeof contacts) == 0 &&
               links == o.links && std::memcmp(&coil, &o.coil, sizeof coil) == 0 &&
               comment == o.comment;
    }
};

// Copies one line's cells into a key. The model's columns count from 1, the key's arrays from 0.
LineKey KeyOf(const ProjectModel &m, int line)
{
    LineKey key{};
    for (int c = 1; c <= kContactColumns; ++c) {
        key.contacts[std::size_t(c - 1)] = m.contact(c, line);
        key.links[std::size_t(c - 1)] = m.link(c, line);
    }
    key.coil = m.coil(line);
    key.comment = m.lineComment(line).view();
    return key;
}

bool SameCell(const LadderCell &x, const LadderCell &y)
{
    return std::memcmp(&x, &y, sizeof x) == 0;
}

// How much two lines have in common that a reader recognises them by: contacts that name an
// operand, the coil and the comment.
int Kinship(const LineKey &x, const LineKey &y)
{
    // Scores identical content between two lines. It counts contacts whose kind is above 1 and not
    // 7 that are identical, plus the coil if its kind is non-zero and identical, plus a non-empty
    // identical comment. Two lines sharing one such contact, their coil and their comment score 3.
    // A score of 0 keeps lines unpaired.
    int score = 0;
    for (std::size_t c = 0; c < x.contacts.size(); ++c) {
        const std::int32_t kind = x.contacts[c].Kind;
        score += kind > 1 && kind != 7 && SameCell(x.contacts[c], y.contacts[c]) ? 1 : 0;
    }
    score += x.coil.Kind != 0 && SameCell(x.coil, y.coil) ? 1 : 0;
    score += !x.comment.empty() && x.comment == y.comment ? 1 : 0;
    return score;
}

// Pairs the unmatched lines of one gap between two matches: in place when both sides have
// as many, else in order by kinship (a weighted longest common sequence).
void PairGap(const std::vector<LineKey> &ka, const std::vector<LineKey> &kb, int a0, int a1,
             int b0, int b1, std::vector<AlignedLine> &out)
{
    // When both sides have the same count, every line is paired as Changed, position by position,
    // whatever its kinship.
    const int n = a1 - a0;
    const int m = b1 - b0;
    std::vector<std::pair<int, int>> pairs; // 0-based within the gap
    if (n == m) {
        for (int i = 0; i < n; ++i) {
            pairs.emplace_back(i, i);
        }
    } else if (n > 0 && m > 0) {
        // best(i, j) holds the greatest total kinship obtainable from line i of a and line j of b
        // onwards, pairing only lines of positive kinship without crossing. The extra row and
        // column stay 0.
        std::vector<int> best(std::size_t((n + 1) * (m + 1)), 0);
        const auto at = [m, &best](int i, int j) -> int & {
            return best[std::size_t(i * (m + 1) + j)];
        };
        for (int i = n - 1; i >= 0; --i) {
            for (int j = m - 1; j >= 0; --j) {
                const int kin = Kinship(ka[std::size_t(a0 + i)], kb[std::size_t(b0 + j)]);
                at(i, j) =
                    std::max({at(i + 1, j), at(i, j + 1), kin > 0 ? kin + at(i + 1, j + 1) : 0});
            }
        }
        // Walks the table forwards and takes a pair whenever it lies on an optimal path. Otherwise
        // it skips a line of a if that keeps the score, else a line of b.
        for (int i = 0, j = 0; i < n && j < m;) {
            const int kin = Kinship(ka[std::size_t(a0 + i)], kb[std::size_t(b0 + j)]);
            if (kin > 0 && at(i, j) == kin + at(i + 1, j + 1)) {
                pairs.emplace_back(i, j);
                ++i, ++j;
            } else if (at(i, j) == at(i + 1, j)) {
                ++i;
            } else {
                ++j;
            }
        }
    }
    // Lines passed over before each pair come out as Deleted, then Inserted, followed by the pair
    // as Changed, all with 1-based numbers. Example, counting within the gap: a has two lines, b
    // has three, and only a's first line is akin to b's second. The gap yields Inserted b1,
    // Changed a1/b2, Deleted a2, Inserted b3.
    int i = 0;
    int j = 0;
    for (const auto &[pi, pj] : pairs) {
        for (; i < pi; ++i) {
            out.push_back({LineOp::Deleted, a0 + i + 1, 0});
        }
        for (; j < pj; ++j) {
            out.push_back({LineOp::Inserted, 0, b0 + j + 1});
        }
        out.push_back({LineOp::Changed, a0 + i + 1, b0 + j + 1});
        ++i, ++j;
    }
    for (; i < n; ++i) {
        out.push_back({LineOp::Deleted, a0 + i + 1, 0});
    }
    for (; j < m; ++j) {
        out.push_back({LineOp::Inserted, 0, b0 + j + 1});
    }
}

// The last line with content, 0 for an empty ladder.
int LastUsedLine(const ProjectModel &m)
{
    // Scans downward from the last line, so the work grows with the number of blank lines at the
    // end.
    for (int line = kLadderLines; line >= 1; --line) {
        if (LineHasContent(m, line)) {
            return line;
        }
    }
    return 0;
}

} // namespace

// A line counts as used when any contact field, link or coil field is non-zero, or its comment is
// non-empty.
bool LineHasContent(const ProjectModel &m, int line)
{
    for (int c = 1; c <= kContactColumns; ++c) {
        const LadderCell &cell = m.contact(c, line);
        if (cell.Kind != 0 || cell.Index != 0 || cell.Variant != 0 || m.link(c, line) != 0) {
            return true;
        }
    }
    const LadderCell &coil = m.coil(line);
    return coil.Kind != 0 || coil.Index != 0 || coil.Variant != 0 ||
           !m.lineComment(line).view().empty();
}

// Both ladders always have kLadderLines lines. So after the equal head and tail are trimmed, the
// middle has the same length on both sides.
std::vector<AlignedLine> AlignLadderLines(const ProjectModel &a, const ProjectModel &b)
{
    std::vector<LineKey> ka, kb;
    ka.reserve(kLadderLines);
    kb.reserve(kLadderLines);
    for (int line = 1; line <= kLadderLines; ++line) {
        ka.push_back(KeyOf(a, line));
        kb.push_back(KeyOf(b, line));
    }
    const int n = kLadderLines;
    // Equal ends first: most compares change a few lines.
    int head = 0;
    while (head < n && ka[std::size_t(head)] == kb[std::size_t(head)]) {
        ++head;
    }
    int tail = 0;
    // The bound keeps the tail from overlapping the head. For identical ladders the head covers
    // every line, so span is then 0.
    while (tail < n - head && ka[std::size_t(n - 1 - tail)] == kb[std::size_t(n - 1 - tail)]) {
        ++tail;
    }
    const int span = n - head - tail; // the middle has as many lines on both sides
    // Longest common sequence over the middle, filled from its end.
    std::vector<std::uint16_t> lcs(std::size_t((span + 1) * (span + 1)), 0);
    const auto at = [span, &lcs](int i, int j) -> std::uint16_t & {
        return lcs[std::size_t(i * (span + 1) + j)];
    };
    // at(i, j) is the common-sequence length of a's middle from i and b's middle from j. Row span
    // and column span stay 0 as the base.
    for (int i = span - 1; i >= 0; --i) {
        for (int j = span - 1; j >= 0; --j) {
            at(i, j) = ka[std::size_t(head + i)] == kb[std::size_t(head + j)]
                           ? std::uint16_t(at(i + 1, j + 1) + 1)
                           : std::max(at(i + 1, j), at(i, j + 1));
        }
    }
    std::vector<AlignedLine> raw;
    raw.reserve(std::size_t(2 * n));
    for (int line = 1; line <= head; ++line) {
        raw.push_back({LineOp::Same, line, line});
    }
    int i = 0, j = 0, gapA = 0, gapB = 0;
    // Emits each exact match as Same, after handing the unmatched lines since the previous match
    // to PairGap. On a tie it skips a line of a first.
    while (i < span || j < span) {
        if (i < span && j < span && ka[std::size_t(head + i)] == kb[std::size_t(head + j)] &&
            at(i, j) == at(i + 1, j + 1) + 1) {
            PairGap(ka, kb, head + gapA, head + i, head + gapB, head + j, raw);
            raw.push_back({LineOp::Same, head + i + 1, head + j + 1});
            ++i, ++j;
            gapA = i, gapB = j;
        } else if (j >= span || (i < span && at(i + 1, j) >= at(i, j + 1))) {
            ++i;
        } else {
            ++j;
        }
    }
    // The lines after the last match form one more gap.
    PairGap(ka, kb, head + gapA, head + span, head + gapB, head + span, raw);
    for (int line = n - tail + 1; line <= n; ++line) {
        raw.push_back({LineOp::Same, line, line});
    }
    // Empty lines that only pad a ladder's end are left out.
    const int lastA = LastUsedLine(a);
    const int lastB = LastUsedLine(b);
    std::vector<AlignedLine> lines;
    lines.reserve(raw.size());
    for (const AlignedLine &l : raw) {
        if ((l.op == LineOp::Deleted && l.a > lastA) ||
            (l.op == LineOp::Inserted && l.b > lastB)) {
            continue;
        }
        lines.push_back(l);
    }
    return lines;
}

} // namespace ziru
