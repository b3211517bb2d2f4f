// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "insight/cross_reference.h"

#include <QDialog>

#include <cstdint>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class QTimer;

namespace ziru {

struct Project;

// Miscellaneous > Cross Reference: where every operand is used, as a list that sorts by a
// click on a column's header and filters by kind, by text, and to the operands used but
// never written or written but never read. A double-click on a row goes to the use (the
// ladder cell, or the table, screen or menu editor on its row). The window stays open
// beside the editor and fills again whenever the project changed (every change goes
// through the edit history, whose revision it watches).
class TCrossReferenceForm : public QDialog
{
    Q_OBJECT
public:
    using Navigator = std::function<void(const ProjectPlace &)>;

    TCrossReferenceForm(const Project &project, Navigator navigate, QWidget *parent = nullptr);

    // Captions in the project's language, the list filled; then shown (not modal).
    void ShowList();
    // Reads the project again and fills the list with the filter's rows.
    void Refill();
    // Refill when the project or its language changed since the list was filled (the
    // window's watch timer calls it).
    void RefreshIfChanged();
    // What a double-click on row `row` (as the list shows it, sorted) does.
    void OpenRow(int row);

    QTableWidget *list() const { return list_; }
    QComboBox *kindFilter() const { return kind_; }
    QLineEdit *textFilter() const { return text_; }
    QCheckBox *neverWrittenFilter() const { return neverWritten_; }
    QCheckBox *neverReadFilter() const { return neverRead_; }
    QTimer *watchTimer() const { return watch_; }

private:
    void setCaptions();
    void fill();

    const Project &project_;
    Navigator navigate_;
    std::vector<XrefEntry> entries_;
    std::vector<XrefRow> rows_;
    std::uint64_t revision_ = 0;
    int language_ = -1;
    QComboBox *kind_ = nullptr;
    QLineEdit *text_ = nullptr;
    QCheckBox *neverWritten_ = nullptr;
    QCheckBox *neverRead_ = nullptr;
    QLabel *count_ = nullptr;
    QTableWidget *list_ = nullptr;
    QTimer *watch_ = nullptr;
};

} // namespace ziru
