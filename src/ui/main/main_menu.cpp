// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/main_menu.h"

#include "params/table_registry.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace ziru {

// Creates a top-level menu with an empty title and records its menu action with both captions, so
// the menu shows no text until applyLanguage sets it from `captions_`. The menu action carries the
// title in the bar, so renaming it renames the menu.
QMenu *MainMenu::addMenu(QMenuBar *bar, BilingualText caption)
{
    QMenu *menu = bar->addMenu(QString());
    captions_.emplace_back(menu->menuAction(), caption);
    return menu;
}

QMenu *MainMenu::addSubmenu(QMenu *parentMenu, BilingualText caption)
{
    QMenu *menu = parentMenu->addMenu(QString());
    captions_.emplace_back(menu->menuAction(), caption);
    return menu;
}

// Adds an item with no text and registers it for renaming. A non-empty shortcut is read as Latin-1
// key-sequence text such as "Ctrl+S"; the empty default leaves the item without a shortcut.
QAction *MainMenu::addItem(QMenu *menu, BilingualText caption, std::string_view shortcut)
{
    QAction *action = menu->addAction(QString());
    if (!shortcut.empty()) {
        action->setShortcut(
            QKeySequence(QString::fromLatin1(shortcut.data(), qsizetype(shortcut.size()))));
    }
    captions_.emplace_back(action, caption);
    return action;
}

