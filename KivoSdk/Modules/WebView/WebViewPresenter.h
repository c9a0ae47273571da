#pragma once

#include "KivoSdk/Analytics/AnalyticsManager.h"
#include "KivoSdk/Core/SDKManager.h"
#include "Platform/Async/Scope.h"

#include <QPointer>
#include <QUrl>

namespace kivo {

class WebViewVC;

/// Shows a document that the customer has opened from a link, such as an offer or an agreement.
class WebViewPresenter final {
public:
    WebViewPresenter(QUrl url, std::shared_ptr<AnalyticsManager> analytics,
                     std::shared_ptr<SDKManager> sdkManager);

    void viewDidLoad(WebViewVC* view);
    void updateTitle(const QString& title);
    void backTapped();
    /// No page can be shown in this application, so the payment that offered the document ends.
    void pageIsUnavailable();

    /// Copies the page's title and address.
    void shareTapped();

private:
    void sendTouch(const QString& control);

    QUrl m_url;
    std::shared_ptr<AnalyticsManager> m_analytics;
    std::shared_ptr<SDKManager> m_sdkManager;
    QPointer<WebViewVC> m_view;
    /// The page runs on while the sheet of a closed payment slides away.
    std::shared_ptr<Scope> m_payment = Scope::current();
};

} // namespace kivo
