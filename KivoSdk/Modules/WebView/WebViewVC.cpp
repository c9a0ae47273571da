/*
 * Shows a document under a title line with a share button. A finished page sends its title through
 * the presenter back to setTitle(), and a share comes back as confirmCopy(), which borrows the
 * same line for its notice. Both need the label that viewDidLoad() makes.
 */
#include "KivoSdk/Modules/WebView/WebViewVC.h"

#include "KivoSdk/DesignSystem/DefaultButton.h"
#include "KivoSdk/Presentation/SheetView.h"
#include "KivoSdk/Resources/L10n.h"
#include "Platform/View/Opacity.h"
#include "Platform/View/Placement.h"

using namespace std::chrono_literals;

namespace kivo {

namespace {

constexpr auto titleFadeTime = 250ms;
constexpr auto copyNoticeTime = 2s;

} // namespace

WebViewVC::WebViewVC(std::shared_ptr<WebViewPresenter> presenter, std::shared_ptr<AnalyticsManager> analytics)
    : ContentVC(AnlyticsViewName::WebViewVC, std::move(analytics))
    , m_presenter(std::move(presenter))
{
}

void WebViewVC::setTitle(const QString& title)
{
    // Kept apart from the label, whose text the copy notice overwrites.
    m_title = title;
    showInTitleLine(title);
}

void WebViewVC::confirmCopy()
{
    showInTitleLine(L10n::Common::linkCopied());
    // The title is read when the time is up, so a page that finishes during the notice has its new
    // title shown afterwards.
    m_titleReturn.start(copyNoticeTime, [this] { showInTitleLine(m_title); });
}

void WebViewVC::viewDidLoad()
{
    ContentVC::viewDidLoad();

    m_titleLabel = new Label({.font = Fonts::textSemibold20});
    auto* shareButton = new ActionButton(Asset::Image::share, L10n::Accessibility::share(),
                                         [this] { m_presenter->shareTapped(); });
    m_webView = new WebPageView;
    connect(m_webView, &WebView::finished, this,
            [this](const QUrl&, const QString& title) { m_presenter->updateTitle(title); });
    auto* backButton = new DefaultButton(DefaultButtonAppearance::clear, L10n::Otp::backButtonTitle(),
                                         [this] { m_presenter->backTapped(); });

    place(shareButton, view()).top(26).right(16).size(24, 24);
    place(m_titleLabel, view()).top(24).left(16).before(shareButton, 16).center(KWAxis::y, shareButton);
    place(m_webView, view()).below(m_titleLabel, 16).sides(16);
    place(backButton, view())
        .below(m_webView, 16)
        .sides(16)
        .height(DefaultButton::standardHeight)
        .bottom(37 - SheetView::bottomInset);

    // The presenter calls load() before this returns, so the web view and its connections must be
    // ready.
    m_presenter->viewDidLoad(this);
}

void WebViewVC::showInTitleLine(const QString& text)
{
    m_titleLabel->setText(text);
    // The text changes at once and fades in from nothing, so a notice and a title never blend into
    // each other.
    setOpacity(m_titleLabel, 0);
    fade(m_titleLabel, 1, {.duration = titleFadeTime});
}

} // namespace kivo
