#pragma once

#include "Sandbox/Bank/BankAppBackend.h"

#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>

namespace kivo::sandbox {

/// Asks the customer to approve or decline what one link wants: a sign-in, or the payment of an invoice.
class BankAppWindow final : public QWidget {
public:
    static constexpr QStringView approveTitle = u"Разрешить";
    static constexpr QStringView declineTitle = u"Отклонить";

    /// Called once, when the window has closed. Only an answered sign-in has a URL that leads back to the
    /// shop.
    using Finished = std::function<void(const std::optional<QUrl>& returnUrl)>;

    BankAppWindow(BankAppBackend& bank, const QUrl& link, Finished finished);

    void approve();
    void decline();

private:
    void closeEvent(QCloseEvent* event) override;
    void closeWith(const std::optional<std::string>& returnUrl);

    BankAppBackend& m_bank;
    std::string m_link;
    bool m_isInvoice;
    std::optional<QUrl> m_returnUrl;
    Finished m_finished;
};

} // namespace kivo::sandbox
