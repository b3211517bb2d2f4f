// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/device/calibration_form.h"

#include "messages/message_table.h"
#include "ui/device/device_link_thread.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <ctime>

namespace ziru {

namespace {

// Polls run every 300 ms while Running; a tick that finds a request still pending is skipped, so
// the real rate can be slower.
constexpr int kTimer1Interval = 300;
// Bars span 0..100; after each move the bar returns to kScrollRest, and the position it was moved
// to is sent.
constexpr int kScrollMaximum = 100;

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

std::tm LocalNow()
{
    // localtime_r fills the caller's struct rather than a shared static buffer, so calls from
    // different threads do not share a result.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

// Indexed in CalibrationChannel order; the same caption labels a reading row and its scroll bar
// column.
constexpr std::array<const char *, kScaledChannels> kReadingCaptions{
    "V12:", "An1:", "An2:", "PTC:"};
constexpr std::array<const char *, kScaledChannels> kReadingNames{"V12Label", "An1Label",
                                                                  "An2Label", "PTCLabel"};
constexpr std::array<const char *, kScaledChannels> kScrollBarNames{
    "V12ScrollBar", "An1ScrollBar", "An2ScrollBar", "PTCScrollBar"};

} // namespace

// session_ shares a slot that starts empty between the form and every queued request; NewSession
// fills it on the link thread, and a request that finds it empty does nothing.
TCalibrationForm::TCalibrationForm(DeviceLinkThread &link, QWidget *parent)
    : QDialog(parent), link_(link), localTime_(LocalNow),
      session_(std::make_shared<std::unique_ptr<CalibrationSession>>())
{
    setObjectName(QStringLiteral("TCalibrationForm"));
    // The strip's geometry: controls 24 px high, 2 px from the top, 8 px apart, laid left to right
    // by placeControls in the order panel, label, bar.
    setModal(true);
    buildControls();
    // The timer must exist before ResetControls, whose SetIdle stops it.
    timer1_ = new QTimer(this);
    timer1_->setInterval(kTimer1Interval);
    connect(timer1_, &QTimer::timeout, this, &TCalibrationForm::Timer1Timer);
    connect(start_, &QPushButton::clicked, this, &TCalibrationForm::STARTButtonClick);
    connect(stop_, &QPushButton::clicked, this, &TCalibrationForm::STOPButtonClick);
    connect(done_, &QPushButton::clicked, this, &QDialog::accept);
    for (int c = 0; c < kScaledChannels; ++c) {
        const auto channel = static_cast<CalibrationChannel>(c);
        // Each lambda captures its channel by value, so one handler serves all four bars.
        connect(scrollBars_[std::size_t(c)], &QScrollBar::valueChanged, this,
                [this, channel] { ScrollBarChange(channel); });
    }
    // Shows captions and no-reading marks before the first opening; english_ still holds its
    // default here.
    ResetControls();
}

TCalibrationForm::~TCalibrationForm() = default;

void TCalibrationForm::buildControls()
{
    // Only widgets and layouts are made here; the constructor connects signals once every pointer
    // exists.
    caption_ = new QLabel(this);
    caption_->setObjectName(QStringLiteral("CalibrationLabel"));
    caption_->setAlignment(Qt::AlignCenter);
    QFont big = caption_->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 4);
    caption_->setFont(big);

