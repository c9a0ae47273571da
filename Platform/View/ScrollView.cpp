/*
 * Shows a content widget in a scroll area that has no visible bars and is dragged along one axis.
 * The hidden scroll bar of that axis still holds the offset, and a PanGesture moves it. Questions
 * about size go to the content, so a surrounding layout can give the view the height its content
 * needs.
 */
#include "Platform/View/ScrollView.h"

#include "Platform/View/Fitting.h"
#include "Platform/View/PanGesture.h"
#include "Platform/View/View.h"

#include <QEvent>
#include <QScrollBar>
#include <QStyle>

using namespace Qt::StringLiterals;

namespace kivo {

ScrollView::ScrollView(QWidget* content, Qt::Orientation orientation)
    : m_orientation(orientation)
{
    // `setWidget` puts the content into the viewport, so the viewport is replaced before that.
    setViewport(new View);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setLayoutDirection(Qt::LeftToRight);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    setWidget(content);
    // `setWidget` turns this on, so it can only be turned off afterwards.
    content->setAutoFillBackground(false);

    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Without this flag, layouts would not ask for `heightForWidth`.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);

    const auto shouldBegin = [this](int distance) {
        // A pull down at the very top is refused, which leaves it to an outer gesture. So is any
        // drag when the content fits and the maximum is 0.
        const bool pullsDownAtTop =
            m_orientation == Qt::Vertical && distance > 0 && scrollBar()->value() == 0;
        return scrollBar()->maximum() > 0 && !pullsDownAtTop;
    };
    const auto began = [this] {
        // Later distances count from this offset: from 100, a drag of 30 downwards scrolls to 70.
        // The scroll bar keeps the value in its range.
        m_offsetAtPress = scrollBar()->value();
        dragDidBegin();
    };
    new PanGesture(this, orientation,
                   {.shouldBegin = shouldBegin,
                    .began = began,
                    .moved = [this](int distance) { scrollBar()->setValue(m_offsetAtPress - distance); },
                    .ended = [this](int distance) { dragDidEnd(distance); }});
}

QSize ScrollView::sizeHint() const
{
    return widget() ? widget()->sizeHint() : QSize(0, 0);
}

int ScrollView::heightForWidth(int width) const
{
    if (!widget())
        return 0;
    // Content that scrolls sideways may be wider than the view. At a view width of 300, content
    // 900 wide is measured at 900.
    return fittingHeight(widget(),
                         m_orientation == Qt::Vertical ? width : std::max(width, widget()->width()));
}

QScrollBar* ScrollView::scrollBar() const
{
    return m_orientation == Qt::Vertical ? verticalScrollBar() : horizontalScrollBar();
}

bool ScrollView::event(QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show)
        updateGeometry();

    // A style sheet slows every widget below it, so ours is set only to undo one of the host's.
    const bool mayBeRestyled = event->type() == QEvent::Polish || event->type() == QEvent::StyleChange;
    // Setting the sheet causes another StyleChange. The test for an empty sheet stops that from
    // repeating.
    if (mayBeRestyled && styleSheet().isEmpty() && style()->inherits("QStyleSheetStyle"))
        setStyleSheet(
            u"kivo--ScrollView { background: transparent; border: none; margin: 0; padding: 0; }"_s);

    return QScrollArea::event(event);
}

} // namespace kivo
