// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tables/rtc_alarm_forms.h"

#include "model/ladder_declarations.h"
#include "ui/tables/alarm_chart_views.h"

#include <QLabel>
#include <QScrollBar>

namespace ziru {

namespace {

// Takes the byte count from the view, so the text needs no terminating null.
QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// These are fixed view sizes. The weekly chart is 653 by 160 and the calendar is 818 by 226.
constexpr int kWeeklyChartWidth = 65 + 24 * 24 + 12;
constexpr int kWeeklyChartHeight = 20 + 140;
constexpr int kCalendarWidth = 70 + 62 * 12 + 4;
constexpr int kCalendarHeight = 20 + 206;
constexpr int kYearBarHeight = 200;

} // namespace

TRTCWeeklyAlarmsForm::TRTCWeeklyAlarmsForm(Project &project, UserPrompt &prompt, QWidget *parent)
    : TAlarmsForm(AlarmKind::Weekly, project, prompt, parent)
{
    setObjectName(QStringLiteral("TRTCWeeklyAlarmsForm"));
    // Index 0..6 runs Monday to Sunday. dayLabel(weekday) takes 1..7 and subtracts one.
    static constexpr const char *kNames[7] = {
        "RTCMondayLabel", "RTCTuesdayLabel",  "RTCWednesdayLabel", "RTCThursdayLabel",
        "RTCFridayLabel", "RTCSaturdayLabel", "RTCSundayLabel"};
    for (int d = 0; d < 7; ++d) {
        auto *label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(kNames[d]));
        label->setFont(ChartFont(label->font()));
        days_[std::size_t(d)] = label;
    }
    // The chart gets a function rather than data, so every paint reads the selected alarm's
    // current weekly entry. alarm() is 1-based, hence the -1.
    chart_ = new WeeklyChartView(
        [this] { return WeeklyAlarmChart(model().WeeklyAlarms[std::size_t(alarm() - 1)]); }, this);
}

int TRTCWeeklyAlarmsForm::LayOutChart(int x0, int gridBottom)
{
    // The seven labels stack 20 px apart from y0. The chart's top is shifted by kOrigin.y() so
    // that its origin lands on y0, and lower() keeps the labels drawn above it.
    const int y0 = gridBottom + 80;
    for (int d = 0; d < 7; ++d) {
        days_[std::size_t(d)]->setGeometry(x0, y0 + 20 * d, 64, kDayLabelHeight);
    }
    chart_->setGeometry(x0, y0 - WeeklyChartView::kOrigin.y(), kWeeklyChartWidth,
                        kWeeklyChartHeight);
    chart_->lower();
    // Example: with gridBottom 300, y0 is 380, the last label's top is 500, and the returned
    // bottom is 520 + kDayLabelHeight.
    return y0 + 20 * 6 + kDayLabelHeight + 20;
}

void TRTCWeeklyAlarmsForm::SetChartTexts(bool english)
{
    // WeekdayName takes 1..7 while the array is 0-based.
    for (int d = 1; d <= 7; ++d) {
        days_[std::size_t(d - 1)]->setText(FromUtf8(WeekdayName(d, english)));
    }
}

void TRTCWeeklyAlarmsForm::RepaintChart()
{
    chart_->update();
}

TRTCYearlyAlarmsForm::TRTCYearlyAlarmsForm(Project &project, UserPrompt &prompt, QWidget *parent)
    : TAlarmsForm(AlarmKind::Yearly, project, prompt, parent)
{
    setObjectName(QStringLiteral("TRTCYearlyAlarmsForm"));
    years_ = new QScrollBar(Qt::Vertical, this);
    years_->setObjectName(QStringLiteral("RTCYAYearScrollBar"));
    // A page step of 1 moves the bar one value per page click. firstYear() maps that value through
    // CalendarFirstYear.
    years_->setRange(kCalendarFirstYear, kCalendarLastFirstYear);
    years_->setPageStep(1);
    years_->setValue(kCalendarFirstYear);
    // The calendar reads the data and the language through these closures at paint time. This is
    // why SetChartTexts has nothing to do for this window.
    calendar_ = new YearlyCalendarView(
        [this] {
            return YearlyAlarmCalendar(model().YearlyAlarms[std::size_t(alarm() - 1)],
                                       firstYear());
        },
        [this] { return english(); }, this);
    // The data closure calls firstYear(), so a repaint is all that a scroll needs.
    connect(years_, &QScrollBar::valueChanged, calendar_, [this] { calendar_->update(); });
}

int TRTCYearlyAlarmsForm::firstYear() const
{
    return CalendarFirstYear(years_->value());
}

int TRTCYearlyAlarmsForm::LayOutChart(int x0, int gridBottom)
{
    // The scroll bar takes the calendar's left edge, and lower() keeps it above the calendar. The
    // bottom edge returned is the bar's bottom plus 15.
    const int y0 = gridBottom + 110;
    years_->setGeometry(x0, y0, 17, kYearBarHeight);
    calendar_->setGeometry(x0, y0 - YearlyCalendarView::kOrigin.y(), kCalendarWidth,
                           kCalendarHeight);
    calendar_->lower();
    return y0 + kYearBarHeight + 15;
}

void TRTCYearlyAlarmsForm::SetChartTexts(bool) {}

void TRTCYearlyAlarmsForm::RepaintChart()
{
    calendar_->update();
}

} // namespace ziru
