/*
 * Lays out small widget trees with the constraint rules and checks the resulting geometry or the
 * height a container asks for. Placement rules are declared first. Then a test either shows the
 * view at a fixed size and reads geometries, or asks for a fitting height without showing
 * anything.
 */
#include "Platform/View/Fitting.h"
#include "Platform/View/Placement.h"
#include "Platform/View/StackView.h"
#include "Tests/Support/Awaiting.h"

#include <gtest/gtest.h>

namespace kivo::test {

namespace {

/// Wraps like a text: a line of `length` points, 20 points for each row.
class Paragraph final : public View {
public:
    explicit Paragraph(int length) { setLength(length); }

    void setLength(int length)
    {
        m_length = length;
        updateGeometry();
    }

    QSize sizeHint() const override { return {m_length, 20}; }
    bool hasHeightForWidth() const override { return true; }
    // Counts full rows by integer division: length 50 at width 50 gives 1 row, length 51 gives 2.
    // The lower bound of 1 keeps a zero width from dividing by zero.
    int heightForWidth(int width) const override { return 20 * (1 + (m_length - 1) / std::max(width, 1)); }

private:
    int m_length = 0;
};

void show(QWidget& view, QSize size)
{
    view.setFixedSize(size);
    view.show();
    drainEvents();
}

} // namespace

TEST(ConstraintLayout, OffsetsAreInsetsAndGaps)
{
    View view;
    View *icon = new View, *close = new View, *text = new Paragraph(50), *badge = new View;
    place(icon, &view).left(16).center(KWAxis::y).size(36, 36);
    place(close, &view).right(8).top(4).size(20, 20);
    // The width follows from the neighbours: from 16 + 36 + 12 = 64 to 272 - 8 = 264. Despite
    // height(0), one row of 20 is expected.
    place(text, &view).after(icon, 12).before(close, 8).bottom(10).height(0);
    place(badge, &view).center(KWAxis::x, text, 5).above(text, 6).size(10, 10);
    show(view, {300, 100});

    EXPECT_EQ(icon->geometry(), QRect(16, 32, 36, 36));
    EXPECT_EQ(close->geometry(), QRect(272, 4, 20, 20));
    EXPECT_EQ(text->geometry(), QRect(64, 70, 200, 20));
    EXPECT_EQ(badge->geometry(), QRect(164, 54, 10, 10));
}

TEST(ConstraintLayout, HeightFollowsWrappedContentThroughNestedContainersEvenWhileHidden)
{
    View view;
    auto *card = new View, *button = new View;
    auto* text = new Paragraph(500);
    place(text, card).pinEdges({10, 10, 10, 10});
    auto* stack = new StackView(Qt::Vertical, 8, {card, new Paragraph(10)});
    place(stack, &view).top(24).sides(15);
    place(button, &view).below(stack, 20).sides().height(60).bottom(16);

    const int fixed = 24 + 20 + 8 + 20 + 20 + 60 + 16;
    EXPECT_EQ(view.sizeHint(), QSize(550, fixed + 20));
    // The text gets 300 - 2 * 15 - 2 * 10 = 250 points, so 500 wrap into two rows; at 150 only 100
    // remain, hence five.
    EXPECT_EQ(fittingHeight(&view, 300), fixed + 40);
    EXPECT_EQ(fittingHeight(&view, 150), fixed + 100);

    text->setLength(1000);
    EXPECT_EQ(fittingHeight(&view, 300), fixed + 80);
}

TEST(ConstraintLayout, WeakerRulesGiveWayAndATooSmallContainerCutsOffItsBottom)
{
    View view;
    auto *first = new View, *second = new View;
    place(first, &view)
        .top(10)
        .height(50)
        .left()
        .width(500, Relation::equal, Priority::high)
        .pin(KWEdge::right, 30, Relation::lessThanOrEqual);
    // The top lands at 10 + 50 + 10 = 70, so the height of 50 reaches 120 in a container of 80,
    // and the bottom rule yields.
    place(second, &view).below(first, 10).height(50).bottom(10).sides();
    show(view, {200, 80});

    EXPECT_EQ(first->geometry(), QRect(0, 10, 170, 50));
    EXPECT_EQ(second->geometry(), QRect(0, 70, 200, 50));
}

TEST(ConstraintLayout, AHiddenWidgetKeepsItsPlaceAndADestroyedOneTakesItsRulesAlong)
{
    View view;
    auto *first = new Paragraph(10), *second = new Paragraph(10);
    place(first, &view).top(100).sides();
    place(second, &view).below(first, 5).sides().bottom();

    first->hide();
    EXPECT_EQ(fittingHeight(&view, 100), 145);
    delete first;
    // Only the second widget's own 20 points remain, because its rule relative to the deleted one
    // is gone too.
    EXPECT_EQ(fittingHeight(&view, 100), 20);
}

} // namespace kivo::test
