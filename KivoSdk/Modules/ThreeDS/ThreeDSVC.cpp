/*
 * Shows the bank's challenge page above a cancel button and passes the web view's signals to the
 * presenter, which answers through load() and showLoadFailure(). Page and advice both start
 * hidden, and a finished load swaps the advice for the page. Both calls need the widgets that
 * viewDidLoad() makes, so they must not come before it.
 */
#include "KivoSdk/Modules/ThreeDS/ThreeDSVC.h"

#include "KivoSdk/DesignSystem/DefaultButton.h"
#include "KivoSdk/Presentation/SheetView.h"
#include "KivoSdk/Resources/L10n.h"
#include "Platform/View/Placement.h"
#include "Platform/View/StackView.h"

namespace kivo {

ThreeDSVC::ThreeDSVC(std::shared_ptr<ThreeDSPresenter> presenter, std::shared_ptr<AnalyticsManager> analytics)
    : ContentVC(AnlyticsViewName::ThreeDSView, std::move(analytics))
    , m_presenter(std::move(presenter))
{
}

void ThreeDSVC::showLoadFailure()
{
    // isHidden() tells of the widget's own state, so a page that was shown once still counts as
    // shown when its parent is not visible. A failure after that leaves the page in place without
    // the advice.
    m_advice->setVisible(m_webView->isHidden());
    hideLoading();
}

void ThreeDSVC::viewDidLoad()
{
    ContentVC::viewDidLoad();

    // Made before the layout, since the advice is centred on the web view and the button hangs
    // below it.
    makeWebView();
    m_advice = makeAdvice();
    auto* cancelButton = new DefaultButton(DefaultButtonAppearance::clear, L10n::Common::cancelTitle(),
                                           [this] { m_presenter->cancelThreeDS(); });

    place(m_webView, view()).top(32).sides(16);
    place(m_advice, view()).sides(32).center(KWAxis::y, m_webView);
    place(cancelButton, view())
        .below(m_webView, 16)
        .sides(16)
        .height(DefaultButton::standardHeight)
        .bottom(36 - SheetView::bottomInset);
    m_webView->hide();
    m_advice->hide();

    // Comes last because the presenter is given this view and may use its widgets from here on.
    m_presenter->loadChallengePage(this);
}

QWidget* ThreeDSVC::makeAdvice()
{
    auto* advice = new StackView(Qt::Vertical, 8);
    advice->add(new Label({.font = Fonts::textSemibold20, .alignment = Qt::AlignHCenter, .lines = 0},
                          L10n::Alert::errorMainTitle()));
    advice->add(new PaddingLabel({.font = Fonts::textMedium15,
                                  .color = Asset::Palette::grayPrimary,
                                  .alignment = Qt::AlignHCenter,
                                  .lines = 0},
                                 L10n::Alert::errorMainSubtitle()));
    return advice;
}

void ThreeDSVC::makeWebView()
{
    m_webView = new WebPageView;
    // The return address is loaded like any other, since the bank may be waiting for that request.
    connect(m_webView, &WebView::navigationRequested, this,
            [this](const QUrl& url) { m_presenter->checkReturnURL(url); });
    connect(m_webView, &WebView::formSubmitted, this, [this] { m_presenter->formDidSubmit(); });
    connect(m_webView, &WebView::finished, this, [this] {
        // The presenter hears of the finished page before the page replaces the advice.
        m_presenter->pageDidFinish();
        m_advice->hide();
        m_webView->show();
        hideLoading();
        // The return page may finish under an alert, which keeps the keyboard.
        if (m_webView->isVisible())
            m_webView->setFocus();
    });
    connect(m_webView, &WebView::failed, this, [this] { m_presenter->pageDidFail(); });
    connect(m_webView, &WebView::unavailable, this, [this] { m_presenter->pageIsUnavailable(); });
}

} // namespace kivo
