#include "KivoSdk/Composition/RouteMaps/DefaultAuthRouteMap.h"

#include "KivoSdk/Modules/AuthByLogout/AuthByLogoutAssembly.h"
#include "KivoSdk/Modules/BankAppPicker/BankAppPickerAssembly.h"
#include "KivoSdk/Modules/Helper/HelperAssembly.h"
#include "KivoSdk/Modules/PaymentMaster/PaymentMasterAssembly.h"
#include "KivoSdk/Modules/PhoneNumber/PhoneNumberAssembly.h"
#include "KivoSdk/Modules/SeamlessSpreading/SeamlessSpreadingAssembly.h"
#include "KivoSdk/Modules/ThreeDS/ThreeDSAssembly.h"
#include "KivoSdk/Modules/WebAuth/WebAuthAssembly.h"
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

Task<> DefaultAuthRouteMap::presentPhoneNumberAuth(const Transition& transition, PhoneNumberAuthState state)
{
    return transition.openAndWait([&](Answer<> signedIn) {
        return PhoneNumberAssembly::createModule(m_locator, state, std::move(signedIn));
    });
}

Task<> DefaultAuthRouteMap::presentFakeScreen(const Transition& transition)
{
    return transition.openAndWait(
        [](Answer<> done) { return std::make_unique<FakeViewController>(std::move(done)); });
}

void DefaultAuthRouteMap::presentWebAuth(const Transition& transition, std::function<void()> completion)
{
    transition.open(WebAuthAssembly::createModule(m_locator, std::move(completion)));
}

void DefaultAuthRouteMap::presentThreeDS(const Transition& transition, const QString& url)
{
    transition.open(ThreeDSAssembly::createModule(m_locator, url));
}

Task<SeamlessChoice> DefaultAuthRouteMap::presentSeamlessSpreading(const Transition& transition)
{
    return transition.openAndWait<SeamlessChoice>([&](Answer<SeamlessChoice> choice) {
        return SeamlessSpreadingAssembly::createModule(
            m_locator, [choice] { choice(SeamlessChoice::signIn); },
            [choice] { choice(SeamlessChoice::changeUser); });
    });
}

void DefaultAuthRouteMap::presentHelper(const Transition& transition)
{
    transition.open(HelperAssembly::createModule(m_locator));
}

void DefaultAuthRouteMap::presentPaymentMaster(const Transition& transition, PaymentVCMode mode)
{
    transition.open(PaymentMasterAssembly::createModule(m_locator, mode));
}

void DefaultAuthRouteMap::presentAuthByLogout(const Transition& transition)
{
    transition.open(AuthByLogoutAssembly::createModule(m_locator));
}

void DefaultAuthRouteMap::presentWebView(const Transition& transition, const QString& url)
{
    transition.open(WebViewAssembly::createModule(m_locator, url));
}

} // namespace kivo
