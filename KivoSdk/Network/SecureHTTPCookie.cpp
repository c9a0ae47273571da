#include "KivoSdk/Network/SecureHTTPCookie.h"

#include "Platform/Http/HttpMessage.h"

#include <QDateTime>

namespace kivo {

namespace {

constexpr RawValue<QNetworkCookie::SameSite> sameSitePolicies[] = {
    {QNetworkCookie::SameSite::None, u"none"},
    {QNetworkCookie::SameSite::Lax, u"lax"},
    {QNetworkCookie::SameSite::Strict, u"strict"},
};

} // namespace

SecureHTTPCookie SecureHTTPCookie::from(const QNetworkCookie& cookie)
{
    SecureHTTPCookie stored{
        .name = QString::fromUtf8(cookie.name()),
        .value = QString::fromUtf8(cookie.value()),
        .isSessionOnly = cookie.isSessionCookie(),
        .domain = cookie.domain(),
        .path = cookie.path(),
        .isSecure = cookie.isSecure(),
        .isHTTPOnly = cookie.isHttpOnly(),
    };
    if (!cookie.isSessionCookie())
        stored.expiresDate = cookie.expirationDate().toUTC().toString(Qt::ISODateWithMs);
    for (const auto& [policy, text] : sameSitePolicies) {
        if (policy == cookie.sameSitePolicy())
            stored.sameSitePolicy = text.toString();
    }
    return stored;
}

std::optional<QNetworkCookie> SecureHTTPCookie::cookie() const
{
    if (name.isEmpty() || !isSafeInHeader(name) || !isSafeInHeader(value))
        return std::nullopt;

    QNetworkCookie cookie(name.toUtf8(), value.toUtf8());
    if (expiresDate)
        cookie.setExpirationDate(QDateTime::fromString(*expiresDate, Qt::ISODateWithMs));
    cookie.setDomain(domain.value_or(QString()));
    cookie.setPath(path.value_or(QString()));
    cookie.setSecure(isSecure.value_or(false));
    cookie.setHttpOnly(isHTTPOnly.value_or(false));
    for (const auto& [policy, text] : sameSitePolicies) {
        if (sameSitePolicy && text == *sameSitePolicy)
            cookie.setSameSitePolicy(policy);
    }
    return cookie;
}

} // namespace kivo
