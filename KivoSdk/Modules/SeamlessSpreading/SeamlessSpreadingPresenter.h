#pragma once

#include "KivoSdk/Core/AuthManager.h"
#include "KivoSdk/Core/SDKManager.h"
#include "KivoSdk/Presentation/ContentVC.h"

#include <QPointer>

#include <functional>

namespace kivo {

/// Asks a customer who was recognised without typing anything whether it is really them.
class SeamlessSpreadingPresenter final {
public:
    SeamlessSpreadingPresenter(std::function<void()> loginAction, std::function<void()> changeUserAction,
                               std::shared_ptr<AuthManager> authManager,
                               std::shared_ptr<SDKManager> sdkManager);

    std::optional<QString> name() const;
    QString subtitle() const;

    void viewDidLoad(ContentVC* view) { m_view = view; }
    void login() { m_view->leave(m_loginAction); }
    void changeUser() { m_view->leave(m_changeUserAction); }
    void close() { m_sdkManager->closeSdk(); }

private:
    std::function<void()> m_loginAction;
    std::function<void()> m_changeUserAction;
    std::shared_ptr<AuthManager> m_authManager;
    std::shared_ptr<SDKManager> m_sdkManager;
    QPointer<ContentVC> m_view;
};

} // namespace kivo
