/*
 * Works out what a person could see and hit by walking the widget tree afresh at each call.
 * `named` filters `visibleWidgets` by text and climbs from a label to the control around it;
 * `isReachable` then tests the point that `pointOn` picks. `scrollIntoView` has to come before
 * that test, because a control scrolled out of its area has no visible part to click.
 */
#include "Sandbox/Customer/Sight.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QLineEdit>
#include <QScrollArea>

namespace kivo::sandbox::sight {

namespace {

// Effects multiply along the parents: 0.5 on a widget inside a parent at 0.5 gives 0.25.
double opacityOf(const QWidget* widget)
{
    double opacity = 1;
    for (; widget; widget = widget->parentWidget()) {
        if (const auto* effect = qobject_cast<QGraphicsOpacityEffect*>(widget->graphicsEffect()))
            opacity *= effect->opacity();
    }
    return opacity;
}

QWidget* controlAround(QWidget* widget)
{
    while (widget && !qobject_cast<QAbstractButton*>(widget) && !qobject_cast<QLineEdit*>(widget))
        widget = widget->parentWidget();
    return widget;
}

void collectVisible(QWidget* widget, QList<QWidget*>& widgets)
{
    if (!widget->isVisible() || opacityOf(widget) == 0)
        return;
    widgets.append(widget);
    for (auto* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // A dialog with a parent is among the top-level widgets already and would be listed twice.
        if (!child->isWindow())
            collectVisible(child, widgets);
    }
}

} // namespace

QList<QWidget*> visibleWidgets()
{
    QList<QWidget*> widgets;
    for (auto* window : QApplication::topLevelWidgets())
        collectVisible(window, widgets);
    return widgets;
}

QStringList namesOf(const QWidget* widget)
{
    QStringList names;
    for (const char* property : {"text", "accessibleName", "placeholderText"}) {
        // A class without the property gives an empty string, so any widget can be asked.
        const auto name = widget->property(property).toString().simplified();
        if (!name.isEmpty() && !names.contains(name))
            names.append(name);
    }
    return names;
}

QList<QWidget*> named(const QString& name)
{
    QList<QWidget*> controls;
    QList<QWidget*> others;
    for (auto* widget : visibleWidgets()) {
        if (!namesOf(widget).contains(name.simplified()))
            continue;
        if (auto* control = controlAround(widget))
            controls.append(control);
        else
            others.append(widget);
    }
    // A plain label counts only when no control bears the name, so a heading with a button's text
    // does not draw the click.
    return controls.isEmpty() ? others : controls;
}

QPoint pointOn(const QWidget* widget)
{
    QRect visible(widget->mapTo(widget->window(), QPoint()), widget->size());
    for (const auto* outer = widget; !outer->isWindow();) {
        outer = outer->parentWidget();
        // Clips by each parent in turn. A widget of 100 by 40 at (0, 280) in an area 300 high
        // shows only its upper 20 rows, which gives (49, 289).
        visible &= QRect(outer->mapTo(widget->window(), QPoint()), outer->size());
    }
    return visible.isEmpty() ? QPoint(-1, -1) : visible.center();
}

bool isReachable(const QWidget* widget)
{
    const auto* window = widget->window();
    const auto* modal = QApplication::activeModalWidget();
    if (!widget->isEnabled() || opacityOf(widget) < 1 || (modal && modal != window))
        return false;
    // The topmost child at the point must be the widget or lie inside it, as a label lies in a
    // button. The point (-1, -1) hits no child. A window counts by itself, since its bare ground
    // has no child.
    return widget == window || widget->isAncestorOf(window->childAt(pointOn(widget)));
}

void scrollIntoView(QWidget* widget)
{
    for (auto* outer = widget->parentWidget(); outer; outer = outer->parentWidget()) {
        // A widget already in view is not moved, so repeated looks by `find` let it come to rest.
        if (auto* area = qobject_cast<QScrollArea*>(outer))
            area->ensureWidgetVisible(widget, 0, 0);
    }
}

} // namespace kivo::sandbox::sight
