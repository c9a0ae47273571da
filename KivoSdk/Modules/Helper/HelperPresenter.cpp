/*
 * Decides what the debit card screen may offer and carries out its two buttons. The main button
 * starts openOffer(), which follows the banner's link into the bank's app or lets the customer
 * pick an app; cancelling closes the SDK. The banner is looked up from the current user on each
 * request, not stored.
 */
#include "KivoSdk/Modules/Helper/HelperPresenter.h"

#include "KivoSdk/Services/HelperConfigManager/HelperBanners.h"

#include <QScopeGuard>

#include <utility>

namespace kivo {

HelperPresenter::HelperPresenter(HelperRouter router, BankAppLink bankAppLink,
                                 std::shared_ptr<SDKManager> sdkManager,
                                 std::shared_ptr<UserService> userService,
                                 std::shared_ptr<HelperConfigManager> helperConfigManager)
    : m_router(std::move(router))
    , m_bankAppLink(std::move(bankAppLink))
    , m_sdkManager(std::move(sdkManager))
    , m_userService(std::move(userService))
    , m_helperConfigManager(std::move(helperConfigManager))
{
}

std::optional<BannerList> HelperPresenter::banner() const
{
    return bannerOf(HelperKind::debitCard, m_userService->user());
}

bool HelperPresenter::offersCard() const
{
    // The banner can exist while the helper is switched off. The screen then shows the picture and
    // texts without the main button.
    return banner() && m_helperConfigManager->isEnabled(HelperKind::debitCard);
}

// The router needs its view controller before it can present the app picker, so the view calls
// this before it creates the buttons.
void HelperPresenter::viewDidLoad(ContentVC* view)
{
    m_router.setViewController(view);
}

void HelperPresenter::mainButtonTapped()
{
    // exchange() returns the old value: the first tap gets false and starts the task, a second tap
    // gets true and is ignored.
    if (!std::exchange(m_isLeavingForBankApp, true))
        startTask(shared_from_this(), &HelperPresenter::openOffer);
}

void HelperPresenter::cancelTapped()
{
    m_sdkManager->closeSdk();
}

Task<> HelperPresenter::openOffer()
{
    // The guard clears the flag however the coroutine ends, by an exception too. Otherwise the
    // button would stay dead.
    const auto end = qScopeGuard([this] { m_isLeavingForBankApp = false; });
    const auto offer = banner();
    // Without a banner the link is empty, just as when the banner has none. The picker is passed
    // as a callback, so it opens only if openAndClose() asks for it.
    co_await m_bankAppLink.openAndClose(offer ? deeplinkOf(*offer) : std::nullopt,
                                        [this] { return m_router.presentBankAppPicker(); });
}

} // namespace kivo
