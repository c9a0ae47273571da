/*
 * Translates edges, offsets and lengths into rules for the container's ConstraintLayout. An edge
 * becomes an orientation and an anchor, with left and top as the start and right and bottom as the
 * end. Required lengths are set on the widget itself as minimum and maximum sizes instead of
 * becoming rules. The calls return the same Placement, so they can be chained.
 */
#include "Platform/View/Placement.h"

namespace kivo {

namespace {

using Anchor = ConstraintLayout::Anchor;

Qt::Orientation orientationOf(KWEdge edge)
{
    return edge == KWEdge::left || edge == KWEdge::right ? Qt::Horizontal : Qt::Vertical;
}

Anchor anchorOf(KWEdge edge)
{
    return edge == KWEdge::left || edge == KWEdge::top ? Anchor::start : Anchor::end;
}

} // namespace

Placement::Placement(QWidget* widget, ConstraintLayout* layout)
    : m_widget(widget)
    , m_layout(layout)
{
}

Placement& Placement::pin(KWEdge edge, KWEdge otherEdge, const QWidget* other, int offset, Relation relation,
                          Priority priority)
{
    // Coordinates grow to the right and downwards, so an end edge needs a negative constant for an
    // inset. `bottom(16)` puts the bottom at the container's bottom - 16, and `below(title, 20)`
    // the top at the title's bottom + 20.
    const double constant = anchorOf(edge) == Anchor::start ? offset : -offset;
    // The orientation comes from `edge` alone, so `otherEdge` must lie on the same axis.
    m_layout->addConstraint({orientationOf(edge), m_widget, anchorOf(edge), other, anchorOf(otherEdge),
                             constant, relation, priority});
    return *this;
}

Placement& Placement::pin(KWEdge edge, int offset, Relation relation, Priority priority)
{
    return pin(edge, edge, m_layout->parentWidget(), offset, relation, priority);
}

Placement& Placement::pinEdges(QMargins insets)
{
    return top(insets.top()).bottom(insets.bottom()).left(insets.left()).right(insets.right());
}

Placement& Placement::center(KWAxis axis, const QWidget* other, int offset, Priority priority)
{
    // The offset keeps its sign here: a positive one moves the widget right or down from the
    // centre.
    m_layout->addConstraint({.orientation = axis == KWAxis::horizontal ? Qt::Horizontal : Qt::Vertical,
                             .widget = m_widget,
                             .anchor = Anchor::center,
                             .other = other ? other : m_layout->parentWidget(),
                             .otherAnchor = Anchor::center,
                             .constant = static_cast<double>(offset),
                             .priority = priority});
    return *this;
}

Placement& Placement::width(int width, Relation relation, Priority priority)
{
    return length(Qt::Horizontal, width, relation, priority);
}

Placement& Placement::height(int height, Relation relation, Priority priority)
{
    return length(Qt::Vertical, height, relation, priority);
}

Placement& Placement::reset()
{
    // Required lengths survive this, because they are held by the widget and not by the layout.
    m_layout->removeConstraints(m_widget);
    return *this;
}

Placement& Placement::length(Qt::Orientation orientation, int length, Relation relation, Priority priority)
{
    // This leaves an earlier length in force; it does not clear it.
    if (length == 0)
        return *this;

    // Only a rule in the layout can give way to heavier ones, so a length of lower priority goes
    // there.
    if (priority != Priority::required) {
        m_layout->addConstraint({.orientation = orientation,
                                 .widget = m_widget,
                                 .anchor = Anchor::size,
                                 .constant = static_cast<double>(length),
                                 .relation = relation,
                                 .priority = priority});
        return *this;
    }

    const bool isWidth = orientation == Qt::Horizontal;
    // `equal` passes both tests and fixes the size: a width of 60 sets minimum and maximum to 60.
    // The other relations set one bound each.
    if (relation != Relation::lessThanOrEqual)
        isWidth ? m_widget->setMinimumWidth(length) : m_widget->setMinimumHeight(length);
    if (relation != Relation::greaterThanOrEqual)
        isWidth ? m_widget->setMaximumWidth(length) : m_widget->setMaximumHeight(length);
    return *this;
}

Placement place(QWidget* widget, QWidget* container)
{
    auto* layout = qobject_cast<ConstraintLayout*>(container->layout());
    if (!layout)
        layout = new ConstraintLayout(container);
    // Placing a widget again only adds to its rules. Without this check it would get a second item
    // in the layout.
    if (layout->indexOf(widget) < 0)
        layout->addWidget(widget);
    return {widget, layout};
}

} // namespace kivo
