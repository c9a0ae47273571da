/*
 * Declares the sign-in screen, which shares ownership of its presenter.
 */
#pragma once

#include "KivoSdk/Modules/WebAuth/WebAuthPresenter.h"
#include "KivoSdk/Presentation/ContentVC.h"
#include "KivoSdk/Presentation/WebPageView.h"

namespace kivo {

class WebAuthVC final : public ContentVC {
public:
    WebAuthVC(std::shared_ptr<WebAuthPresenter> presenter, std::shared_ptr<AnalyticsManager> analytics);

    double heightShare() const override { return 0.8; }

    void load(const QUrl& url);

private:
    void viewDidLoad() override;

    // The presenter points back through a QPointer, so the two do not keep each other alive.
    std::shared_ptr<WebAuthPresenter> m_presenter;
    // Null until viewDidLoad() has run, so load() must come after it.
    WebPageView* m_webView = nullptr;
};

} // namespace kivo
