#include "KivoSdk/Network/CookieStorage.h"

#include "KivoSdk/Network/SecureHTTPCookie.h"
#include "Platform/Keychain/KeychainError.h"

#include <atomic>

namespace kivo {

namespace {

constinit std::atomic<int> changes = 0;

KeychainKey account(CookieType type)
{
    return type == CookieType::refreshData ? KeychainKey::cookieData : KeychainKey::cookieId;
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

DefaultCookieStorage::DefaultCookieStorage(std::shared_ptr<KeychainStorage> storage)
    : m_storage(std::move(storage))
{
}

void DefaultCookieStorage::save(const QList<Entry>& cookies)
{
    ++changes;
    QList<KeychainStorage::Entry> archives;
    for (const auto& [cookie, type] : cookies)
        archives.append({.key = account(type), .data = json::encode(SecureHTTPCookie::from(cookie))});
    // A payment saves its sign-in on its way to the cards, and a write to the keyring waits for its disk. A
    // save that fails leaves the next payment without a saved sign-in, which it survives. The cookies go
    // as one save, since the gateway refuses a new one of the pair with an old other.
    m_storage->saveWithoutWaiting(archives);
}

std::optional<QNetworkCookie> DefaultCookieStorage::cookie(CookieType type) const
{
    try {
        const auto archive = m_storage->read(account(type));
        const auto stored = archive ? json::tryDecode<SecureHTTPCookie>(*archive) : std::nullopt;
        return stored ? stored->cookie() : std::nullopt;
    } catch (const KeychainError&) {
        return std::nullopt;
    }
}

void DefaultCookieStorage::removeCookies()
{
    ++changes;
    // In turn with the saves: a removal that waited for a save which the keyring holds up would fail at
    // once, and the save would then land and sign the customer in again.
    m_storage->deleteWithoutWaiting({account(CookieType::idKey), account(CookieType::refreshData)});
}

} // namespace kivo
