/*
 * Plays the bank's app inside the shop's process. A scheme handler passes a link to `open`, which
 * shows a window for it; the answer comes back through that window's callback, which activates the
 * shop first and opens the return link in a later turn of the event loop.
 */
#include "Sandbox/Demo/InstalledBankApp.h"

#include "Platform/AppState/AppState.h"
#include "Platform/Async/NextTurn.h"
#include "Platform/Bundle/Bundle.h"
#include "Sandbox/BankApp/SharedToken.h"

using namespace Qt::StringLiterals;

namespace kivo::sandbox {

InstalledBankApp::InstalledBankApp(BankAppBackend& bank, Customer& customer)
    : m_bank(bank)
    , m_customer(customer)
{
    install(u"norvbank"_s);
}

void InstalledBankApp::install(const QString& scheme)
{
    // A scheme that is installed already keeps its handler.
    m_schemes.try_emplace(scheme, scheme, [this](const QUrl& link) { return open(link); });
}

void InstalledBankApp::uninstall(const QString& scheme)
{
    m_schemes.erase(scheme);
}

void InstalledBankApp::shareToken()
{
    shareToken(QByteArray::fromStdString(m_bank.issueAppToken()));
}

void InstalledBankApp::shareToken(const QByteArray& record)
{
    shareAppToken(record, Bundle::main().infoText("AppIdentifierPrefix").value_or(QString()));
}

void InstalledBankApp::approve()
{
    m_customer.click(BankAppWindow::approveTitle.toString());
}

void InstalledBankApp::decline()
{
    m_customer.click(BankAppWindow::declineTitle.toString());
}

void InstalledBankApp::closeWithoutAnswer()
{
    m_customer.find(BankAppWindow::declineTitle.toString())->window()->close();
}

bool InstalledBankApp::open(const QUrl& link)
{
    m_openedLinks.append(link);
    // A second link replaces the window of the first.
    m_window = std::make_unique<BankAppWindow>(m_bank, link, [](const std::optional<QUrl>& returnUrl) {
        AppState::instance().setState(Qt::ApplicationActive);
        // Without a return link the shop regains the focus and hears nothing more.
        if (returnUrl)
            // The desktop's part: the bank's app returns to whichever application claimed the link's scheme.
            onNextTurn([url = *returnUrl] { links::open(url, {url.scheme()}); });
    });
    m_window->show();
    // By the next turn the window may be closed or replaced; the check keeps the shop from being
    // made inactive for a window that is gone.
    onNextTurn([window = QPointer(m_window.get())] {
        if (window && window->isVisible())
            AppState::instance().setState(Qt::ApplicationInactive);
    });
    return true;
}

} // namespace kivo::sandbox
