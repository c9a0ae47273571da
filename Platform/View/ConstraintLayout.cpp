/*
 * Lays out widgets by turning their sizes and the constraints into weighted linear rules, which
 * `LinearSolver` settles for one axis at a time. Widths come first, because the height of a
 * wrapping item depends on its width. An item's slot is its index in `m_items`, and the container
 * takes the slot after the last, so `back()` of a solution is the container's span. `columns` and
 * `rows` gather the hints for `solve`; what is cached holds until `invalidate`, which has to
 * follow each change of items or constraints.
 */
#include "Platform/View/ConstraintLayout.h"

#include <QWidget>

#include <cmath>

namespace kivo {

namespace {

using Anchor = ConstraintLayout::Anchor;

/// The layout's own rules, on the scale of `Priority`.
namespace rank {
constexpr int container = 1125;
constexpr int required = static_cast<int>(Priority::required);
constexpr int staysWithinWidth = 800;
constexpr int resistsShrinking = 700;
// Below `resistsShrinking`, so that where width is short, text that can wrap narrows before other
// items do.
constexpr int textResistsShrinking = 600;
constexpr int resistsGrowing = 350;
constexpr int staysWithinHeight = 200;
// Pulls a container of free length towards zero, while the stronger rules that keep items within
// it hold its end at the farthest item: it shrinks to fit.
constexpr int containerFits = 100;
constexpr int tieBreak = 0;
} // namespace rank

/// Steep, so that one rule outweighs several of the rank below.
double weight(int rank)
{
    // Every 125 points of rank multiply the weight by ten: 0 gives 1, 350 gives 631, 700 gives
    // about 398,000 and 1125 a billion.
    return std::round(std::pow(10.0, rank / 125.0));
}

LinearSolver::Sum sumOf(std::size_t slot, Anchor anchor, double sign = 1)
{
    // A slot has two unknowns, its start and its size; centre and end are expressed through them.
    // Slot 3 uses 6 and 7, so its end is x6 + x7 and its centre x6 + x7/2.
    const std::size_t start = 2 * slot;
    const std::size_t size = start + 1;
    switch (anchor) {
    case Anchor::start:
        return {{start, sign}};
    case Anchor::center:
        return {{start, sign}, {size, sign / 2}};
    case Anchor::end:
        return {{start, sign}, {size, sign}};
    case Anchor::size:
        break;
    }
    return {{size, sign}};
}

LinearSolver::Sum difference(std::size_t slot, Anchor anchor, std::size_t otherSlot, Anchor otherAnchor)
{
    // Brings both anchors to one side, as the solver compares a sum with a constant: "A starts 8
    // after B ends" becomes A.start - B.start - B.size = 8.
    auto sum = sumOf(slot, anchor);
    for (const auto& term : sumOf(otherSlot, otherAnchor, -1))
        sum.push_back(term);
    return sum;
}

int along(Qt::Orientation orientation, QSize size)
{
    return orientation == Qt::Horizontal ? size.width() : size.height();
}

void addSizeRules(LinearSolver& solver, std::size_t slot, const QLayoutItem& item,
                  Qt::Orientation orientation, int hint)
{
    const auto size = sumOf(slot, Anchor::size);
    const auto* widget = item.widget();
    solver.add(size, Relation::greaterThanOrEqual, along(orientation, widget->minimumSize()),
               weight(rank::container));
    // `QWIDGETSIZE_MAX` is Qt's default and means no limit, so it needs no rule.
    if (const int maximum = along(orientation, widget->maximumSize()); maximum < QWIDGETSIZE_MAX)
        solver.add(size, Relation::lessThanOrEqual, maximum, weight(rank::container));

    const bool canWrap = orientation == Qt::Horizontal && item.hasHeightForWidth();
    // An item that expands, or has no hint of its own, takes spare room readily.
    const bool hugs = hint > 0 && !item.expandingDirections().testFlag(orientation);
    solver.add(size, Relation::greaterThanOrEqual, hint,
               weight(canWrap ? rank::textResistsShrinking : rank::resistsShrinking));
    // Even an item that may grow is drawn to its hint with a weight of 1, which settles its size
    // where no other rule does.
    solver.add(size, Relation::lessThanOrEqual, hint, weight(hugs ? rank::resistsGrowing : rank::tieBreak));
}

} // namespace

ConstraintLayout::ConstraintLayout(QWidget* container)
    : QLayout(container)
{
    setContentsMargins({});
}

void ConstraintLayout::addConstraint(const Constraint& constraint)
{
    m_constraints.push_back(constraint);
    invalidate();
}

void ConstraintLayout::removeConstraints(const QWidget* widget)
{
    // Constraints of other widgets that refer to this one stay; `takeAt` drops those too.
    std::erase_if(m_constraints, [&](const Constraint& constraint) { return constraint.widget == widget; });
    invalidate();
}

void ConstraintLayout::addItem(QLayoutItem* item)
{
    // The layout owns the item from here on. It must hold a widget, since sizes and policies are
    // read from that.
    m_items.emplace_back(item);
    auto policy = item->widget()->sizePolicy();
    // Without this a hidden widget's item reports an empty size, and what is constrained to it
    // would move.
    policy.setRetainSizeWhenHidden(true);
    item->widget()->setSizePolicy(policy);
    invalidate();
}

QLayoutItem* ConstraintLayout::itemAt(int index) const
{
    return index >= 0 && index < count() ? m_items[static_cast<std::size_t>(index)].get() : nullptr;
}

QLayoutItem* ConstraintLayout::takeAt(int index)
{
    if (!itemAt(index))
        return nullptr;

    // Ownership passes to the caller, as `QLayout` requires.
    auto* item = m_items[static_cast<std::size_t>(index)].release();
    m_items.erase(m_items.begin() + index);
    std::erase_if(m_constraints, [widget = item->widget()](const Constraint& constraint) {
        return constraint.widget == widget || constraint.other == widget;
    });
    invalidate();
    return item;
}

int ConstraintLayout::count() const
{
    return static_cast<int>(m_items.size());
}

QSize ConstraintLayout::sizeHint() const
{
    if (!m_sizeHint) {
        std::vector<int> hints;
        for (const auto& item : m_items)
            hints.push_back(item->sizeHint().width());
        // Without a length the container's size is itself solved for, and comes out as the width
        // that the hints call for.
        const int width = solve(Qt::Horizontal, std::nullopt, hints).back().size;
        m_sizeHint = QSize(width, heightForWidth(width));
    }
    return *m_sizeHint;
}

QSize ConstraintLayout::minimumSize() const
{
    if (!m_minimumSize) {
        std::vector<int> hints;
        for (const auto& item : m_items)
            hints.push_back(item->minimumSize().width());
        // No minimum height is asked for, so the container may become shorter than its content.
        m_minimumSize = QSize(solve(Qt::Horizontal, std::nullopt, hints).back().size, 0);
    }
    return *m_minimumSize;
}

int ConstraintLayout::heightForWidth(int width) const
{
    if (!m_heightForWidth.contains(width))
        m_heightForWidth.emplace(width, rows(width, std::nullopt).back().size);
    return m_heightForWidth.at(width);
}

void ConstraintLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);

    // Copies, because a widget that is resized may invalidate this layout.
    const Spans horizontal = columns(rect.width());
    const Spans vertical = rows(rect.width(), rect.height());
    // `horizontal` has one span more than there are items, the container's. The second check is
    // made anew at each step in case a resize has taken an item away.
    for (std::size_t slot = 0; slot + 1 < horizontal.size() && slot < m_items.size(); ++slot) {
        m_items[slot]->widget()->setGeometry(rect.x() + horizontal[slot].start,
                                             rect.y() + vertical[slot].start, horizontal[slot].size,
                                             vertical[slot].size);
    }
}

