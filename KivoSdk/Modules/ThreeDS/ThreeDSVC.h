#pragma once

#include "KivoSdk/DesignSystem/Label.h"
#include "KivoSdk/Modules/ThreeDS/ThreeDSPresenter.h"
#include "KivoSdk/Presentation/ContentVC.h"
#include "KivoSdk/Presentation/WebPageView.h"

namespace kivo {

class ThreeDSVC final : public ContentVC {
public:
    ThreeDSVC(std::shared_ptr<ThreeDSPresenter> presenter, std::shared_ptr<AnalyticsManager> analytics);

    double heightShare() const override { return standardHeightShare; }

    void load(const QUrl& url) { m_webView->load(url); }

    /// Gives the cancel button back, and advises the customer unless there is a page to look at.
    void showLoadFailure();

private:
    void viewDidLoad() override;
    void makeWebView();
    QWidget* makeAdvice();

    std::shared_ptr<ThreeDSPresenter> m_presenter;
    WebPageView* m_webView = nullptr;
    QWidget* m_advice = nullptr;
};

} // namespace kivo
