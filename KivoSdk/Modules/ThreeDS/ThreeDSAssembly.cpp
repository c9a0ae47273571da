#include "KivoSdk/Modules/ThreeDS/ThreeDSAssembly.h"

#include "KivoSdk/Modules/ThreeDS/ThreeDSVC.h"

namespace kivo {

std::unique_ptr<ContentVC> ThreeDSAssembly::createModule(LocatorService& locator, const QString& url)
{
    auto presenter = assemble<ThreeDSPresenter, AlertService, BuildSettings, SDKManager, AnalyticsManager>(
        locator, QUrl(url));
    return std::make_unique<ThreeDSVC>(std::move(presenter), locator.resolve<AnalyticsManager>());
}

} // namespace kivo
