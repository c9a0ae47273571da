#include "KivoSdk/Presentation/SheetView.h"

#include "KivoSdk/DesignSystem/ImageView.h"
#include "KivoSdk/DesignSystem/Painting.h"

#include <QKeyEvent>

namespace kivo {

namespace {

constexpr QSize grabberSize(38, 4);
constexpr int grabberTop = 8;

/// Lies over the screens, holds the keyboard focus and lets nothing through.
class Shield final : public View {
public:
    using View::View;

private:
    void keyPressEvent(QKeyEvent* event) override { event->accept(); }
    bool focusNextPrevChild(bool /*next*/) override { return true; }
};

} // namespace

SheetView::SheetView()
    : m_grabber(new ImageView(Asset::Image::stick))
    , m_shield(new Shield(this))
{
    m_grabber->setParent(this);
    m_grabber->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_shield->hide();
}

void SheetView::setBackground(ImageAsset from, ImageAsset to, double progress)
{
    if (from == to && m_background == to && m_backgroundProgress == 1)
        return;
    m_oldBackground = from;
    m_background = to;
    m_backgroundProgress = from == to ? 1 : progress;
    update();
}

void SheetView::setShielded(bool isShielded)
{
    // Moved away first: a focused widget that is hidden would pass the focus to the first button.
    if (!isShielded && m_shield->window()->focusWidget() == m_shield)
        setFocus();
    m_shield->setVisible(isShielded);
    if (isShielded)
        m_shield->setFocus();
}

void SheetView::addPage(QWidget* page)
{
    page->setParent(this);
    m_grabber->raise();
    m_shield->raise();
}

void SheetView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The lower corners lie beyond the view's edge, so only the upper two show.
    fillRounded(painter, QRectF(rect()).adjusted(0, 0, 0, standardCornerRadius), standardCornerRadius,
                Asset::Palette::grayDisabled.color(this));
    paintBackground(painter, m_oldBackground, 1 - m_backgroundProgress);
    paintBackground(painter, m_background, m_backgroundProgress);
}

void SheetView::paintBackground(QPainter& painter, ImageAsset image, double opacity)
{
    const QSizeF natural = image.size();
    if (opacity <= 0 || natural.isEmpty())
        return;

    const QSizeF size(width(), width() * natural.height() / natural.width());
    const double pixelRatio = devicePixelRatioF();
    auto pixmap = image.pixmap((size * pixelRatio).toSize(), appearanceOf(this));
    QBrush brush(pixmap);
    brush.setTransform(QTransform::fromScale(pixmap.devicePixelRatio() / pixelRatio,
                                             pixmap.devicePixelRatio() / pixelRatio));

    // Filled as a brush, since a clip would leave the corners jagged. The picture fades out before its lower
    // ones.
    painter.setOpacity(opacity);
    fillRounded(painter, QRectF(QPointF(), size), standardCornerRadius, brush);
}

void SheetView::resizeEvent(QResizeEvent*)
{
    m_grabber->setGeometry(QRect(QPoint((width() - grabberSize.width()) / 2, grabberTop), grabberSize));
    m_shield->setGeometry(rect());
}

} // namespace kivo
