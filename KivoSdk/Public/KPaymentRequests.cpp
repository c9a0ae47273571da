/*
 * Builds the payment requests and checks that their required fields are filled. Constructors strip
 * the spaces from the texts and hand the five common ones to `KOrderRequest`; `validate` then
 * reports the first empty field, or no value when all are filled.
 */
#include "KivoSdk/Public/KPaymentRequests.h"

#include <initializer_list>

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

// Inner spaces go too: "12 34 " becomes "1234". Tabs and other white space stay.
QString withoutSpaces(QString text)
{
    return text.remove(u' ');
}

// No value stays no value, but a text of nothing but spaces becomes an empty string that is still
// present.
std::optional<QString> withoutSpaces(std::optional<QString> text)
{
    if (text)
        text->remove(u' ');
    return text;
}

// Holds views and owns no text, so the strings must last until `firstEmpty` returns.
struct NamedField {
    QStringView name;
    QStringView value;
};

// The order of the list decides which field is named, and later empty ones are not mentioned.
std::optional<QString> firstEmpty(std::initializer_list<NamedField> fields)
{
    for (const auto& field : fields) {
        if (field.value.isEmpty())
            return u"%1 is empty"_s.arg(field.name);
    }
    return std::nullopt;
}

} // namespace

KOrderRequest::KOrderRequest(QString apiKey, QString bankInvoiceId, QString orderNumber,
                             QString merchantLogin, QString redirectUri)
    : m_apiKey(withoutSpaces(std::move(apiKey)))
    , m_bankInvoiceId(withoutSpaces(std::move(bankInvoiceId)))
    , m_orderNumber(withoutSpaces(std::move(orderNumber)))
    , m_merchantLogin(withoutSpaces(std::move(merchantLogin)))
    , m_redirectUri(withoutSpaces(std::move(redirectUri)))
{
}

KPaymentRequest::KPaymentRequest(QString apiKey, QString bankInvoiceId, QString orderNumber,
                                 QString merchantLogin, QString redirectUri,
                                 std::optional<QString> phoneNumber)
    : KOrderRequest(std::move(apiKey), std::move(bankInvoiceId), std::move(orderNumber),
                    std::move(merchantLogin), std::move(redirectUri))
    , m_phoneNumber(withoutSpaces(std::move(phoneNumber)))
{
}

// A field given as spaces alone fails too, as the constructor has emptied it. The phone number is
// optional and not checked.
std::optional<QString> KPaymentRequest::validate() const
{
    return firstEmpty({
        {u"ApiKey", apiKey()},
        {u"BankInvoiceId", bankInvoiceId()},
        {u"OrderNumber", orderNumber()},
        {u"MerchantLogin", merchantLogin()},
        {u"RedirectUri", redirectUri()},
    });
}

KPaymentRequestObjc::KPaymentRequestObjc(QString apiKey, QString bankInvoiceId, QString orderNumber,
                                         QString merchantLogin, QString redirectUri,
                                         std::optional<QString> bindingId, KPaymentTool paymentTool)
    : KOrderRequest(std::move(apiKey), std::move(bankInvoiceId), std::move(orderNumber),
                    std::move(merchantLogin), std::move(redirectUri))
    , m_bindingId(withoutSpaces(std::move(bindingId)))
    , m_paymentTool(paymentTool)
{
}

// The parameters come in another order than the base takes them: the login is first and the key
// last. Most are plain QStrings, so the compiler would not notice two that were swapped.
KBankInvoicePaymentRequest::KBankInvoicePaymentRequest(QString merchantLogin, QString bankInvoiceId,
                                                       QString orderNumber, std::optional<QString> language,
                                                       QString redirectUri, QString apiKey)
    : KOrderRequest(std::move(apiKey), std::move(bankInvoiceId), std::move(orderNumber),
                    std::move(merchantLogin), std::move(redirectUri))
    , m_language(withoutSpaces(std::move(language)))
{
}

// The login is tested first here: if it and the key are both empty, "MerchantLogin is empty" is
// the answer, where `KPaymentRequest` would name ApiKey. The language may be absent.
std::optional<QString> KBankInvoicePaymentRequest::validate() const
{
    return firstEmpty({
        {u"MerchantLogin", merchantLogin()},
        {u"BankInvoiceId", bankInvoiceId()},
        {u"OrderNumber", orderNumber()},
        {u"RedirectUri", redirectUri()},
        {u"ApiKey", apiKey()},
    });
}

// The order differs again, with the login second and the binding before the redirect address.
KBindingPaymentRequest::KBindingPaymentRequest(QString apiKey, QString merchantLogin, QString bankInvoiceId,
                                               QString orderNumber, QString bindingId, QString redirectUri)
    : KOrderRequest(std::move(apiKey), std::move(bankInvoiceId), std::move(orderNumber),
                    std::move(merchantLogin), std::move(redirectUri))
    , m_bindingId(withoutSpaces(std::move(bindingId)))
{
}

// Here the binding is required, whereas `KPaymentRequestObjc` takes it as an optional.
std::optional<QString> KBindingPaymentRequest::validate() const
{
    return firstEmpty({
        {u"ApiKey", apiKey()},
        {u"MerchantLogin", merchantLogin()},
        {u"BankInvoiceId", bankInvoiceId()},
        {u"OrderNumber", orderNumber()},
        {u"BindingId", bindingId()},
        {u"RedirectUri", redirectUri()},
    });
}

} // namespace kivo
