// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/alarm_chart_show.h"

#include "params/alarm_charts.h"
#include "params/alarm_tables.h"

#include <iostream>

namespace ziru::cli {

namespace {

constexpr const char *kWeeklyChart = "weekly-chart";
constexpr const char *kYearlyChart = "yearly-chart";
// Upper bound of --from. The lower bound is kCalendarFirstYear, which is also the year used when
// --from is not given.
constexpr int kLastCalendarYear = 2099;

} // namespace

std::vector<std::string> AlarmChartNames()
{
    return {kWeeklyChart, kYearlyChart};
}

bool IsAlarmChart(const std::string &name)
{
    return name == kWeeklyChart || name == kYearlyChart;
}

std::string AlarmChartHelp()
{
    return "Charts of the clock alarms:\n"
           "  weekly-chart --alarm N               each weekday's ON intervals "
           "(Monday 08:00-16:59)\n"
           "  yearly-chart --alarm N [--from YEAR] eleven years' ON days as date ranges\n";
}

std::shared_ptr<AlarmChartOptions> AddAlarmChartOptions(CLI::App &show)
{
    auto options = std::make_shared<AlarmChartOptions>();
    show.add_option("--alarm", options->alarm, "weekly-chart, yearly-chart: the alarm, 1..8");
    show.add_option("--from", options->fromYear,
                    "yearly-chart: the first of the eleven years, 2009..2099 (from 2089 on the "
                    "calendar shows 2089..2099; default 2009)");
    return options;
}

int PrintAlarmChart(const std::string &name, const ProjectModel &model,
                    const AlarmChartOptions &options, bool english)
{
    // --alarm is checked first for both charts. Its default of 0 is below 1, so leaving it out is
    // rejected with exit code 2.
    if (options.alarm < 1 || options.alarm > kAlarmCount) {
        std::cerr << "ziru show: " << name << " wants --alarm 1..8\n";
        return 2;
    }
    if (name == kWeeklyChart) {
        // This tests the value, so an explicit --from 0 is taken as "not given".
        if (options.fromYear != 0) {
            std::cerr << "ziru show: --from is for yearly-chart\n";
            return 2;
        }
        std::cout << WeeklyChartText(model, options.alarm, english);
        return 0;
    }
    // Any name other than weekly-chart reaches the yearly chart.
    const int from = options.fromYear == 0 ? kCalendarFirstYear : options.fromYear;
    if (from < kCalendarFirstYear || from > kLastCalendarYear) {
        std::cerr << "ziru show: --from wants a year 2009..2099\n";
        return 2;
    }
    std::cout << YearlyChartText(model, options.alarm, from, english);
    return 0;
}

int CheckNoChartOptions(const CLI::App &show)
{
    // count() counts occurrences on the command line, so an explicit --alarm 0 or --from 0 is
    // still caught here, which a test of the values could not do.
    if (show.get_option("--alarm")->count() > 0 || show.get_option("--from")->count() > 0) {
        std::cerr << "ziru show: --alarm and --from are for weekly-chart and yearly-chart\n";
        return 2;
    }
    return 0;
}

} // namespace ziru::cli
