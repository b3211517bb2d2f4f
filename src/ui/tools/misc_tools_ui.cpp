// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tools/misc_tools_ui.h"

#include "model/project.h"
#include "ui/main/main_form.h"
#include "ui/main/main_menu.h"
#include "ui/tools/about_form.h"
#include "ui/tools/conversion_form.h"

#include <QAction>

namespace ziru {

// The three windows are built once as children of the main window and reused on every click; the
// two menu items are enabled here.
MiscToolsUi::MiscToolsUi(TMainForm &window, const Project &project)
    : QObject(&window), project_(project)
{
    about_ = new TAboutForm(&window);
    hakkinda_ = new THakkindaForm(&window);
    calculator_ = new T_4_20mAConversionForm(&window);
    MainMenu &menu = *window.mainMenu();
    menu.about->setEnabled(true);
    menu.calculator->setEnabled(true);
    connect(menu.about, &QAction::triggered, this, &MiscToolsUi::AboutItemClick);
    connect(menu.calculator, &QAction::triggered, this, &MiscToolsUi::ConversionItemClick);
}

void MiscToolsUi::AboutItemClick()
{
    // The language is checked at each click, so a language change applies the next time About
    // opens.
    AboutWindow *form = project_.model.english() ? static_cast<AboutWindow *>(about_)
                                                 : static_cast<AboutWindow *>(hakkinda_);
    form->exec();
}

void MiscToolsUi::ConversionItemClick()
{
    // ShowModal resets the calculator to its defaults before showing it modally.
    calculator_->ShowModal();
}

} // namespace ziru
