#pragma once

#include <KivoSdk/Export.h>
#include <KivoSdk/KPaymentTool.h>

#include <QString>

#include <optional>

namespace kivo {

/// What every request says about its order. Each text loses its spaces when the request is made.
class KIVOSDK_EXPORT KOrderRequest {
public:
    /// Your key for the bank's gateway.
    const QString& apiKey() const { return m_apiKey; }
    /// The 32 characters that the bank gave your server when it registered the order.
    const QString& bankInvoiceId() const { return m_bankInvoiceId; }
    /// Your own number for the order.
    const QString& orderNumber() const { return m_orderNumber; }
    /// Your login at the bank.
    const QString& merchantLogin() const { return m_merchantLogin; }
    /// Where the bank's app returns to: a URL scheme of your application followed by "://kivo".
    const QString& redirectUri() const { return m_redirectUri; }

protected:
    KOrderRequest(QString apiKey, QString bankInvoiceId, QString orderNumber, QString merchantLogin,
                  QString redirectUri);

private:
    QString m_apiKey;
    QString m_bankInvoiceId;
    QString m_orderNumber;
    QString m_merchantLogin;
    QString m_redirectUri;
};

/// An order for `Kivo::pay` with a `KivoMethod`.
class KIVOSDK_EXPORT KPaymentRequest : public KOrderRequest {
public:
    KPaymentRequest(QString apiKey, QString bankInvoiceId, QString orderNumber, QString merchantLogin,
                    QString redirectUri, std::optional<QString> phoneNumber);

    /// The customer's number, if you know it.
    const std::optional<QString>& phoneNumber() const { return m_phoneNumber; }

    /// The message for the first empty field; no value for a complete request.
    std::optional<QString> validate() const;

private:
    std::optional<QString> m_phoneNumber;
};

/// An order for `Kivo::pay` with a `KivoMethodObjc`.
class KIVOSDK_EXPORT KPaymentRequestObjc : public KOrderRequest {
public:
    KPaymentRequestObjc(QString apiKey, QString bankInvoiceId, QString orderNumber, QString merchantLogin,
                        QString redirectUri, std::optional<QString> bindingId, KPaymentTool paymentTool);

    /// Required by `withBinding` and `bindingPayment`.
    const std::optional<QString>& bindingId() const { return m_bindingId; }
    /// Read by `withPhoneNumber` only.
    KPaymentTool paymentTool() const { return m_paymentTool; }

private:
    std::optional<QString> m_bindingId;
    KPaymentTool m_paymentTool;
};

/// An order for the pay calls that are named after their method.
class KIVOSDK_EXPORT KBankInvoicePaymentRequest : public KOrderRequest {
public:
    KBankInvoicePaymentRequest(QString merchantLogin, QString bankInvoiceId, QString orderNumber,
                               std::optional<QString> language, QString redirectUri, QString apiKey);

    /// The language that the gateway is asked to answer in.
    const std::optional<QString>& language() const { return m_language; }

    /// The message for the first empty field; no value for a complete request.
    std::optional<QString> validate() const;

private:
    std::optional<QString> m_language;
};

/// An order for `Kivo::payWithBinding`.
class KIVOSDK_EXPORT KBindingPaymentRequest : public KOrderRequest {
public:
    KBindingPaymentRequest(QString apiKey, QString merchantLogin, QString bankInvoiceId, QString orderNumber,
                           QString bindingId, QString redirectUri);

    /// The card that you bound earlier.
    const QString& bindingId() const { return m_bindingId; }

    /// The message for the first empty field; no value for a complete request.
    std::optional<QString> validate() const;

private:
    QString m_bindingId;
};

} // namespace kivo
