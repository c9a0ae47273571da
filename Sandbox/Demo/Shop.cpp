/*
 * Plays the merchant: it shows an order in the example's window, hands it to the SDK when the pay
 * button is clicked, and records what comes back. Making a completion marks the shop as waiting,
 * calling it stores the reply and ends the wait, and `outcomes` blocks on that mark. The
 * completions and the link handler hold a pointer to the shop, so it must outlive an open payment.
 */
#include "Sandbox/Demo/Shop.h"

#include "KivoSdk/Composition/KWPayService.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace kivo::sandbox {

namespace {

QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

} // namespace

// The handler's scheme comes from `m_returnUrl`, since the parameter has been moved from by then.
// This needs `m_returnUrl` to stay declared before `m_returnHandler`.
Shop::Shop(Merchant merchant, Customer& customer, QString returnUrl)
    : m_merchant(std::move(merchant))
    , m_customer(customer)
    , m_returnUrl(std::move(returnUrl))
    , m_returnHandler(QUrl(m_returnUrl).scheme(), [this](const QUrl& url) {
        if (m_window)
            m_window->activateWindow();
        Kivo::getAuthURL(url);
        return true;
    })
{
}

Shop::~Shop()
{
    // That ends an open payment, whose answer must come while there is still a shop to hear it.
    delete m_window;
    // The payment finishes through the event loop, so events are processed until the service
    // reports none in progress.
    while (KWPayService::instance() && KWPayService::instance()->isInProgress())
        QCoreApplication::processEvents();
}

void Shop::setUpSdk()
{
    Kivo::setup(options);
}

ShopWindow* Shop::window()
{
    // The `QPointer` becomes null by itself when the window is deleted, so this covers the first
    // call, a destroyed window and an abandoned one.
    if (!m_window) {
        m_window = new ShopWindow;
        // The method, order and phone number are read at the click, not here, so changes made
        // after the window opened still count. Each click makes a new completion.
        m_window->setPayAction(
            [this] { Kivo::pay(m_window, method, paymentRequest(m_order), payCompletion()); });
        m_window->show();
        m_window->activateWindow();
    }
    return m_window;
}

void Shop::show(const Order& order)
{
    // The options are passed on only while the SDK is not ready. To change them later, call
    // `setUpSdk` directly.
    if (!Kivo::isReadyForKivo())
        setUpSdk();
    m_order = order;
    window()->setOrder(text(order.number), order.amount);
}

void Shop::pay(const Order& order)
{
    show(order);
    m_customer.click(u"Оплатить"_s);
}

std::vector<KivoState> Shop::outcomes()
{
    // With no payment started the mark is false, so this returns at once with an empty list.
    m_customer.waitUntil(u"the shop to get its answer"_s, [this] { return !m_isWaitingForAnswer; });
    std::vector<KivoState> states;
    for (const auto& reply : m_replies)
        states.push_back(reply.state);
    return states;
}

KPaymentRequest Shop::paymentRequest(const Order& order) const
{
    // The fields go by position, and the three request types order them differently. Most are
    // strings, so two swapped ones would still compile.
    return {apiKey(), text(order.invoiceId), text(order.number), login(), m_returnUrl, phoneNumber};
}

KBankInvoicePaymentRequest Shop::bankInvoiceRequest(const Order& order, std::optional<QString> language) const
{
    return {login(), text(order.invoiceId), text(order.number), std::move(language), m_returnUrl, apiKey()};
}

KBindingPaymentRequest Shop::bindingRequest(const Order& order, const QString& bindingId) const
{
    return {apiKey(), login(), text(order.invoiceId), text(order.number), bindingId, m_returnUrl};
}

Kivo::PayCompletion Shop::payCompletion()
{
    // Reorders the arguments: this kind of completion gets the session id second and the
    // description last. `paymentCompletion` runs while the lambda is made, so the wait begins then
    // and not at the answer.
    return [record = paymentCompletion()](KivoState state, const QString& localSessionId, const QString&,
                                          const QString& description) {
        record(state, description, localSessionId);
    };
}

Kivo::PaymentCompletion Shop::paymentCompletion()
{
    m_isWaitingForAnswer = true;
    return [this](KivoState state, const QString& info, const std::optional<QString>& localSessionId) {
        m_replies.push_back({state, info, localSessionId});
        m_isWaitingForAnswer = false;
        if (m_window)
            m_window->showOutcome(state, info);
    };
}

QString Shop::login() const
{
    return text(m_merchant.login);
}

QString Shop::apiKey() const
{
    return text(m_merchant.apiKey);
}

} // namespace kivo::sandbox
