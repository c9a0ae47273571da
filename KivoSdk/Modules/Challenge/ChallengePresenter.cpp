/*
 * Turns the customer's reply about a payment under review into one of three endings: confirming
 * answers as the screen leaves, declining reports and closes the SDK, and informing reports fraud
 * and goes on to the bank's app. The last two run as tasks, which await their report before
 * anything closes.
 */
#include "KivoSdk/Modules/Challenge/ChallengePresenter.h"

namespace kivo {

// `m_bankAppLink` and `m_review` are built from the members `m_sdkManager` and
// `m_secureChallengeService`, as the parameters have been moved from by then, so those two must
// stay declared ahead of them.
ChallengePresenter::ChallengePresenter(Answer<SecureChallengeResolution> answer, ChallengeRouter router,
                                       std::shared_ptr<SDKManager> sdkManager,
                                       std::shared_ptr<SecureChallengeService> secureChallengeService,
                                       std::shared_ptr<BankAppManager> bankAppManager)
    : m_answer(std::move(answer))
    , m_router(std::move(router))
    , m_sdkManager(std::move(sdkManager))
    , m_secureChallengeService(std::move(secureChallengeService))
    , m_bankAppLink(std::move(bankAppManager), m_sdkManager)
    , m_review(m_secureChallengeService->fraudMonCheckResult().value_or(FraudMonCheckResult()))
{
}

AnlyticsViewName ChallengePresenter::analyticsName() const
{
    if (m_review.confirmMethodFactor == u"SMSP")
        return AnlyticsViewName::OtpReviewView;
    if (m_review.confirmMethodFactor == u"HINT")
        return AnlyticsViewName::ReviewHintView;
    return AnlyticsViewName::None;
}

void ChallengePresenter::viewDidLoad(ContentVC* view)
{
    m_view = view;
    m_router.setViewController(view);
}

void ChallengePresenter::confirmTapped()
{
    // The closure holds a copy of the answer and not `this`, so it does not need the presenter
    // once the view has left.
    m_view->leave([answer = m_answer] { answer(SecureChallengeResolution::confirmedGenuine); });
}

void ChallengePresenter::declineTapped()
{
    // A swipe would end the payment before its last report is built.
    m_view->setInteractionEnabled(false);
    startTask(shared_from_this(), &ChallengePresenter::decline);
}

void ChallengePresenter::informTapped()
{
    m_view->showLoading();
    startTask(shared_from_this(), &ChallengePresenter::reportFraud);
}

Task<> ChallengePresenter::decline()
{
    co_await m_secureChallengeService->reportDecline();
    m_sdkManager->closeSdk();
}

Task<> ChallengePresenter::reportFraud()
{
    // The report goes first; if it throws, the bank's app is not opened.
    co_await m_secureChallengeService->reportFraud();
    co_await m_bankAppLink.openAndClose(form().cybercabinetUrlIOS,
                                        [this] { return m_router.presentBankAppPicker(); });
}

} // namespace kivo
