/*
 * A record of display texts and links that both kinds of fraud verdict, for bound cards and for
 * other payments or sign-ins, carry as an optional part. Every member is optional in turn, so a
 * form may be present with some of its texts absent.
 */
#pragma once

#include "Platform/Json/Json.h"

#include <QString>

#include <optional>

namespace kivo {

/// The texts and links of the form that asks the customer about a suspicious payment.
struct FormParameters {
    std::optional<QString> buttonConfirmText;
    std::optional<QString> buttonDeclineText;
    std::optional<QString> textDecline;
    std::optional<QString> header;
    std::optional<QString> text;
    std::optional<QString> buttonInformText;
    // The links for the two platforms are separate members, and nothing here falls back from one
    // to the other.
    std::optional<QString> cybercabinetUrlAndroid;
    std::optional<QString> cybercabinetUrlIOS;

    static constexpr auto fields = json::fields(
        json::field("buttonConfirmText", &FormParameters::buttonConfirmText),
        json::field("buttonDeclineText", &FormParameters::buttonDeclineText),
        json::field("textDecline", &FormParameters::textDecline),
        json::field("header", &FormParameters::header), json::field("text", &FormParameters::text),
        json::field("buttonInformText", &FormParameters::buttonInformText),
        json::field("cybercabinetUrlAndroid", &FormParameters::cybercabinetUrlAndroid),
        json::field("cybercabinetUrlIOS", &FormParameters::cybercabinetUrlIOS));
};

} // namespace kivo
