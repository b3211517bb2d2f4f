// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "insight/line_alignment.h"
#include "insight/project_place.h"

#include <cstddef>
#include <string>
#include <vector>

// The program compare: the differences between two projects told in the user's terms, not
// as bytes. Ladder lines are aligned first (line_alignment.h), so an inserted or deleted
// line is one entry; a changed line gives an entry per changed cell ("line 12, contact
// column 3: DIn1 NO → DIn2 NC"), its comment one of its own. Every other field of the model
// is named by the table or designer that edits it, with that window's texts ("Tmr3 tA:
// 010.0 → 012.5", "screen 5 page 2 Line 1", "SmA state 7 C1 Next"), and the project
// settings by their captions. Every byte that counts (SignificantImage) and differs is
// spoken for by some entry; two equal projects give none.
namespace ziru {

struct ProjectModel;

// Bytes of a model image: [offset, offset + size).
struct ByteSpan
{
    std::size_t offset = 0;
    std::size_t size = 0;
};

struct DiffEntry
{
    std::string where;  // UTF-8
    std::string before; // the first project's value; empty when the line was inserted
    std::string after;  // the second project's value; empty when the line was deleted
    // Where the entry leads in the second project (the open one, for the window).
    ProjectPlace place;
    // The bytes the entry speaks for, in each project's image.
    std::vector<ByteSpan> inA;
    std::vector<ByteSpan> inB;
};

struct ModelComparison
{
    std::vector<AlignedLine> lines; // the ladder's alignment
    std::vector<DiffEntry> entries; // settings, ladder, then the tables in catalogue order

    bool equal() const { return entries.empty(); }
};

ModelComparison CompareModels(const ProjectModel &a, const ProjectModel &b, bool english);

// "where: before → after"; an inserted line "where: after", a deleted one "where: before".
std::string DiffEntryText(const DiffEntry &entry);

} // namespace ziru