    auto *values = new QGridLayout;
    // Raw channels fill rows 0..kRawChannels-1 in columns 0-1; scaled readings share the first
    // kScaledChannels rows in columns 2-3.
    for (int c = 0; c < kRawChannels; ++c) {
        values->addWidget(new QLabel(QStringLiteral("AnCh%1:").arg(c), this), c, 0);
        channels_[std::size_t(c)] = new QLabel(this);
        channels_[std::size_t(c)]->setObjectName(QStringLiteral("Ch%1").arg(c));
        channels_[std::size_t(c)]->setMinimumWidth(80);
        values->addWidget(channels_[std::size_t(c)], c, 1);
    }
    auto *bars = new QHBoxLayout;
    for (int c = 0; c < kScaledChannels; ++c) {
        const std::size_t i = std::size_t(c);
        values->addWidget(new QLabel(QString::fromLatin1(kReadingCaptions[i]), this), c, 2);
        readings_[i] = new QLabel(this);
        readings_[i]->setObjectName(QString::fromLatin1(kReadingNames[i]));
        readings_[i]->setMinimumWidth(110);
        values->addWidget(readings_[i], c, 3);

        auto *column = new QVBoxLayout;
        scrollBars_[i] = new QScrollBar(Qt::Vertical, this);
        scrollBars_[i]->setObjectName(QString::fromLatin1(kScrollBarNames[i]));
        scrollBars_[i]->setRange(0, kScrollMaximum);
        // Each bar starts at rest, so the first real move differs from rest and is sent.
        scrollBars_[i]->setValue(kScrollRest);
        scrollBars_[i]->setMinimumHeight(120);
        // Stretch 1 lets the bar take the column's height; its caption below gets none.
        column->addWidget(scrollBars_[i], 1, Qt::AlignHCenter);
        column->addWidget(new QLabel(QString::fromLatin1(kReadingCaptions[i]), this), 0,
                          Qt::AlignHCenter);
        bars->addLayout(column);
    }

    relays_ = new QGroupBox(QStringLiteral("  Röleler / Relays  "), this);
    relays_->setObjectName(QStringLiteral("RelaysRadioGroup"));
    relaysOff_ = new QRadioButton(QStringLiteral("OFF"), relays_);
    relaysOn_ = new QRadioButton(QStringLiteral("ON"), relays_);
    // OFF is checked at first, so polls send relaysOn false until the user picks ON.
    relaysOff_->setChecked(true);
    auto *relayLayout = new QVBoxLayout(relays_);
    relayLayout->addWidget(relaysOff_);
    relayLayout->addWidget(relaysOn_);

