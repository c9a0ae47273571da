#include "KivoSdk/DesignSystem/CompactCollectionView.h"

#include "KivoSdk/DesignSystem/Painting.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <utility>

namespace kivo {

namespace {
/// A drag this long turns the page.
constexpr int pageTurnDistance = 40;

/// A screen reader announces the view, a stop of the Tab key when it pages, as the list that the arrow keys
/// move through; a scroll area's own role would tell the listener nothing.
QAccessibleInterface* makeAccessibleCollection(const QString&, QObject* object)
{
    auto* view = qobject_cast<CompactCollectionView*>(object);
    return view ? new QAccessibleWidget(view, QAccessible::List) : nullptr;
}
} // namespace

CompactCollectionView::CompactCollectionView(Scrolling scrolling, int spacing, QMargins insets)
    : CompactCollectionView(new StackView(Qt::Horizontal, spacing), scrolling, insets)
{
}

CompactCollectionView::CompactCollectionView(StackView* row, Scrolling scrolling, QMargins insets)
    : ScrollView(row, Qt::Horizontal)
    , m_row(row)
    , m_scrolling(scrolling)
{
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(makeAccessibleCollection); });
    m_row->setAccessibleRole(QAccessible::List);
    m_row->box()->setContentsMargins(insets);
    if (scrolling != Scrolling::paging)
        return;

    connect(scrollBar(), &QScrollBar::valueChanged, this, [this](int offset) {
        const int page = qRound(static_cast<double>(offset) / pageStride());
        if (std::exchange(m_currentPage, page) != page)
            Q_EMIT currentPageChanged(page);
    });
}

void CompactCollectionView::setCells(const std::vector<QWidget*>& cells)
{
    m_row->clear();
    for (auto* cell : cells) {
        m_row->add(cell);
        cell->show();
        if (m_scrolling == Scrolling::continuous)
            cell->setFixedWidth(
                std::clamp(cell->sizeHint().width(), cell->minimumWidth(), cell->maximumWidth()));
    }
    m_row->box()->addStretch();
    setFocusPolicy(m_scrolling == Scrolling::paging && cells.size() > 1 ? Qt::TabFocus : Qt::NoFocus);
    sizeCells();
}

void CompactCollectionView::scrollToPage(int page)
{
    m_slide.start({.easing = QEasingCurve::OutCubic},
                  [this, page, from = scrollBar()->value()](double progress) {
                      const int to = std::clamp(page * pageStride(), 0, scrollBar()->maximum());
                      scrollBar()->setValue(qRound(std::lerp(from, to, progress)));
                  });
}

void CompactCollectionView::dragDidBegin()
{
    m_slide.stop();
    m_pageAtPress = m_currentPage;
}

void CompactCollectionView::dragDidEnd(int distance)
{
    if (m_scrolling != Scrolling::paging)
        return;
    const int turn = std::abs(distance) < pageTurnDistance ? 0 : distance < 0 ? 1 : -1;
    scrollToPage(m_pageAtPress + turn);
}

void CompactCollectionView::resizeEvent(QResizeEvent* event)
{
    const int page = m_currentPage;
    sizeCells();
    ScrollView::resizeEvent(event);
    if (m_scrolling == Scrolling::paging)
        scrollBar()->setValue(page * pageStride());
}

void CompactCollectionView::wheelEvent(QWheelEvent* event)
{
    const QPoint angle = event->angleDelta();
    const int distance = -(std::abs(angle.x()) > std::abs(angle.y()) ? angle.x() : angle.y());
    const int offset = scrollBar()->value();
    if (distance == 0 || offset == (distance < 0 ? 0 : scrollBar()->maximum()))
        event->ignore();
    else if (m_scrolling == Scrolling::continuous)
        scrollBar()->setValue(offset + distance);
    else if (!m_slide.isRunning())
        scrollToPage(m_currentPage + (distance > 0 ? 1 : -1));
}

void CompactCollectionView::keyPressEvent(QKeyEvent* event)
{
    if (m_scrolling == Scrolling::paging && (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right))
        scrollToPage(m_currentPage + (event->key() == Qt::Key_Right ? 1 : -1));
    else
        event->ignore();
}

void CompactCollectionView::paintEvent(QPaintEvent*)
{
    if (!hasFocus() || !window()->testAttribute(Qt::WA_KeyboardFocusChange))
        return;
    QPainter painter(viewport());
    paintFocusRing(painter, viewport(), standardCornerRadius);
}

void CompactCollectionView::sizeCells()
{
    if (m_scrolling == Scrolling::paging) {
        for (auto* cell : m_row->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            cell->setFixedWidth(std::max(0, pageStride() - m_row->box()->spacing()));
    }
    m_row->box()->activate();
    // Qt tells the scroll area of its content's new size only while the view is shown. Cells that come while
    // it is hidden, under a screen pushed over it, would otherwise be squeezed into the old width, one over
    // the other, so the area is asked to fit its content now.
    QEvent fit(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(this, &fit);
}

int CompactCollectionView::pageStride() const
{
    const auto insets = m_row->box()->contentsMargins();
    return std::max(1, width() - insets.left() - insets.right() + m_row->box()->spacing());
}

} // namespace kivo