void ConstraintLayout::invalidate()
{
    m_sizeHint.reset();
    m_minimumSize.reset();
    m_columnsForWidth.clear();
    m_heightForWidth.clear();
    QLayout::invalidate();
}

const ConstraintLayout::Spans& ConstraintLayout::columns(int width) const
{
    if (!m_columnsForWidth.contains(width)) {
        std::vector<int> hints;
        for (const auto& item : m_items)
            hints.push_back(item->sizeHint().width());
        m_columnsForWidth.emplace(width, solve(Qt::Horizontal, width, hints));
    }
    return m_columnsForWidth.at(width);
}

ConstraintLayout::Spans ConstraintLayout::rows(int width, std::optional<int> height) const
{
    const Spans horizontal = columns(width);
    std::vector<int> hints;
    for (const auto& item : m_items) {
        // One hint is added for each item, so the number of hints so far is the current item's
        // slot.
        const int itemWidth = horizontal[hints.size()].size;
        // A negative height means that the item has none for this width, and its size hint serves
        // instead.
        const int wrapped = item->hasHeightForWidth() ? item->heightForWidth(itemWidth) : -1;
        hints.push_back(wrapped >= 0 ? wrapped : item->sizeHint().height());
    }
    return solve(Qt::Vertical, height, hints);
}

