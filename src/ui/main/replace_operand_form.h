// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/editor_state.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace ziru {

struct Project;
class UserPrompt;

// Edit > Replace Operand: the operand to replace (those the program uses), its replacement
// (only those every place can take), whether parameter uses count, and the list of every
// place that will change. Replace All makes the change as one undo step; a refusal is
// shown through the prompt and changes nothing. The rules are the core's (operand_replace.h);
// the window only lists and forwards.
class TReplaceOperandForm : public QDialog
{
    Q_OBJECT
public:
    TReplaceOperandForm(Project &project, const EditorState &state, UserPrompt &prompt,
                        QWidget *parent = nullptr);

    // Fills the lists from the project in its language, with `from` (an operand name)
    // chosen when the program uses it.
    void Refresh(const QString &from = {});
    void ReplaceAllClick();

    QComboBox *fromList() const { return from_; }
    QComboBox *toList() const { return to_; }
    QCheckBox *parameterCheck() const { return parameters_; }
    QListWidget *placesList() const { return places_; }
    QPushButton *replaceButton() const { return replace_; }

signals:
    // The project changed: the main window repaints.
    void replaced();

private:
    void fillFrom(const QString &from);
    void fillTo();
    void fillPlaces();
    QString chosen(const QComboBox *list) const;

    Project &project_;
    const EditorState &state_;
    UserPrompt &prompt_;
    QLabel *fromLabel_ = nullptr;
    QLabel *toLabel_ = nullptr;
    QLabel *placesLabel_ = nullptr;
    QComboBox *from_ = nullptr;
    QComboBox *to_ = nullptr;
    QCheckBox *parameters_ = nullptr;
    QListWidget *places_ = nullptr;
    QPushButton *replace_ = nullptr;
    QPushButton *close_ = nullptr;
};

} // namespace ziru
