#pragma once

#include "Platform/View/LinearSolver.h"

#include <QLayout>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace kivo {

/// A widget resists shrinking below its size hint a little less than `high`, and growing a little more than
/// `low`.
enum class Priority { low = 250, high = 750, required = 1000 };

/// Lays a widget's children out by rules between their edges. Screens reach it through `place`.
///
/// Widths are settled first and heights for those widths, so wrapped text makes its container taller. The
/// size hint is the smallest size that satisfies the rules. A hidden widget keeps its place.
class ConstraintLayout final : public QLayout {
    Q_OBJECT

public:
    enum class Anchor { start, center, end, size };

    /// `widget.anchor relation other.otherAnchor + constant`, along one axis.
    struct Constraint {
        Qt::Orientation orientation;
        const QWidget* widget;
        Anchor anchor;
        /// A sibling or the container. Null compares with the constant alone.
        const QWidget* other = nullptr;
        Anchor otherAnchor = Anchor::start;
        double constant = 0;
        Relation relation = Relation::equal;
        Priority priority = Priority::required;
    };

    explicit ConstraintLayout(QWidget* container);

    void addConstraint(const Constraint& constraint);

    /// Drops the rules that were made for `widget`. Those of its siblings stay.
    void removeConstraints(const QWidget* widget);

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    Qt::Orientations expandingDirections() const override { return {}; }
    void setGeometry(const QRect& rect) override;
    void invalidate() override;

private:
    struct Span {
        int start = 0;
        int size = 0;
    };
    /// One span for each item, then the container's.
    using Spans = std::vector<Span>;

    /// Without a length the container takes the least that will do.
    Spans solve(Qt::Orientation orientation, std::optional<int> length, const std::vector<int>& hints) const;
    const Spans& columns(int width) const;
    Spans rows(int width, std::optional<int> height) const;
    std::optional<std::size_t> slotOf(const QWidget* widget) const;

    std::vector<std::unique_ptr<QLayoutItem>> m_items;
    std::vector<Constraint> m_constraints;

    mutable std::optional<QSize> m_sizeHint;
    mutable std::optional<QSize> m_minimumSize;
    mutable std::map<int, Spans> m_columnsForWidth;
    mutable std::map<int, int> m_heightForWidth;
};

} // namespace kivo