// Builds the menus left to right in bar order, each item in its menu's order. Every menu and item
// goes into `captions_`, so all of them stay blank until the first applyLanguage call. Each action
// group below is parented to this object and makes its checkable items exclusive: checking one
// unchecks the others. Nothing is checked here.
MainMenu::MainMenu(QMenuBar *bar, QObject *parent) : QObject(parent)
{
    file = addMenu(bar, {"&File", "&Dosya"});
    fileNew = addItem(file, {"&New", "&Yeni Çalışma"});
    fileOpen = addItem(file, {"&Open", "&Aç"});
    fileSave = addItem(file, {"&Save", "&Sakla"}, "Ctrl+S");
    fileSaveAs = addItem(file, {"Save &As", "Yeni &İsimle Sakla"});
    filePrint = addItem(file, {"&Print", "&Yazdır"});
    compareWith = addItem(file, {"Co&mpare with...", "Karşı&laştır..."});
    file->addSeparator();
    findContact =
        addItem(file, {"Search Contac&t   (F3 for next)", "Konta&k Ara   (Sonraki için F3)"});
    findCoil = addItem(file, {"Sea&rch Coil   (F4 for next)", "Çıkı&ş Ara   (Sonraki için F4)"});
    file->addSeparator();
    saveAsV22 = addItem(file, {"&Save As Ver. 2.2", "&Ver. 2.2 Olarak Sakla"});
    file->addSeparator();
    recentFiles = addSubmenu(file, {"Recent &Files", "S&on Kullanılan Dosyalar"});
    recentFiles->setToolTipsVisible(true);
    recentFiles->addSeparator();
    clearRecent = addItem(recentFiles, {"&Clear List", "&Listeyi Temizle"});
    file->addSeparator();
    fileExit = addItem(file, {"&Exit", "&Çıkış"}, "Ctrl+X");

    // The standard alternatives: Ctrl+Z, Ctrl+Y, Ctrl+X, Ctrl+C, Ctrl+V and Ctrl+A belong
    // to the Settings and File items.
    edit = addMenu(bar, {"&Edit", "&Düzen"});
    // Undo and Redo are in `captions_` like every item, so applyLanguage puts back the plain
    // caption and drops any step name set through UndoCaption or RedoCaption.
    undo = addItem(edit, {"&Undo", "&Geri Al"}, "Alt+Backspace");
    redo = addItem(edit, {"&Redo", "&Yinele"}, "Alt+Shift+Backspace");
    edit->addSeparator();
    cut = addItem(edit, {"Cu&t Lines", "Satırları &Kes"}, "Shift+Del");
    copy = addItem(edit, {"&Copy Lines", "Satırları K&opyala"}, "Ctrl+Ins");
    paste = addItem(edit, {"&Paste Lines", "Satırları &Yapıştır"}, "Shift+Ins");
    edit->addSeparator();
    replaceOperand =
        addItem(edit, {"Replace &Operand...", "Operand &Değiştir..."}, "Ctrl+Shift+H");

    settings = addMenu(bar, {"&Settings", "&Ayarlar"});
    // One item per registry entry, in registry order, with an optional separator before it. Hidden
    // or disabled entries still get an action, so settingsItem returns a real action for them too.
    // Each entry's id indexes `settingsItems`, so ids must be below kTableEntryCount. A repeated
    // id keeps only the last action, and an id no entry uses stays null.
    for (const TableEntry &entry : TableRegistry()) {
        if (entry.separatorBefore) {
            settings->addSeparator();
        }
        QAction *item = addItem(settings, entry.menuCaption, entry.shortcut);
        item->setVisible(entry.visible);
        item->setEnabled(entry.enabled);
        settingsItems[std::size_t(entry.id)] = item;
    }

    diagram = addMenu(bar, {"&Diagram", "&Diagram"});
    ladderSymbols = addItem(diagram, {"&Ladder Symbols", "\"&Ladder\" Sembolleri"}, "Ctrl+Alt+L");
    electricalSymbols =
        addItem(diagram, {"&Electrical Symbols", "&Elektriksel Semboller"}, "Ctrl+Alt+C");
    // With this group, choosing Electrical Symbols unchecks Ladder Symbols and the reverse.
    auto *diagramGroup = new QActionGroup(this);
    for (QAction *a : {ladderSymbols, electricalSymbols}) {
        a->setCheckable(true);
        diagramGroup->addAction(a);
    }
    diagram->addSeparator();
    zoomIn = addItem(diagram, {"Zoom &In", "&Yakınlaştır"});
    // Zoom In is added without a shortcut and then given two, Ctrl+= and Ctrl++, so either key
    // sequence zooms in.
    zoomIn->setShortcuts(
        {QKeySequence(QStringLiteral("Ctrl+=")), QKeySequence(QStringLiteral("Ctrl++"))});
    zoomOut = addItem(diagram, {"Zoom &Out", "&Uzaklaştır"}, "Ctrl+-");
    actualSize = addItem(diagram, {"&Actual Size (100 %)", "&Gerçek Boyut (%100)"}, "Ctrl+0");
    fitWidth = addItem(diagram, {"&Fit Width", "Genişliğe &Sığdır"});

    view = addMenu(bar, {"&View", "&Göster"});

    // The caption is the same in both languages, so this menu reads alike whichever language is
    // applied.
    language = addMenu(bar, {"Dil/&Language", "Dil/&Language"});
    turkish = addItem(language, {"&Türkçe", "&Türkçe"}, "Ctrl+Alt+T");
    english = addItem(language, {"&English", "&English"}, "Ctrl+Alt+E");
    auto *languageGroup = new QActionGroup(this);
    for (QAction *a : {turkish, english}) {
        a->setCheckable(true);
        languageGroup->addAction(a);
    }

    transfer = addMenu(bar, {"Data &Transfer", "&Veri Aktarımı"});
    port = addSubmenu(transfer, {"&Select Communication Port", "&Haberleşme Port'u Seç"});
    auto *portGroup = new QActionGroup(this);
    // Each port caption is the same in both languages, and the ampersand makes the digit the
    // accelerator. Index i of `kPorts` fills `comPorts[i]`, so `comPorts[0]` is COM&1.
    static constexpr std::array<const char *, 4> kPorts{"COM&1", "COM&2", "COM&3", "COM&4"};
    for (std::size_t i = 0; i < kPorts.size(); ++i) {
        comPorts[i] = addItem(port, {kPorts[i], kPorts[i]});
        comPorts[i]->setCheckable(true);
        portGroup->addAction(comPorts[i]);
    }
    speed = addSubmenu(transfer, {"&Select Communication Speed", "&Haberleşme Hızını Seç"});
    fastSpeed = addItem(speed, {"&Fast", "&Hızlı"});
    normalSpeed = addItem(speed, {"&Normal", "&Normal"});
    auto *speedGroup = new QActionGroup(this);
    for (QAction *a : {fastSpeed, normalSpeed}) {
        a->setCheckable(true);
        speedGroup->addAction(a);
    }
    transfer->addSeparator();
    download =
        addItem(transfer, {"&Download New Program (Overwrites Previously Downloaded Program)",
                           "&Cihaza Yeni Program Aktar (Önceden Yüklenmiş Program Silinir)"});
    compareDevice = addItem(transfer, {"Compare &with Device (Reads Only, Writes Nothing)",
                                       "Cihaz ile Ka&rşılaştır (Yalnız Okur, Hiçbir Şey Yazmaz)"});
    transfer->addSeparator();
    erase = addItem(transfer, {"&Erase Device (Previously Downloaded) Program",
                               "&Cihazdaki (Önceden Yüklenmiş) Programı &Sil"});
    transfer->addSeparator();
    checkDevice =
        addItem(transfer, {"&Check Device Type / Version", "&Cihaz Tip / Sürüm Kontrolu"});
    transfer->addSeparator();
    resetDevice = addItem(transfer, {"&Reset (Reboot) Device", "&Cihazı 'Reset'le"});
    transfer->addSeparator();
    calibration = addItem(transfer, {"&Calibration (Only for Maintenance / Requires Password)",
                                     "&Kalibrasyon (Üretim-Servis Amaçlı / Şifreli Giriş)"});

    misc = addMenu(bar, {"&Miscellaneous", "Diğe&r"});
    about = addItem(misc, {"&About...", "&Hakkında..."});
    calculator = addItem(misc, {"ZIRU LX7; 4..20mA -> 0..10V Conversion Calculator",
                                "ZIRU LX7; 4..20mA -> 0..10V Çevrim Hesaplayıcısı"});
    misc->addSeparator();
    crossReference = addItem(misc, {"&Cross Reference", "&Çapraz Referans"});
}

