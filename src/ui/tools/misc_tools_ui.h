// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace ziru {

struct Project;
class TMainForm;
class TAboutForm;
class THakkindaForm;
class T_4_20mAConversionForm;

// The windows of the Miscellaneous menu, created once with the main window: About (the
// English or the Turkish window, after the project's language) and the 4-20 mA
// conversion calculator.
class MiscToolsUi : public QObject
{
    Q_OBJECT
public:
    MiscToolsUi(TMainForm &window, const Project &project);

    TAboutForm *aboutForm() const { return about_; }
    THakkindaForm *hakkindaForm() const { return hakkinda_; }
    T_4_20mAConversionForm *calculator() const { return calculator_; }

    // What About does: the window of the project's language, shown modally.
    void AboutItemClick();
    void ConversionItemClick();

private:
    const Project &project_;
    TAboutForm *about_ = nullptr;
    THakkindaForm *hakkinda_ = nullptr;
    T_4_20mAConversionForm *calculator_ = nullptr;
};

} // namespace ziru
