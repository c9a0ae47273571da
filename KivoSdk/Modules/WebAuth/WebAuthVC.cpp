/*
 * Shows the sign-in page above a back button. The web view asks the presenter about navigations
 * and reports failures to it, and the presenter calls load() once it has an address.
 */
#include "KivoSdk/Modules/WebAuth/WebAuthVC.h"

#include "KivoSdk/DesignSystem/DefaultButton.h"
#include "KivoSdk/Presentation/SheetView.h"
#include "KivoSdk/Resources/L10n.h"
#include "Platform/View/Placement.h"

namespace kivo {

WebAuthVC::WebAuthVC(std::shared_ptr<WebAuthPresenter> presenter, std::shared_ptr<AnalyticsManager> analytics)
    : ContentVC(AnlyticsViewName::WebViewVC, std::move(analytics), ReportedEvents::none)
    , m_presenter(std::move(presenter))
{
}

void WebAuthVC::viewDidLoad()
{
    ContentVC::viewDidLoad();

    m_webView = new WebPageView;
    // Set before anything is loaded, so that the first address passes through the presenter too.
    m_webView->setNavigationHandler([this](const QUrl& url) { return m_presenter->handleNavigation(url); });
    // A finished page says nothing about the sign-in, which completes through a navigation
    // instead.
    connect(m_webView, &WebView::finished, this, [this] { hideLoading(); });
    connect(m_webView, &WebView::failed, this, [this] { m_presenter->pageDidFail(); });
    connect(m_webView, &WebView::unavailable, this, [this] { m_presenter->pageIsUnavailable(); });
    auto* backButton = new DefaultButton(DefaultButtonAppearance::clear, L10n::Otp::backButtonTitle(),
                                         [this] { m_presenter->back(); });

    place(m_webView, view()).top(32).sides(16);
    place(backButton, view())
        .below(m_webView, 16)
        .sides(16)
        .height(DefaultButton::standardHeight)
        .bottom(36 - SheetView::bottomInset);

    // Comes last, since the presenter's task may call load(), which needs the web view.
    m_presenter->viewDidLoad(this);
}

void WebAuthVC::load(const QUrl& url)
{
    showLoading();
    m_webView->load(url);
}

} // namespace kivo
