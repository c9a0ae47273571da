#pragma once

#include "Platform/Links/Links.h"
#include "Sandbox/Bank/BankAppBackend.h"
#include "Sandbox/BankApp/BankAppWindow.h"
#include "Sandbox/Customer/Customer.h"

#include <QList>

#include <map>
#include <memory>

namespace kivo::sandbox {

/// The bank's app on the customer's machine, of a bank in this process or in another. It runs in this
/// process, and makes the shop lose and regain the focus as another program would: the shop is active again
/// before the answer reaches it.
class InstalledBankApp final {
public:
    /// At first only "norvbank" is installed.
    InstalledBankApp(BankAppBackend& bank, Customer& customer);

    void install(const QString& scheme);
    void uninstall(const QString& scheme);

    /// The customer is signed in to the app, which tells the shop so through the keyring.
    void shareToken();
    void shareToken(const QByteArray& record);

    /// Each waits for the app to open, then does as the customer would.
    void approve();
    void decline();
    void closeWithoutAnswer();

    bool isOpen() const { return m_window && m_window->isVisible(); }
    const QList<QUrl>& openedLinks() const { return m_openedLinks; }

private:
    bool open(const QUrl& link);

    BankAppBackend& m_bank;
    Customer& m_customer;
    std::map<QString, links::SchemeHandler> m_schemes;
    std::unique_ptr<BankAppWindow> m_window;
    QList<QUrl> m_openedLinks;
};

} // namespace kivo::sandbox
