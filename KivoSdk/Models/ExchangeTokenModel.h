/*
 * Holds the token with its type, lifetime and scopes. `fields` maps the snake_case keys of OAuth
 * 2.0 to the members' camelCase names, and rawValues() gives the one token type its text.
 */
#pragma once

#include "Platform/Json/Json.h"
#include "Platform/Support/RawValue.h"

#include <QString>

#include <vector>

namespace kivo {

/// The ID service's answer to an OAuth 2.0 token exchange.
struct ExchangeTokenModel {
    // The scopes come as a list of objects, unlike the space-separated string that OAuth 2.0
    // defines.
    struct Scope {
        QString type;

        static constexpr auto fields = json::fields(json::field("type", &Scope::type));
    };

    enum class TokenType { bearer };

    std::vector<Scope> scope;
    QString accessToken;
    TokenType tokenType = TokenType::bearer;
    // A lifetime in seconds, as in OAuth 2.0, and not a point in time: 3600 means one hour.
    qint64 expiresIn = 0;

    static constexpr auto fields = json::fields(json::field("scope", &ExchangeTokenModel::scope),
                                                json::field("access_token", &ExchangeTokenModel::accessToken),
                                                json::field("token_type", &ExchangeTokenModel::tokenType),
                                                json::field("expires_in", &ExchangeTokenModel::expiresIn));
};

constexpr auto rawValues(ExchangeTokenModel::TokenType)
{
    return std::to_array<RawValue<ExchangeTokenModel::TokenType>>({
        {ExchangeTokenModel::TokenType::bearer, u"Bearer"},
    });
}

} // namespace kivo
