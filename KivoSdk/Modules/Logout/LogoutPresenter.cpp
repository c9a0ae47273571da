/*
 * Supplies the texts of the logout screen and carries out the logout. viewDidLoad must come before
 * logout, because it stores the view and gives it to the router. logout shows the loading state
 * and starts revoke, which clears local data and then ends either in the auth route or in closing
 * the SDK.
 */
#include "KivoSdk/Modules/Logout/LogoutPresenter.h"

#include "KivoSdk/Core/UserDefault.h"
#include "Platform/Support/Diagnostics.h"
#include "Platform/WebView/WebView.h"

using namespace Qt::StringLiterals;

namespace kivo {

LogoutPresenter::LogoutPresenter(LogoutRouter router, std::shared_ptr<SDKManager> sdkManager,
                                 std::shared_ptr<AuthService> authService,
                                 std::shared_ptr<AuthManager> authManager,
                                 std::shared_ptr<UserService> userService)
    : m_router(std::move(router))
    , m_sdkManager(std::move(sdkManager))
    , m_authService(std::move(authService))
    , m_authManager(std::move(authManager))
    , m_userService(std::move(userService))
{
}

QString LogoutPresenter::fullName() const
{
    // A default model stands in when there is no user info, so the screen can be built either way.
    const auto user = m_authManager->userInfo.value_or(UserInfoModel());
    return user.firstName + u"  "_s + user.lastName;
}

QString LogoutPresenter::phoneNumber() const
{
    return m_authManager->userInfo.value_or(UserInfoModel()).mobilePhone.value_or(QString());
}

QString LogoutPresenter::hint() const
{
    return localizationDefault.value().value_or(Localization()).logoutTitle.value_or(QString());
}

void LogoutPresenter::viewDidLoad(ContentVC* view)
{
    m_view = view;
    m_router.setViewController(view);
}

void LogoutPresenter::logout()
{
    m_view->showLoading();
    startTask(shared_from_this(), &LogoutPresenter::revoke);
}

Task<> LogoutPresenter::revoke()
{
    // Both run before the request, so the local user and the cookies are cleared even when the
    // gateway does not confirm.
    m_userService->clearUser();
    WebView::forgetCookies();

    if (const auto revoked = co_await attempt(m_authService->revokeToken()); !revoked) {
        qCWarning(diagnostics).noquote() << "The gateway did not confirm a logout:" << revoked.error().code;
        m_sdkManager->closeSdk();
        co_return;
    }
    m_router.openAuthByLogout();
}

} // namespace kivo
