#include "model/project.h"
#include "ui/main_form.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    auto project = ziru::MakeProject();
    ziru::TMainForm window(*project);
    window.show();
    return app.exec();
}
