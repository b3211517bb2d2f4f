// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/ladder_popup_menus.h"

#include "render/ladder_pictures.h"

#include <QMenu>
#include <QProxyStyle>

#include <algorithm>

namespace ziru {

namespace {

// The link menu shows its pictures at their own size (15 x 23) instead of squeezed into
// the small icon square.
class LinkMenuStyle : public QProxyStyle
{
public:
    // Qt asks the style for PM_SmallIconSize when it sizes menu icons, so answering 24 gives the
    // link pictures room for their full height. Every other metric comes from the base style.
    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override
    {
        if (metric == PM_SmallIconSize) {
            return 24;
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// Maps a menu kind to its index in built_: Contact 0, Link 1, Coil 2. None, or any value outside
// the switch, gives -1, which find turns into null and builtOf clamps to slot 0.
int SlotOf(PopupMenuKind kind)
{
    switch (kind) {
    case PopupMenuKind::Contact:
        return 0;
    case PopupMenuKind::Link:
        return 1;
    case PopupMenuKind::Coil:
        return 2;
    case PopupMenuKind::None:
        break;
    }
    return -1;
}

// The caption view need not end in a null, so its length is passed to fromUtf8.
QString Caption(const PopupItem &item, bool english)
{
    const std::string_view text = item.caption(english);
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

// Each of the three menus gets the parent widget as its Qt parent, so Qt deletes it. The action
// and item tables are sized from itemCount, and a negative count gives empty tables. addItems then
// fills them. The closing applyLanguage(false) sets every caption once, before any caller picks a
// language.
LadderPopupMenus::LadderPopupMenus(const PopupMenus &data, QWidget *parent)
    : QObject(parent), data_(data)
{
    for (PopupMenuKind kind : {PopupMenuKind::Contact, PopupMenuKind::Link, PopupMenuKind::Coil}) {
        const PopupMenu &source = data_.of(kind);
        Built &built = builtOf(kind);
        built.menu = new QMenu(parent);
        if (kind == PopupMenuKind::Link) {
            auto *style = new LinkMenuStyle;
            style->setParent(built.menu);
            built.menu->setStyle(style);
        }
        // Every slot starts null, and an id that no item fills stays null, so action() answers
        // null for it.
        built.actions.assign(std::size_t(std::max(source.itemCount, 0)), nullptr);
        built.items.assign(built.actions.size(), nullptr);
        addItems(built, kind, built.menu, source.items);
    }
    applyLanguage(false);
}

// Walks the items depth first and recurses into submenus with the same Built, so all ids of a menu
// tree share one flat table. An item whose id lies outside [0, actions.size()) is still added to
// the menu but is not recorded, so action, applyStates and applyLanguage cannot reach it.
void LadderPopupMenus::addItems(Built &built, PopupMenuKind kind, QMenu *menu,
                                const std::vector<PopupItem> &items)
{
    const PopupItem *previous = nullptr;
    for (const PopupItem &item : items) {
        QAction *action = nullptr;
        // A menu cannot be broken into columns here; a column that starts a different
        // group of items (the coil types after the indices) gets a separator instead.
        if (item.columnBreak && previous && previous->action != item.action) {
            menu->addSeparator();
        }
        switch (item.type) {
        case PopupItemType::Separator:
            action = menu->addSeparator();
            break;
        case PopupItemType::Submenu: {
            // The submenu's title starts empty; applyLanguage fills it through its recorded
            // menuAction.
            QMenu *sub = menu->addMenu(QString());
            action = sub->menuAction();
            addItems(built, kind, sub, item.children);
            break;
        }
        case PopupItemType::Command:
            action = menu->addAction(QString());
            if (item.picture >= 0) {
                action->setIcon(LinkMenuIcon(item.picture));
            }
            // kind and id are captured by value, so each action announces its own item.
            connect(action, &QAction::triggered, this,
                    [this, kind, id = item.id] { emit itemChosen(kind, id); });
            break;
        }
        if (item.id >= 0 && std::size_t(item.id) < built.actions.size()) {
            built.actions[std::size_t(item.id)] = action;
            // The stored pointer points into the constructor's PopupMenus data. It stays valid
            // only while that data outlives this object and its item vectors are not resized.
            built.items[std::size_t(item.id)] = &item;
        }
        previous = &item;
    }
}

LadderPopupMenus::Built &LadderPopupMenus::builtOf(PopupMenuKind kind)
{
    // An unknown kind falls back to slot 0. Only the constructor calls this, and it passes only
    // the three known kinds.
    return built_[std::size_t(std::max(SlotOf(kind), 0))];
}

const LadderPopupMenus::Built *LadderPopupMenus::find(PopupMenuKind kind) const
{
    const int slot = SlotOf(kind);
    // Unlike builtOf, an unknown kind gives null here, not the contact menu.
    return slot < 0 ? nullptr : &built_[std::size_t(slot)];
}

QMenu *LadderPopupMenus::menu(PopupMenuKind kind) const
{
    const Built *built = find(kind);
    return built ? built->menu : nullptr;
}

QAction *LadderPopupMenus::action(PopupMenuKind kind, int id) const
{
    const Built *built = find(kind);
    if (!built || id < 0 || std::size_t(id) >= built->actions.size()) {
        return nullptr;
    }
    return built->actions[std::size_t(id)];
}

void LadderPopupMenus::applyStates(PopupMenuKind kind, const PopupOpening &opening)
{
    const Built *built = find(kind);
    if (!built) {
        return;
    }
    // Only ids present in both the table and the opening are touched. Extra states are ignored,
    // and actions past the last state keep what they had.
    const std::size_t n = std::min(built->actions.size(), opening.states.size());
    for (std::size_t id = 0; id < n; ++id) {
        if (QAction *action = built->actions[id]) {
            // Only the checked items are checkable, so that the others show no empty box,
            // as the system's menus show a mark only where one belongs.
            action->setEnabled(opening.states[id].enabled);
            action->setCheckable(opening.states[id].checked);
            action->setChecked(opening.states[id].checked);
        }
    }
}

void LadderPopupMenus::applyLanguage(bool english)
{
    for (const Built &built : built_) {
        for (std::size_t id = 0; id < built.actions.size(); ++id) {
            // Separators and unrecorded ids are skipped. Submenu entries get captions too, because
            // their menuAction was recorded under their id.
            if (built.actions[id] && built.items[id] &&
                built.items[id]->type != PopupItemType::Separator) {
                built.actions[id]->setText(Caption(*built.items[id], english));
            }
        }
    }
}

} // namespace ziru
