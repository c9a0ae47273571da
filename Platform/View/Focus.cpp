/*
 * Lists the widgets below a root in tree order, or reversed for going back, and focuses the first
 * that accepts Tab after the one focused now.
 */
#include "Platform/View/Focus.h"

#include <algorithm>

namespace kivo {

namespace {

void collectInTreeOrder(const QWidget* widget, QList<QWidget*>& widgets)
{
    for (auto* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        widgets.append(child);
        collectInTreeOrder(child, widgets);
    }
}

bool isTabStop(const QWidget* widget)
{
    return (widget->focusPolicy() & Qt::TabFocus) != 0 && !widget->focusProxy() && widget->isEnabled()
           && widget->isVisible();
}

} // namespace

bool moveFocusWithin(QWidget* root, FocusDirection direction)
{
    QList<QWidget*> widgets;
    collectInTreeOrder(root, widgets);
    if (direction == FocusDirection::backward)
        std::reverse(widgets.begin(), widgets.end());
    // With the third of five focused, the order becomes 4, 5, 1, 2, 3, so the focused one is tried
    // last. If the focus is outside `root`, `indexOf` gives -1 and nothing is turned.
    const auto afterFocused = widgets.indexOf(root->window()->focusWidget()) + 1;
    std::rotate(widgets.begin(), widgets.begin() + afterFocused, widgets.end());

    const auto next = std::find_if(widgets.begin(), widgets.end(), isTabStop);
    if (next == widgets.end())
        return false;
    (*next)->setFocus(direction == FocusDirection::forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

} // namespace kivo