ConstraintLayout::Spans ConstraintLayout::solve(Qt::Orientation orientation, std::optional<int> length,
                                                const std::vector<int>& hints) const
{
    const std::size_t container = m_items.size();
    LinearSolver solver(2 * (container + 1));
    // Ten times the weight of the items' minimum sizes: where those do not fit, items overflow and
    // the container keeps its origin and given length.
    solver.add(sumOf(container, Anchor::start), Relation::equal, 0, 10 * weight(rank::container));
    solver.add(sumOf(container, Anchor::size), Relation::equal, length.value_or(0),
               length ? 10 * weight(rank::container) : weight(rank::containerFits));

    // Across, staying inside (800) outranks resisting shrinkage (700), so items are squeezed.
    // Down, it ranks at 200, so they keep their height and run over the edge.
    const double within =
        weight(orientation == Qt::Horizontal ? rank::staysWithinWidth : rank::staysWithinHeight);
    for (std::size_t slot = 0; slot < container; ++slot) {
        // Qt's invalid sizes are -1; they count as no hint.
        addSizeRules(solver, slot, *m_items[slot], orientation, std::max(hints[slot], 0));
        solver.add(sumOf(slot, Anchor::start), Relation::greaterThanOrEqual, 0, within);
        solver.add(difference(slot, Anchor::end, container, Anchor::end), Relation::lessThanOrEqual, 0,
                   within);
    }

    for (const auto& constraint : m_constraints) {
        const auto slot = slotOf(constraint.widget);
        const auto other = slotOf(constraint.other);
        // A constraint whose widget is not in the layout is passed over but kept, and takes effect
        // once `addItem` brings the widget in.
        if (constraint.orientation != orientation || !slot || (constraint.other && !other))
            continue;

        // In a container that is too small, the rules towards its far edge break first: content is cut off
        // at the bottom and does not pile up.
        const bool isTowardsFarEdge = other == container && constraint.otherAnchor == Anchor::end;
        const int priority = static_cast<int>(constraint.priority);
        // Halving costs a rule about 38 points of rank, enough to lose against another required
        // rule. Without `other` the anchor is compared with the constant alone, as for a fixed
        // width.
        solver.add(other ? difference(*slot, constraint.anchor, *other, constraint.otherAnchor)
                         : sumOf(*slot, constraint.anchor),
                   constraint.relation, constraint.constant,
                   weight(priority) / (isTowardsFarEdge && priority == rank::required ? 2 : 1));
    }

    const auto values = solver.solve();
    Spans spans;
    for (std::size_t slot = 0; slot <= container; ++slot)
        spans.push_back({qRound(values[2 * slot]), qRound(values[2 * slot + 1])});
    return spans;
}

std::optional<std::size_t> ConstraintLayout::slotOf(const QWidget* widget) const
{
    // Lets a constraint name the container like any item, on either side.
    if (widget == parentWidget())
        return m_items.size();
    for (std::size_t slot = 0; slot < m_items.size(); ++slot) {
        if (m_items[slot]->widget() == widget)
            return slot;
    }
    return std::nullopt;
}

} // namespace kivo
