// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tools/conversion_form.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

namespace ziru {

namespace {

// The period of timer1_, which recomputes the readings while the window is shown.
constexpr int kRecomputeInterval = 200; // ms
constexpr int kDigitWidth = 18;
constexpr int kBarWidth = 17;
constexpr int kBarHeight = 36;
// 18 + 17 + 6 = 41 pixels between the left edges of two neighbouring digits.
constexpr int kDigitStep = kDigitWidth + kBarWidth + 6;
const QColor kRed(255, 0, 0);

// Reads up to the terminating nul; the string_view overload below uses the view's own length
// instead.
QString Utf8(const char *text)
{
    return QString::fromUtf8(text);
}

QString Utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

// Bars 0..3 set the shunt, 4..7 the value at 4 mA and 8..11 the value at 20 mA. Everything is
// placed by absolute position with no layout, and the constructor ends by loading the defaults and
// computing once.
T_4_20mAConversionForm::T_4_20mAConversionForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("T_4_20mAConversionForm"));
    setModal(true);
    setWindowTitle(Utf8("ZIRU LX7; 4..20mA -> 0..10V Çevrim Hesaplayıcısı / Conversion "
                        "Calculator"));

    addLabel(Utf8("ZIRU LX7 PLC/Smart Relay için Harici Şönt Direnç ile 4..20mA -> 0..10V "
                  "Çevrim Hesaplayıcısı"),
             20, 12, true);
    addLabel(Utf8("4..20mA -> 0..10V Conversion Calculator for ZIRU LX7 PLC/Smart Relay with "
                  "External Shunt Resistor"),
             20, 32, true);

    addLabel(Utf8("Harici Şönt Direnç Değerini Girin:"), 20, 72);
    addLabel(Utf8("Enter Externel Shunt Resistor Value:"), 20, 90);
    addDigitGroup(0, 300, 70);
    // The shunt is set in tenths of an ohm: the decimal point stands before the last digit.
    addLabel(QStringLiteral("."), 300 + 3 * kDigitStep - 5, 80, true);
    addLabel(QStringLiteral("Ohm"), 300 + 4 * kDigitStep + 4, 80);
    addLabel(Utf8("Nominal Değer 500.0 Ohm"), 520, 72);
    addLabel(Utf8("Nominal Value 500.0 Ohms"), 520, 90);

    addLabel(Utf8("4mA Değerini Girin:"), 20, 132);
    addLabel(Utf8("Enter 4mA Value:"), 20, 150);
    addDigitGroup(4, 300, 130);
    addLabel(Utf8("Örnek: -1..5 bar için; LCD Formatı #.# için -10, LCD Formatı #.## için "
                  "-100"),
             20, 176);
    addLabel(Utf8("Example: For -1..5 bar; for LCD Format #.#  -10, for LCD Format #.## -100"), 20,
             194);

    addLabel(Utf8("20mA Değerini Girin:"), 20, 236);
    addLabel(Utf8("Enter 20mA Value:"), 20, 254);
    addDigitGroup(8, 300, 234);
    addLabel(Utf8("Örnek: -1..5 bar için; LCD Formatı #.# için 50, LCD Formatı #.## için 500"), 20,
             280);
    addLabel(Utf8("Example: For -1..5 bar; for LCD Format #.#  50, for LCD Format #.## 500"), 20,
             298);

    addLabel(Utf8("\"0-10 V Analog Giriş Ayarları\" Penceresinde Girilecek Hesaplanmış "
                  "Değerler:"),
             20, 340, true);
    addLabel(Utf8("Calculated Values that shall be entered at the \"0-10 V Analog Input "
                  "Parameters\" Screen:"),
             20, 358, true);
    addLabel(Utf8(kReading0VCaption.window), 20, 390);
    addLabel(Utf8(kReading10VCaption.window), 20, 412);
    // Filled by showReading on every recomputation.
    label35_ = addLabel(QString(), 320, 390, true);
    label35_->setObjectName(QStringLiteral("Label35"));
    label36_ = addLabel(QString(), 320, 412, true);
    label36_->setObjectName(QStringLiteral("Label36"));
    // Its visibility is set by Timer1Timer from the result's limit violation.
    limitLabel_ = addLabel(Utf8(kLimitWarning.window), 420, 400, true);
    limitLabel_->setObjectName(QStringLiteral("LimitLabel"));
    QPalette red = limitLabel_->palette();
    red.setColor(QPalette::WindowText, kRed);
    limitLabel_->setPalette(red);

    // These labels get their texts on every recomputation but are hidden by FormActivate.
    shuntLabel_ = addLabel(QString(), 600, 440);
    effectiveLabel_ = addLabel(QString(), 600, 456);
    v4Label_ = addLabel(QString(), 600, 472);
    v20Label_ = addLabel(QString(), 600, 488);
    slopeLabel_ = addLabel(QString(), 600, 504);
    offsetLabel_ = addLabel(QString(), 600, 520);
    exact10VLabel_ = addLabel(QString(), 600, 536);

    auto *close = new QPushButton(Utf8("Kapat / Close"), this);
    close->setObjectName(QStringLiteral("CloseButton"));
    // Keeps the button from becoming the dialog's default button, so Enter does not close the
    // window.
    close->setAutoDefault(false);
    close->setGeometry(330, 450, 120, 28);
    // Accepting hides the dialog, and hideEvent then stops the timer.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    timer1_ = new QTimer(this);
    timer1_->setInterval(kRecomputeInterval);
    connect(timer1_, &QTimer::timeout, this, &T_4_20mAConversionForm::Timer1Timer);
    setFixedSize(780, 496);
    FormActivate();
}

