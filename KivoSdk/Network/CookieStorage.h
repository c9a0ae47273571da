#pragma once

#include "KivoSdk/Core/Assembly.h"
#include "KivoSdk/Core/KeychainStorage.h"

#include <QByteArrayView>
#include <QList>
#include <QNetworkCookie>

#include <memory>
#include <optional>

namespace kivo {

/// The two cookies with which the gateway knows a customer again.
enum class CookieType { refreshData, idKey };

/// The name under which the gateway sets the cookie.
QByteArrayView cookieName(CookieType type);

/// Counts the saves and removals through every cookie storage of the process, so that a copy of the cookies
/// can tell that it is out of date.
int cookieStorageChanges();
/// Makes every copy of the cookies count as out of date, as a change does. Safe on any thread.
void forgetKnownCookies();

/// Keeps the customer's sign-in from one launch to the next, in the keychain and nowhere else.
/// No operation fails: without a keychain the customer merely signs in again.
class CookieStorage {
public:
    virtual ~CookieStorage() = default;

    /// A cookie and the kind under which it is kept.
    struct Entry {
        QNetworkCookie cookie;
        CookieType type;
    };

    void save(const QNetworkCookie& cookie, CookieType type) { save({{.cookie = cookie, .type = type}}); }
    /// Saves the cookies as one: whoever reads later finds all of them or none of them replaced. Cookies that
    /// answer a request are saved `since` the ticket taken before the request left, and are dropped when a
    /// logout has come since: they belong to the sign-in that it ended.
    virtual void save(const QList<Entry>& cookies, const KeychainSet::Ticket& since = {}) = 0;
    /// The ticket to take before a request whose answer may carry cookies to save.
    virtual KeychainSet::Ticket ticket() const = 0;

    /// Also one that has expired: that is for the gateway to judge. None when the other one of the pair is
    /// missing.
    virtual std::optional<QNetworkCookie> cookie(CookieType type) const = 0;
    /// Both cookies, the id key first, or none.
    virtual QList<QNetworkCookie> cookies() const = 0;
    /// The same, read off the GUI thread. No value when the keychain is out of reach.
    virtual Task<std::optional<QList<QNetworkCookie>>> fetchCookies() const = 0;
    /// Holds from the moment it returns, in this process and in later launches, unless the disk and the
    /// keychain both fail, which is logged.
    virtual void removeCookies() = 0;
};

class DefaultCookieStorage final : public CookieStorage {
public:
    explicit DefaultCookieStorage(std::shared_ptr<KeychainStorage> storage);

    using CookieStorage::save;
    void save(const QList<Entry>& cookies, const KeychainSet::Ticket& since = {}) override;
    KeychainSet::Ticket ticket() const override;
    std::optional<QNetworkCookie> cookie(CookieType type) const override;
    QList<QNetworkCookie> cookies() const override;
    Task<std::optional<QList<QNetworkCookie>>> fetchCookies() const override;
    void removeCookies() override;

private:
    std::shared_ptr<KeychainStorage> m_storage;
};

using CookieStorageAssembly = FactoryAssembly<CookieStorage, DefaultCookieStorage, KeychainStorage>;

} // namespace kivo
