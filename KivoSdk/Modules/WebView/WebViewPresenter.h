#pragma once

#include "KivoSdk/Analytics/AnalyticsManager.h"

#include <QPointer>
#include <QUrl>

namespace kivo {

class WebViewVC;

/// Shows a document that the customer has opened from a link, such as an offer or an agreement.
class WebViewPresenter final {
public:
    WebViewPresenter(QUrl url, std::shared_ptr<AnalyticsManager> analytics);

    void viewDidLoad(WebViewVC* view);
    void updateTitle(const QString& title);
    void backTapped();

    /// Copies the page's title and address.
    void shareTapped();

private:
    void sendTouch(const QString& control);

    QUrl m_url;
    std::shared_ptr<AnalyticsManager> m_analytics;
    QPointer<WebViewVC> m_view;
};

} // namespace kivo
