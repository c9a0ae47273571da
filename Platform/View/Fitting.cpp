/*
 * Activates the layouts in a widget's tree, then takes its height for a width, held within its
 * minimum and maximum height.
 */
#include "Platform/View/Fitting.h"

#include <QLayout>

#include <algorithm>

namespace kivo {

namespace {

void settleLayouts(QWidget* widget)
{
    // Children come first, because an outer layout asks the inner ones for their sizes.
    for (auto* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        settleLayouts(child);
    if (auto* layout = widget->layout())
        layout->activate();
}

} // namespace

int fittingHeight(QWidget* widget, int width)
{
    settleLayouts(widget);
    const int height =
        widget->hasHeightForWidth() ? widget->heightForWidth(width) : widget->sizeHint().height();
    return std::clamp(height, widget->minimumHeight(), widget->maximumHeight());
}

} // namespace kivo
