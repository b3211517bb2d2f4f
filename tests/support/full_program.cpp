// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/full_program.h"

#include "model/operands.h"
#include "model/project.h"
#include "model/text_codec.h"

#include <cstdint>
#include <string>

namespace ziru::test {

void FillEveryCell(ProjectModel &m)
{
    static constexpr std::int32_t kContactKinds[] = {kDIn,    kDQ,       kAux,   kTmr,  kCnt,
                                                     kDInFlt, kCntCmp,   kAnCmp, kKey,  kSysFlag,
                                                     kWire,   kInverter, kPswd,  kRTCWA};
    static constexpr std::int32_t kCoilKinds[] = {kDQ, kAux, kTmr, kCnt, kScr, kSmA, kTmrTick};
    for (int line = 1; line <= kLadderLines; ++line) {
        for (int c = 1; c <= kContactColumns; ++c) {
            const std::int32_t kind = kContactKinds[(line * 5 + c) % 14];
            LadderCell &cell = m.contact(c, line);
            cell.Kind = kind;
            const int limit = ContactIndexLimit(kind);
            // Kinds whose index limit is 0 get index and variant 0. The others cycle index through
            // 1..limit and variant through the kind's variant count.
            cell.Index = limit > 0 ? 1 + (line + c) % limit : 0;
            cell.Variant = limit > 0 ? (line + c) % ContactVariantCount(kind) : 0;
            // Link codes cycle through 0 to 11.
            m.link(c, line) = (line + c) % 12;
        }
        LadderCell &coil = m.coil(line);
        // line % 7 cycles the seven coil kinds, and index and variant stay within the limits of
        // the chosen kind.
        coil.Kind = kCoilKinds[line % 7];
        coil.Index = 1 + line % CoilIndexLimit(coil.Kind);
        coil.Variant = line % CoilTypeCount(coil.Kind);
        // The comment is stored converted to CP1254, as the model holds its text.
        m.lineComment(line).assign(
            Utf8ToCp1254("Line " + std::to_string(line) + ": motor start interlock"));
    }
    // LC is set on every record, and each record gets the same comment text.
    for (auto &r : m.DiscreteInputs) {
        r.LC = 1, r.LadderComment.assign("Start button");
    }
    for (auto &r : m.DiscreteOutputs) {
        r.LC = 1, r.LadderComment.assign("Motor contactor");
    }
    for (auto &r : m.Auxiliaries) {
        r.LC = 1, r.LadderComment.assign("Latch");
    }
    for (auto &r : m.Timers) {
        r.LC = 1, r.LadderComment.assign("Star-delta delay");
    }
}

} // namespace ziru::test
