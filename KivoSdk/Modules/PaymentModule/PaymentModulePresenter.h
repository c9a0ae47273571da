#pragma once

#include "KivoSdk/Modules/PaymentModule/PaymentModuleServices.h"
#include "KivoSdk/Modules/Routes/PaymentRouter.h"

#include <QPointer>

#include <memory>
#include <optional>

namespace kivo {

class PaymentModuleVC;

/// Takes a click on the pay button to the end of the payment. It tries again only when the customer asks for
/// that, and offers it only when no money can have moved.
class PaymentModulePresenter final : public std::enable_shared_from_this<PaymentModulePresenter> {
public:
    PaymentModulePresenter(PaymentVCMode mode, std::shared_ptr<PaymentRouter> router,
                           PaymentModuleServices services);

    PaymentVCMode mode() const { return m_mode; }
    QString payButtonTitle() const;

    void viewDidLoad(PaymentModuleVC* view);
    void payButtonTapped();

private:
    enum class Next { runAgain, close };

    // The run
    Task<> pay();
    Task<PayResult> run();
    PaymentChoice currentChoice() const;
    Task<> confirmWithOtp();
    Task<PayResult> payWithCard(PaymentChoice choice);
    Task<PayResult> payWithBonuses(PaymentChoice choice);
    Task<PayResult> review(FraudMonCheckResult verdict, PaymentChoice choice);
    Task<PayResult> repeatPayment(PaymentChoice choice, SecureChallengeResolution resolution);
    void sendStartEvent(const QString& value) const;

    // Its outcomes
    Task<Next> showOutcome(Result<PayResult> outcome);
    Task<Next> showSuccess();
    Task<Next> showSecurityError();
    Task<Next> handlePayError(PayError error);
    Task<Next> handleError(SDKError error);
    Task<Next> offerToRunAgain(AlertType::Plain alert, std::optional<QString> errorIfDeclined);
    Task<AlertResult> showAlert(AlertType::Any alert);

    ContentVC* screen() const;

    PaymentVCMode m_mode;
    std::shared_ptr<PaymentRouter> m_router;
    PaymentModuleServices m_services;
    QPointer<PaymentModuleVC> m_view;
    bool m_isRunning = false;
};

} // namespace kivo
