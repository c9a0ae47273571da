#include "KivoSdk/Modules/BankAppRedirect/BankAppRedirectPresenter.h"

#include "KivoSdk/Presentation/UrlOpenable.h"
#include "KivoSdk/Resources/L10n.h"

using namespace Qt::StringLiterals;

namespace kivo {

BankAppRedirectPresenter::BankAppRedirectPresenter(QString localSessionId, Answer<AlertResult> answer,
                                                   std::shared_ptr<AlertService> alertService,
                                                   std::shared_ptr<BankAppManager> bankAppManager,
                                                   std::shared_ptr<SDKManager> sdkManager)
    : m_localSessionId(std::move(localSessionId))
    , m_answer(std::move(answer))
    , m_alertService(std::move(alertService))
    , m_bankAppManager(std::move(bankAppManager))
    , m_sdkManager(std::move(sdkManager))
{
}

void BankAppRedirectPresenter::redirectTapped()
{
    if (std::exchange(m_wasTapped, true))
        return;

    if (!openBankApp()) {
        startTask(shared_from_this(), &BankAppRedirectPresenter::handleRedirectFailure);
        return;
    }
    m_sdkManager->setResult(KivoState::waiting);
    m_view->showLoading();
    finish(AlertResult::approve);
}

void BankAppRedirectPresenter::cancelTapped()
{
    if (!std::exchange(m_wasTapped, true))
        finish(AlertResult::cancel);
}

bool BankAppRedirectPresenter::openBankApp()
{
    const auto apps = releasedBankApps();
    if (apps.empty()) {
        m_bankAppManager->setSelectedBank(std::nullopt);
        return openInvoiceIn(m_bankAppManager->bankToOpen()) == Attempt::opened;
    }

    // Only an app that is not there makes way for the next one; a configuration that gives no link ends the
    // hand-over.
    for (const auto& app : apps) {
        m_bankAppManager->setSelectedBank(app);
        if (const auto attempt = openInvoiceIn(app); attempt != Attempt::refused)
            return attempt == Attempt::opened;
    }
    return false;
}

auto BankAppRedirectPresenter::openInvoiceIn(const std::optional<BankApp>& app) const -> Attempt
{
    const auto scheme = app ? app->scheme() : std::nullopt;
    if (!scheme)
        return Attempt::impossible;

    QString invoiceItem = u"bankInvoiceId"_s;
    if (const auto order = m_sdkManager->authInfo(); order && order->orderId)
        invoiceItem += u'=' + QString::fromLatin1(QUrl::toPercentEncoding(*order->orderId));
    const QUrl link(*scheme + u"vemopay/invoicing/v2?"_s + invoiceItem + u"&operationType=app2app"_s);
    if (!link.isValid())
        return Attempt::impossible;
    return openUrl(link) ? Attempt::opened : Attempt::refused;
}

Task<> BankAppRedirectPresenter::handleRedirectFailure()
{
    // Recorded first, so that swiping the alert away tells the merchant the same as its button.
    m_sdkManager->setError({L10n::Error::system()});
    co_await m_alertService->show(m_view, AlertType::noBanksApp);
    finish(AlertResult::cancel);
}

void BankAppRedirectPresenter::finish(AlertResult result)
{
    m_answer(result);
    m_sdkManager->closeSdkAfterAnswer();
}

} // namespace kivo
