// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/widgets/table_window.h"

#include <memory>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabBar;
class QTableWidget;

namespace ziru {

struct Project;
struct ProjectModel;
class UserPrompt;
class EditScope;
class LcdDisplayGrid;

// `TV21MenuDesignerForm`: the three menu levels on tabs; per level the password row,
// the 32 items with their line commands, and the LCD preview of the selected item or of
// the password prompt, as the relay shows them. Every gesture goes through the menu
// designer's core functions and is one undo step.
class TV21MenuDesignerForm : public TTableWindow
{
    Q_OBJECT
public:
    TV21MenuDesignerForm(Project &project, UserPrompt &prompt, QWidget *parent = nullptr);
    ~TV21MenuDesignerForm() override;

    void FormActivate() override;
    void UpdateCells();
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

    QTabBar *tabs() const { return tabs_; }
    QTableWidget *itemGrid() const { return items_; }
    QTableWidget *passwordGrid() const { return password_; }
    LcdDisplayGrid *preview() const { return preview_; }
    QListWidget *list() const { return list_; }
    QLineEdit *passwordEditor() const { return passwordEdit_; }
    QLabel *lossesLabel() const { return losses_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool inPlaceControlOpen() const override { return openControl_ != nullptr; }
    void ShowStep(int tab, int row, int column) override;
    void Closed() override;
    const QWidget &keyGrid() const override;
    void EditCurrentCell() override;

private:
    enum class Target { None, Item, Password, LineCommand, NewLineNo };
    void layOut();
    void correctColumns();
    void openEditor(QLineEdit *editor, QTableWidget *grid, int row, int column,
                    const QString &text, int width);
    void openList(const char *name, QTableWidget *grid, int row, int column,
                  const std::vector<std::string> &items, int selected, int width);
    void closeOpenControl(bool commit);
    void onListClicked(int index);
    void onLineChanged(const QString &text);
    void onPasswordChanged(const QString &text);
    // Runs one gesture as one undo step, shows its refusal and fills the window again.
    template <class Change> void Record(bool lineCommand, int row, int column, Change change);
    void showPreview(bool password);

    int level_ = 1;
    QTabBar *tabs_ = nullptr;
    QLabel *title_ = nullptr;
    QLabel *selectedLevel_ = nullptr;
    QTableWidget *password_ = nullptr;
    QLabel *passwordNote_ = nullptr;
    QLabel *specialInfo_ = nullptr;
    QTableWidget *items_ = nullptr;
    LcdDisplayGrid *preview_ = nullptr;
    QLabel *previewCaption_ = nullptr;
    QLabel *losses_ = nullptr;
    QLabel *itemCount_ = nullptr;
    QLabel *degreesInfo_ = nullptr;
    QListWidget *list_ = nullptr;
    QLineEdit *lineEdit_ = nullptr;
    QLineEdit *commentEdit_ = nullptr;
    QLineEdit *passwordLineEdit_ = nullptr;
    QLineEdit *passwordEdit_ = nullptr;
    QPushButton *done_ = nullptr;

    QWidget *openControl_ = nullptr;
    Target target_ = Target::None;
    int editRow_ = 0; // item 1..32 (the password row: 1)
    int editColumn_ = 0;
    std::unique_ptr<EditScope> typingStep_; // a line or password typed is one step
    bool filling_ = false;
    bool passwordPreview_ = false;
};

} // namespace ziru
