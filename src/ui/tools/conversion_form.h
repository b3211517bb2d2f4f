// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/current_loop_conversion.h"

#include <QDialog>

#include <array>

class QLabel;
class QScrollBar;
class QTimer;

namespace ziru {

// The 4-20 mA conversion calculator of the Miscellaneous menu: twelve digit scroll bars
// set the shunt and the values at 4 mA and 20 mA; every 200 ms the window recomputes the
// 0 V and 10 V readings (Convert4To20mA) and shows them, red with the limit warning when
// the relay cannot take them. Its texts are fixed, both languages side by side; it reads
// and writes nothing of the project.
class T_4_20mAConversionForm : public QDialog
{
    Q_OBJECT
public:
    explicit T_4_20mAConversionForm(QWidget *parent = nullptr);

    void ShowModal();
    // Back to the defaults (500.0 ohm, -100, 500), as the window opens.
    void FormActivate();
    // The 200 ms recomputation.
    void Timer1Timer();

    QScrollBar *scrollBar(int n) const { return bars_[std::size_t(n - 1)]; } // 1..12
    QLabel *digitLabel(int n) const { return digits_[std::size_t(n - 1)]; }
    QLabel *reading0VLabel() const { return label35_; }
    QLabel *reading10VLabel() const { return label36_; }
    QLabel *limitLabel() const { return limitLabel_; }
    QTimer *timer() const { return timer1_; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QLabel *addLabel(const QString &text, int x, int y, bool bold = false);
    void addDigitGroup(int firstBar, int x, int y);
    ConversionBars barPositions() const;
    void showReading(QLabel *label, long value, bool outside);

    std::array<QScrollBar *, kConversionBarCount> bars_{};
    std::array<QLabel *, kConversionBarCount> digits_{};
    QLabel *label35_ = nullptr; // the 0 V reading
    QLabel *label36_ = nullptr; // the 10 V reading
    QLabel *limitLabel_ = nullptr;
    // The intermediate values, kept hidden.
    QLabel *shuntLabel_ = nullptr;
    QLabel *effectiveLabel_ = nullptr;
    QLabel *v4Label_ = nullptr;
    QLabel *v20Label_ = nullptr;
    QLabel *slopeLabel_ = nullptr;
    QLabel *offsetLabel_ = nullptr;
    QLabel *exact10VLabel_ = nullptr;
    QTimer *timer1_ = nullptr;
};

} // namespace ziru
