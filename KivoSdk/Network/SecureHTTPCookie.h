#pragma once

#include "Platform/Json/Json.h"

#include <QNetworkCookie>
#include <QString>

#include <optional>

namespace kivo {

/// A cookie as the keychain holds it.
struct SecureHTTPCookie {
    qint64 version = 0;
    QString name;
    QString value;
    /// ISO 8601. Absent for a session cookie.
    std::optional<QString> expiresDate;
    std::optional<bool> isSessionOnly;
    std::optional<QString> domain;
    std::optional<QString> path;
    std::optional<bool> isSecure;
    std::optional<bool> isHTTPOnly;
    std::optional<QString> sameSitePolicy;

    static SecureHTTPCookie from(const QNetworkCookie& cookie);

    /// No value for a cookie that could not be sent, which would fail every request that carries it.
    std::optional<QNetworkCookie> cookie() const;

    static constexpr auto fields = json::fields(
        json::field("version", &SecureHTTPCookie::version), json::field("name", &SecureHTTPCookie::name),
        json::field("value", &SecureHTTPCookie::value),
        json::field("expiresDate", &SecureHTTPCookie::expiresDate),
        json::field("isSessionOnly", &SecureHTTPCookie::isSessionOnly),
        json::field("domain", &SecureHTTPCookie::domain), json::field("path", &SecureHTTPCookie::path),
        json::field("isSecure", &SecureHTTPCookie::isSecure),
        json::field("isHTTPOnly", &SecureHTTPCookie::isHTTPOnly),
        json::field("sameSitePolicy", &SecureHTTPCookie::sameSitePolicy));
};

} // namespace kivo
