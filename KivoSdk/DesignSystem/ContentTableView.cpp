#include "KivoSdk/DesignSystem/ContentTableView.h"

#include <QEvent>

#include <algorithm>

namespace kivo {

namespace {
constexpr double shareOfWindow = 0.7;
}

ContentTableView::ContentTableView(int rowSpacing, QMargins insets)
    : ContentTableView(new StackView(Qt::Vertical, rowSpacing), insets)
{
}

ContentTableView::ContentTableView(StackView* rows, QMargins insets)
    : ScrollView(rows)
    , m_rows(rows)
{
    m_rows->setAccessibleRole(QAccessible::List);
    m_rows->box()->setContentsMargins(insets);
}

void ContentTableView::setRows(const std::vector<QWidget*>& rows)
{
    m_rows->clear();
    for (auto* row : rows) {
        m_rows->add(row);
        row->show();
    }
    m_rows->box()->addStretch();
    updateGeometry();
}

QSize ContentTableView::sizeHint() const
{
    return ScrollView::sizeHint().boundedTo({QWIDGETSIZE_MAX, maxTableViewHeight()});
}

int ContentTableView::heightForWidth(int width) const
{
    return std::min(ScrollView::heightForWidth(width), maxTableViewHeight());
}

void ContentTableView::showEvent(QShowEvent* event)
{
    window()->installEventFilter(this);
    ScrollView::showEvent(event);
}

bool ContentTableView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && watched == window())
        updateGeometry();
    return ScrollView::eventFilter(watched, event);
}

int ContentTableView::maxTableViewHeight() const
{
    return qRound(window()->height() * shareOfWindow);
}

} // namespace kivo
