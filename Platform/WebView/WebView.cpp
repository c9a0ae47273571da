#include "Platform/WebView/WebView.h"

#include "Platform/View/PanGesture.h"
#include "Platform/WebView/WebEngineLoader.h"

#include <QEvent>
#include <QPointer>

#include <utility>

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

bool isSecure(const QUrl& url)
{
    return url.isValid() && url.scheme() == u"https" && !url.host().isEmpty();
}

/// Pages fill such frames themselves; nothing is fetched for them.
bool isEmptyFrame(const QUrl& url, WebFrame frame)
{
    return frame == WebFrame::inner && url.scheme() == u"about";
}

} // namespace

WebView::WebView(QByteArrayList trustAnchors, ServerTrustObserver trustObserver)
    : m_trustAnchors(std::move(trustAnchors))
    , m_trustObserver(std::move(trustObserver))
{
    PanGesture::leaveDragsTo(this);
}

WebView::~WebView()
{
    releasePage();
}

void WebView::load(const QUrl& url)
{
    QMetaObject::invokeMethod(
        this, [this, url] { start(url); }, Qt::QueuedConnection);
}

void WebView::forgetCookies()
{
    if (auto* engine = loadedWebEngine())
        engine->forgetCookies();
}

void WebView::resizeEvent(QResizeEvent*)
{
    if (m_page)
        m_page->widget()->setGeometry(rect());
}

void WebView::start(const QUrl& url)
{
    watchLoad(url);

    // The engine would act on some addresses, such as a script's, without asking.
    if (!isSecure(url)) {
        mayOpen(url, WebFrame::main, WebRequest::ordinary);
        return;
    }

    if (!m_page) {
        const auto engine = loadWebEngine();
        if (!engine && engine.error().cause == WebEngineRefusal::Cause::hasEnded) {
            m_timeout.stop();
            Q_EMIT unavailable();
            return;
        }
        if (!engine)
            return didFail(url, engine.error().reason);

        m_page = (*engine)->makePage(*this, m_trustAnchors);
        auto* widget = m_page->widget();
        widget->setParent(this);
        widget->setGeometry(rect());
        widget->lower();
        widget->show();
        setFocusProxy(widget);
        widget->installEventFilter(this);
    }
    nameFocusTarget(url.host());
    m_page->load(url);
}

void WebView::watchLoad(const QUrl& url)
{
    m_timeout.start(loadTimeout, [this, url] {
        releasePage();
        didFail(url, u"The page did not load in time"_s);
    });
}

void WebView::nameFocusTarget(const QString& name)
{
    m_pageName = name;
    // The engine hands the keyboard to a widget of its own, which a screen reader would announce without a
    // name.
    for (auto* target = focusProxy(); target; target = target->focusProxy())
        target->setAccessibleName(name);
}

bool WebView::eventFilter(QObject* watched, QEvent* event)
{
    // The engine makes the widget that takes the keyboard only once the page is on its way.
    if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildPolished)
        nameFocusTarget(m_pageName);
    return View::eventFilter(watched, event);
}

void WebView::releasePage()
{
    setFocusProxy(nullptr);
    if (m_page)
        std::exchange(m_page, nullptr)->release();
}

bool WebView::mayOpen(const QUrl& url, WebFrame frame, WebRequest request)
{
    if (isEmptyFrame(url, frame))
        return true;

    const QPointer self(this);
    Q_EMIT navigationRequested(url);
    // A copy, because the handler may destroy this view.
    const auto handler = m_navigationHandler;
    const auto navigation = handler ? handler(url) : WebNavigation::proceed;
    if (!self)
        return false;

    if (navigation == WebNavigation::stop) {
        m_timeout.stop();
        return false;
    }
    if (isSecure(url)) {
        // The form's answer is a page that its sender waits for like any other.
        if (request == WebRequest::form && frame == WebFrame::main) {
            watchLoad(url);
            Q_EMIT formSubmitted(url);
        }
        return !self.isNull();
    }
    if (frame == WebFrame::main && isLoading())
        didFail(url, u"Only https addresses are opened"_s);
    return false;
}

void WebView::didCheckServer(const ServerTrust& trust)
{
    if (m_trustObserver)
        m_trustObserver(trust);
}

void WebView::didFinish(const QUrl& url, const QString& title)
{
    m_timeout.stop();
    nameFocusTarget(title.isEmpty() ? url.host() : title);
    Q_EMIT finished(url, title);
}

void WebView::didFail(const QUrl& url, const QString& reason)
{
    m_timeout.stop();
    Q_EMIT failed(url, reason);
}

void WebView::didRefuseDownload(const QUrl& url)
{
    if (isLoading())
        didFail(url, u"The address leads to a download"_s);
}

void WebView::didLosePage()
{
    setFocusProxy(nullptr);
    m_page = nullptr;
    m_timeout.stop();
}

} // namespace kivo
