/*
 * Builds the main window around a referenced project, setting its title and starting size.
 */
#include "ui/main_form.h"

#include "model/project.h"

namespace ziru {

TMainForm::TMainForm(Project &project, QWidget *parent) : QMainWindow(parent), project_(project)
{
    setWindowTitle(QString::fromUtf8("ZIRU® Ladder Editor V2.3 Rev.B"));
    resize(1024, 700);
}

} // namespace ziru
