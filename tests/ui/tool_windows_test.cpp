// SPDX-License-Identifier: GPL-3.0-or-later
#include "param_window_fixture.h"
#include "support/alarm_channels.h"

#include "ui/tables/alarm_chart_views.h"
#include "ui/tables/param_editors_ui.h"
#include "ui/tables/rtc_alarm_forms.h"
#include "ui/tools/about_form.h"
#include "ui/tools/conversion_form.h"
#include "ui/tools/misc_tools_ui.h"
#include "ui/widgets/application_icon.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

// The clock alarm windows, the conversion calculator and the About windows, driven as a
// user drives them.
namespace ziru::testing {

namespace {

// Fixture adding weekly, which maps the 1-based alarm and channel numbers the tests use onto the
// model's WeeklyAlarms and Channels arrays.
class ToolWindows : public ParamWindowTest
{
protected:
    // weekly(3, 2) is WeeklyAlarms[2].Channels[1]: alarm 3 is the tab captioned RTCWA3 at index 2,
    // and channel 2 is grid row 2.
    WeeklyAlarmChannel &weekly(int alarm, int channel)
    {
        return model.WeeklyAlarms[alarm - 1].Channels[channel - 1];
    }
};

TEST_F(ToolWindows, WeeklyTimeEntryLocksTheTabsAndRefusesAWrongTime)
{
    auto &form = open<TRTCWeeklyAlarmsForm>(TableEntryId::WeeklyAlarms);
    QTabBar *tabs = form.tabSet();
    ASSERT_EQ(tabs->count(), 8);
    EXPECT_EQ(tabs->tabText(2), QStringLiteral("RTCWA3"));
    // Clicking tab index 2 selects alarm 3 and renames the ladder comment label after it.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
    EXPECT_EQ(form.alarm(), 3);
    EXPECT_EQ(form.ladderCommentLabel()->text(), QStringLiteral("RTCWA3 Ladder Comment"));

    // ON Time stays grey and opens no editor until the channel's ON column reads Yes; grid()->item
    // takes 0-based row and column, so row 2 of column kWeeklyOnTime is item(1, kWeeklyOnTime -
    // 1).
    doubleClick(form, 2, kWeeklyOnTime);
    EXPECT_FALSE(form.numberEditor()->isVisible()) << "ON Time waits for ON";
    EXPECT_EQ(form.cellColor(2, kWeeklyOnTime), QColor(Qt::black));
    EXPECT_EQ(form.grid()->item(1, kWeeklyOnTime - 1)->background().color(),
              QColor(192, 192, 192));
    doubleClick(form, 2, kWeeklyOn);
    EXPECT_EQ(weekly(3, 2).OnEnabled, 1);
    EXPECT_EQ(form.cellText(2, kWeeklyOn), QStringLiteral("Yes"));
    EXPECT_NE(form.grid()->item(1, kWeeklyOnTime - 1)->background().color(),
              QColor(192, 192, 192));

    // While the number editor is open the tab bar is disabled, so the click on tab 5 leaves alarm
    // 3 selected.
    doubleClick(form, 2, kWeeklyOnTime);
    ASSERT_TRUE(form.numberEditor()->isVisible());
    EXPECT_FALSE(tabs->isEnabled()) << "the tabs are locked while the editor is open";
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(5).center());
    EXPECT_EQ(form.alarm(), 3);
    // 2400 is refused with one prompt and OnTime stays 0, yet the tabs unlock again.
    type(form.numberEditor(), QStringLiteral("2400"));
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].text, "Wrong time value...");
    EXPECT_EQ(weekly(3, 2).OnTime, 0);
    EXPECT_TRUE(tabs->isEnabled());

    doubleClick(form, 2, kWeeklyOnTime);
    // Times are typed as hhmm and stored as minutes since midnight: 2359 gives 23 * 60 + 59 =
    // 1439, shown as 23:59 with no new prompt.
    type(form.numberEditor(), QStringLiteral("2359"));
    EXPECT_EQ(weekly(3, 2).OnTime, 1439);
    EXPECT_EQ(form.cellText(2, kWeeklyOnTime), QStringLiteral("23:59"));
    EXPECT_EQ(prompt.shown().size(), 1u);

    doubleClick(form, 2, kWeeklyComment);
    EXPECT_FALSE(tabs->isEnabled());
    type(form.commentEditor(), QStringLiteral("Night"));
    EXPECT_TRUE(tabs->isEnabled());
    EXPECT_EQ(weekly(3, 2).ChannelComment.view(), "Night");

    // The tab is remembered from one showing to the next.
    form.doneButton()->click();
    // After Done, FormActivate reopens on tab index 2 with the stored comment rather than on the
    // first tab.
    form.FormActivate();
    EXPECT_EQ(tabs->currentIndex(), 2);
    EXPECT_EQ(form.cellText(2, kWeeklyComment), QStringLiteral("Night"));
}

