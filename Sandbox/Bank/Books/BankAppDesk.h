#pragma once

#include "Sandbox/Bank/BankAppBackend.h"
#include "Sandbox/Bank/Books/Books.h"

namespace kivo::sandbox {

/// Serves the bank's app from the books, for `Bank` and for the control host alike.
class BankAppDesk final : public BankAppBackend {
public:
    explicit BankAppDesk(Books& books)
        : m_books(books)
    {
    }

    std::optional<Order> orderOfLink(const std::string& link) override;
    std::optional<std::string> approveSignIn(const std::string& link) override;
    std::optional<std::string> declineSignIn(const std::string& link) override;
    bool payInvoice(const std::string& link) override;
    std::string issueAppToken() override;

private:
    Session* sessionOfLink(const std::string& link);
    std::optional<Order> invoiceOfLink(const std::string& link) const;

    Books& m_books;
};

} // namespace kivo::sandbox
