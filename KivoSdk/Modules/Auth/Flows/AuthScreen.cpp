#include "KivoSdk/Modules/Auth/Flows/AuthScreen.h"

#include "KivoSdk/Modules/Auth/AuthVC.h"

namespace kivo {

AuthScreen::AuthScreen(std::shared_ptr<AuthRouter> router, QPointer<AuthVC> view,
                       std::shared_ptr<AlertService> alerts, std::shared_ptr<SDKManager> sdkManager)
    : m_router(std::move(router))
    , m_view(std::move(view))
    , m_alerts(std::move(alerts))
    , m_sdkManager(std::move(sdkManager))
{
}

void AuthScreen::showLoading() const
{
    if (m_view)
        m_view->showLoading();
}

void AuthScreen::hideLoading() const
{
    if (m_view)
        m_view->hideLoading();
}

void AuthScreen::showCancelButton() const
{
    if (m_view)
        m_view->showCancelButton();
}

void AuthScreen::hideCancelButton() const
{
    if (m_view)
        m_view->hideCancelButton();
}

Task<AlertResult> AuthScreen::showAlert(AlertType::Any type) const
{
    return m_alerts->show(m_view, std::move(type));
}

Task<> AuthScreen::closeAfterAlert(AlertType::Plain type, std::optional<SDKError> error) const
{
    if (error)
        m_sdkManager->setError({error->publicDescription});
    co_await showAlert(type);

    if (error)
        m_sdkManager->closeWithError(*error);
    else
        m_sdkManager->closeSdk();
}

} // namespace kivo
