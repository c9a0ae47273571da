#include "KivoSdk/Public/KWPButton.h"

#include "KivoSdk/Composition/GuiThreadCheck.h"
#include "KivoSdk/DesignSystem/Painting.h"
#include "KivoSdk/DesignSystem/PaymentButton.h"

#include <QGraphicsEffect>
#include <QHBoxLayout>

namespace kivo {

namespace {

constexpr int buttonHeight = 56;
constexpr int cornerRadius = 12;
constexpr int glowRadius = 15;
constexpr int glowOffset = 15;
constexpr double glowOpacity = 0.3;

/// The soft green shadow. Only an effect may paint outside its widget, and Qt's own shadow effect would blur
/// the button again for every frame of the sheet that slides over it.
class Glow final : public QGraphicsEffect {
public:
    explicit Glow(const QWidget* button)
        : m_button(button)
    {
    }

protected:
    QRectF boundingRectFor(const QRectF& rect) const override
    {
        return rect.adjusted(-glowRadius, glowOffset - glowRadius, glowRadius, glowOffset + glowRadius);
    }

    void draw(QPainter* painter) override
    {
        const QRectF area = boundingRectFor(sourceBoundingRect());
        if (m_picture.size() != area.size().toSize())
            m_picture = render(area.size().toSize());
        if (m_button->isEnabled())
            painter->drawPixmap(area.topLeft(), m_picture);
        drawSource(painter);
    }

private:
    static QPixmap render(QSize size)
    {
        QImage image(size, QImage::Format_RGBA64_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);

        // Layers that grow denser towards the middle and then thinner again add up to the curve of a blur.
        constexpr int layers = 2 * glowRadius;
        auto color = Asset::Palette::greenPrimary.color(Appearance::light);
        for (int inset = 0; inset < layers; ++inset) {
            const double weight = std::min(inset + 1, layers - inset) / double(glowRadius * (glowRadius + 1));
            color.setAlphaF(float(glowOpacity * weight));
            fillRounded(painter, QRectF(image.rect()).adjusted(inset, inset, -inset, -inset),
                        cornerRadius + layers - inset, color);
        }
        painter.end();
        return QPixmap::fromImage(image);
    }

    const QWidget* m_button;
    QPixmap m_picture;
};

/// Checks the thread before any widget is built: on another thread that races with the widgets of the GUI
/// thread, and may end the host before a later warning could say why.
QWidget* checkedParent(QWidget* parent)
{
    (void)warnedOfWidgetOffGuiThread(u"KWPButton::KWPButton");
    return parent;
}

} // namespace

struct KWPButton::Private {
    std::function<void()> tapAction;
};

KWPButton::KWPButton(QWidget* parent)
    : QWidget(checkedParent(parent))
    , m_private(std::make_unique<Private>())
{
    // The SDK's shared pictures and colours live on the GUI thread, and are left alone from any other.
    if (isOffGuiThread())
        return;
    auto* button = new PaymentButton([this] {
        if (const auto action = tapAction())
            action();
    });
    button->setCornerRadius(cornerRadius);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(button);

    setFixedHeight(buttonHeight);
    setMinimumWidth(PaymentButton::minimumWidth);
    setFocusProxy(button);
    setGraphicsEffect(new Glow(this));
    forceAppearance(this, Appearance::light);
}

KWPButton::~KWPButton() = default;

std::function<void()> KWPButton::tapAction() const
{
    if (refusalOffGuiThread(u"KWPButton::tapAction"))
        return {};
    return m_private->tapAction;
}

void KWPButton::setTapAction(std::function<void()> action)
{
    if (refusalOffGuiThread(u"KWPButton::setTapAction"))
        return;
    m_private->tapAction = std::move(action);
}

} // namespace kivo
