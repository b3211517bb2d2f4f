// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/ladder_usage.h"

#include "model/ladder_declarations.h"

namespace ziru {

// Contact cells are scanned column by column, then the coil of each line; cells whose kind or
// index fails Fits are skipped, so no lookup ever indexes past the arrays.
LadderUsage::LadderUsage(const ProjectModel &model)
{
    for (int column = 1; column <= kContactColumns; ++column) {
        for (int line = 1; line <= kLadderLines; ++line) {
            const LadderCell &cell = model.contact(column, line);
            const std::int32_t kind = cell.Kind;
            const std::int32_t index = cell.Index;
            if (!Fits(kind, index)) {
                continue;
            }
            // Contacts are only marked as used, without a count.
            contacts_[std::size_t(kind)][std::size_t(index)] = true;
        }
    }
    for (int line = 1; line <= kLadderLines; ++line) {
        const LadderCell &cell = model.coil(line);
        const std::int32_t kind = cell.Kind;
        const std::int32_t index = cell.Index;
        const std::int32_t type = cell.Variant;
        // Empty coil cells are skipped; every other fitting coil raises the operand's total, and
        // its per-type count only when its variant is 0..kMaxCoilTypes-1.
        if (kind == kEmpty || !Fits(kind, index)) {
            continue;
        }
        ++coils_[std::size_t(kind)][std::size_t(index)];
        if (type >= 0 && type < kMaxCoilTypes) {
            ++coilTypes_[std::size_t(kind)][std::size_t(index)][std::size_t(type)];
        }
    }
}

// Out-of-range queries answer false or 0 instead of indexing the arrays.
bool LadderUsage::contactUsed(std::int32_t kind, std::int32_t index) const
{
    return Fits(kind, index) && contacts_[std::size_t(kind)][std::size_t(index)];
}

int LadderUsage::coilCount(std::int32_t kind, std::int32_t index, std::int32_t type) const
{
    if (!Fits(kind, index) || type < 0 || type >= kMaxCoilTypes) {
        return 0;
    }
    return coilTypes_[std::size_t(kind)][std::size_t(index)][std::size_t(type)];
}

bool LadderUsage::coilUsed(std::int32_t kind, std::int32_t index) const
{
    return Fits(kind, index) && coils_[std::size_t(kind)][std::size_t(index)] > 0;
}

} // namespace ziru