TEST_F(ToolWindows, TheWeeklyChartRepaintsAfterAnEdit)
{
    WeeklyAlarmChannel &c = weekly(1, 1);
    // Channel 1 of alarm 1 runs from minute 480 to minute 1020 with the third argument empty, so
    // nothing is drawn until a day is chosen.
    test::SetWeekly(c, 8 * 60, 17 * 60, {});
    auto &form = open<TRTCWeeklyAlarmsForm>(TableEntryId::WeeklyAlarms);
    form.SelectTab(1);
    // Column x of minute m: 65 + m x 24 / 60; Monday's marks end 2 pixels above its
    // label's bottom.
    const auto pixel = [&](int minute, int weekday) {
        // The chart is grabbed afresh on each call, so each check sees it as painted after the
        // latest edit; noon, minute 720, falls at x = 65 + 720 * 24 / 60 = 353, and each weekday's
        // row lies 20 pixels below the one before.
        const QImage image = form.chart()->grab().toImage();
        const int y = WeeklyChartView::kOrigin.y() + 20 * (weekday - 1) + kDayLabelHeight - 8;
        return image.pixelColor(65 + minute * 24 / 60, y);
    };
    const QColor red(255, 0, 0);
    EXPECT_NE(pixel(12 * 60, 1), red) << "no day is chosen yet";
    // Double-clicking the Monday column sets Days[0] and must repaint: red runs from 8:00 through
    // 16:59, not at 7:30 or 17:30, and Tuesday's row stays clear.
    doubleClick(form, 1, kWeeklyMonday);
    EXPECT_EQ(c.Days[0], 1);
    EXPECT_EQ(pixel(8 * 60, 1), red);
    EXPECT_EQ(pixel(16 * 60 + 59, 1), red);
    EXPECT_NE(pixel(17 * 60 + 30, 1), red);
    EXPECT_NE(pixel(7 * 60 + 30, 1), red);
    EXPECT_NE(pixel(12 * 60, 2), red);
    EXPECT_EQ(form.dayLabel(1)->text(), QStringLiteral("Monday"));
}

TEST_F(ToolWindows, LadderCommentBlockAndRadioButtonsAreOneUndoStepEach)
{
    auto &form = open<TRTCWeeklyAlarmsForm>(TableEntryId::WeeklyAlarms);
    // Tab index 2 is alarm 2, so the edits below land in weekly(2, 1).
    form.SelectTab(2);
    QLineEdit *edit = form.alarmLadderCommentEditor();
    // Clicking into the ladder comment box locks the tabs as the grid editors do; Return stores
    // the text, sets LC to 1 and checks the Yes button.
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->setFocus();
    EXPECT_FALSE(form.tabSet()->isEnabled());
    edit->setText(QStringLiteral("Pump"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(form.tabSet()->isEnabled());
    EXPECT_EQ(weekly(2, 1).LadderComment.view(), "Pump");
    EXPECT_EQ(weekly(2, 1).LC, 1);
    EXPECT_TRUE(form.lcYesButton()->isChecked());

    form.lcNoButton()->click();
    EXPECT_EQ(weekly(2, 1).LC, 0);
    EXPECT_EQ(weekly(2, 1).LadderComment.view(), "Pump");
    // Undo is triggered twice: the first takes back only the No click, the second both the text
    // and the LC set with it.
    window->mainMenu()->undo->trigger();
    EXPECT_EQ(weekly(2, 1).LC, 1) << "the radio button was one step";
    window->mainMenu()->undo->trigger();
    EXPECT_EQ(weekly(2, 1).LadderComment.view(), "") << "the ladder comment was one step";
    EXPECT_EQ(weekly(2, 1).LC, 0);
}

TEST_F(ToolWindows, YearlyDateListsAndTheYearScrollBar)
{
    // Language 1 switches month names and captions to Turkish.
    model.Language = 1;
    auto &form = open<TRTCYearlyAlarmsForm>(TableEntryId::YearlyAlarms);
    // Tab index 4 is alarm 4, whose channel 1 is YearlyAlarms[3].Channels[0].
    form.SelectTab(4);
    doubleClick(form, 1, kYearlyOnMonth);
    QListWidget *list = form.choiceList();
    ASSERT_TRUE(list->isVisible());
    // Thirteen entries where list row 1 stores OnMonth 1; the cell then shows that month's name in
    // red, and the list closes and unlocks the tabs.
    EXPECT_EQ(list->count(), 13);
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("Ocak"));
    EXPECT_FALSE(form.tabSet()->isEnabled());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(1)).center());
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(form.tabSet()->isEnabled());
    EXPECT_EQ(model.YearlyAlarms[3].Channels[0].OnMonth, 1);
    EXPECT_EQ(form.cellText(1, kYearlyOnMonth), QStringLiteral("Ocak"));
    EXPECT_EQ(form.cellColor(1, kYearlyOnMonth), QColor(255, 0, 0));
    EXPECT_EQ(form.ladderCommentLabel()->text(), QString::fromUtf8("RTCYA4 Çizim Açıklaması"));

    QScrollBar *years = form.yearScrollBar();
    EXPECT_EQ(years->minimum(), 2009);
    EXPECT_EQ(years->maximum(), 2089);
    // Moving the scroll bar updates firstYear at once, up to the bar's maximum.
    years->setValue(2089);
    EXPECT_EQ(form.firstYear(), 2089);
}

