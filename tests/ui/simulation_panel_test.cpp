// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window_fixture.h"

#include "check/syntax_check.h"
#include "messages/message_table.h"
#include "model/operands.h"
#include "support/ladder_lines.h"
#include "ui/simulation/lcd_group.h"
#include "ui/simulation/simulation_controller.h"
#include "ui/simulation/simulation_panel_view.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <initializer_list>
#include <random>

namespace ziru::testing {
namespace {

using View = SimulationPanelView;

using test::AddLine;
using test::Cell;

// Colour helpers used to compare lamps: Red is the output-on colour, Green the input-on colour and
// Black the off colour.
QColor Red()
{
    return sim_colours::OutputOn();
}
QColor Green()
{
    return sim_colours::InputOn();
}
QColor Black()
{
    return sim_colours::Off();
}

class SimulationWindowTest : public MainWindowTest
{
protected:
    SimulationController &sim() const { return *window->simulation(); }
    View &panel() const { return *sim().panel(); }
    // Clicks the main window's simulation button and reports whether the simulation started; it is
    // false when the syntax check refused the program.
    bool startSimulation()
    {
        QTest::mouseClick(window->simulationButton(), Qt::LeftButton);
        return window->simulating();
    }
    void press(QWidget *button) { QTest::mousePress(button, Qt::LeftButton); }
    void release(QWidget *button) { QTest::mouseRelease(button, Qt::LeftButton); }
    // Calls the scan timer's slot directly once per step, so a test runs an exact number of scans
    // without waiting for the real 100 ms timer.
    void tick(int times)
    {
        for (int i = 0; i < times; ++i) {
            sim().Timer1Timer();
        }
    }
    const SimulationState &state() const { return sim().simulator().state(); }
};

// A DIn3 contact driving DQ1 puts one item in each discrete group. Only button 3 is visible,
// labelled with its number.
TEST_F(SimulationWindowTest, StartBuildsThePanelFromTheUsedOperandsAndLocksTheMenus)
{
    AddLine(model, 1, {Cell(kDIn, 3)}, Cell(kDQ, 1));
    // The cursor is put on row 4. After the start it is expected in the comment column of the same
    // row.
    leftClick(4, 3);
    ASSERT_TRUE(startSimulation());
    EXPECT_TRUE(prompt.shown().empty());

    EXPECT_EQ(panel().shownItems(View::kDiscreteInputsGroup), 1);
    EXPECT_EQ(panel().shownItems(View::kDiscreteOutputsGroup), 1);
    EXPECT_TRUE(panel().inputButton(InputGroup::kDiscreteInputs, 3)->isVisible());
    EXPECT_FALSE(panel().inputButton(InputGroup::kDiscreteInputs, 1)->isVisible());
    EXPECT_EQ(panel().inputButton(InputGroup::kDiscreteInputs, 3)->text(), QStringLiteral("3"));
    // One item each: the groups keep their smallest widths.
    EXPECT_EQ(panel().group(View::kDiscreteInputsGroup)->width(), 215);
    EXPECT_EQ(panel().group(View::kDiscreteOutputsGroup)->width(), 200);

    // Groups for blocks that the program does not use have their View menu item disabled and stay
    // hidden.
    for (View::Group g :
         {View::kTimersGroup, View::kCountersGroup, View::kCntCmpGroup, View::kSmAGroup,
          View::kKeysGroup, View::kPswdGroup, View::kRTCWAGroup}) {
        EXPECT_FALSE(panel().viewItem(g)->isEnabled()) << g;
        EXPECT_FALSE(panel().group(g)->isVisible()) << g;
    }
    EXPECT_TRUE(panel().viewItem(View::kAnalogInputsGroup)->isEnabled());
    EXPECT_FALSE(panel().viewItem(View::kAnalogInputsGroup)->isChecked())
        << "no analog comparator contact: the analog inputs start hidden";
    EXPECT_TRUE(panel().group(View::kLCDGroup)->isVisible());

    // While simulating, the File, Settings, Transfer and Misc menus are disabled and View stays
    // enabled. The editor button replaces the simulation button, and the scan timer runs every 100
    // ms.
    const MainMenu &m = *window->mainMenu();
    for (QMenu *menu : {m.file, m.settings, m.transfer, m.misc}) {
        EXPECT_FALSE(menu->menuAction()->isEnabled());
    }
    EXPECT_TRUE(m.view->menuAction()->isEnabled());
    EXPECT_FALSE(window->simulationButton()->isEnabled());
    EXPECT_TRUE(window->editorButton()->isEnabled());
    EXPECT_TRUE(sim().timer1()->isActive());
    EXPECT_EQ(sim().timer1()->interval(), 100);
    EXPECT_EQ(window->grid()->current(), (GridCell{4, kCommentGridColumn}));
}

TEST_F(SimulationWindowTest, MomentaryInputDrivesTheOutputAndTheGridsPowerFlow)
{
    AddLine(model, 1, {Cell(kDIn, 1)}, Cell(kDQ, 1));
    ASSERT_TRUE(startSimulation());
    SimInputButton *button = panel().inputButton(InputGroup::kDiscreteInputs, 1);
    SimIndicator *lamp = panel().outputLamp(kDQ, 1);
    EXPECT_EQ(lamp->colour(), Black());
    EXPECT_FALSE(sim().powerMap().at(5, 1));
    // A grab taken before the press; after processEvents repaints the grid, the new grab must
    // differ.
    const QImage before = window->grid()->grab().toImage();

    // No tick follows: the press alone must already light the input and output lamps and set the
    // power-map cell. The release clears them again in the same way.
    press(button);
    EXPECT_EQ(panel().inputLamp(InputGroup::kDiscreteInputs, 1, false)->colour(), Green());
    EXPECT_EQ(lamp->colour(), Red());
    EXPECT_TRUE(state().outputs[0].value);
    EXPECT_TRUE(sim().powerMap().at(5, 1));
    QApplication::processEvents();
    EXPECT_NE(window->grid()->grab().toImage(), before) << "the grid shows the current";

    release(button);
    EXPECT_EQ(lamp->colour(), Black());
    EXPECT_FALSE(sim().powerMap().at(5, 1));
}

TEST_F(SimulationWindowTest, TickedCheckBoxLatchesTheInputAcrossPresses)
{
    AddLine(model, 1, {Cell(kDIn, 4)}, Cell(kDQ, 2));
    ASSERT_TRUE(startSimulation());
    QCheckBox *latch = panel().latchBox(InputGroup::kDiscreteInputs, 4);
    // Clicks at the box's own centre, so the click lands on the check box itself.
    QTest::mouseClick(latch, Qt::LeftButton, Qt::NoModifier, latch->rect().center());
    ASSERT_TRUE(latch->isChecked());
    QWidget *button = panel().inputButton(InputGroup::kDiscreteInputs, 4);

    QTest::mouseClick(button, Qt::LeftButton);
    // inputs is zero-based, so DIn4 is element 3. With the latch ticked, the first click leaves it
    // on after the release and the second turns it off.
    EXPECT_TRUE(state().inputs[3].value);
    EXPECT_EQ(panel().outputLamp(kDQ, 2)->colour(), Red()) << "held after the release";
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(state().inputs[3].value);
    EXPECT_EQ(panel().outputLamp(kDQ, 2)->colour(), Black());
}

TEST_F(SimulationWindowTest, RightButtonCountsTheFastCounterWithoutSwitchingTheInput)
{
    AddLine(model, 1, {Cell(kFstCnt, 1)}, Cell(kDQ, 1));
    model.FastCounters[0].Preset = 3;
    ASSERT_TRUE(startSimulation());
    SimInputButton *button = panel().inputButton(InputGroup::kDiscreteInputs, 1);
    EXPECT_TRUE(button->isVisible()) << "a FstCnt1 contact shows DIn1 with its readouts";
    // The countdown starts at the preset, 3. One right-button press and release takes it to 2
    // while DIn1 stays off.
    EXPECT_EQ(state().fastCounterCountdown[0], 3);
    QTest::mousePress(button, Qt::RightButton);
    QTest::mouseRelease(button, Qt::RightButton);
    EXPECT_EQ(state().fastCounterCountdown[0], 2);
    EXPECT_FALSE(state().inputs[0].value);
}

TEST_F(SimulationWindowTest, OutputClickForcesAnOutputWithoutCoil)
{
    AddLine(model, 1, {Cell(kAux, 7)}, Cell(kDQ, 1));
    ASSERT_TRUE(startSimulation());
    // Aux7 has no coil in this program, so the forced value is not overwritten by a scan, and the
    // contact it feeds lights DQ1 at once.
    QTest::mouseClick(panel().outputButton(kAux, 7), Qt::LeftButton);
    EXPECT_EQ(panel().outputLamp(kAux, 7)->colour(), Red());
    EXPECT_EQ(panel().outputLamp(kDQ, 1)->colour(), Red());
    QTest::mouseClick(panel().outputButton(kDQ, 1), Qt::LeftButton);
    EXPECT_EQ(panel().outputLamp(kDQ, 1)->colour(), Red())
        << "the level coil restores its output in the same scan";
}

TEST_F(SimulationWindowTest, SliderMovesAnAnalogComparatorAndItsReadout)
{
    AddLine(model, 1, {Cell(kAnCmp, 1)}, Cell(kDQ, 1));
    AnalogComparatorRecord &cmp = model.AnalogComparators[0];
    cmp.ParamAType = 0; // PTC1
    cmp.ParamANo = 1;
    cmp.Operator = 0;   // A > B
    cmp.ParamBType = 2; // the comparator's own preset
    cmp.ParamBNo = 1;
    cmp.Preset = 40;
    cmp.FilterOn = 0;
    cmp.FilterOff = 0;
    // On failure the first message's text is printed to show why the start was refused.
    ASSERT_TRUE(startSimulation()) << (prompt.shown().empty() ? "" : prompt.shown()[0].text);
    EXPECT_TRUE(panel().group(View::kAnalogInputsGroup)->isVisible());
    // PTC1 starts at 25°C. Setting slider 3 to 5 reads 0.5V, so these sliders step in tenths of a
    // volt.
    EXPECT_EQ(panel().analogReadout(0)->text(), QString::fromUtf8("25°C"));
    EXPECT_EQ(panel().analogReadout(2)->text().left(8), QStringLiteral("1.0V -> "));
    panel().analogSlider(3)->setValue(5);
    EXPECT_EQ(panel().analogReadout(3)->text().left(8), QStringLiteral("0.5V -> "));
    // With PTC1 at 25 and the preset at 40, A > B is false. At 60 the comparator lamp and DQ1
    // light.
    EXPECT_EQ(panel().blockLamp(View::kAnCmpGroup, 1)->colour(), Black());

    QSlider *ptc1 = panel().analogSlider(0);
    ptc1->setValue(60);
    EXPECT_EQ(panel().analogReadout(0)->text(), QString::fromUtf8("60°C"));
    EXPECT_EQ(panel().blockLamp(View::kAnCmpGroup, 1)->colour(), Red());
    EXPECT_EQ(panel().outputLamp(kDQ, 1)->colour(), Red());

    // The position survives the end of the simulation and the next start.
    window->editorButton()->click();
    ASSERT_TRUE(startSimulation());
    EXPECT_EQ(panel().analogSlider(0)->value(), 60);
    EXPECT_EQ(panel().outputLamp(kDQ, 1)->colour(), Red());
}

TEST_F(SimulationWindowTest, ClockSlidersKeepTheDayWithinTheMonth)
{
    AddLine(model, 1, {Cell(kRTCWA, 1)}, Cell(kDQ, 1));
    ASSERT_TRUE(startSimulation());
    ASSERT_TRUE(panel().group(View::kRTCWAGroup)->isVisible());
    // Switching to English while simulating makes the readouts checked below English.
    window->SetLanguage(0);
    // Slider 0 is the year, 1 the month, 2 the day and 3 the minute of the day. The day is set to
    // 31 first; choosing 2012 and February clamps it to 29, a leap year, and switching to 2013
    // clamps it to 28.
    panel().clockSlider(2)->setValue(31);
    panel().clockSlider(0)->setValue(2012);
    panel().clockSlider(1)->setValue(2);
    EXPECT_EQ(panel().clockSlider(2)->value(), 29);
    EXPECT_EQ(panel().clockReadout(1)->text(), QStringLiteral("February"));
    EXPECT_EQ(state().clock.day, 29);
    panel().clockSlider(0)->setValue(2013);
    EXPECT_EQ(panel().clockSlider(2)->value(), 28);
    // 13 * 60 + 5 = 785 minutes, shown as 13:05.
    panel().clockSlider(3)->setValue(13 * 60 + 5);
    EXPECT_EQ(panel().clockReadout(3)->text(), QStringLiteral("13:05"));
    EXPECT_EQ(panel().weekdayReadout()->text(), QStringLiteral("Thursday")); // 28 Feb 2013
    window->SetLanguage(1);
    EXPECT_EQ(panel().clockReadout(1)->text(), QString::fromUtf8("Şubat"));
    EXPECT_EQ(panel().weekdayReadout()->text(), QString::fromUtf8("Perşembe"));
}

TEST_F(SimulationWindowTest, ViewMenuHidesAndShowsAGroup)
{
    AddLine(model, 1, {Cell(kDIn, 1)}, Cell(kDQ, 1));
    ASSERT_TRUE(startSimulation());
    QAction *item = panel().viewItem(View::kDiscreteOutputsGroup);
    // The panel's group items live in the main window's View menu.
    ASSERT_TRUE(window->mainMenu()->view->actions().contains(item));
    item->trigger();
    EXPECT_FALSE(panel().group(View::kDiscreteOutputsGroup)->isVisible());
    item->trigger();
    EXPECT_TRUE(panel().group(View::kDiscreteOutputsGroup)->isVisible());

    // The group is left unchecked before ending, so the next start must keep it hidden.
    item->trigger();
    window->editorButton()->click();
    ASSERT_TRUE(startSimulation());
    EXPECT_FALSE(panel().group(View::kDiscreteOutputsGroup)->isVisible())
        << "an unchecked group stays hidden at the next start";
}

TEST_F(SimulationWindowTest, EditorButtonEndsTheSimulation)
{
    AddLine(model, 1, {Cell(kDIn, 1)}, Cell(kDQ, 1));
    // The cursor is put at row 7, column 5; after the simulation ends, the grid must return to
    // this cell.
    leftClick(7, 5);
    ASSERT_TRUE(startSimulation());
    QTest::mouseClick(window->editorButton(), Qt::LeftButton);

    EXPECT_FALSE(window->simulating());
    EXPECT_FALSE(sim().timer1()->isActive());
    // Ending hides every group, re-enables the menus that starting locked, and disables View
    // again.
    for (int g = 0; g < View::kGroupCount; ++g) {
        EXPECT_FALSE(panel().group(View::Group(g))->isVisible()) << g;
    }
    const MainMenu &m = *window->mainMenu();
    for (QMenu *menu : {m.file, m.settings, m.transfer, m.misc}) {
        EXPECT_TRUE(menu->menuAction()->isEnabled());
    }
    EXPECT_FALSE(m.view->menuAction()->isEnabled());
    EXPECT_TRUE(window->simulationButton()->isEnabled());
    EXPECT_FALSE(window->editorButton()->isEnabled());
    EXPECT_EQ(window->grid()->current(), (GridCell{7, 5}));
}

TEST_F(SimulationWindowTest, SyntaxErrorIsShownAndTheEditorStays)
{
    // A contact with no link after it makes the start fail with exactly one kMissingLink error.
    model.contact(1, 5) = Cell(kDIn, 1); // no link after it
    leftClick(2, 2);
    EXPECT_FALSE(startSimulation());
    EXPECT_EQ(prompt.numbers(), std::vector<int>{MessageNumber(MessageId::kMissingLink)});
    EXPECT_EQ(prompt.shown()[0].icon, kIconError);
    // The cursor moves to the cell holding the unlinked contact.
    EXPECT_EQ(window->grid()->current(), (GridCell{5, GridContactColumn(1)}));
    EXPECT_FALSE(sim().timer1()->isActive());
    EXPECT_TRUE(window->mainMenu()->file->menuAction()->isEnabled());
    EXPECT_FALSE(panel().group(View::kDiscreteInputsGroup)->isVisible());
    EXPECT_TRUE(window->simulationButton()->isEnabled());
}

TEST_F(SimulationWindowTest, TickRunsTimersAndTheirReadouts)
{
    AddLine(model, 1, {Cell(kDIn, 1)}, Cell(kTmr, 1));
    AddLine(model, 2, {Cell(kTmr, 1)}, Cell(kDQ, 1));
    TimerRecord &timer = model.Timers[0];
    timer.TimerFunction = 0; // A: ON delay
    timer.TimeUnit = 1;      // tenths of a second
    timer.TA = 5;
    ASSERT_TRUE(startSimulation());
    EXPECT_EQ(panel().timerReadout(1)->background(), sim_colours::Stopped());
    QCheckBox *latch = panel().latchBox(InputGroup::kDiscreteInputs, 1);
    latch->setChecked(true);
    QTest::mouseClick(panel().inputButton(InputGroup::kDiscreteInputs, 1), Qt::LeftButton);
    tick(2);
    EXPECT_EQ(panel().timerReadout(1)->background(), Red()) << "running";
    EXPECT_EQ(panel().outputLamp(kDQ, 1)->colour(), Black());
    tick(5);
    EXPECT_EQ(panel().outputLamp(kDQ, 1)->colour(), Red());
    EXPECT_EQ(panel().blockLamp(View::kTimersGroup, 1)->colour(), Red());
    EXPECT_TRUE(sim().powerMap().at(5, 2));
}

TEST_F(SimulationWindowTest, PasswordButtonLightsForTwoTicks)
{
    AddLine(model, 1, {Cell(kPswd, 2)}, Cell(kDQ, 1));
    ASSERT_TRUE(startSimulation());
    // The password block's lamp and DQ1 light at the click and are off again after two ticks.
    QTest::mouseClick(panel().passwordButton(2), Qt::LeftButton);
    EXPECT_EQ(panel().blockLamp(View::kPswdGroup, 2)->colour(), Red());
    EXPECT_EQ(panel().outputLamp(kDQ, 1)->colour(), Red());
    tick(2);
    EXPECT_EQ(panel().blockLamp(View::kPswdGroup, 2)->colour(), Black());
    EXPECT_EQ(panel().outputLamp(kDQ, 1)->colour(), Black());
}

TEST_F(SimulationWindowTest, LcdShowsTheIoScreenAndRepaintsOnlyChangedCells)
{
    AddLine(model, 1, {Cell(kDIn, 3)}, Cell(kDQ, 2));
    // Only page 1 stays active, with Duration 1. The LCD starts with the title given by message 89
    // and shows the I/O screen after ten ticks.
    model.page(0, 1).Duration = 1;
    for (int page = 2; page <= kPagesPerScreen; ++page) {
        model.page(0, page).Active = 0;
    }
    model.Display.IOScreenBacklight = 1;
    window->SetLanguage(0);
    ASSERT_TRUE(startSimulation());
    LcdGroup *lcd = sim().lcd();
    EXPECT_EQ(lcd->title(), QString::fromUtf8(MessageText(89, true).data()));
    tick(10);
    EXPECT_EQ(lcd->title(), QStringLiteral("I/O States Screen"));
    EXPECT_TRUE(lcd->grid()->backlight());
    EXPECT_EQ(lcd->grid()->cellBackground(), QColor(0x7C, 0xFC, 0x00));

    QCheckBox *latch = panel().latchBox(InputGroup::kDiscreteInputs, 3);
    latch->setChecked(true);
    QTest::mouseClick(panel().inputButton(InputGroup::kDiscreteInputs, 3), Qt::LeftButton);
    EXPECT_EQ(lcd->grid()->line(1).left(5), QStringLiteral("I00X0"));
    EXPECT_EQ(lcd->grid()->line(2).left(4), QStringLiteral("Q0X0"));
    EXPECT_EQ(lcd->grid()->line(2).mid(11, 4), QStringLiteral(" run"));

    // The same picture again repaints nothing; switching the input off repaints its two
    // positions (the blinking asterisk may add one).
    EXPECT_EQ(lcd->grid()->showImage(ComposeLcd(state(), model, WallClockTime{})), 0);
    SimInputButton *button = panel().inputButton(InputGroup::kDiscreteInputs, 3);
    press(button);
    EXPECT_FALSE(state().inputs[2].value);
    EXPECT_GE(lcd->grid()->lastChangedCells(), 2);
    EXPECT_LE(lcd->grid()->lastChangedCells(), 3);
    release(button);
    EXPECT_EQ(lcd->grid()->lastChangedCells(), 0);

    // Turning the backlight off changes the background, so the next tick repaints every cell.
    model.Display.IOScreenBacklight = 0;
    tick(1);
    EXPECT_EQ(lcd->grid()->cellBackground(), QColor(0xC0, 0xDC, 0xC0));
    EXPECT_EQ(lcd->grid()->lastChangedCells(), kLcdCharacters) << "backlight: every cell";
}

TEST_F(SimulationWindowTest, LanguageSwitchRenamesThePanelWhileSimulating)
{
    AddLine(model, 1, {Cell(kDIn, 1)}, Cell(kDQ, 1));
    // The counter-to-auxiliary line makes the auxiliaries group present, so its title can be
    // checked in Turkish.
    AddLine(model, 2, {Cell(kCnt, 1)}, Cell(kAux, 1));
    window->SetLanguage(0);
    ASSERT_TRUE(startSimulation());
    EXPECT_EQ(panel().group(View::kDiscreteOutputsGroup)->title(),
              QStringLiteral("DQ - Discrete Outputs"));
    EXPECT_EQ(panel().viewItem(View::kDiscreteInputsGroup)->text(),
              QStringLiteral("Discrete Inputs"));
    window->SetLanguage(1);
    EXPECT_EQ(panel().group(View::kDiscreteOutputsGroup)->title(),
              QString::fromUtf8("DQ - Sayısal Çıkışlar"));
    EXPECT_EQ(panel().group(View::kAuxiliariesGroup)->title(),
              QString::fromUtf8("Aux - Yardımcı Röleler"));
    EXPECT_EQ(panel().viewItem(View::kDiscreteInputsGroup)->text(),
              QString::fromUtf8("Sayısal Girişler"));
    EXPECT_TRUE(window->simulating());
}

TEST_F(SimulationWindowTest, DraggedGroupKeepsItsPlaceAtTheNextStart)
{
    AddLine(model, 1, {Cell(kDIn, 1)}, Cell(kDQ, 1));
    ASSERT_TRUE(startSimulation());
    SimGroupBox *box = panel().group(View::kDiscreteOutputsGroup);
    const QPoint start = box->pos();
    // The press point is centred horizontally, 4 pixels below the top edge, where a press starts a
    // drag of the group. Moving by (-30, -40) must move the box by the same amount and keep it
    // there at the next start.
    const QPoint grip(box->width() / 2, 4);
    QTest::mousePress(box, Qt::LeftButton, Qt::NoModifier, grip);
    QTest::mouseMove(box, grip + QPoint(-30, -40));
    QTest::mouseRelease(box, Qt::LeftButton, Qt::NoModifier, grip + QPoint(-30, -40));
    EXPECT_EQ(box->pos(), start + QPoint(-30, -40));
    window->editorButton()->click();
    ASSERT_TRUE(startSimulation());
    EXPECT_EQ(box->pos(), start + QPoint(-30, -40));
}

TEST_F(SimulationWindowTest, EditingRefusesWhileSimulating)
{
    AddLine(model, 1, {Cell(kDIn, 1)}, Cell(kDQ, 1));
    ASSERT_TRUE(startSimulation());
    // While simulating, a right click opens no contact menu and Delete leaves the contact in
    // place.
    rightClick(1, 1);
    EXPECT_FALSE(popup(PopupMenuKind::Contact)->isVisible());
    leftClick(1, 1);
    QTest::keyClick(viewport(), Qt::Key_Delete);
    EXPECT_EQ(model.contact(1, 1).Kind, kDIn);
}

// Overwrites every byte of the given object with the generator's output, whatever its type.
template <typename T> void Scramble(T &records, std::mt19937 &random)
{
    auto *bytes = reinterpret_cast<unsigned char *>(&records);
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        bytes[i] = static_cast<unsigned char>(random());
    }
}

// Guards against readouts that trust the parameter tables: units, functions, presets
// and states far out of range must still draw.
TEST_F(SimulationWindowTest, ScrambledParameterTablesStillDraw)
{
    // A fixed seed gives the same scrambled values on every run.
    std::mt19937 random(7);
    // These lines put timers, counters, a fast counter, state machines, a counter comparator, a
    // clock block and a screen on the panel, so their readouts draw from the scrambled tables.
    AddLine(model, 1, {Cell(kDIn, 1), Cell(kFstCnt, 2)}, Cell(kTmr, 32));
    AddLine(model, 2, {Cell(kTmr, 32), Cell(kCnt, 32)}, Cell(kCnt, 32));
    AddLine(model, 3, {Cell(kSmA, 16), Cell(kSmB, 1)}, Cell(kSmB, 20));
    AddLine(model, 4, {Cell(kCntCmp, 32), Cell(kRTCYA, 8)}, Cell(kScr, 32));
    Scramble(model.Timers, random);
    Scramble(model.Counters, random);
    Scramble(model.FastCounters, random);
    Scramble(model.StateMachines, random);
    Scramble(model.CounterComparators, random);
    Scramble(model.AnalogInputs, random);
    Scramble(model.Screens, random);
    Scramble(model.Display, random);
    // Despite the scrambled tables, the start must succeed. Inputs, an analog slider and 25 scans
    // then run the blocks on those values.
    ASSERT_TRUE(startSimulation());
    QTest::mouseClick(panel().inputButton(InputGroup::kDiscreteInputs, 1), Qt::LeftButton);
    QTest::mouseClick(panel().inputButton(InputGroup::kDiscreteInputs, 2), Qt::RightButton);
    panel().analogSlider(5)->setValue(100);
    tick(25);
    window->SetLanguage(0);
    QApplication::processEvents();
    // The window must still render, and the LCD's first line must be exactly kLcdColumns wide.
    EXPECT_FALSE(window->grab().isNull());
    EXPECT_EQ(sim().lcd()->grid()->line(1).size(), kLcdColumns);
}

} // namespace
} // namespace ziru::testing
