#pragma once

#include "Platform/Time/Timer.h"
#include "Platform/View/View.h"
#include "Platform/WebView/WebEngine.h"

#include <chrono>
#include <functional>

namespace kivo {

/// `stop` means that the owner has dealt with the address itself. That is no failure.
enum class WebNavigation { proceed, stop };

/// Shows pages from https addresses and from no others: no local files, downloads, pop-ups or doubtful
/// certificates. All web views share their cookies, which are never written to disk.
class WebView : public View, private WebPageClient {
    Q_OBJECT

public:
    using NavigationHandler = std::function<WebNavigation(const QUrl&)>;

    static constexpr std::chrono::seconds loadTimeout{60};

    /// `trustAnchors` are authorities in PEM form that count besides the system's.
    explicit WebView(QByteArrayList trustAnchors = {}, ServerTrustObserver trustObserver = {});
    ~WebView() override;

    /// The handler hears of every address that any frame is about to open, the first and each redirect
    /// included, and before one is refused for its scheme.
    void setNavigationHandler(NavigationHandler handler) { m_navigationHandler = std::move(handler); }

    /// Ends with `finished`, with `failed` or with an address that the handler stops, and never before it has
    /// returned.
    void load(const QUrl& url);

    /// Costs nothing in a process that has shown no page.
    static void forgetCookies();

Q_SIGNALS:
    /// Comes before the handler is asked.
    void navigationRequested(const QUrl& url);

    /// A form of the page has been sent to `url`. The next `finished` or `failed` brings the server's answer,
    /// in the same time as a load.
    void formSubmitted(const QUrl& url);

    /// These come for later pages too. A link that is refused leaves its page in place and is no failure.
    void finished(const QUrl& url, const QString& title);
    void failed(const QUrl& url, const QString& reason);

    /// No page can be had in this application: the web engine ended with an earlier one, and does not start
    /// again in the process. It comes instead of `failed`, for this load and for any later one.
    void unavailable();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool mayOpen(const QUrl& url, WebFrame frame, WebRequest request) override;
    void didCheckServer(const ServerTrust& trust) override;
    void didFinish(const QUrl& url, const QString& title) override;
    void didFail(const QUrl& url, const QString& reason) override;
    void didRefuseDownload(const QUrl& url) override;
    void didLosePage() override;

    void start(const QUrl& url);
    void watchLoad(const QUrl& url);
    void releasePage();
    /// Until a page has its title, it is named by its host.
    void nameFocusTarget(const QString& name);
    bool isLoading() const { return m_timeout.isActive(); }

    QByteArrayList m_trustAnchors;
    ServerTrustObserver m_trustObserver;
    NavigationHandler m_navigationHandler;
    WebPage* m_page = nullptr;
    QString m_pageName;
    Timer m_timeout;
};

} // namespace kivo
