/*
 * Loads one document, stores its title when the page reports it, and copies title and address when
 * the customer shares it. viewDidLoad() must come first, since it sets the view that the other
 * methods use.
 */
#include "KivoSdk/Modules/WebView/WebViewPresenter.h"

#include "KivoSdk/Core/UserDefault.h"
#include "KivoSdk/Modules/WebView/WebViewVC.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace Qt::StringLiterals;

namespace kivo {

WebViewPresenter::WebViewPresenter(QUrl url, std::shared_ptr<AnalyticsManager> analytics)
    : m_url(std::move(url))
    , m_analytics(std::move(analytics))
{
}

void WebViewPresenter::viewDidLoad(WebViewVC* view)
{
    m_view = view;
    m_view->load(m_url);
}

void WebViewPresenter::updateTitle(const QString& title)
{
    // An empty title is stored as no value, so that sharing copies the address without a blank
    // line above it.
    const auto stored = title.isEmpty() ? std::nullopt : std::optional(title);
    if (offerTitleDefault.value() != stored)
        offerTitleDefault.setValue(stored);
    m_view->setTitle(title);
}

void WebViewPresenter::backTapped()
{
    sendTouch(u"Back"_s);
    m_view->leave();
}

void WebViewPresenter::shareTapped()
{
    sendTouch(u"Share"_s);
    // The tap is reported even for an invalid address, but the clipboard keeps its content and no
    // copy is confirmed.
    if (!m_url.isValid())
        return;

    const auto title = offerTitleDefault.value();
    QGuiApplication::clipboard()->setText((title ? *title + u'\n' : QString())
                                          + m_url.toString(QUrl::FullyEncoded));
    m_view->confirmCopy();
}

void WebViewPresenter::sendTouch(const QString& control)
{
    m_analytics->sendEvent(EventBuilder{.base = u"Touch"_s, .value = control}.build(),
                           m_view->analyticsName());
}

} // namespace kivo
