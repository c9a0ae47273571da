#pragma once

#include "KivoSdk/Modules/BankAppLink/BankAppLink.h"
#include "KivoSdk/Modules/Challenge/ChallengeRouter.h"
#include "KivoSdk/Services/SecureChallengeService/SecureChallengeService.h"

#include <QPointer>

namespace kivo {

/// Asks the customer whether an operation that looks suspicious to the bank is really theirs. Each choice
/// takes the input away at once, so there is only ever one.
class ChallengePresenter final : public std::enable_shared_from_this<ChallengePresenter> {
public:
    ChallengePresenter(Answer<SecureChallengeResolution> answer, ChallengeRouter router,
                       std::shared_ptr<SDKManager> sdkManager,
                       std::shared_ptr<SecureChallengeService> secureChallengeService,
                       std::shared_ptr<BankAppManager> bankAppManager);

    AnlyticsViewName analyticsName() const;
    FormParameters form() const { return m_review.formParameters.value_or(FormParameters()); }

    void viewDidLoad(ContentVC* view);
    void confirmTapped();
    void declineTapped();
    void informTapped();

private:
    Task<> decline();
    Task<> reportFraud();

    Answer<SecureChallengeResolution> m_answer;
    ChallengeRouter m_router;
    std::shared_ptr<SDKManager> m_sdkManager;
    std::shared_ptr<SecureChallengeService> m_secureChallengeService;
    BankAppLink m_bankAppLink;
    FraudMonCheckResult m_review;
    QPointer<ContentVC> m_view;
};

} // namespace kivo
