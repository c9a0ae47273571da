#pragma once

#include "KivoSdk/DesignSystem/Label.h"
#include "KivoSdk/Modules/WebView/WebViewPresenter.h"
#include "KivoSdk/Presentation/ContentVC.h"
#include "KivoSdk/Presentation/WebPageView.h"

namespace kivo {

class WebViewVC final : public ContentVC {
public:
    WebViewVC(std::shared_ptr<WebViewPresenter> presenter, std::shared_ptr<AnalyticsManager> analytics);

    double heightShare() const override { return 0.9; }

    void load(const QUrl& url) { m_webView->load(url); }
    void setTitle(const QString& title);

    /// Says for a moment that the link has been copied, since nothing else would show it.
    void confirmCopy();

private:
    void viewDidLoad() override;
    void showInTitleLine(const QString& text);

    std::shared_ptr<WebViewPresenter> m_presenter;
    Label* m_titleLabel = nullptr;
    WebPageView* m_webView = nullptr;
    QString m_title;
    Timer m_titleReturn;
};

} // namespace kivo
