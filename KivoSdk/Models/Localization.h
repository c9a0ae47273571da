/*
 * Holds screen texts as strings and pairs each one with its JSON key in a single table, so a new
 * text needs both a member and a row. Two texts are plain strings, and the rest are optional, so
 * their readers have to deal with absence.
 */
#pragma once

#include "Platform/Json/Json.h"

#include <QString>

#include <optional>

namespace kivo {

/// The texts of screens that the bank words itself.
struct Localization {
    QString authTitle;
    QString payLoading;
    // An empty optional differs from an empty text: it holds no wording at all, so test it before
    // reading it.
    std::optional<QString> connectTitle;
    std::optional<QString> logoutTitle;
    std::optional<QString> noPaymentsAccountsSubtitle;
    std::optional<QString> tavroTitle;
    std::optional<QString> payBindingErrorDescription;
    std::optional<QString> npmLinkText;
    std::optional<QString> divaricationSubtitle;
    std::optional<QString> logoutFinalTitle;

    // Stays below the members, because the initializer of a static member sees only the names
    // declared above it.
    static constexpr auto fields =
        json::fields(json::field("authTitle", &Localization::authTitle),
                     json::field("payLoading", &Localization::payLoading),
                     json::field("connectTitle", &Localization::connectTitle),
                     json::field("logoutTitle", &Localization::logoutTitle),
                     json::field("noPaymentsAccountsSubtitle", &Localization::noPaymentsAccountsSubtitle),
                     json::field("tavroTitle", &Localization::tavroTitle),
                     json::field("payBindingErrorDescription", &Localization::payBindingErrorDescription),
                     json::field("npmLinkText", &Localization::npmLinkText),
                     json::field("divaricationSubtitle", &Localization::divaricationSubtitle),
                     json::field("logoutFinalTitle", &Localization::logoutFinalTitle));
};

} // namespace kivo
