#pragma once

#include "KivoSdk/Core/AuthInfo.h"
#include "KivoSdk/Network/TargetType.h"

#include <optional>

/// Opening a gateway session, and signing the customer in and out.
namespace kivo::AuthTarget {

struct SessionRequest {
    AuthInfo order;
    std::optional<QString> bindingId;
    HttpCookies authCookie;
};

struct AuthRequest {
    QString sessionId;
    /// Its `redirectUri` is not sent: some ways of signing in send another, and some none.
    AuthInfo order;
    std::optional<QString> redirectUri;
    std::optional<QString> authCode;
    std::optional<QString> state;
    std::optional<QString> deviceInfo;
    /// These two go only with a purchase.
    std::optional<QString> mobilePhone;
    std::optional<QString> description;
    std::optional<QString> userName;
    QString resourceName;
    std::optional<QString> authMethod;
    HttpCookies authCookie;
};

struct ExchangeRequest {
    QString token;
    QString resource;
    QString clientId;
};

TargetType getSessionId(const SessionRequest& request);
TargetType checkSession(const QString& sessionId);
TargetType auth(const AuthRequest& request);

/// For `HostKind::idService`.
TargetType tokenExchange(const ExchangeRequest& request);

TargetType revokeToken(const HttpCookies& authCookie);

} // namespace kivo::AuthTarget
