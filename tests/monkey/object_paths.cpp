// SPDX-License-Identifier: GPL-3.0-or-later
#include "object_paths.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStringList>
#include <QTabBar>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace ziru::monkey {

namespace {

// Qt's meta-object gives the most-derived class name of the object, so a subclass is named as
// itself and not as the Qt base class it derives from.
QString ClassName(const QObject *object)
{
    return QString::fromLatin1(object->metaObject()->className());
}

// The step naming `object` among `siblings`.
QString Step(const QObject *object, const QObjectList &siblings)
{
    const QString name = object->objectName();
    // A name becomes the step only if it holds no '/', which is the path separator, and no space,
    // and no sibling shares it. The count includes the object itself, so `same == 1` means it is
    // alone. For example, two children both named "ok" fall through to class and place.
    if (!name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char(' '))) {
        int same = 0;
        for (const QObject *sibling : siblings) {
            same += sibling->objectName() == name ? 1 : 0;
        }
        if (same == 1) {
            return name;
        }
    }
    const QString className = ClassName(object);
    // The place counts the earlier siblings of the same class, in list order. If the siblings are
    // QLabel, QWidget, QLabel and the object is the second QLabel, the step is "QLabel[1]".
    int place = 0;
    for (const QObject *sibling : siblings) {
        if (sibling == object) {
            break;
        }
        place += ClassName(sibling) == className ? 1 : 0;
    }
    return className + QLatin1Char('[') + QString::number(place) + QLatin1Char(']');
}

// The objects without a parent: the main window, and whatever Qt makes without one. Sorted,
// since Qt keeps them in no particular order.
QObjectList Roots()
{
    QObjectList roots;
    // A top-level widget that still has a parent, such as a dialog owned by the main window, is
    // not a root. Its path goes through that parent instead.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->parent() == nullptr) {
            roots.append(widget);
        }
    }
    // A stable sort keeps the list order among roots that have the same class and name. The place
    // index in their steps then depends on that order.
    std::stable_sort(roots.begin(), roots.end(), [](const QObject *a, const QObject *b) {
        return std::pair(ClassName(a), a->objectName()) < std::pair(ClassName(b), b->objectName());
    });
    return roots;
}

// Each candidate's step is computed against the same list that ObjectPath used, so a path it
// produced finds the same object. The first match wins.
QObject *Child(const QObjectList &candidates, const QString &step)
{
    for (QObject *candidate : candidates) {
        if (Step(candidate, candidates) == step) {
            return candidate;
        }
    }
    return nullptr;
}

// How often a widget is drawn: grids and the ladder most, buttons, editors, sliders and
// tab bars more than the rest; plain labels never, since nothing happens on them.
int Weight(QWidget *widget)
{
    // The viewport of a scroll area gets 8. A header view's viewport only gets 1, even though a
    // header view is also a scroll area.
    if (auto *area = qobject_cast<QAbstractScrollArea *>(widget->parentWidget())) {
        if (area->viewport() == widget) {
            return qobject_cast<QHeaderView *>(area) != nullptr ? 1 : 8;
        }
    }
    if (qobject_cast<QTabBar *>(widget)) {
        return 3;
    }
    if (qobject_cast<QAbstractButton *>(widget) || qobject_cast<QLineEdit *>(widget) ||
        qobject_cast<QAbstractSlider *>(widget)) {
        return 2;
    }
    // This compares the exact class, so a subclass of QLabel falls through and gets 1.
    if (widget->metaObject() == &QLabel::staticMetaObject) {
        return 0;
    }
    return 1;
}

} // namespace

QString ObjectPath(const QObject *object)
{
    QStringList steps;
    // The loop walks up to the object without a parent and prepends each step, so the root comes
    // first. A step is named among its parent's children, or among Roots() at the top.
    for (const QObject *at = object; at != nullptr; at = at->parent()) {
        steps.prepend(Step(at, at->parent() ? at->parent()->children() : Roots()));
    }
    return steps.join(QLatin1Char('/'));
}

QObject *FindObject(const QString &path)
{
    // An empty path splits into one empty step. Step never returns an empty string, so the lookup
    // yields null.
    const QStringList steps = path.split(QLatin1Char('/'));
    QObject *at = Child(Roots(), steps.value(0));
    // The loop stops at the first step that matches nothing and returns null.
    for (int i = 1; at != nullptr && i < steps.size(); ++i) {
        at = Child(at->children(), steps[i]);
    }
    return at;
}

std::vector<QWidget *> PointTargets(QWidget *window)
{
    std::vector<QWidget *> targets;
    const auto add = [&targets](QWidget *widget) {
        // A weight of 0 adds nothing, so plain labels never appear in the list.
        for (int i = Weight(widget); i > 0; --i) {
            targets.push_back(widget);
        }
    };
    // The window is added even though it has not passed the visibility checks that its children
    // must pass.
    add(window);
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        // findChildren searches every level of descendants. Widgets that belong to another window,
        // such as an open child dialog, are left out. So are hidden, disabled or zero-sized
        // widgets.
        if (widget->window() != window || !widget->isVisible() || !widget->isEnabled() ||
            widget->width() <= 0 || widget->height() <= 0) {
            continue;
        }
        add(widget);
    }
    return targets;
}

} // namespace ziru::monkey
