#include "KivoSdk/Modules/PhoneNumber/PhoneNumberPresenter.h"

#include "KivoSdk/Core/UserDefault.h"
#include "KivoSdk/Modules/PhoneNumber/PhoneNumberVC.h"
#include "KivoSdk/Resources/L10n.h"

namespace kivo {

PhoneNumberPresenter::PhoneNumberPresenter(PhoneNumberRouter router, PhoneNumberAuthState state,
                                           Answer<> signedIn, std::shared_ptr<AuthManager> authManager,
                                           std::shared_ptr<SDKManager> sdkManager)
    : m_router(std::move(router))
    , m_state(state)
    , m_signedIn(std::move(signedIn))
    , m_authManager(std::move(authManager))
    , m_sdkManager(std::move(sdkManager))
{
}

std::optional<QString> PhoneNumberPresenter::agreement() const
{
    const auto texts = localizationDefault.value();
    return texts ? texts->npmLinkText : std::nullopt;
}

QString PhoneNumberPresenter::closeTitle() const
{
    return m_state == PhoneNumberAuthState::initialAuth ? L10n::Alert::buttonCloseTitle()
                                                        : L10n::Otp::backButtonTitle();
}

void PhoneNumberPresenter::viewDidLoad(PhoneNumberVC* view)
{
    m_view = view;
    m_router.setViewController(view);
    m_authManager->phoneAuthState = PhoneAuthFlowState::phoneInput;

    if (const auto& phone = m_authManager->phone; phone && PhoneTextFieldView::isComplete(*phone))
        m_view->phoneField()->setPhone(*phone);
    if (isNumberFixed())
        m_view->phoneField()->lock();
}

void PhoneNumberPresenter::nextButtonDidTap()
{
    const auto phone = m_view->phoneField()->phone();
    if (!phone)
        return m_view->showError(L10n::PhoneNumber::errorNotFullNumber());

    m_authManager->phone = phone;
    m_router.presentWebAuth([view = m_view, signedIn = m_signedIn] {
        if (view)
            view->leave(signedIn);
    });
}

void PhoneNumberPresenter::close()
{
    if (m_state == PhoneNumberAuthState::initialAuth)
        m_sdkManager->closeSdk();
    else
        m_view->leave();
}

bool PhoneNumberPresenter::isNumberFixed() const
{
    return m_sdkManager->payStrategy().kind == PayStrategy::phoneNumber
           && PhoneTextFieldView::isComplete(m_authManager->initialPhone.value_or(QString()));
}

} // namespace kivo
