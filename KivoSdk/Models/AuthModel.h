/*
 * Plain data for one gateway answer, with a table that ties JSON keys to members. Only `deeplink`
 * is a plain string; the other members are optional, so code that goes on with the sign-in has to
 * test them before use.
 */
#pragma once

#include "Platform/Json/Json.h"

#include <QString>

#include <optional>

namespace kivo {

/// The answer that opens a gateway session, with the parameters of the sign-in that follows.
struct AuthModel {
    QString deeplink;
    std::optional<QString> state;
    std::optional<QString> sessionId;
    std::optional<QString> clientId;
    std::optional<QString> nonce;
    // Three states: no value is not the same as false.
    std::optional<bool> isBnplEnabled;
    std::optional<QString> codeChallengeMethod;
    std::optional<QString> codeChallenge;
    std::optional<QString> scope;
    std::optional<bool> refreshTokenIsActive;
    std::optional<QString> clientIdPhone;

    // The strings are the keys on the wire. Renaming a member must leave its string as it is.
    static constexpr auto fields = json::fields(
        json::field("deeplink", &AuthModel::deeplink), json::field("state", &AuthModel::state),
        json::field("sessionId", &AuthModel::sessionId), json::field("clientId", &AuthModel::clientId),
        json::field("nonce", &AuthModel::nonce), json::field("isBnplEnabled", &AuthModel::isBnplEnabled),
        json::field("codeChallengeMethod", &AuthModel::codeChallengeMethod),
        json::field("codeChallenge", &AuthModel::codeChallenge), json::field("scope", &AuthModel::scope),
        json::field("refreshTokenIsActive", &AuthModel::refreshTokenIsActive),
        json::field("clientIdPhone", &AuthModel::clientIdPhone));
};

} // namespace kivo
