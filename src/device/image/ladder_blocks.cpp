// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/image/image_blocks.h"
#include "device/image/memory_map.h"
#include "device/image/operand_codes.h"
#include "model/operands.h"

namespace ziru::image_blocks {

namespace {

using namespace image_map;

void StoreContactCodes(const ProjectModel &model, ImageWriter &out,
                       std::vector<EdgeVariantError> &edgeErrors)
{
    // Columns are outer, as in the image at 512 bytes per column; the failed() test ends the loop,
    // and the returns below stop at once.
    for (int c = 1; c <= kContactColumns && !out.failed(); ++c) {
        for (int l = 1; l <= kLadderLines; ++l) {
            const LadderCell &cell = model.contact(c, l);
            const OperandCode code = EncodeContact(cell);
            if (code.status == CodeStatus::IndexOutOfRange) {
                // EncodeContact has already found the index out of range, so this check fails and
                // records a RangeError that names the line, the contact column and the operand
                // kind.
                out.Check(cell.Index, code.lowIndex, code.highIndex,
                          {"Line", l, "Contact", c, "Index", KindPrefix(cell.Kind)});
                return;
            }
            // Refused edge variants are collected per cell and do not stop the build; the code is
            // still stored.
            if (code.status == CodeStatus::RisingEdgeRefused) {
                edgeErrors.push_back({c, l, MessageId::kRisingEdgeNotValid});
            } else if (code.status == CodeStatus::FallingEdgeRefused) {
                edgeErrors.push_back({c, l, MessageId::kFallingEdgeNotValid});
            }
            out.RawWord(kContactCodes + std::size_t(c - 1) * 512 + std::size_t(l - 1) * 2,
                        code.code);
        }
    }
}

// Link column c lies between contact columns c and c + 1 (column 5: before the coil).
// Only the up and down sides go to the relay.
void StoreLinks(const ProjectModel &model, ImageWriter &out)
{
    for (int c = 1; c <= kLinkColumns; ++c) {
        const std::size_t down = kLinkDown + std::size_t(c - 1) * 64;
        const std::size_t up = kLinkUp + std::size_t(c - 1) * 64;
        for (int l = 1; l <= kLadderLines; ++l) {
            // Only the down and up sides of the link code set bits; line l is item l of the
            // column's 32-byte tables.
            const std::int32_t code = model.link(c, l);
            if (link_sides::JoinsDown(code)) {
                out.SetBit(down, l);
            }
            if (link_sides::JoinsUp(code)) {
                out.SetBit(up, l);
            }
        }
    }
}

void StoreInverters(const ProjectModel &model, ImageWriter &out)
{
    for (int c = 1; c <= kContactColumns; ++c) {
        for (int l = 1; l <= kLadderLines; ++l) {
            // Inverter cells are also marked in a per-column bit table, on top of their contact
            // code.
            if (model.contact(c, l).Kind == kInverter) {
                out.SetBit(kInverters + std::size_t(c - 1) * 32, l);
            }
        }
    }
}

void StoreCoilCodes(const ProjectModel &model, ImageWriter &out)
{
    for (int l = 1; l <= kLadderLines; ++l) {
        const LadderCell &cell = model.coil(l);
        const OperandCode code = EncodeCoil(cell);
        if (code.status == CodeStatus::IndexOutOfRange) {
            // As for contacts, this records the error and stops before any later coil code is
            // stored.
            out.Check(cell.Index, code.lowIndex, code.highIndex,
                      {"Line", l, "Coil", -1, "Index", KindPrefix(cell.Kind)});
            return;
        }
        out.RawWord(kCoilCodes + std::size_t(l - 1) * 2, code.code);
    }
}

// Runs after the coil codes, so every DQ, Aux and Scr index here is in range.
void StoreCoilTypes(const ProjectModel &model, ImageWriter &out)
{
    for (int l = 1; l <= kLadderLines; ++l) {
        const LadderCell &cell = model.coil(l);
        std::size_t section = 0;
        int count = 0;
        // count matches each section's capacity in a group: 20 DQ, 48 Aux and 32 Scr bits.
        switch (cell.Kind.get()) {
        case kDQ:
            section = kCoilTypeDQ, count = 20;
            break;
        case kAux:
            section = kCoilTypeAux, count = 48;
            break;
        case kScr:
            section = kCoilTypeScr, count = 32;
            break;
        default:
            continue;
        }
        // A negative group from the variant means the coil gets no type bit; the group value is
        // added directly as a byte offset.
        const int group = CoilTypeGroupOffset(cell.Variant);
        const std::int32_t index = cell.Index;
        if (group < 0 || index < 1 || index > count) {
            continue;
        }
        out.SetBit(std::size_t(group) + section, index);
    }
}

} // namespace

void BuildLadder(const ProjectModel &model, ImageWriter &out,
                 std::vector<EdgeVariantError> &edgeErrors)
{
    // Contact codes go first, and a range error there stops all further writes; links and
    // inverters only set bits and cannot fail, so the next check guards the coil codes before
    // StoreCoilTypes reads the coils.
    StoreContactCodes(model, out, edgeErrors);
    if (out.failed()) {
        return;
    }
    StoreLinks(model, out);
    StoreInverters(model, out);
    StoreCoilCodes(model, out);
    if (out.failed()) {
        return;
    }
    StoreCoilTypes(model, out);
}

} // namespace ziru::image_blocks
