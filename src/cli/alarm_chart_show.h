// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <CLI/CLI.hpp>

#include <memory>
#include <string>
#include <vector>

// The alarm charts `ziru show` prints besides the tables:
//   ziru show FILE.ldr weekly-chart --alarm N               each weekday's ON intervals
//   ziru show FILE.ldr yearly-chart --alarm N --from YEAR   eleven years' ON date ranges
namespace ziru {
struct ProjectModel;
}

namespace ziru::cli {

struct AlarmChartOptions
{
    int alarm = 0;    // 1..8; 0: not given
    int fromYear = 0; // 2009..2099; 0: not given (2009)
};

std::vector<std::string> AlarmChartNames();
bool IsAlarmChart(const std::string &name);
// The charts' lines of `ziru show --help`.
std::string AlarmChartHelp();
// Adds --alarm and --from to `show`.
std::shared_ptr<AlarmChartOptions> AddAlarmChartOptions(CLI::App &show);
// Prints the chart; returns the exit code (2 when --alarm or --from are wrong or given
// without a chart).
int PrintAlarmChart(const std::string &name, const ProjectModel &model,
                    const AlarmChartOptions &options, bool english);
// What a table (not a chart) says to --alarm or --from: 2 when either was given, even as 0.
int CheckNoChartOptions(const CLI::App &show);

} // namespace ziru::cli
