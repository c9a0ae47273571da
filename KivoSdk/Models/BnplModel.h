/*
 * Combines what the payment button shows with the offer behind it: a switch, the button's texts
 * and logos, the offer's link and text, and the schedule. The parts are optional one by one, so an
 * enabled offer may still lack a button or a schedule.
 */
#pragma once

#include "KivoSdk/Models/GraphBnpl.h"
#include "Platform/Json/Json.h"

#include <QString>

#include <optional>

namespace kivo {

/// The texts and logos of the button that offers instalments.
struct ButtonBnpl {
    // This pair and `buttonLogo` with `buttonLogoInactive` come under separate keys and are kept
    // apart; nothing here prefers one pair.
    std::optional<QString> activeButtonLogo;
    std::optional<QString> inactiveButtonLogo;
    QString header;
    QString content;
    std::optional<QString> buttonLogo;
    std::optional<QString> buttonLogoInactive;

    static constexpr auto fields =
        json::fields(json::field("activeButtonLogo", &ButtonBnpl::activeButtonLogo),
                     json::field("inactiveButtonLogo", &ButtonBnpl::inactiveButtonLogo),
                     json::field("header", &ButtonBnpl::header), json::field("content", &ButtonBnpl::content),
                     json::field("buttonLogo", &ButtonBnpl::buttonLogo),
                     json::field("buttonLogoInactive", &ButtonBnpl::buttonLogoInactive));
};

/// The instalment offer for an order.
struct BnplModel {
    bool isBnplEnabled = false;
    std::optional<ButtonBnpl> buttonBnpl;
    std::optional<QString> offerUrl;
    std::optional<QString> offerText;
    // Test for a value before calling planPayments() or totalAmount(); an absent schedule is not
    // one with a total of zero.
    std::optional<GraphBnpl> graphBnpl;

    static constexpr auto fields = json::fields(
        json::field("isBnplEnabled", &BnplModel::isBnplEnabled),
        json::field("buttonBnpl", &BnplModel::buttonBnpl), json::field("offerUrl", &BnplModel::offerUrl),
        json::field("offerText", &BnplModel::offerText), json::field("graphBnpl", &BnplModel::graphBnpl));
};

} // namespace kivo
