#include "KivoSdk/Composition/RouteMaps/DefaultAuthRouteMap.h"

#include "KivoSdk/Models/SDKError.h"
#include "KivoSdk/Modules/BankAppPicker/BankAppPickerAssembly.h"
#include "KivoSdk/Modules/Cards/CardsAssembly.h"
#include "KivoSdk/Modules/PaymentMaster/PaymentMasterAssembly.h"
#include "KivoSdk/Modules/WebView/WebViewAssembly.h"
#include "KivoSdk/Presentation/FakeViewController.h"

namespace kivo {

DefaultAuthRouteMap::DefaultAuthRouteMap(LocatorService& locator)
    : m_locator(locator)
{
}

Task<> DefaultAuthRouteMap::presentBankAppPicker(const Transition& transition)
{
    return transition.openAndWait(
        [&](Answer<> answer) { return BankAppPickerAssembly::createModule(m_locator, std::move(answer)); });
}

Task<> DefaultAuthRouteMap::presentOTP(const Transition&)
{
    throw SDKError(ErrorCode::unowned); // This screen is not built yet.
}

Task<> DefaultAuthRouteMap::presentPhoneNumberAuth(const Transition&, PhoneNumberAuthState)
{
    throw SDKError(ErrorCode::unowned); // This screen is not built yet.
}

Task<SecureChallengeResolution> DefaultAuthRouteMap::presentChallenge(const Transition&)
{
    throw SDKError(ErrorCode::unowned); // This screen is not built yet.
}

Task<PaymentTool> DefaultAuthRouteMap::presentCards(const Transition& transition,
                                                    std::vector<PaymentTool> cards, qint64 selectedId)
{
    return transition.openAndWait<PaymentTool>([&](Answer<PaymentTool> answer) {
        return CardsAssembly::createModule(m_locator, std::move(cards), selectedId, std::move(answer));
    });
}

Task<> DefaultAuthRouteMap::presentFakeScreen(const Transition& transition)
{
    return transition.openAndWait(
        [](Answer<> done) { return std::make_unique<FakeViewController>(std::move(done)); });
}

void DefaultAuthRouteMap::presentWebAuth(const Transition&, std::function<void()>)
{
    throw SDKError(ErrorCode::unowned); // This screen is not built yet.
}

void DefaultAuthRouteMap::presentThreeDS(const Transition&, const QString&)
{
    throw SDKError(ErrorCode::unowned); // This screen is not built yet.
}

void DefaultAuthRouteMap::presentSeamlessSpreading(const Transition&, std::function<void()>,
                                                   std::function<void()>)
{
    throw SDKError(ErrorCode::unowned); // This screen is not built yet.
}

void DefaultAuthRouteMap::presentHelper(const Transition&)
{
    throw SDKError(ErrorCode::unowned); // This screen is not built yet.
}

void DefaultAuthRouteMap::presentPaymentMaster(const Transition& transition, PaymentVCMode mode)
{
    transition.open(PaymentMasterAssembly::createModule(m_locator, mode));
}

void DefaultAuthRouteMap::presentAuthByLogout(const Transition&)
{
    throw SDKError(ErrorCode::unowned); // This screen is not built yet.
}

void DefaultAuthRouteMap::presentWebView(const Transition& transition, const QString& url)
{
    transition.open(WebViewAssembly::createModule(m_locator, url));
}

} // namespace kivo
