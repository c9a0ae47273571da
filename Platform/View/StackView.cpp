/*
 * Wraps one QBoxLayout that sets widgets in a row or a column, and disposes of both the layout
 * items and the widgets when it is cleared.
 */
#include "Platform/View/StackView.h"

#include <memory>

namespace kivo {

StackView::StackView(Qt::Orientation orientation, int spacing, std::initializer_list<QWidget*> widgets)
    : m_box(
        new QBoxLayout(orientation == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this))
{
    setLayoutDirection(Qt::LeftToRight);
    m_box->setContentsMargins({});
    m_box->setSpacing(spacing);
    for (auto* widget : widgets)
        add(widget);
}

void StackView::add(QWidget* widget, Qt::Alignment alignment)
{
    m_box->addWidget(widget, 0, alignment);
}

void StackView::clear()
{
    // The caller owns what takeAt returns, so the pointer frees each item; null from an empty
    // layout ends the loop.
    while (const std::unique_ptr<QLayoutItem> item{m_box->takeAt(0)}) {
        if (auto* widget = item->widget()) {
            // Until the event loop deletes it, the widget would otherwise stay visible as a child
            // of the stack.
            widget->hide();
            widget->deleteLater();
        }
    }
}

} // namespace kivo
