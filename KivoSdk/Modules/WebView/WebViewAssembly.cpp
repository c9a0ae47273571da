/*
 * Builds the document screen from an address given as text.
 */
#include "KivoSdk/Modules/WebView/WebViewAssembly.h"

#include "KivoSdk/Modules/WebView/WebViewVC.h"

namespace kivo {

std::unique_ptr<ContentVC> WebViewAssembly::createModule(LocatorService& locator, const QString& url)
{
    // Text that cannot be parsed gives an invalid QUrl, which the presenter will not copy.
    auto presenter = assemble<WebViewPresenter, AnalyticsManager>(locator, QUrl(url));
    return std::make_unique<WebViewVC>(std::move(presenter), locator.resolve<AnalyticsManager>());
}

} // namespace kivo
