#include "KivoSdk/Presentation/WebPageView.h"

#include "KivoSdk/DesignSystem/Painting.h"
#include "KivoSdk/DesignSystem/PanelView.h"
#include "KivoSdk/Logging/LogMessages.h"
#include "KivoSdk/Network/CertificatePinning.h"

#include <QPainterPath>

namespace kivo {

namespace {

/// The engine counts an error status as a failure, and tells no other.
constexpr int finishedStatus = 200;

constexpr double outlineWidth = 3;

/// A mask has steps. They lie under the middle of this line, whose inner edge is smooth.
QWidget* makeOutline(QWidget* parent)
{
    auto* outline = new PanelView(Asset::Palette::clear, standardCornerRadius);
    outline->setBorder(Asset::Palette::grayDisabled, outlineWidth);
    outline->setAttribute(Qt::WA_TransparentForMouseEvents);
    outline->setParent(parent);
    return outline;
}

} // namespace

WebPageView::WebPageView()
    : WebView(trustAnchorsOf(Settings::current()), logServerTrust)
    , m_outline(makeOutline(this))
{
    connect(this, &WebView::navigationRequested, [](const QUrl& url) { Log::logWebViewRedirect(url); });
    connect(this, &WebView::finished, [](const QUrl& url) { Log::logWebViewResponse(url, finishedStatus); });
    connect(this, &WebView::failed, &Log::logWebViewFailure);
}

void WebPageView::resizeEvent(QResizeEvent* event)
{
    WebView::resizeEvent(event);
    m_outline->setGeometry(rect());

    QPainterPath shape;
    constexpr double inset = outlineWidth / 2;
    shape.addRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), standardCornerRadius - inset,
                         standardCornerRadius - inset);
    setMask(shape.toFillPolygon().toPolygon());
}

} // namespace kivo