// Walks `captions_` in creation order and sets each action's text to the caption for the language.
// Captions are decoded as UTF-8 because the Turkish texts hold non-ASCII letters.
void MainMenu::applyLanguage(bool englishOn)
{
    for (const auto &[action, caption] : captions_) {
        const std::string_view text = caption.in(englishOn);
        action->setText(QString::fromUtf8(text.data(), qsizetype(text.size())));
    }
}

// An empty step gives the same caption the constructor stored. Otherwise the step name is
// appended: "Insert line" in English gives "&Undo Insert line", and in Turkish it gives "&Geri Al:
// Insert line", with a colon after the verb.
QString MainMenu::UndoCaption(std::string_view step, bool english)
{
    const QString name = QString::fromUtf8(step.data(), qsizetype(step.size()));
    if (name.isEmpty()) {
        return english ? QStringLiteral("&Undo") : QStringLiteral("&Geri Al");
    }
    return english ? QStringLiteral("&Undo ") + name : QStringLiteral("&Geri Al: ") + name;
}

// Follows UndoCaption's pattern. An empty step gives "&Redo" or "&Yinele". "Paste" in English
// gives "&Redo Paste", and in Turkish it gives "&Yinele: Paste".
QString MainMenu::RedoCaption(std::string_view step, bool english)
{
    const QString name = QString::fromUtf8(step.data(), qsizetype(step.size()));
    if (name.isEmpty()) {
        return english ? QStringLiteral("&Redo") : QStringLiteral("&Yinele");
    }
    return english ? QStringLiteral("&Redo ") + name : QStringLiteral("&Yinele: ") + name;
}

} // namespace ziru
