// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/edit_history.h"
#include "params/param_table.h"
#include "ui/widgets/table_window.h"

class QHeaderView;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace ziru {

struct Project;
struct ProjectModel;
class UserPrompt;

// The window of a registry entry's parameter table, for any table description: the title
// over the grid, the grid (header row and name column fixed), the in-place editors and
// lists that a double-click opens over a cell, and Done. Every edit goes through the
// table's edit function; the window only shows the message it returns and fills the grid
// again. The window has no close box: Done is the way out. Editors with controls of their
// own (pictures, labels, radio groups, a help panel) derive from it and add them below the
// grid.
class TParamTableForm : public TTableWindow
{
    Q_OBJECT
public:
    // The window of the entry's (first) table.
    TParamTableForm(TableEntryId entry, Project &project, UserPrompt &prompt,
                    QWidget *parent = nullptr);

    void FormActivate() override;
    // Writes every cell from the model.
    void UpdateCells();

    // Starts the edit a double-click on the cell starts (row 1.., column 1..).
    void StartEdit(int row, int column);
    // A double-click on the row's name: the list of the table's row commands, if any.
    void StartRowCommand(int row);
    // The text and colour of a cell as the grid shows it.
    QString cellText(int row, int column) const;
    QColor cellColor(int row, int column) const;

    const ParamTable &table() const { return *table_; }
    QTableWidget *grid() const { return grid_; }
    QLabel *titleLabel() const { return titleLabel_; }
    QLineEdit *numberEditor() const { return numberEdit_; }
    QLineEdit *ladderCommentEditor() const { return ladderCommentEdit_; }
    QLineEdit *commentEditor() const { return commentEdit_; }
    QLineEdit *passwordEditor() const { return passwordEdit_; }
    QListWidget *choiceList() const { return choiceList_; }
    QPushButton *doneButton() const { return done_; }

    static constexpr int kGridTop = 50;
    static constexpr int kRowHeight = 18;

protected:
    // A window whose grid shows `table` rather than the entry's first table.
    TParamTableForm(TableEntryId entry, const ParamTable &table, Project &project,
                    UserPrompt &prompt, QWidget *parent);
    // Shows another table in the grid (a window with tabs shows one table per tab):
    // columns, rows and widths follow it; the caller lays out and fills.
    void SetTable(const ParamTable &table);
    // An in-place control was opened (true) or closed (false).
    virtual void InPlaceControlChanged(bool) {}
    // Where the grid sits: its top, the gap between the title and the grid, and the width
    // that the window centres (a window of several tables centres the widest and keeps one
    // left edge for all).
    virtual int gridTop() const { return kGridTop; }
    virtual int titleGap() const { return 10; }
    virtual int frameWidth() const;
    bool inPlaceControlOpen() const override { return openControl_ != nullptr; }
    // Closing the window leaves an open editor as a click elsewhere does: it stores.
    void Closed() override;
    void ShowStep(int tab, int row, int column) override;
    const QWidget &keyGrid() const override;
    void EditCurrentCell() override;
    // Opens the in-place list of the cell's items over it, whatever the column's kind (a
    // toggle cell that also has a chooser); a click stores the item.
    void OpenChoiceList(int row, int column);
    // Below-the-grid controls of a derived window: placed from `top` (under the grid),
    // they return the bottom edge they use. `gridLeft` and `gridWidth` locate the grid.
    virtual int LayOutExtras(int gridLeft, int gridWidth, int top);
    // Sets the extras' texts in the current language and returns the width they need
    // (0: the grid decides the window's width). Runs before LayOutExtras.
    virtual int ExtrasWidth() { return 0; }
    int windowWidth() const { return windowWidth_; }
    // Called after every fill and whenever the current cell changes.
    virtual void UpdateExtras() {}

    int currentRow() const;    // 1-based
    int currentColumn() const; // 1-based
    // Runs one edit, shows its message and fills the grid again.
    EditResult Commit(int row, int column, const CellInput &input);
    // Opens the step an editor's typing is recorded in, at the cell (row 0: outside the
    // grid); the edit that stores its text joins it; closing it ends the step.
    void OpenEditorStep(int row, int column);
    void CloseEditorStep() { editorStep_.reset(); }
    // Runs row command `command` of the row as one undo step and fills the grid again.
    EditResult RunRowCommand(int row, int command);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *makeEditor(int maxLength);
    void configureGrid();
    void setOpenControl(QWidget *control);
    void placeOver(QWidget *control, int row, int column, int width);
    void openNumberEditor(int row, int column);
    void openTextEditor(QLineEdit *editor, int row, int column, int width);
    void openChoiceList(int row, int column);
    void openList(int row, int column, const std::vector<BilingualText> &items, int selected,
                  int width);
    void leaveEditor(QWidget *editor, bool commit);
    void storeEditorText(QWidget *editor, int row, int column, const QString &text);
    void commitNumber();
    void onPasswordChanged(const QString &text);
    void onChoiceClicked(int index);
    void showMessage(const EditMessage &message);
    void layOut();

    const ParamTable *table_;
    ProjectModel &model_;
    QLabel *titleLabel_ = nullptr;
    QTableWidget *grid_ = nullptr;
    QHeaderView *rowNames_ = nullptr; // the grid's row-name column
    QLineEdit *numberEdit_ = nullptr;
    QLineEdit *ladderCommentEdit_ = nullptr;
    QLineEdit *commentEdit_ = nullptr;
    QLineEdit *passwordEdit_ = nullptr;
    QListWidget *choiceList_ = nullptr;
    QPushButton *done_ = nullptr;
    QWidget *openControl_ = nullptr; // the in-place control now shown, if any
    int editRow_ = 0;                // the cell it edits
    int editColumn_ = 0;
    // An editor's typing is one undo step, open from the editor's opening to its closing:
    // the password editor stores on every keystroke, the others when they close, so the
    // gesture that closes one (a click elsewhere) adds only its own step.
    std::optional<EditScope> editorStep_;
    bool filling_ = false;
    int windowWidth_ = 0;
};

} // namespace ziru