TEST_F(ToolWindows, CalculatorRecomputesOnItsTick)
{
    // The calculator is taken from miscTools, not from the table editors; FormActivate puts it on
    // its defaults, whose readings are checked first.
    T_4_20mAConversionForm &form = *window->miscTools()->calculator();
    form.FormActivate();
    EXPECT_EQ(form.timer()->interval(), 200);
    EXPECT_EQ(form.reading0VLabel()->text(), QStringLiteral("-250"));
    EXPECT_EQ(form.reading10VLabel()->text(), QStringLiteral("518"));
    EXPECT_TRUE(form.limitLabel()->isHidden());
    EXPECT_EQ(form.digitLabel(5)->text(), QStringLiteral("-"));

    // 599.9 ohm, 0 at 4 mA, 1999 at 20 mA: the 10 V reading passes 1000.
    const int limitCase[12] = {5, 9, 9, 9, 1, 0, 0, 0, 2, 9, 9, 9};
    // Scroll bars are numbered from 1, so limitCase[i] goes to scrollBar(i + 1); no reading
    // changes until Timer1Timer runs, which the test calls directly instead of waiting for the 200
    // ms interval.
    for (int i = 0; i < 12; ++i) {
        form.scrollBar(i + 1)->setValue(limitCase[i]);
    }
    EXPECT_EQ(form.reading10VLabel()->text(), QStringLiteral("518")) << "until the tick";
    form.Timer1Timer();
    EXPECT_EQ(form.reading0VLabel()->text(), QStringLiteral("-500"));
    // 1644 is past the 1000 limit, so only that reading turns red and the limit label appears;
    // -500 lies inside -999 and stays black.
    EXPECT_EQ(form.reading10VLabel()->text(), QStringLiteral("1644"));
    EXPECT_EQ(form.reading10VLabel()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(form.reading0VLabel()->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_FALSE(form.limitLabel()->isHidden());
    EXPECT_EQ(form.digitLabel(9)->text(), QStringLiteral("1"));
    EXPECT_EQ(form.limitLabel()->text(),
              QString::fromUtf8("Limit aşımı / Limit violation (-999...1000)"));

    // Activating again drops the scroll bar values and shows the defaults with the label hidden.
    form.FormActivate();
    EXPECT_EQ(form.reading10VLabel()->text(), QStringLiteral("518")) << "opens on the defaults";
    EXPECT_TRUE(form.limitLabel()->isHidden());
}

TEST_F(ToolWindows, AboutShowsTheWindowOfTheProjectsLanguage)
{
    MainMenu &menu = *window->mainMenu();
    EXPECT_TRUE(menu.about->isEnabled());
    EXPECT_TRUE(menu.calculator->isEnabled());
    // The lines of both About windows are read without showing them; the English ones include the
    // running Qt version from qVersion.
    const QStringList english = window->miscTools()->aboutForm()->lines();
    EXPECT_TRUE(english.contains(QString::fromUtf8("ZIRU® Ladder Editor")));
    EXPECT_TRUE(english.contains(QStringLiteral("Version 2.3 Rev.B")));
    EXPECT_TRUE(english.contains(QStringLiteral("www.ziru-lx7.tr")));
    EXPECT_TRUE(
        english.contains(QStringLiteral("Qt version: ") + QString::fromLatin1(qVersion())));
    EXPECT_TRUE(window->miscTools()->hakkindaForm()->lines().contains(
        QString::fromUtf8("Sürüm 2.3 Rev.B")));

    for (const int language : {0, 1}) {
        model.Language = language;
        QString shown;
        // The About window is modal, so trigger returns only once it is hidden; this zero-delay
        // timer fires inside that modal loop, records the window's objectName and hides it.
        QTimer::singleShot(0, [&shown] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                shown = modal->objectName();
                modal->hide();
            }
        });
        menu.about->trigger();
        // Language 0 opens TAboutForm and language 1 THakkindaForm.
        EXPECT_EQ(shown,
                  language == 0 ? QStringLiteral("TAboutForm") : QStringLiteral("THakkindaForm"));
    }
}

// The icon is built into the program; a lost resource or a picture Qt cannot draw leaves the
// windows with the platform's blank icon.
TEST_F(ToolWindows, TheApplicationIconIsTheBuiltInRelay)
{
    const QIcon icon = ApplicationIcon();
    ASSERT_FALSE(icon.isNull());
    // Each requested size must come back at exactly that size, with the centre pixel opaque and
    // the top-left corner fully transparent.
    for (const int size : {16, 48, 256}) {
        const QImage image = icon.pixmap(size).toImage();
        ASSERT_EQ(image.size(), QSize(size, size)) << size;
        EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255) << size; // the relay's display
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << size; // outside the relay's outline
    }
}

} // namespace
} // namespace ziru::testing