// With no layout, adjustSize sizes the label to its text at the given position.
QLabel *T_4_20mAConversionForm::addLabel(const QString &text, int x, int y, bool bold)
{
    auto *label = new QLabel(text, this);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    label->move(x, y);
    label->adjustSize();
    return label;
}

// A digit label with its scroll bar to the right, for bars firstBar .. firstBar + 3. The
// up arrow raises the digit.
void T_4_20mAConversionForm::addDigitGroup(int firstBar, int x, int y)
{
    QFont digitFont = font();
    digitFont.setPointSize(digitFont.pointSize() + 4);
    digitFont.setBold(true);
    for (int i = 0; i < 4; ++i) {
        const int bar = firstBar + i;
        auto *label = new QLabel(this);
        label->setFont(digitFont);
        label->setAlignment(Qt::AlignCenter);
        // The label is 36 - 12 = 24 pixels high and starts 6 pixels down, so it sits centred
        // beside the 36-pixel bar.
        label->setGeometry(x + i * kDigitStep, y + 6, kDigitWidth, kBarHeight - 12);
        // Object names count from 1: bar 0 is DigitLabel1 and ScrollBar1.
        label->setObjectName(QStringLiteral("DigitLabel%1").arg(bar + 1));
        auto *scroll = new QScrollBar(Qt::Vertical, this);
        scroll->setObjectName(QStringLiteral("ScrollBar%1").arg(bar + 1));
        scroll->setRange(ConversionBarMin(bar), ConversionBarMax(bar));
        scroll->setPageStep(1);
        // A vertical bar normally grows downward; inverted, its maximum sits at the top.
        scroll->setInvertedAppearance(true);
        scroll->setGeometry(x + i * kDigitStep + kDigitWidth + 2, y, kBarWidth, kBarHeight);
        // Each bar keeps its own digit label current; the label is the connection's context, so
        // the connection ends with the label.
        connect(scroll, &QScrollBar::valueChanged, label, [label, bar](int value) {
            label->setText(QString(QLatin1Char(ConversionBarDigit(bar, value))));
        });
        bars_[std::size_t(bar)] = scroll;
        digits_[std::size_t(bar)] = label;
    }
}

// Every opening starts again from the defaults, not from the last settings.
void T_4_20mAConversionForm::ShowModal()
{
    FormActivate();
    exec();
}

void T_4_20mAConversionForm::FormActivate()
{
    const ConversionBars defaults = DefaultConversionBars();
    for (int i = 0; i < kConversionBarCount; ++i) {
        QScrollBar *bar = bars_[std::size_t(i)];
        // valueChanged fires only when the value really changes, so a bar already at its default
        // would leave its digit blank without the explicit setText below.
        bar->setValue(defaults[std::size_t(i)]);
        digits_[std::size_t(i)]->setText(
            QString(QLatin1Char(ConversionBarDigit(i, defaults[std::size_t(i)]))));
    }
    for (QLabel *hidden : {shuntLabel_, effectiveLabel_, v4Label_, v20Label_, slopeLabel_,
                           offsetLabel_, exact10VLabel_}) {
        hidden->hide();
    }
    // Computes at once, so the readings are right before the first timer tick.
    Timer1Timer();
}

ConversionBars T_4_20mAConversionForm::barPositions() const
{
    ConversionBars positions{};
    for (int i = 0; i < kConversionBarCount; ++i) {
        positions[std::size_t(i)] = bars_[std::size_t(i)]->value();
    }
    return positions;
}

// Red when the result marks the reading outside the limits, black otherwise; adjustSize refits the
// label to the new number.
void T_4_20mAConversionForm::showReading(QLabel *label, long value, bool outside)
{
    label->setText(QString::number(value));
    label->adjustSize();
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, outside ? kRed : QColor(Qt::black));
    label->setPalette(palette);
}

// Reads every bar, converts, and writes the shunt with 1 decimal, the effective value with 3, and
// the slope, offset and exact 10 V with 4.
void T_4_20mAConversionForm::Timer1Timer()
{
    const ConversionInputs inputs = InputsOfBars(barPositions());
    const ConversionResult r = Convert4To20mA(inputs);
    shuntLabel_->setText(QString::number(r.shuntOhms, 'f', 1));
    effectiveLabel_->setText(QString::number(r.effectiveOhms, 'f', 3));
    v4Label_->setText(QString::number(inputs.at4mA));
    v20Label_->setText(QString::number(inputs.at20mA));
    slopeLabel_->setText(QStringLiteral("_A: ") + QString::number(r.slope, 'f', 4));
    offsetLabel_->setText(QStringLiteral("_B: ") + QString::number(r.offset, 'f', 4));
    exact10VLabel_->setText(QStringLiteral("V10: ") + QString::number(r.exact10V, 'f', 4));
    showReading(label35_, r.reading0V, r.limit0V);
    showReading(label36_, r.reading10V, r.limit10V);
    // The warning shows only while the result reports a limit violation.
    limitLabel_->setVisible(r.limitViolation());
}

void T_4_20mAConversionForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The timer runs only while the dialog is visible.
    timer1_->start();
}

void T_4_20mAConversionForm::hideEvent(QHideEvent *event)
{
    // Stopping on hide keeps a closed calculator from recomputing.
    timer1_->stop();
    QDialog::hideEvent(event);
}

} // namespace ziru
