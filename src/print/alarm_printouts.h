// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The printouts of the clock alarm editors: the eight alarms' tables one under another on
// one page, each headed by the editor's title, " - " and its tab caption ("Weekly Alarms -
// RTCWA3"), laid out for 880 (weekly) or 910 (yearly) screen pixels across. The charts
// are not printed. A paper too short for all eight goes on on a further page.
namespace ziru {

struct ProjectModel;
class PrintDocument;
struct PrintLines;

void PrintRTCWeeklyAlarms(PrintDocument &doc, const ProjectModel &model, const PrintLines &);
void PrintRTCYearlyAlarms(PrintDocument &doc, const ProjectModel &model, const PrintLines &);

} // namespace ziru
