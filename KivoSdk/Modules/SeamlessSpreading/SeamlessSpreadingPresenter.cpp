#include "KivoSdk/Modules/SeamlessSpreading/SeamlessSpreadingPresenter.h"

#include "KivoSdk/Core/UserDefault.h"
#include "KivoSdk/Resources/L10n.h"
#include "KivoSdk/Resources/ProductWords.h"

namespace kivo {

SeamlessSpreadingPresenter::SeamlessSpreadingPresenter(std::function<void()> loginAction,
                                                       std::function<void()> changeUserAction,
                                                       std::shared_ptr<AuthManager> authManager,
                                                       std::shared_ptr<SDKManager> sdkManager)
    : m_loginAction(std::move(loginAction))
    , m_changeUserAction(std::move(changeUserAction))
    , m_authManager(std::move(authManager))
    , m_sdkManager(std::move(sdkManager))
{
}

std::optional<QString> SeamlessSpreadingPresenter::name() const
{
    const auto& user = m_authManager->userInfo;
    if (!user)
        return std::nullopt;
    return user->firstName + u' ' + user->lastName;
}

QString SeamlessSpreadingPresenter::subtitle() const
{
    if (const auto texts = localizationDefault.value(); texts && texts->divaricationSubtitle)
        return *texts->divaricationSubtitle;
    return L10n::Auth::seamlessSubtitleText(ProductWords::idServiceName.toString());
}

} // namespace kivo
