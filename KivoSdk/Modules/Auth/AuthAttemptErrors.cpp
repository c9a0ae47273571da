#include "KivoSdk/Modules/Auth/AuthAttempt.h"
#include "KivoSdk/Modules/Auth/AuthVC.h"

using namespace Qt::StringLiterals;

namespace kivo {

Task<NextAttempt> AuthAttempt::handleError(SDKError error)
{
    m_services.sdkManager->setError({error.publicDescription});

    if (error.is(ErrorCode::noInternetConnection)) {
        if (co_await showAlert(AlertType::noInternet) == AlertResult::approve)
            co_return NextAttempt::fresh;
        m_services.sdkManager->closeWithError(error);
    } else if (strategy() == PayStrategy::partPay) {
        co_await closeAfterAlert(AlertType::bnplRejectedError, error);
    } else if (strategy().usesBoundCard()) {
        co_return co_await handleBindingError(error);
    } else {
        co_await closeAfterAlert(AlertType::defaultError, error);
    }
    co_return NextAttempt::none;
}

Task<NextAttempt> AuthAttempt::handleBindingError(SDKError error)
{
    sendBindingFailure(u"BindingError"_s, u"ValidateAuthError"_s, error);
    if (co_await showAlert(AlertType::bindingError) == AlertResult::cancel) {
        sendBindingEvent(u"BindingCancel"_s, BindingStage::Fail,
                         {{AnalyticsKey::Step, u"ValidateAuthErrorCancel"_s}});
        m_services.sdkManager->closeWithError(error);
        co_return NextAttempt::none;
    }
    sendBindingEvent(u"BindingRetry"_s, BindingStage::Start,
                     {{AnalyticsKey::Step, u"ValidateAuthErrorApprove"_s}});
    co_return NextAttempt::asOrdinaryPayment;
}

Task<AlertResult> AuthAttempt::showAlert(AlertType::Any type)
{
    return m_services.alertService->show(m_view, std::move(type));
}

Task<> AuthAttempt::closeAfterAlert(AlertType::Plain type, std::optional<SDKError> error)
{
    // Recorded first, so that swiping the alert away tells the merchant the same as its button.
    if (error)
        m_services.sdkManager->setError({error->publicDescription});
    co_await showAlert(type);

    if (error)
        m_services.sdkManager->closeWithError(*error);
    else
        m_services.sdkManager->closeSdk();
}

} // namespace kivo
