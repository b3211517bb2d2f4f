// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether the ladder needs the relay's real-time clock.
namespace ziru {

struct ProjectModel;

struct RtcUsage
{
    bool weeklyAlarm = false; // a contact of kind RTCWA
    bool yearlyAlarm = false; // a contact of kind RTCYA
    bool errRtc = false;      // the system flag ErrRTC as a contact

    bool any() const { return weeklyAlarm || yearlyAlarm || errRtc; }
};

// Scans all 1280 contact cells.
RtcUsage CheckRTCUsage(const ProjectModel &model);

} // namespace ziru
