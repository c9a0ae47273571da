#include "KivoSdk/Modules/AuthByLogout/AuthByLogoutPresenter.h"

#include "KivoSdk/Core/UserDefault.h"
#include "KivoSdk/Resources/L10n.h"

namespace kivo {

AuthByLogoutPresenter::AuthByLogoutPresenter(AuthByLogoutRouter router,
                                             std::shared_ptr<SDKManager> sdkManager)
    : m_router(std::move(router))
    , m_sdkManager(std::move(sdkManager))
{
}

QString AuthByLogoutPresenter::title() const
{
    return localizationDefault.value()
        .value_or(Localization())
        .logoutFinalTitle.value_or(L10n::Logout::titleFinal());
}

} // namespace kivo
