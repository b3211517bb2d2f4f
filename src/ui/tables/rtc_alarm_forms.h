// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/tables/alarms_form.h"

#include <array>

class QLabel;
class QScrollBar;

namespace ziru {

class WeeklyChartView;
class YearlyCalendarView;

// Weekly Alarms: the four channels of the selected alarm and, under them, the week chart
// of when the alarm is ON, a row per weekday.
class TRTCWeeklyAlarmsForm : public TAlarmsForm
{
    Q_OBJECT
public:
    TRTCWeeklyAlarmsForm(Project &project, UserPrompt &prompt, QWidget *parent = nullptr);

    WeeklyChartView *chart() const { return chart_; }
    QLabel *dayLabel(int weekday) const { return days_[std::size_t(weekday - 1)]; } // 1..7

protected:
    int LayOutChart(int x0, int gridBottom) override;
    void SetChartTexts(bool english) override;
    void RepaintChart() override;

private:
    WeeklyChartView *chart_ = nullptr;
    std::array<QLabel *, 7> days_{};
};

// Yearly Alarms: the selected alarm's channel and, under it, the calendar of eleven years
// from the year the scroll bar shows, a row per year and 31 day slots per month.
class TRTCYearlyAlarmsForm : public TAlarmsForm
{
    Q_OBJECT
public:
    TRTCYearlyAlarmsForm(Project &project, UserPrompt &prompt, QWidget *parent = nullptr);

    YearlyCalendarView *calendar() const { return calendar_; }
    QScrollBar *yearScrollBar() const { return years_; }
    // The first year the calendar shows.
    int firstYear() const;

protected:
    int LayOutChart(int x0, int gridBottom) override;
    void SetChartTexts(bool english) override;
    void RepaintChart() override;

private:
    YearlyCalendarView *calendar_ = nullptr;
    QScrollBar *years_ = nullptr;
};

} // namespace ziru
