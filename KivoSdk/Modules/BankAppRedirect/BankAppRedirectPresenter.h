#pragma once

#include "KivoSdk/Core/SDKManager.h"
#include "KivoSdk/Presentation/Alert/AlertService.h"
#include "KivoSdk/Services/BankAppManager/BankAppManager.h"

#include <QPointer>

namespace kivo {

/// Offers to finish paying the invoice in the bank's app. The payment ends here whatever the customer does.
class BankAppRedirectPresenter final : public std::enable_shared_from_this<BankAppRedirectPresenter> {
public:
    BankAppRedirectPresenter(QString localSessionId, Answer<AlertResult> answer,
                             std::shared_ptr<AlertService> alertService,
                             std::shared_ptr<BankAppManager> bankAppManager,
                             std::shared_ptr<SDKManager> sdkManager);

    const QString& localSessionId() const { return m_localSessionId; }

    void viewDidLoad(ContentVC* view) { m_view = view; }
    void redirectTapped();
    void cancelTapped();

private:
    enum class Attempt { opened, refused, impossible };

    bool openBankApp();
    Attempt openInvoiceIn(const std::optional<BankApp>& app) const;
    Task<> handleRedirectFailure();
    void finish(AlertResult result);

    QString m_localSessionId;
    Answer<AlertResult> m_answer;
    std::shared_ptr<AlertService> m_alertService;
    std::shared_ptr<BankAppManager> m_bankAppManager;
    std::shared_ptr<SDKManager> m_sdkManager;
    QPointer<ContentVC> m_view;
    bool m_wasTapped = false;
};

} // namespace kivo
