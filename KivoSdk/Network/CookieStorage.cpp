#include "KivoSdk/Network/CookieStorage.h"

#include "KivoSdk/Network/SecureHTTPCookie.h"
#include "Platform/Keychain/KeychainError.h"

#include <algorithm>
#include <atomic>

namespace kivo {

namespace {

constinit std::atomic<int> changes = 0;

KeychainKey account(CookieType type)
{
    return type == CookieType::refreshData ? KeychainKey::cookieData : KeychainKey::cookieId;
}

/// Where the cookie stands in the keychain's sign-in.
qsizetype indexOf(CookieType type)
{
    return std::ranges::find(KeychainStorage::signInKeys, account(type))
           - KeychainStorage::signInKeys.begin();
}

/// Both cookies, or none when either is missing or is no cookie.
QList<QNetworkCookie> decoded(const std::optional<QList<QByteArray>>& archives)
{
    if (!archives)
        return {};
    QList<QNetworkCookie> result;
    for (const auto& archive : *archives) {
        const auto stored = json::tryDecode<SecureHTTPCookie>(archive);
        const auto cookie = stored ? stored->cookie() : std::nullopt;
        if (!cookie)
            return {};
        result.append(*cookie);
    }
    return result;
}

} // namespace

QByteArrayView cookieName(CookieType type)
{
    return type == CookieType::refreshData ? "X-Sdk-Refresh-Data" : "X-Sdk-Id-Key";
}

int cookieStorageChanges()
{
    return changes;
}

void forgetKnownCookies()
{
    ++changes;
}

DefaultCookieStorage::DefaultCookieStorage(std::shared_ptr<KeychainStorage> storage)
    : m_storage(std::move(storage))
{
}

void DefaultCookieStorage::save(const QList<Entry>& cookies, const KeychainSet::Ticket& since)
{
    ++changes;
    QList<std::optional<QByteArray>> archives(KeychainStorage::signInKeys.size());
    for (const auto& [cookie, type] : cookies)
        archives[indexOf(type)] = json::encode(SecureHTTPCookie::from(cookie));
    // A payment saves its sign-in on its way to the cards, and a write to the keyring waits for its disk. A
    // save that fails leaves the next payment without a saved sign-in, which it survives. The cookies go
    // as one save, since the gateway refuses a new one of the pair with an old other.
    m_storage->saveSignInWithoutWaiting(archives, since);
}

KeychainSet::Ticket DefaultCookieStorage::ticket() const
{
    return m_storage->signInTicket();
}

std::optional<QNetworkCookie> DefaultCookieStorage::cookie(CookieType type) const
{
    const auto both = cookies();
    return both.isEmpty() ? std::nullopt : std::optional(both.at(indexOf(type)));
}

QList<QNetworkCookie> DefaultCookieStorage::cookies() const
{
    try {
        return decoded(m_storage->readSignIn());
    } catch (const KeychainError&) {
        return {};
    }
}

Task<std::optional<QList<QNetworkCookie>>> DefaultCookieStorage::fetchCookies() const
{
    const auto storage = m_storage;
    try {
        co_return decoded(co_await storage->fetchSignIn());
    } catch (const KeychainError&) {
        co_return std::nullopt;
    }
}

void DefaultCookieStorage::removeCookies()
{
    ++changes;
    // In turn with the saves, and noted on the disk at once: a sign-in that the keyring still holds up, or
    // that it has not yet removed when the process ends, must never sign the customer in again.
    m_storage->deleteSignIn();
}

} // namespace kivo
