// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/simulation/simulation_panel_view.h"

#include "model/clock_alarms.h"
#include "model/operands.h"
#include "ui/simulation/lcd_group.h"

#include <QAction>
#include <QCheckBox>
#include <QFontMetrics>
#include <QMenu>
#include <QSlider>

#include <algorithm>
#include <span>

namespace ziru {

namespace {

// Rows and columns of the groups, in pixels from the group's corner.
constexpr int kTop = 20;
// Input and password rows start at 37 so they clear the 34-pixel-wide row captions placed at x = 3
// (3 + 34 = 37).
constexpr int kInputLeft = 37;
constexpr int kOutputLeft = 10;
constexpr int kTimerLeft = 14;
constexpr int kCounterLeft = 18;
constexpr int kLampLeft = 10;
constexpr int kMachineLeft = 42;
// A button is 23 pixels wide. With kInputPitch of 25 this leaves a 2-pixel gap between
// neighbouring items.
constexpr int kItemWidth = 23;
constexpr int kButtonHeight = 20;

// The horizontal step between shown items. packOutputs, packLamps, packMachine and packPasswords
// also use kInputPitch.
constexpr int kInputPitch = 25;
constexpr int kTimerPitch = 34;
constexpr int kCounterPitch = 36;

// Object names indexed by group number, in the same order as the caption tables used in
// UpdateLanguage.
const char *const kGroupNames[SimulationPanelView::kGroupCount] = {
    "DiscreteInputsGroupBox", "DiscreteOutputsGroupBox", "AuxiliariesGroupBox", "TimersGroupBox",
    "CountersGroupBox",       "CntCmpGroupBox",          "SmAGroupBox",         "SmBGroupBox",
    "KeysGroupBox",           "AnCmpGroupBox",           "PswdGroupBox",        "RTCWAGroupBox",
    "AnalogInputsGroupBox",   "LCDDisplayGroupBox",
};

// margin-top leaves room for the title, which is drawn inside the margin at the top left.
const char *const kGroupStyle =
    "QGroupBox { background: #eef1f5; border: 1px solid #7d8794; border-radius: 4px;"
    " margin-top: 7px; }"
    "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
    " left: 8px; padding: 0 3px; color: #17324d; }";

QFont PanelFont(int pixelSize)
{
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    font.setPixelSize(pixelSize);
    return font;
}

// Centres an indicator of SimIndicator::kSize within a column of the given width, rounding down
// through integer division.
int LampOffset(int width)
{
    return (width - SimIndicator::kSize) / 2;
}

} // namespace

// Parented to the area through QObject, so Qt deletes the view together with the area. Groups are
// created first because every later create step looks its box up through group(). Widgets are only
// created here; their positions are set later by the pack functions.
SimulationPanelView::SimulationPanelView(SimulationPanel &actions, const ProjectModel &model,
                                         QWidget *area, QMenu *viewMenu)
    : QObject(area), actions_(actions), model_(model)
{
    createGroups(area, viewMenu);
    createInputGroup(InputGroup::kDiscreteInputs);
    createInputGroup(InputGroup::kKeys);
    createOutputGroup(kDQ);
    createOutputGroup(kAux);
    createTimers();
    createCounters();
    createLampGroup(kCntCmpGroup, kCounterComparators);
    createLampGroup(kAnCmpGroup, kAnalogComparators);
    createMachine(0);
    createMachine(1);
    createPasswords();
    createAnalogInputs();
    createClock();
}

SimulationPanelView::~SimulationPanelView() = default;

void SimulationPanelView::createGroups(QWidget *area, QMenu *viewMenu)
{
    for (int g = 0; g < kGroupCount; ++g) {
        SimGroupBox *box = nullptr;
        // The LCD group is an LcdGroup and is also kept in lcd_, so UpdateSimulationItems can
        // reach its grid.
        if (g == kLCDGroup) {
            lcd_ = new LcdGroup(area);
            box = lcd_;
        } else {
            box = new SimGroupBox(QString::fromLatin1(kGroupNames[g]), area);
        }
        box->setStyleSheet(QString::fromLatin1(kGroupStyle));
        QFont titleFont = PanelFont(11);
        titleFont.setBold(true);
        box->setFont(titleFont); // every control inside sets its own font

        groups_[std::size_t(g)] = box;

        // Each group gets a view-menu action that starts checked but disabled.
        // UpdateSimulationItems enables the actions and UpdateLanguage sets their text.
        QAction *item = viewMenu->addAction(QString());
        item->setCheckable(true);
        item->setChecked(true);
        item->setEnabled(false);
        connect(item, &QAction::toggled, this, [this, g](bool checked) {
            SimGroupBox *target = groups_[std::size_t(g)];
            // A toggle shows the group only when it is checked, its action is enabled and the
            // panel is active. Every other case hides it, so unchecking always removes the group.
            if (checked && viewItems_[std::size_t(g)]->isEnabled() && active_) {
                target->show();
                target->raise();
            } else {
                target->hide();
            }
        });
        viewItems_[std::size_t(g)] = item;
    }
}

QLabel *SimulationPanelView::makeLabel(QWidget *parent, const QString &text, QRect geometry,
                                       Qt::Alignment alignment, int pixelSize)
{
    auto *label = new QLabel(text, parent);
    label->setFont(PanelFont(pixelSize));
    label->setAlignment(alignment);
    label->setGeometry(geometry);
    return label;
}

// Buttons are numbered from 1 while the item arrays are 0-based. Each signal forwards the group
// along with the number.
void SimulationPanelView::createInputGroup(InputGroup which)
{
    const bool keys = which == InputGroup::kKeys;
    SimGroupBox *box = group(keys ? kKeysGroup : kDiscreteInputsGroup);
    const int count = keys ? kKeys : kDiscreteInputs;
    for (int n = 1; n <= count; ++n) {
        InputItem &item = keys ? keys_[std::size_t(n - 1)] : inputs_[std::size_t(n - 1)];
        item.button = new SimInputButton(n, box);
        item.button->setFont(PanelFont(10));
        item.button->setObjectName(QStringLiteral("%1Button%2")
                                       .arg(keys ? QStringLiteral("Key") : QStringLiteral("DIn"))
                                       .arg(n));
        item.latch = new QCheckBox(box);
        item.latch->setFocusPolicy(Qt::NoFocus);
        item.value = new SimIndicator(box);
        item.filtered = new SimIndicator(box);
        connect(item.button, &SimInputButton::mouseDown, this,
                [this, which](int number, bool left) { onInputDown(which, number, left); });
        connect(item.button, &SimInputButton::mouseUp, this,
                [this, which](int number) { onInputUp(which, number); });
        // Toggling the latch goes straight to SetLatching without afterAction, so no scanned
        // signal is emitted for it.
        connect(item.latch, &QCheckBox::toggled, this,
                [this, which, n](bool on) { actions_.SetLatching(which, n, on); });
        // Only the first kFastCounters discrete inputs get countdown and preset labels; keys never
        // do. For other items the pointers stay unset, and packInputs tests them before use.
        if (!keys && n <= kFastCounters) {
            item.countdown = makeLabel(box, QString(), {0, 0, kItemWidth, 12});
            item.preset = makeLabel(box, QString(), {0, 0, kItemWidth, 12});
            item.countdown->setToolTip(QStringLiteral("FstCnt%1").arg(n));
            item.preset->setToolTip(QStringLiteral("FstCnt%1").arg(n));
        }
    }
    // inputRowLabels_ holds the discrete-input captions at 0 and 1 and the key captions at 2 and
    // 3. The rows at kTop + 38 and kTop + 56 match the lamp rows set in packInputs.
    const int row = keys ? 2 : 0;
    inputRowLabels_[std::size_t(row)] =
        makeLabel(box, keys ? QStringLiteral("Key:") : QStringLiteral("DIn:"),
                  {3, kTop + 38, 34, 14}, Qt::AlignLeft | Qt::AlignVCenter);
    inputRowLabels_[std::size_t(row + 1)] =
        makeLabel(box, keys ? QStringLiteral("KeyFlt:") : QStringLiteral("DInFlt:"),
                  {3, kTop + 56, 34, 14}, Qt::AlignLeft | Qt::AlignVCenter);
    // Note 0 belongs to the discrete inputs and note 1 to the keys. Their final position and width
    // are set by packInputs.
    notes_[keys ? 1 : 0] =
        makeLabel(box, QString(), {6, 0, 200, 14}, Qt::AlignLeft | Qt::AlignVCenter);
}

void SimulationPanelView::createOutputGroup(std::int32_t kind)
{
    const bool aux = kind == kAux;
    SimGroupBox *box = group(aux ? kAuxiliariesGroup : kDiscreteOutputsGroup);
    const int count = aux ? kAuxiliaries : kDiscreteOutputs;
    for (int n = 1; n <= count; ++n) {
        OutputItem &item = aux ? auxiliaries_[std::size_t(n - 1)] : outputs_[std::size_t(n - 1)];
        item.button = new QPushButton(QString::number(n), box);
        item.button->setFont(PanelFont(10));
        item.button->setFocusPolicy(Qt::NoFocus);
        item.lamp = new SimIndicator(box);
        // An output click is forwarded with its kind and 1-based number, then reported through
        // afterAction.
        connect(item.button, &QPushButton::clicked, this, [this, kind, n] {
            actions_.ClickOutput(kind, n);
            afterAction();
        });
    }
    box->resize(200, kTop + 46);
}

void SimulationPanelView::createTimers()
{
    SimGroupBox *box = group(kTimersGroup);
    for (int n = 1; n <= kTimers; ++n) {
        TimerItem &item = timers_[std::size_t(n - 1)];
        item.title = makeLabel(box, QString(), {0, 0, kTimerPitch - 2, 13});
        item.remaining = new SimReadout(box);
        item.remaining->setFont(PanelFont(10));
        item.ta = makeLabel(box, QString(), {0, 0, kTimerPitch - 2, 13});
        item.tb = makeLabel(box, QString(), {0, 0, kTimerPitch - 2, 13});
        item.lamp = new SimIndicator(box);
    }
    // The row captions line up with the ta and tb rows that packTimers places at kTop + 30 and
    // kTop + 44.
    makeLabel(box, QStringLiteral("tA"), {2, kTop + 30, 12, 13}, Qt::AlignLeft, 9);
    makeLabel(box, QStringLiteral("tB"), {2, kTop + 44, 12, 13}, Qt::AlignLeft, 9);
    box->resize(200, kTop + 84);
}

void SimulationPanelView::createCounters()
{
    SimGroupBox *box = group(kCountersGroup);
    for (int n = 1; n <= kCounters; ++n) {
        CounterItem &item = counters_[std::size_t(n - 1)];
        item.number = makeLabel(box, QString::number(n), {0, 0, kCounterPitch - 2, 13});
        item.count = new SimReadout(box);
        item.count->setFont(PanelFont(10));
        item.preset = makeLabel(box, QString(), {0, 0, kCounterPitch - 2, 13});
        item.type = makeLabel(box, QString(), {0, 0, kCounterPitch - 2, 13});
        item.lamp = new SimIndicator(box);
    }
    // Lines up with the preset row at kTop + 30.
    makeLabel(box, QStringLiteral("Pr:"), {2, kTop + 30, 16, 13}, Qt::AlignLeft, 9);
    box->resize(145, kTop + 84);
}

void SimulationPanelView::createLampGroup(Group g, int count)
{
    SimGroupBox *box = group(g);
    // Any group other than kCntCmpGroup fills analogComparators_. count must not exceed the size
    // of the chosen array.
    const std::span<LampItem> items = g == kCntCmpGroup ? std::span<LampItem>(counterComparators_)
                                                        : std::span<LampItem>(analogComparators_);
    for (int n = 1; n <= count; ++n) {
        LampItem &item = items[std::size_t(n - 1)];
        item.label = makeLabel(box, QString::number(n), {0, 0, kItemWidth, 13});
        item.lamp = new SimIndicator(box);
    }
    box->resize(277, kTop + 38);
}

void SimulationPanelView::createMachine(int machine)
{
    SimGroupBox *box = group(machine == 0 ? kSmAGroup : kSmBGroup);
    MachineItems &m = machines_[std::size_t(machine)];
    const QString prefix = machine == 0 ? QStringLiteral("SmA") : QStringLiteral("SmB");
    const std::int32_t kind = machine == 0 ? kSmA : kSmB;
    for (int n = 1; n <= kStateMachineOutputs; ++n) {
        LampItem &item = m.outputs[std::size_t(n - 1)];
        item.label =
            makeLabel(box, QString::number(n), {0, 0, kItemWidth, 12}, Qt::AlignCenter, 9);
        item.lamp = new SimIndicator(box);
        // Output lamps are tipped with the machine prefix and Q plus the number, for example
        // "SmAQ2". Input lamps use CoilText for the machine's kind.
        item.lamp->setToolTip(prefix + QStringLiteral("Q%1").arg(n));
    }
    for (int n = 1; n <= kStateMachineInputs; ++n) {
        LampItem &item = m.inputs[std::size_t(n - 1)];
        item.label =
            makeLabel(box, QString::number(n), {0, 0, kItemWidth, 12}, Qt::AlignCenter, 9);
        item.lamp = new SimIndicator(box);
        item.lamp->setToolTip(QString::fromStdString(CoilText(n, kind)));
    }
    // The row captions sit level with the lamp rows that packMachine uses, kTop + 12 for outputs
    // and kTop + 42 for inputs.
    m.outputRow = makeLabel(box, prefix + QStringLiteral("Q:"), {3, kTop + 12, 40, 14},
                            Qt::AlignLeft | Qt::AlignVCenter);
    m.inputRow = makeLabel(box, prefix + QStringLiteral("In:"), {3, kTop + 42, 40, 14},
                           Qt::AlignLeft | Qt::AlignVCenter);
    m.tSet = makeLabel(box, QString(), {6, kTop + 60, 200, 14}, Qt::AlignLeft | Qt::AlignVCenter);
    m.timer = makeLabel(box, QString(), {6, kTop + 74, 200, 14}, Qt::AlignLeft | Qt::AlignVCenter);
}

void SimulationPanelView::createPasswords()
{
    SimGroupBox *box = group(kPswdGroup);
    for (int n = 1; n <= kPasswordFlags; ++n) {
        LampItem &item = passwords_[std::size_t(n - 1)];
        // The password button is stored in the item's label field. passwordButton casts it back,
        // which relies on this being a SimInputButton.
        auto *button = new SimInputButton(n, box);
        button->setFont(PanelFont(10));
        button->setObjectName(QStringLiteral("PswdButton%1").arg(n));
        // Only mouse-down acts on a password, and which mouse button was pressed is ignored.
        connect(button, &SimInputButton::mouseDown, this, [this](int number, bool) {
            actions_.PressPassword(number);
            afterAction();
        });
        item.label = button;
        item.lamp = new SimIndicator(box);
    }
    makeLabel(box, QStringLiteral("Pswd:"), {3, kTop + 22, 34, 14},
              Qt::AlignLeft | Qt::AlignVCenter);
    box->resize(275, kTop + 46);
}

void SimulationPanelView::createAnalogInputs()
{
    SimGroupBox *box = group(kAnalogInputsGroup);
    const TrackBars &bars = actions_.trackBars();
    constexpr int kRow = 23;
    // Rows run with the PTC inputs first and the analog inputs after them. onAnalogMoved maps
    // index i back to a 1-based number in the same way.
    for (int i = 0; i < kPtcInputs + kAnalogInputs; ++i) {
        const bool ptc = i < kPtcInputs;
        const QString name = ptc ? QStringLiteral("PTC%1").arg(i + 1)
                                 : QStringLiteral("AnIn%1").arg(i - kPtcInputs + 1);
        const int y = kTop + i * kRow;
        makeLabel(box, name, {8, y, 40, 18}, Qt::AlignLeft | Qt::AlignVCenter, 11);
        auto *slider = new QSlider(Qt::Horizontal, box);
        slider->setObjectName(name + QStringLiteral("TrackBar"));
        slider->setFocusPolicy(Qt::NoFocus);
        // PTC sliders cover -50..150 degrees. Analog sliders cover 0..100 tenths of a volt, which
        // is 0.0 to 10.0 V in the readout.
        slider->setRange(ptc ? -50 : 0, ptc ? 150 : 100);
        // The value is set before the valueChanged connection exists, so the initial position does
        // not call back into the simulator. createClock does the same.
        slider->setValue(ptc ? bars.ptc[i] : bars.analogInput[i - kPtcInputs]);
        slider->setGeometry(48, y, 150, 18);
        connect(slider, &QSlider::valueChanged, this,
                [this, i](int value) { onAnalogMoved(i, value); });
        analogSliders_[std::size_t(i)] = slider;
        analogReadouts_[std::size_t(i)] =
            makeLabel(box, QString(), {204, y, 112, 18}, Qt::AlignLeft | Qt::AlignVCenter, 11);
    }
    // The height allows six 23-pixel rows plus a 4-pixel margin.
    box->resize(322, kTop + 6 * kRow + 4);
}

void SimulationPanelView::createClock()
{
    SimGroupBox *box = group(kRTCWAGroup);
    const TrackBars &bars = actions_.trackBars();
    constexpr int kRow = 23;
    // Minimum and maximum for year, month, day and minute of day, in slider order.
    const int ranges[4][2] = {{2009, 2099}, {1, 12}, {1, 31}, {0, kMinutesPerDay - 1}};
    const int values[4] = {bars.year, bars.month, bars.day, bars.minute};
    const char *names[4] = {"Year", "Month", "Day", "Minute"};
    for (int i = 0; i < 4; ++i) {
        const int y = kTop + i * kRow;
        clockLabels_[std::size_t(i)] =
            makeLabel(box, QString(), {8, y, 44, 18}, Qt::AlignLeft | Qt::AlignVCenter, 11);
        auto *slider = new QSlider(Qt::Horizontal, box);
        slider->setObjectName(QStringLiteral("RTC%1TrackBar").arg(QLatin1String(names[i])));
        slider->setFocusPolicy(Qt::NoFocus);
        slider->setRange(ranges[i][0], ranges[i][1]);
        slider->setValue(values[i]);
        slider->setGeometry(54, y, 160, 18);
        connect(slider, &QSlider::valueChanged, this, [this] { onClockMoved(); });
        clockSliders_[std::size_t(i)] = slider;
        clockReadouts_[std::size_t(i)] =
            makeLabel(box, QString(), {220, y, 90, 18}, Qt::AlignLeft | Qt::AlignVCenter, 11);
    }
    // The day maximum is narrowed to the starting month after creation. QSlider clamps the day
    // value if it is now above that maximum.
    clockSliders_[2]->setMaximum(DaysInMonth(bars.year, bars.month));
    weekday_ = makeLabel(box, QString(), {220, kTop + 4 * kRow, 90, 18},
                         Qt::AlignLeft | Qt::AlignVCenter, 11);
    box->resize(316, kTop + 5 * kRow + 4);
}

// ---- packing ---------------------------------------------------------------------------

void SimulationPanelView::UpdateSimulationItems()
{
    // Used operands are found once and shared by every pack step. Each step sets shown_ to the
    // number of items it laid out.
    const UsedOperands used = FindUsedOperands(model_);
    packInputs(InputGroup::kDiscreteInputs, used);
    packInputs(InputGroup::kKeys, used);
    packOutputs(kDQ, used);
    packOutputs(kAux, used);
    packTimers(used);
    packCounters(used);
    packLamps(kCntCmpGroup, kCntCmp, used);
    packLamps(kAnCmpGroup, kAnCmp, used);
    packMachine(0, used);
    packMachine(1, used);
    packPasswords(used);

    bool clockUsed = false;
    bool anCmpUsed = false;
    // Operand numbers are 1-based, up to kMaxOperandIndex. The clock group counts as used if any
    // RTCWA or RTCYA contact is used.
    for (int n = 1; n <= kMaxOperandIndex; ++n) {
        clockUsed = clockUsed || used.contact[kRTCWA][n] || used.contact[kRTCYA][n];
        anCmpUsed = anCmpUsed || used.contact[kAnCmp][n];
    }
    shown_[kRTCWAGroup] = clockUsed ? 1 : 0;
    // The analog-input and LCD groups are always available. The analog inputs start checked only
    // when some analog comparator is in use.
    shown_[kAnalogInputsGroup] = 1;
    shown_[kLCDGroup] = 1;
    viewItems_[kAnalogInputsGroup]->setChecked(anCmpUsed);
    // An action is enabled exactly when its group has something to show, which is what ShowGroups
    // and the toggle handler check.
    for (int g = 0; g < kGroupCount; ++g) {
        viewItems_[std::size_t(g)]->setEnabled(shown_[std::size_t(g)] > 0);
    }
    lcd_->grid()->invalidate();
}

void SimulationPanelView::packInputs(InputGroup which, const UsedOperands &used)
{
    const bool keys = which == InputGroup::kKeys;
    const std::int32_t kind = keys ? kKey : kDIn;
    const std::int32_t filteredKind = keys ? kKeyFlt : kDInFlt;
    const int count = keys ? kKeys : kDiscreteInputs;
    // k counts only shown items, so unused operands leave no gaps. For example, if inputs 1 and 4
    // are used, input 1 sits at x = 37 and input 4 at x = 62.
    int k = 0;
    bool fastCounters = false;
    for (int n = 1; n <= count; ++n) {
        InputItem &item = keys ? keys_[std::size_t(n - 1)] : inputs_[std::size_t(n - 1)];
        const bool counter = !keys && n <= kFastCounters && used.fastCounterNeeded[n - 1];
        if (!keys && n <= kFastCounters) {
            fastCounterShown_[n - 1] = counter;
        }
        // An input is shown if its plain or filtered contact is used, or if its fast counter is
        // needed.
        const bool show = used.contact[kind][n] || used.contact[filteredKind][n] || counter;
        const int x = kInputLeft + k * kInputPitch;
        for (QWidget *w :
             {static_cast<QWidget *>(item.button), static_cast<QWidget *>(item.latch),
              static_cast<QWidget *>(item.value), static_cast<QWidget *>(item.filtered)}) {
            w->setVisible(show);
        }
        // Countdown labels are moved to the current column even when hidden. They can only be
        // visible when the input itself is shown, because a needed counter forces show.
        if (item.countdown) {
            item.countdown->setVisible(counter);
            item.preset->setVisible(counter);
            item.countdown->move(x, kTop + 73);
            item.preset->move(x, kTop + 85);
            fastCounters = fastCounters || counter;
        }
        if (!show) {
            continue;
        }
        item.button->setGeometry(x, kTop, kItemWidth, kButtonHeight);
        item.latch->setGeometry(x + 5, kTop + 21, 16, 16);
        item.value->move(x + LampOffset(kItemWidth), kTop + 38);
        item.filtered->move(x + LampOffset(kItemWidth), kTop + 56);
        ++k;
    }
    const Group g = keys ? kKeysGroup : kDiscreteInputsGroup;
    shown_[g] = k;
    // The note drops below the fast-counter rows when any are shown (kTop + 100), and otherwise
    // sits at kTop + 74.
    const int noteTop = kTop + (fastCounters ? 100 : 74);
    notes_[keys ? 1 : 0]->setGeometry(6, noteTop, 220, 14);
    // Width is 25 × k + 39 with a floor of 215 for inputs and 200 for keys. For example, ten shown
    // inputs give 289.
    const int width = std::max(kInputPitch * k + 39, keys ? 200 : 215);
    group(g)->resize(width, noteTop + 20);
    notes_[keys ? 1 : 0]->setFixedWidth(width - 10);
}

void SimulationPanelView::packOutputs(std::int32_t kind, const UsedOperands &used)
{
    const bool aux = kind == kAux;
    const int count = aux ? kAuxiliaries : kDiscreteOutputs;
    int k = 0;
    for (int n = 1; n <= count; ++n) {
        OutputItem &item = aux ? auxiliaries_[std::size_t(n - 1)] : outputs_[std::size_t(n - 1)];
        // Visibility follows used.any for this kind and number. Shown outputs are laid out from x
        // = 10 at a pitch of 25.
        const bool show = used.any(kind, n);
        item.button->setVisible(show);
        item.lamp->setVisible(show);
        if (!show) {
            continue;
        }
        const int x = kOutputLeft + k * kInputPitch;
        item.button->setGeometry(x, kTop, kItemWidth, kButtonHeight);
        item.lamp->move(x + LampOffset(kItemWidth), kTop + 24);
        ++k;
    }
    const Group g = aux ? kAuxiliariesGroup : kDiscreteOutputsGroup;
    shown_[g] = k;
    // The floor is 210 pixels for auxiliaries and 200 for discrete outputs.
    group(g)->resize(std::max(kInputPitch * k + 20, aux ? 210 : 200), kTop + 46);
}

void SimulationPanelView::packTimers(const UsedOperands &used)
{
    int k = 0;
    for (int n = 1; n <= kTimers; ++n) {
        TimerItem &item = timers_[std::size_t(n - 1)];
        const bool show = used.any(kTmr, n);
        for (QWidget *w : {static_cast<QWidget *>(item.title),
                           static_cast<QWidget *>(item.remaining), static_cast<QWidget *>(item.ta),
                           static_cast<QWidget *>(item.tb), static_cast<QWidget *>(item.lamp)}) {
            w->setVisible(show);
        }
        if (!show) {
            continue;
        }
        // Each timer column is 34 pixels wide with 32 usable. The lamp is centred in those 32.
        const int x = kTimerLeft + k * kTimerPitch;
        const int w = kTimerPitch - 2;
        item.title->move(x, kTop);
        item.remaining->setGeometry(x, kTop + 14, w, 14);
        item.ta->move(x, kTop + 30);
        item.tb->move(x, kTop + 44);
        item.lamp->move(x + LampOffset(w), kTop + 62);
        ++k;
    }
    shown_[kTimersGroup] = k;
    // The minimum width is 200. Three timers need 34 × 3 + 25 = 127, so they still get 200.
    group(kTimersGroup)->resize(std::max(kTimerPitch * k + 25, 200), kTop + 84);
}

void SimulationPanelView::packCounters(const UsedOperands &used)
{
    int k = 0;
    for (int n = 1; n <= kCounters; ++n) {
        CounterItem &item = counters_[std::size_t(n - 1)];
        const bool show = used.any(kCnt, n);
        for (QWidget *w : {static_cast<QWidget *>(item.number), static_cast<QWidget *>(item.count),
                           static_cast<QWidget *>(item.preset), static_cast<QWidget *>(item.type),
                           static_cast<QWidget *>(item.lamp)}) {
            w->setVisible(show);
        }
        if (!show) {
            continue;
        }
        const int x = kCounterLeft + k * kCounterPitch;
        const int w = kCounterPitch - 2;
        item.number->move(x, kTop);
        item.count->setGeometry(x, kTop + 14, w, 14);
        item.preset->move(x, kTop + 30);
        item.type->move(x, kTop + 44);
        item.lamp->move(x + LampOffset(w), kTop + 62);
        ++k;
    }
    shown_[kCountersGroup] = k;
    // The minimum width is 145. Four counters give 36 × 4 + 25 = 169.
    group(kCountersGroup)->resize(std::max(kCounterPitch * k + 25, 145), kTop + 84);
}

void SimulationPanelView::packLamps(Group g, std::int32_t kind, const UsedOperands &used)
{
    const std::span<LampItem> items = g == kCntCmpGroup ? std::span<LampItem>(counterComparators_)
                                                        : std::span<LampItem>(analogComparators_);
    int k = 0;
    // The loop runs over the whole chosen array, so its length sets how many comparators are
    // checked.
    for (int n = 1; n <= int(items.size()); ++n) {
        LampItem &item = items[std::size_t(n - 1)];
        const bool show = used.contact[kind][n];
        item.label->setVisible(show);
        item.lamp->setVisible(show);
        if (!show) {
            continue;
        }
        const int x = kLampLeft + k * kInputPitch;
        item.label->move(x, kTop);
        item.lamp->move(x + LampOffset(kItemWidth), kTop + 15);
        ++k;
    }
    shown_[g] = k;
    // The group is never narrower than 277 pixels.
    group(g)->resize(std::max(kInputPitch * k + 20, 277), kTop + 38);
}

void SimulationPanelView::packMachine(int machine, const UsedOperands &used)
{
    MachineItems &m = machines_[std::size_t(machine)];
    const std::int32_t kind = machine == 0 ? kSmA : kSmB;
    int outputs = 0;
    for (int n = 1; n <= kStateMachineOutputs; ++n) {
        LampItem &item = m.outputs[std::size_t(n - 1)];
        // Output lamps follow contacts of the machine kind, while the input lamps below follow
        // coils of the same kind.
        const bool show = used.contact[kind][n];
        item.label->setVisible(show);
        item.lamp->setVisible(show);
        if (show) {
            const int x = kMachineLeft + outputs * kInputPitch;
            item.label->move(x, kTop);
            item.lamp->move(x + LampOffset(kItemWidth), kTop + 12);
            ++outputs;
        }
    }
    int inputs = 0;
    for (int n = 1; n <= kStateMachineInputs; ++n) {
        LampItem &item = m.inputs[std::size_t(n - 1)];
        const bool show = used.coil[kind][n];
        item.label->setVisible(show);
        item.lamp->setVisible(show);
        if (show) {
            const int x = kMachineLeft + inputs * kInputPitch;
            item.label->move(x, kTop + 30);
            item.lamp->move(x + LampOffset(kItemWidth), kTop + 42);
            ++inputs;
        }
    }
    const Group g = machine == 0 ? kSmAGroup : kSmBGroup;
    shown_[g] = outputs + inputs;
    // The caption carries the state number and the enable state; the group is never
    // made narrower than the longest caption in either language.
    const QFontMetrics metrics(group(g)->font());
    // Both sample captions use the two-digit state 48 and the disabled wording in each language.
    // The group is therefore sized for the wider language however the caption changes later.
    int captionWidth = 0;
    for (const char *caption : {"  State No: 48 / Disabled  ", "  Durum No: 48 / Etkin Değil  "}) {
        captionWidth =
            std::max(captionWidth, metrics.horizontalAdvance(QString::fromUtf8(caption)));
    }
    // The width is the larger of the lamp rows (the longer of outputs or inputs, at a pitch of 25,
    // plus 45) and the caption width plus 24.
    const int width = std::max(kInputPitch * std::max(outputs, inputs) + 45, captionWidth + 24);
    group(g)->resize(width, kTop + 94);
    // The timer lines follow the group width, but never drop below 10 pixels.
    m.tSet->setFixedWidth(std::max(width - 8, 10));
    m.timer->setFixedWidth(std::max(width - 8, 10));
}

void SimulationPanelView::packPasswords(const UsedOperands &used)
{
    int k = 0;
    for (int n = 1; n <= kPasswordFlags; ++n) {
        LampItem &item = passwords_[std::size_t(n - 1)];
        const bool show = used.contact[kPswd][n];
        item.label->setVisible(show);
        item.lamp->setVisible(show);
        if (!show) {
            continue;
        }
        // Passwords start at the same column as the inputs, which leaves room for the "Pswd:"
        // caption.
        const int x = kInputLeft + k * kInputPitch;
        item.label->setGeometry(x, kTop, kItemWidth, kButtonHeight);
        item.lamp->move(x + LampOffset(kItemWidth), kTop + 24);
        ++k;
    }
    shown_[kPswdGroup] = k;
    group(kPswdGroup)->resize(std::max(kInputPitch * k + 39, 275), kTop + 46);
}

// ---- showing ---------------------------------------------------------------------------

void SimulationPanelView::ShowGroups(const QRect &area)
{
    // Groups the user has not moved are packed in rows from the bottom of the area
    // upwards, so that the top of the diagram stays in view.
    constexpr int kSpacing = 6;
    // x walks right along the current row. rowBottom is that row's lower edge, and rowHeight is
    // the tallest box placed in it so far.
    int x = area.left();
    int rowBottom = area.bottom();
    int rowHeight = 0;
    // Set before any box is shown, so the view-menu toggle handler can show groups from now on.
    active_ = true;
    for (int g = 0; g < kGroupCount; ++g) {
        SimGroupBox *box = groups_[std::size_t(g)];
        const bool visible =
            viewItems_[std::size_t(g)]->isEnabled() && viewItems_[std::size_t(g)]->isChecked();
        if (!visible) {
            box->hide();
            continue;
        }
        if (!box->dragged()) {
            // A box moves to a new row only if it is not first in its row and would pass the right
            // edge. A box wider than the area therefore still gets a row of its own. For example,
            // with left 0, right 500 and three boxes 200 wide, the third starts a new row because
            // 412 + 200 > 500.
            if (x > area.left() && x + box->width() > area.right()) {
                x = area.left();
                rowBottom -= rowHeight + kSpacing;
                rowHeight = 0;
            }
            // The top is clamped to the area, so once rows run out, boxes overlap at the top
            // instead of leaving the area.
            box->move(x, std::max(area.top(), rowBottom - box->height()));
            x += box->width() + kSpacing;
            rowHeight = std::max(rowHeight, box->height());
        }
        // Boxes the user has dragged keep their position but are still shown and raised.
        box->show();
        box->raise();
    }
}

void SimulationPanelView::HideGroups()
{
    // Clearing active_ stops the view-menu toggle handler from showing groups until ShowGroups
    // runs again.
    active_ = false;
    for (SimGroupBox *box : groups_) {
        box->hide();
    }
}

// ---- actions ---------------------------------------------------------------------------

void SimulationPanelView::onInputDown(InputGroup which, int n, bool left)
{
    // Each user action ends with afterAction, which emits scanned.
    actions_.InputMouseDown(which, n, left);
    afterAction();
}

void SimulationPanelView::onInputUp(InputGroup which, int n)
{
    actions_.InputMouseUp(which, n);
    afterAction();
}

void SimulationPanelView::onAnalogMoved(int i, int value)
{
    // Skips the call when a slider is being changed from code rather than by the user.
    if (movingSliders_) {
        return;
    }
    // Slider indices hold the PTC inputs first. For example, i = kPtcInputs becomes analog input
    // 1.
    if (i < kPtcInputs) {
        actions_.MovePtc(i + 1, value);
    } else {
        actions_.MoveAnalogInput(i - kPtcInputs + 1, value);
    }
    afterAction();
}

void SimulationPanelView::onClockMoved()
{
    if (movingSliders_) {
        return;
    }
    const int year = clockSliders_[0]->value();
    const int month = clockSliders_[1]->value();
    {
        // Keep the day within the month before anything reads it.
        movingSliders_ = true;
        // Narrowing the maximum can clamp the day slider, which emits valueChanged. The flag makes
        // that nested call return at once. For example, day 31 with month changed to 4 becomes 30,
        // and MoveClock then receives day 30.
        clockSliders_[2]->setMaximum(DaysInMonth(year, month));
        movingSliders_ = false;
    }
    actions_.MoveClock(year, month, clockSliders_[2]->value(), clockSliders_[3]->value());
    afterAction();
}

void SimulationPanelView::afterAction()
{
    // Every button, slider and password action reaches the simulator first and is then reported
    // through this signal.
    emit scanned();
}

// ---- access ----------------------------------------------------------------------------

SimInputButton *SimulationPanelView::inputButton(InputGroup which, int n) const
{
    // n is 1-based. Any number outside the group's range returns nullptr.
    if (which == InputGroup::kKeys) {
        return n >= 1 && n <= kKeys ? keys_[std::size_t(n - 1)].button : nullptr;
    }
    return n >= 1 && n <= kDiscreteInputs ? inputs_[std::size_t(n - 1)].button : nullptr;
}

QCheckBox *SimulationPanelView::latchBox(InputGroup which, int n) const
{
    if (which == InputGroup::kKeys) {
        return n >= 1 && n <= kKeys ? keys_[std::size_t(n - 1)].latch : nullptr;
    }
    return n >= 1 && n <= kDiscreteInputs ? inputs_[std::size_t(n - 1)].latch : nullptr;
}

SimIndicator *SimulationPanelView::inputLamp(InputGroup which, int n, bool filtered) const
{
    const InputItem *item = nullptr;
    if (which == InputGroup::kKeys && n >= 1 && n <= kKeys) {
        item = &keys_[std::size_t(n - 1)];
    } else if (which == InputGroup::kDiscreteInputs && n >= 1 && n <= kDiscreteInputs) {
        item = &inputs_[std::size_t(n - 1)];
    }
    // Returns the filtered lamp or the plain one depending on the flag, and nullptr for an unknown
    // group or an out-of-range number.
    return item ? (filtered ? item->filtered : item->value) : nullptr;
}

QPushButton *SimulationPanelView::outputButton(std::int32_t kind, int n) const
{
    if (kind == kDQ && n >= 1 && n <= kDiscreteOutputs) {
        return outputs_[std::size_t(n - 1)].button;
    }
    if (kind == kAux && n >= 1 && n <= kAuxiliaries) {
        return auxiliaries_[std::size_t(n - 1)].button;
    }
    return nullptr;
}

SimIndicator *SimulationPanelView::outputLamp(std::int32_t kind, int n) const
{
    if (kind == kDQ && n >= 1 && n <= kDiscreteOutputs) {
        return outputs_[std::size_t(n - 1)].lamp;
    }
    if (kind == kAux && n >= 1 && n <= kAuxiliaries) {
        return auxiliaries_[std::size_t(n - 1)].lamp;
    }
    return nullptr;
}

SimIndicator *SimulationPanelView::blockLamp(Group g, int n) const
{
    // Checks that a 1-based n fits within the given array.
    const auto in = [n](const auto &items) { return n >= 1 && n <= int(items.size()); };
    switch (g) {
    case kTimersGroup:
        return in(timers_) ? timers_[std::size_t(n - 1)].lamp : nullptr;
    case kCountersGroup:
        return in(counters_) ? counters_[std::size_t(n - 1)].lamp : nullptr;
    case kCntCmpGroup:
        return in(counterComparators_) ? counterComparators_[std::size_t(n - 1)].lamp : nullptr;
    case kAnCmpGroup:
        return in(analogComparators_) ? analogComparators_[std::size_t(n - 1)].lamp : nullptr;
    case kPswdGroup:
        return in(passwords_) ? passwords_[std::size_t(n - 1)].lamp : nullptr;
    case kSmAGroup:
    case kSmBGroup: {
        // For the state-machine groups only the output lamps can be reached here. Groups not
        // listed return nullptr.
        const MachineItems &m = machines_[g == kSmAGroup ? 0 : 1];
        return in(m.outputs) ? m.outputs[std::size_t(n - 1)].lamp : nullptr;
    }
    default:
        return nullptr;
    }
}

SimReadout *SimulationPanelView::timerReadout(int n) const
{
    return n >= 1 && n <= kTimers ? timers_[std::size_t(n - 1)].remaining : nullptr;
}

SimReadout *SimulationPanelView::counterReadout(int n) const
{
    return n >= 1 && n <= kCounters ? counters_[std::size_t(n - 1)].count : nullptr;
}

SimInputButton *SimulationPanelView::passwordButton(int n) const
{
    // The cast relies on createPasswords having stored a SimInputButton in the label field.
    return n >= 1 && n <= kPasswordFlags
               ? static_cast<SimInputButton *>(passwords_[std::size_t(n - 1)].label)
               : nullptr;
}

} // namespace ziru
