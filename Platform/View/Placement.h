#pragma once

#include "Platform/View/ConstraintLayout.h"

#include <QMargins>
#include <QWidget>

#include <initializer_list>

namespace kivo {

enum class KWAxis { horizontal, vertical, x = horizontal, y = vertical };
enum class KWEdge { top, bottom, left, right };

/// Says where a widget sits in its container, one rule a call:
///
///     place(title, view).top(24).sides(16);
///     place(button, view).below(title, 20).sides(16).height(60).bottom(16);
///
/// A positive offset is an inset or a gap. Rules refer to the container or to siblings placed in it.
class Placement final {
public:
    Placement(QWidget* widget, ConstraintLayout* layout);

    /// Pins `edge` to an edge of `other`. The relation compares coordinates: a bottom that is
    /// `lessThanOrEqual` lies at the offset or higher up.
    Placement& pin(KWEdge edge, KWEdge otherEdge, const QWidget* other, int offset = 0,
                   Relation relation = Relation::equal, Priority priority = Priority::required);

    /// Pins `edge` to the same edge of the container.
    Placement& pin(KWEdge edge, int offset = 0, Relation relation = Relation::equal,
                   Priority priority = Priority::required);

    Placement& top(int inset = 0) { return pin(KWEdge::top, inset); }
    Placement& bottom(int inset = 0) { return pin(KWEdge::bottom, inset); }
    Placement& left(int inset = 0) { return pin(KWEdge::left, inset); }
    Placement& right(int inset = 0) { return pin(KWEdge::right, inset); }
    Placement& sides(int inset = 0) { return left(inset).right(inset); }
    Placement& pinEdges(QMargins insets = {});

    Placement& below(const QWidget* other, int gap = 0)
    {
        return pin(KWEdge::top, KWEdge::bottom, other, gap);
    }
    Placement& above(const QWidget* other, int gap = 0)
    {
        return pin(KWEdge::bottom, KWEdge::top, other, gap);
    }
    Placement& after(const QWidget* other, int gap = 0)
    {
        return pin(KWEdge::left, KWEdge::right, other, gap);
    }
    Placement& before(const QWidget* other, int gap = 0)
    {
        return pin(KWEdge::right, KWEdge::left, other, gap);
    }

    /// Centres on `other`, or on the container.
    Placement& center(KWAxis axis, const QWidget* other = nullptr, int offset = 0,
                      Priority priority = Priority::required);
    Placement& center() { return center(KWAxis::x).center(KWAxis::y); }

    /// A length of 0 makes no rule. A required length replaces the one before.
    Placement& width(int width, Relation relation = Relation::equal, Priority priority = Priority::required);
    Placement& height(int height, Relation relation = Relation::equal,
                      Priority priority = Priority::required);
    Placement& size(int width, int height) { return this->width(width).height(height); }

    /// Forgets the widget's pins, so that it can be placed anew.
    Placement& reset();

private:
    Placement& length(Qt::Orientation orientation, int length, Relation relation, Priority priority);

    QWidget* m_widget;
    ConstraintLayout* m_layout;
};

/// Makes `widget` a child of `container`, unless it is placed there already. The container must have no
/// other kind of layout.
Placement place(QWidget* widget, QWidget* container);

} // namespace kivo
