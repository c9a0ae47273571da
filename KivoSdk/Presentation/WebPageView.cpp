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

/// A mask has steps. This line lies over them.
QWidget* makeOutline(QWidget* parent)
{
    auto* outline = new PanelView(Asset::Palette::clear, standardCornerRadius);
    outline->setBorder(Asset::Palette::grayDisabled, 2);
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
    shape.addRoundedRect(rect(), standardCornerRadius, standardCornerRadius);
    setMask(shape.toFillPolygon().toPolygon());
}

} // namespace kivo
