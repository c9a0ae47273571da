#pragma once

#include "Example/ShopWindow.h"
#include "KivoSdk/Public/Kivo.h"
#include "Platform/Links/Links.h"
#include "Sandbox/Bank/BankSetup.h"
#include "Sandbox/Bank/Ledger.h"
#include "Sandbox/Customer/Customer.h"

#include <QPointer>

#include <vector>

namespace kivo::sandbox {

/// The merchant: the example's window, with a record of all that the SDK has answered.
class Shop final {
public:
    struct Reply {
        KivoState state;
        QString description;
        std::optional<QString> localSessionId;
    };

    /// The merchant is the one that the bank knows, wherever the bank runs.
    Shop(Merchant merchant, Customer& customer, QString returnUrl);
    ~Shop();
    Q_DISABLE_COPY_MOVE(Shop)

    /// What the pay button passes to the SDK. `options` count at the first payment, or at `setUpSdk`.
    KivoOptions options;
    KivoMethod method = KivoMethod::default_();
    std::optional<QString> phoneNumber;

    void setUpSdk();

    /// Puts the order into the basket.
    void show(const Order& order);

    /// Shows the order, and has the customer click the pay button.
    void pay(const Order& order);

    /// Waits until the latest pay call has been answered. Then: the state of each answer so far.
    std::vector<KivoState> outcomes();

    /// The answers so far, without waiting.
    const std::vector<Reply>& replies() const { return m_replies; }
    bool isWaitingForAnswer() const { return m_isWaitingForAnswer; }

    /// A new one, if the last was destroyed.
    ShopWindow* window();
    /// Lets go of the window without deleting it, as a host does that leaves its window to the end of the
    /// process. The next call of `window` makes a new one.
    void abandonWindow() { m_window = nullptr; }
    const Order& order() const { return m_order; }

    // For calling the SDK directly
    KPaymentRequest paymentRequest(const Order& order) const;
    KBankInvoicePaymentRequest bankInvoiceRequest(const Order& order,
                                                  std::optional<QString> language = {}) const;
    KBindingPaymentRequest bindingRequest(const Order& order, const QString& bindingId) const;

    /// Completions that record their answer here.
    Kivo::PayCompletion payCompletion();
    Kivo::PaymentCompletion paymentCompletion();

private:
    QString login() const;
    QString apiKey() const;

    Merchant m_merchant;
    Customer& m_customer;
    QString m_returnUrl;
    links::SchemeHandler m_returnHandler;
    QPointer<ShopWindow> m_window;
    Order m_order;
    std::vector<Reply> m_replies;
    bool m_isWaitingForAnswer = false;
};

} // namespace kivo::sandbox
