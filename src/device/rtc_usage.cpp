// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/rtc_usage.h"

#include "model/ladder_declarations.h"
#include "model/operands.h"

namespace ziru {

RtcUsage CheckRTCUsage(const ProjectModel &model)
{
    RtcUsage usage;
    // The flags are OR-ed across the whole grid, so once set they stay set; there is no early
    // exit, and only contact cells are read, never the coil column.
    for (int column = 1; column <= kContactColumns; ++column) {
        for (int line = 1; line <= kLadderLines; ++line) {
            const LadderCell &cell = model.contact(column, line);
            const std::int32_t kind = cell.Kind;
            usage.weeklyAlarm = usage.weeklyAlarm || kind == kRTCWA;
            usage.yearlyAlarm = usage.yearlyAlarm || kind == kRTCYA;
            // ErrRTC counts only as a system-flag contact; the same index under any other kind
            // leaves errRtc false.
            usage.errRtc = usage.errRtc || (kind == kSysFlag && cell.Index == kErrRTC);
        }
    }
    return usage;
}

} // namespace ziru
