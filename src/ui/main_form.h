/*
 * Declares the main window, which keeps a reference to a project that must outlive it.
 */
#pragma once

#include <QMainWindow>

namespace ziru {

struct Project;

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(Project &project, QWidget *parent = nullptr);

private:
    Project &project_;
};

} // namespace ziru
