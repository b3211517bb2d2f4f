// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "insight/model_compare.h"

#include <QDialog>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QLabel;
class QPushButton;
class QTableWidget;
class QTimer;

namespace ziru {

struct Project;
class UserPrompt;

// File > Compare with…: the differences between another project file and the open project,
// beside the editor. The other file is read once, as File > Open reads it (its refusals
// shown through the prompt); the list follows the open project's edits. A double-click on
// an entry goes to its place in the open project.
class TCompareForm : public QDialog
{
    Q_OBJECT
public:
    using Navigator = std::function<void(const ProjectPlace &)>;

    TCompareForm(const Project &project, UserPrompt &prompt, Navigator navigate,
                 QWidget *parent = nullptr);
    ~TCompareForm() override;

    // Reads `fileName` (bytes of the file system's name) and shows the list. False when the
    // file could not be opened; the window then stays as it was.
    bool CompareWith(const std::string &fileName);
    // Compares again when the open project changed since the list was filled.
    void RefreshIfChanged();
    void Refill();
    // What a double-click on row `row` does.
    void OpenRow(int row);

    const ModelComparison &comparison() const { return comparison_; }
    QTableWidget *list() const { return list_; }
    QLabel *summary() const { return summary_; }
    QTimer *watchTimer() const { return watch_; }

private:
    void setCaptions();

    const Project &project_;
    UserPrompt &prompt_;
    Navigator navigate_;
    std::unique_ptr<Project> other_;
    std::string otherName_;
    ModelComparison comparison_;
    std::uint64_t revision_ = 0;
    QLabel *summary_ = nullptr;
    QTableWidget *list_ = nullptr;
    QPushButton *close_ = nullptr;
    QTimer *watch_ = nullptr;
};

} // namespace ziru
