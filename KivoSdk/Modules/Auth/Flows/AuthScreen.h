#pragma once

#include "KivoSdk/Modules/Auth/AuthRouter.h"
#include "KivoSdk/Presentation/Alert/AlertService.h"

#include <QPointer>

#include <memory>
#include <optional>

namespace kivo {

class AuthVC;

/// The sign-in's screen as the flows use it: the screens it opens, its loading view, its alerts, and the
/// alert after which the payment ends.
class AuthScreen {
public:
    AuthScreen(std::shared_ptr<AuthRouter> router, QPointer<AuthVC> view,
               std::shared_ptr<AlertService> alerts, std::shared_ptr<SDKManager> sdkManager);

    AuthRouter& router() const { return *m_router; }

    void showLoading() const;
    void hideLoading() const;
    /// The bank's app may never answer and the swipe may be off, so the screen offers a way out meanwhile.
    void showCancelButton() const;
    void hideCancelButton() const;

    Task<AlertResult> showAlert(AlertType::Any type) const;
    /// Records `error` first, so that swiping the alert away tells the merchant the same as its button.
    Task<> closeAfterAlert(AlertType::Plain type, std::optional<SDKError> error = {}) const;

private:
    std::shared_ptr<AuthRouter> m_router;
    QPointer<AuthVC> m_view;
    std::shared_ptr<AlertService> m_alerts;
    std::shared_ptr<SDKManager> m_sdkManager;
};

} // namespace kivo
