#pragma once

#include "KivoSdk/Core/AuthManager.h"
#include "KivoSdk/Core/SDKManager.h"
#include "KivoSdk/Modules/PhoneNumber/PhoneNumberRouter.h"

#include <QPointer>

namespace kivo {

class PhoneNumberVC;

/// Asks for the number with which the customer then signs in on the ID service's page.
class PhoneNumberPresenter final {
public:
    PhoneNumberPresenter(PhoneNumberRouter router, PhoneNumberAuthState state, Answer<> signedIn,
                         std::shared_ptr<AuthManager> authManager, std::shared_ptr<SDKManager> sdkManager);

    /// With the markup of its link.
    std::optional<QString> agreement() const;
    QString closeTitle() const;

    void viewDidLoad(PhoneNumberVC* view);
    void nextButtonDidTap();
    void linkDidTap(const QString& url) { m_router.presentWebView(url); }
    void close();

private:
    bool isNumberFixed() const;

    PhoneNumberRouter m_router;
    PhoneNumberAuthState m_state;
    Answer<> m_signedIn;
    std::shared_ptr<AuthManager> m_authManager;
    std::shared_ptr<SDKManager> m_sdkManager;
    QPointer<PhoneNumberVC> m_view;
};

} // namespace kivo
