// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/popup_menus.h"

#include <QObject>

#include <array>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace ziru {

// The grid's contact, link and coil pop-up menus as Qt menus, built once from the core's
// menu data. Each QAction keeps its item id; choosing one announces the menu and id, and
// the states of an opening (checked, enabled) are applied by id.
class LadderPopupMenus : public QObject
{
    Q_OBJECT
public:
    LadderPopupMenus(const PopupMenus &data, QWidget *parent);

    QMenu *menu(PopupMenuKind kind) const;
    // The action of item `id`; null for an unknown id.
    QAction *action(PopupMenuKind kind, int id) const;
    void applyStates(PopupMenuKind kind, const PopupOpening &opening);
    void applyLanguage(bool english);

signals:
    void itemChosen(ziru::PopupMenuKind kind, int id);

private:
    struct Built
    {
        QMenu *menu = nullptr;
        std::vector<QAction *> actions; // by item id
        std::vector<const PopupItem *> items;
    };
    void addItems(Built &built, PopupMenuKind kind, QMenu *menu,
                  const std::vector<PopupItem> &items);
    Built &builtOf(PopupMenuKind kind);
    const Built *find(PopupMenuKind kind) const;

    const PopupMenus &data_;
    std::array<Built, 3> built_;
};

} // namespace ziru
