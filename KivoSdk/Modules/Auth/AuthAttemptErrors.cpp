/*
 * Turns a failure into an alert and a decision on whether to try the payment again. The error is
 * recorded first, then the kind of failure and the payment strategy choose the alert. Bound-card
 * payments take a path of their own, with analytics events and a retry as an ordinary payment.
 */
#include "KivoSdk/Modules/Auth/AuthAttemptErrors.h"

using namespace Qt::StringLiterals;

namespace kivo {

AuthAttemptErrors::AuthAttemptErrors(AuthScreen screen, BindingReport report,
                                     std::shared_ptr<SDKManager> sdkManager)
    : m_screen(std::move(screen))
    , m_report(std::move(report))
    , m_sdkManager(std::move(sdkManager))
{
}

Task<NextAttempt> AuthAttemptErrors::handleError(SDKError error)
{
    m_sdkManager->setError({error.publicDescription});

    const auto strategy = m_sdkManager->payStrategy();
    // Comes before the strategies, so a lost connection offers the same retry to part payments and
    // bound cards too.
    if (error.is(ErrorCode::noInternetConnection)) {
        if (co_await m_screen.showAlert(AlertType::noInternet) == AlertResult::approve)
            co_return NextAttempt::fresh;
        // Reached for any result but approve; the payment closes and the method returns none.
        m_sdkManager->closeWithError(error);
    } else if (strategy == PayStrategy::partPay) {
        co_await m_screen.closeAfterAlert(AlertType::bnplRejectedError, error);
    } else if (strategy.usesBoundCard()) {
        co_return co_await handleBindingError(error);
    } else {
        co_await m_screen.closeAfterAlert(AlertType::defaultError, error);
    }
    co_return NextAttempt::none;
}

Task<NextAttempt> AuthAttemptErrors::handleBindingError(SDKError error)
{
    m_report.sendFailure(u"BindingError"_s, u"ValidateAuthError"_s, error);
    // Only cancel closes the payment. Any other result counts as consent to the retry, the reverse
    // of the connection alert, where only approve does.
    if (co_await m_screen.showAlert(AlertType::bindingError) == AlertResult::cancel) {
        m_report.send(u"BindingCancel"_s, BindingStage::Fail,
                      {{AnalyticsKey::Step, u"ValidateAuthErrorCancel"_s}});
        m_sdkManager->closeWithError(error);
        co_return NextAttempt::none;
    }
    m_report.send(u"BindingRetry"_s, BindingStage::Start,
                  {{AnalyticsKey::Step, u"ValidateAuthErrorApprove"_s}});
    co_return NextAttempt::asOrdinaryPayment;
}

} // namespace kivo
