// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/designers/designer_form.h"

namespace ziru {

// `TV21MenuDesignerForm`: the three menu levels on tabs; per level the password row,
// the 32 items with their line commands, and the LCD preview of the selected item or of
// the password prompt, as the relay shows them. Every gesture goes through the menu
// designer's core functions and is one undo step.
class TV21MenuDesignerForm : public TDesignerForm
{
    Q_OBJECT
public:
    TV21MenuDesignerForm(Project &project, UserPrompt &prompt, QWidget *parent = nullptr);
    ~TV21MenuDesignerForm() override;

    void FormActivate() override;
    void UpdateCells() override;
    // `UpdateLCDStringGrid_Parameter` / `UpdateLCDStringGrid_Password`.
    void UpdateItemPreview();
    void UpdatePasswordPreview();

    void SelectLevel(int level); // 1..3
    int selectedLevel() const { return level_; }
    int selectedItem() const;
    // Double-clicks: an item cell (item 1..32, column 0..7) or a password cell (0..5).
    void StartItemEdit(int item, int column);
    void StartPasswordEdit(int column);

    // One tab per level.
    int tabCount() const override;
    int currentTab() const override { return level_ - 1; }
    void ShowTab(int tab) override { SelectLevel(tab + 1); }

    QTableWidget *itemGrid() const { return items_; }
    QTableWidget *passwordGrid() const { return password_; }
    QLineEdit *lineEditor() const { return lineEdit_; }
    QLineEdit *passwordEditor() const { return passwordEdit_; }

protected:
    void ShowStep(int tab, int row, int column) override;
    const QWidget &keyGrid() const override;
    void EditCurrentCell() override;
    void ControlClosed(QWidget *control, bool commit) override;
    void ListItemChosen(int index) override;

private:
    enum class Target { None, Item, Password, LineCommand, NewLineNo };
    void layOut();
    void correctColumns();
    void onLineChanged(const QString &text);
    void onPasswordChanged(const QString &text);
    void showPreview(bool password);

    int level_ = 1;
    QLabel *selectedLevel_ = nullptr;
    QTableWidget *password_ = nullptr;
    QLabel *passwordNote_ = nullptr;
    QLabel *specialInfo_ = nullptr;
    QTableWidget *items_ = nullptr;
    QLabel *previewCaption_ = nullptr;
    QLabel *itemCount_ = nullptr;
    QLineEdit *lineEdit_ = nullptr;
    QLineEdit *commentEdit_ = nullptr;
    QLineEdit *passwordLineEdit_ = nullptr;
    QLineEdit *passwordEdit_ = nullptr;

    Target target_ = Target::None; // what the open control edits (row: item 1..32)
    bool passwordPreview_ = false;
};

} // namespace ziru
