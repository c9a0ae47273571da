/*
 * Gathers what the payment screen needs into one record: the customer's tools, the merchant, the
 * order, form texts, the customer's name and an optional promo. The parts are nested records, each
 * with its own JSON key table, and the outermost table ties them together. The order's total and a
 * tool's available amount are of the same type, so both count minor units.
 */
#pragma once

#include "KivoSdk/Models/PaymentTool.h"
#include "KivoSdk/Models/PromoInfo.h"
#include "Platform/Json/Json.h"

#include <QString>

#include <optional>
#include <vector>

namespace kivo {

struct PaymentToolInfo {
    // The key is "paymentToolList", unlike the member's name. The list may be empty, so check it
    // before taking a first tool.
    std::vector<PaymentTool> paymentTool;
    std::optional<bool> additionalCards;
    std::optional<bool> isKVPaymentToolsNeedUpdate;

    static constexpr auto fields =
        json::fields(json::field("paymentToolList", &PaymentToolInfo::paymentTool),
                     json::field("additionalCards", &PaymentToolInfo::additionalCards),
                     json::field("isKvPaymentToolsNeedUpdate", &PaymentToolInfo::isKVPaymentToolsNeedUpdate));
};

struct MerchantInfo {
    QString merchantName;
    std::optional<QString> logoURL;
    // Absent is distinct from false here, so a reader has to choose what a missing answer means.
    std::optional<bool> bindingIsNeeded;
    std::optional<QString> bindingSafeText;

    static constexpr auto fields =
        json::fields(json::field("merchantName", &MerchantInfo::merchantName),
                     json::field("logoUrl", &MerchantInfo::logoURL),
                     json::field("bindingIsNeeded", &MerchantInfo::bindingIsNeeded),
                     json::field("bindingSafeText", &MerchantInfo::bindingSafeText));
};

struct FormInfo {
    std::optional<QString> notEnoughBalanceText;
    std::optional<QString> onlyPartPayText;

    static constexpr auto fields =
        json::fields(json::field("notEnoughBalanceText", &FormInfo::notEnoughBalanceText),
                     json::field("onlyPartPayText", &FormInfo::onlyPartPayText));
};

struct OrderInfo {
    // In minor units: 12345 stands for 123.45 in a currency with two decimal places.
    OrderAmount orderAmount;

    static constexpr auto fields = json::fields(json::field("orderAmount", &OrderInfo::orderAmount));
};

struct UserInfo {
    QString lastName;
    QString firstName;
    // Kept as the bare number, with no enum to check it against.
    std::optional<qint64> gender;

    static constexpr auto fields = json::fields(json::field("lastName", &UserInfo::lastName),
                                                json::field("firstName", &UserInfo::firstName),
                                                json::field("gender", &UserInfo::gender));
};

/// What the signed-in customer can pay this order with, and what the payment screen shows around it.
struct UserModel {
    PaymentToolInfo paymentToolInfo;
    MerchantInfo merchantInfo;
    FormInfo formInfo;
    // The only part that may be missing as a whole; the others exist at all times, though their
    // own optional members may be empty.
    std::optional<PromoInfo> promoInfo;
    OrderInfo orderInfo;
    UserInfo userInfo;

    static constexpr auto fields = json::fields(
        json::field("paymentToolInfo", &UserModel::paymentToolInfo),
        json::field("merchantInfo", &UserModel::merchantInfo), json::field("formInfo", &UserModel::formInfo),
        json::field("promoInfo", &UserModel::promoInfo), json::field("orderInfo", &UserModel::orderInfo),
        json::field("userInfo", &UserModel::userInfo));
};

} // namespace kivo
