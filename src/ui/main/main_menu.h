// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "messages/bilingual_text.h"
#include "params/param_table.h"
#include "params/table_entry_id.h"

#include <QObject>

#include <array>
#include <string_view>
#include <utility>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

namespace ziru {

// The main window's menu: every menu and item with its captions in both languages,
// accelerators, separators and shortcuts. It only builds and renames; the main window
// connects the items and decides which are enabled and checked.
class MainMenu : public QObject
{
    Q_OBJECT
public:
    MainMenu(QMenuBar *bar, QObject *parent);

    // Renames every menu and item for the language (0 English, else Turkish).
    void applyLanguage(bool english);

    QMenu *file = nullptr;
    QAction *fileNew = nullptr;
    QAction *fileOpen = nullptr;
    QAction *fileSave = nullptr;
    QAction *fileSaveAs = nullptr;
    QAction *filePrint = nullptr;
    QAction *compareWith = nullptr; // the program compare with another project file
    QAction *findContact = nullptr;
    QAction *findCoil = nullptr;
    QAction *saveAsV22 = nullptr;
    // The last projects opened or saved: the main window fills the submenu with one item
    // per file above `clearRecent`.
    QMenu *recentFiles = nullptr;
    QAction *clearRecent = nullptr;
    QAction *fileExit = nullptr;

    // Edit: the edit history and the clipboard of ladder lines. Undo and Redo are renamed
    // after the step they take by the main window (UndoCaption / RedoCaption).
    QMenu *edit = nullptr;
    QAction *undo = nullptr;
    QAction *redo = nullptr;
    QAction *cut = nullptr;
    QAction *copy = nullptr;
    QAction *paste = nullptr;
    QAction *replaceOperand = nullptr;

    // Settings: one item per entry of the table registry, in its order.
    QMenu *settings = nullptr;
    std::array<QAction *, kTableEntryCount> settingsItems{};
    QAction *settingsItem(TableEntryId id) const { return settingsItems[std::size_t(id)]; }

    QMenu *diagram = nullptr;
    QAction *ladderSymbols = nullptr;
    QAction *electricalSymbols = nullptr;
    // The grid's zoom, in editor and simulation mode alike.
    QAction *zoomIn = nullptr;
    QAction *zoomOut = nullptr;
    QAction *actualSize = nullptr;
    QAction *fitWidth = nullptr;

    QMenu *view = nullptr;

    QMenu *language = nullptr;
    QAction *turkish = nullptr;
    QAction *english = nullptr;

    QMenu *transfer = nullptr;
    QMenu *port = nullptr;
    std::array<QAction *, 4> comPorts{};
    QMenu *speed = nullptr;
    QAction *fastSpeed = nullptr;
    QAction *normalSpeed = nullptr;
    QAction *download = nullptr;
    QAction *compareDevice = nullptr; // reads the relay and compares; writes nothing
    QAction *erase = nullptr;
    QAction *checkDevice = nullptr;
    QAction *resetDevice = nullptr;
    QAction *calibration = nullptr;

    QMenu *misc = nullptr;
    QAction *about = nullptr;
    QAction *calculator = nullptr;
    QAction *crossReference = nullptr;

private:
    QMenu *addMenu(QMenuBar *bar, BilingualText caption);
    QMenu *addSubmenu(QMenu *menu, BilingualText caption);
    QAction *addItem(QMenu *menu, BilingualText caption, std::string_view shortcut = {});

public:
    // "&Undo Insert line" / "&Geri Al: Satır ekle"; without a step "&Undo" / "&Geri Al".
    static QString UndoCaption(std::string_view step, bool english);
    static QString RedoCaption(std::string_view step, bool english);

private:
    std::vector<std::pair<QAction *, BilingualText>> captions_;
};

} // namespace ziru