    start_ = new QPushButton(QStringLiteral("START"), this);
    start_->setObjectName(QStringLiteral("STARTButton"));
    stop_ = new QPushButton(QStringLiteral("STOP"), this);
    stop_->setObjectName(QStringLiteral("STOPButton"));
    // Done gets its text in ResetControls, in the current opening's language.
    done_ = new QPushButton(this);
    done_->setObjectName(QStringLiteral("DoneButton"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(start_);
    buttons->addWidget(stop_);
    buttons->addStretch();
    buttons->addWidget(done_);

    auto *middle = new QHBoxLayout;
    middle->addLayout(values);
    middle->addSpacing(20);
    middle->addLayout(bars);
    middle->addSpacing(20);
    middle->addWidget(relays_, 0, Qt::AlignTop);

    auto *layout = new QVBoxLayout(this);
    layout->addSpacing(8);
    layout->addWidget(caption_);
    layout->addLayout(middle);
    layout->addLayout(buttons);
}

void TCalibrationForm::setLocalTime(CalibrationSession::LocalTime localTime)
{
    // The new clock is copied into the next NewSession's lambda; a session already made keeps the
    // clock it was built with.
    localTime_ = std::move(localTime);
}

void TCalibrationForm::Send(std::function<void(CalibrationSession &session)> request,
                            std::function<void()> done)
{
    // Counted before queuing, so waiting() is true at once; the done callback counts it back down,
    // and Timer1Timer skips polls until then.
    ++requests_;
    link_.Run(
        portPath_, english_,
        [session = session_, request = std::move(request)](DeviceContext &) {
            if (*session) {
                request(**session);
            }
        },
        [this, done = std::move(done)] {
            // Runs on the form's thread; requestDone follows the caller's done, so observers see
            // its effects already applied.
            --requests_;
            done();
            emit requestDone();
        });
}

void TCalibrationForm::NewSession()
{
    // A fresh session per opening: the title collects one model name per START.
    ++requests_;
    // Queued like any request, so the link thread makes the new session before any START sent
    // after it; replacing the slot destroys the previous session there too.
    link_.Run(
        portPath_, english_,
        [session = session_, localTime = localTime_](DeviceContext &context) {
            *session = std::make_unique<CalibrationSession>(context, localTime);
        },
        [this] {
            --requests_;
            emit requestDone();
        });
}

void TCalibrationForm::ShowModal(const std::string &portPath, bool english)
{
    // Port and language are stored before FormActivate, since NewSession and ResetControls read
    // them; exec blocks until the dialog ends.
    portPath_ = portPath;
    english_ = english;
    FormActivate();
    exec();
}

void TCalibrationForm::FormActivate()
{
    // A window still running keeps its session and controls; only an idle one gets a new session
    // and a reset.
    if (running()) {
        return;
    }
    NewSession();
    ResetControls();
}

void TCalibrationForm::ResetControls()
{
    done_->setText(FromUtf8(MessageText(MessageId::kDone, english_)));
    caption_->setText(FromUtf8(MessageText(MessageId::kCalibration, english_)));
    // An empty suffix leaves the title as the bare caption until a START returns the session's
    // suffix.
    UpdateTitle({});
    SetIdle();
    ShowNoReadings();
}

void TCalibrationForm::UpdateTitle(const std::string &suffix)
{
    setWindowTitle(FromUtf8(MessageText(MessageId::kCalibration, english_)) +
                   QString::fromStdString(suffix));
}

void TCalibrationForm::SetIdle()
{
    phase_ = Phase::Idle;
    // Leaving a phase always stops polling; disabled bars send nothing.
    timer1_->stop();
    stop_->setEnabled(false);
    start_->setEnabled(true);
    done_->setEnabled(true);
    for (QScrollBar *bar : scrollBars_) {
        bar->setEnabled(false);
    }
}

void TCalibrationForm::ShowNoReadings()
{
    for (QLabel *label : channels_) {
        label->setText(QString::fromLatin1(kNoReading));
    }
    for (QLabel *label : readings_) {
        label->setText(QString::fromLatin1(kNoReading));
    }
}

void TCalibrationForm::STARTButtonClick()
{
    if (running()) {
        return;
    }
    // The phase changes before the request is queued, so a second click, reject and closeEvent see
    // the window running at once.
    phase_ = Phase::Starting;
    stop_->setEnabled(true);
    start_->setEnabled(false);
    done_->setEnabled(false);
    for (QScrollBar *bar : scrollBars_) {
        bar->setEnabled(true);
    }
    // Starts as kCalibrationNoAnswer: when no session exists the request is skipped, the value
    // stays, and the reply returns to Idle.
    auto result = std::make_shared<int>(kCalibrationNoAnswer);
    auto suffix = std::make_shared<std::string>();
    Send(
        [result, suffix](CalibrationSession &session) {
            *result = session.Start();
            *suffix = session.titleSuffix();
        },
        [this, result, suffix] {
            // The title is updated even when STOP came meanwhile.
            UpdateTitle(*suffix);
            if (phase_ != Phase::Starting) {
                return; // STOP was pressed meanwhile; its request follows this one
            }
            // Only kCalibrationReady starts polling; any other code re-enables START through
            // SetIdle.
            if (*result == kCalibrationReady) {
                phase_ = Phase::Running;
                timer1_->start();
            } else {
                SetIdle();
            }
        });
}

void TCalibrationForm::STOPButtonClick()
{
    // Ignored when idle or already stopping, so STOP is never queued twice.
    if (!running() || phase_ == Phase::Stopping) {
        return;
    }
    // Until the relay has stored its calibration, nothing but waiting is offered.
    phase_ = Phase::Stopping;
    timer1_->stop();
    stop_->setEnabled(false);
    for (QScrollBar *bar : scrollBars_) {
        bar->setEnabled(false);
    }
    Send(
        [](CalibrationSession &session) {
            // Stop is sent only while the session reports running; after a failed START there is
            // nothing to stop.
            if (session.running()) {
                session.Stop();
            }
        },
        [this] {
            // Back to idle whatever Stop did; Done becomes usable again only here.
            SetIdle();
            ShowNoReadings();
        });
}

void TCalibrationForm::Timer1Timer()
{
    // A tick that arrives after Running has ended stops the timer itself.
    if (phase_ != Phase::Running) {
        timer1_->stop();
        return;
    }
    if (waiting()) {
        return; // the line is still busy with the last request
    }
    // The relay choice is read here and passed by value, since the link-thread side must not read
    // widgets.
    const bool relaysOn = relaysOn_->isChecked();
    auto readings = std::make_shared<CalibrationReadings>();
    // Starts true, so a poll skipped for lack of a session is not taken as a failure.
    auto ok = std::make_shared<bool>(true);
    Send([relaysOn, readings,
          ok](CalibrationSession &session) { *ok = session.Poll(relaysOn, *readings); },
         [this, readings, ok] {
             // A reply arriving after STOP was pressed is ignored; STOP's own reply clears the
             // readings.
             if (phase_ != Phase::Running) {
                 return;
             }
             // Readings are shown even on failure, then replaced by no-reading marks when ok is
             // false.
             ShowReadings(*readings);
             if (!*ok) {
                 // The budget was spent: the session stopped and told the user.
                 SetIdle();
                 ShowNoReadings();
             }
         });
}

void TCalibrationForm::ShowReadings(const CalibrationReadings &values)
{
    // Only the first rawRead channels, capped at the array size, are updated; with rawRead 3,
    // Ch0..Ch2 change and the others keep their text.
    for (int c = 0; c < values.rawRead && c < kRawChannels; ++c) {
        channels_[std::size_t(c)]->setText(QString::number(values.raw[std::size_t(c)]));
    }
    for (int c = 0; c < values.scaledRead && c < kScaledChannels; ++c) {
        const std::uint16_t value = values.scaled[std::size_t(c)];
        // PTC is shown in ohms, the other scaled channels in volts.
        const std::string text = c == kChannelPTC ? FormatOhms(value) : FormatVolts(value);
        readings_[std::size_t(c)]->setText(QString::fromStdString(text));
    }
}

void TCalibrationForm::ScrollBarChange(CalibrationChannel channel)
{
    QScrollBar *bar = scrollBar(channel);
    // The setValue below re-enters this handler through valueChanged; resetting_ makes that call
    // return, and a bar already at rest has nothing to send.
    if (resetting_ || bar == nullptr || bar->value() == kScrollRest) {
        return;
    }
    // The position is taken before the bar is put back to rest.
    const int position = bar->value();
    resetting_ = true;
    bar->setValue(kScrollRest);
    resetting_ = false;
    // The bar is reset in every phase, but a step is sent only while Starting or Running.
    if (phase_ != Phase::Starting && phase_ != Phase::Running) {
        return;
    }
    auto ok = std::make_shared<bool>(true);
    Send(
        [channel, position, ok](CalibrationSession &session) {
            if (session.running()) {
                *ok = session.ScrollBarChanged(channel, position);
            }
        },
        [this, ok] {
            // A failed step ends the session only while Running; during Starting the START reply
            // decides.
            if (!*ok && phase_ == Phase::Running) {
                SetIdle();
                ShowNoReadings();
            }
        });
}

QLabel *TCalibrationForm::channelLabel(int channel) const
{
    // Any channel outside 0..kRawChannels-1 gives nullptr.
    return channel >= 0 && channel < kRawChannels ? channels_[std::size_t(channel)] : nullptr;
}

QLabel *TCalibrationForm::readingLabel(CalibrationChannel channel) const
{
    // Channels past the last scaled one give nullptr.
    return channel < kScaledChannels ? readings_[std::size_t(channel)] : nullptr;
}

QScrollBar *TCalibrationForm::scrollBar(CalibrationChannel channel) const
{
    return channel < kScaledChannels ? scrollBars_[std::size_t(channel)] : nullptr;
}

void TCalibrationForm::reject()
{
    // Only Done (enabled while idle) ends the window; the port stays open until STOP.
    if (!running()) {
        // Escape and other rejects close the window only while idle.
        QDialog::reject();
    }
}

void TCalibrationForm::closeEvent(QCloseEvent *event)
{
    // A close is ignored while running, the same rule as reject.
    if (running()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

} // namespace ziru
