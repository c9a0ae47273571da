#pragma once

#include "KivoSdk/Core/Assembly.h"
#include "Platform/Keychain/Keychain.h"
#include "Platform/Support/RawValue.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace kivo {

enum class KeychainKey { cookieData, cookieId, appToken, userId };

constexpr auto rawValues(KeychainKey)
{
    return std::to_array<RawValue<KeychainKey>>({
        {KeychainKey::cookieData, u"cookieData"},
        {KeychainKey::cookieId, u"cookieId"},
        {KeychainKey::appToken, u"appToken"},
        {KeychainKey::userId, u"userId"},
    });
}

enum class KeychainScope {
    /// The SDK's own item for the key.
    sdk,
    /// The token that the bank's ID app shares, whatever the key.
    sharedAppToken,
};

/// The SDK's long-lived secrets. Every operation but `saveWithoutWaiting` and `deleteWithoutWaiting` throws
/// `KeychainError`, and promptly.
class KeychainStorage {
public:
    virtual ~KeychainStorage() = default;

    virtual std::optional<QByteArray> read(KeychainKey, KeychainScope = KeychainScope::sdk) const = 0;
    virtual bool exists(KeychainKey, KeychainScope = KeychainScope::sdk) const = 0;
    virtual void add(const QByteArray& data, KeychainKey) = 0;
    virtual void update(const QByteArray& data, KeychainKey) = 0;
    virtual void delete_(KeychainKey) = 0;

    /// Updates the item, or adds it when there is none.
    virtual void save(const QByteArray& data, KeychainKey);
    void save(const QString& text, KeychainKey);
    /// An item and what it is to hold.
    struct Entry {
        KeychainKey key;
        QByteArray data;
    };

    /// Saves, as far as it can, without holding up the caller, and never throws. Whatever comes later waits
    /// for the save first.
    void saveWithoutWaiting(const QByteArray& data, KeychainKey key)
    {
        saveWithoutWaiting({{.key = key, .data = data}});
    }
    /// Saves the items as one, in the same way: whoever looks later finds all of them changed or none,
    /// unless the keychain fails between two.
    virtual void saveWithoutWaiting(const QList<Entry>& entries);
    /// Removes the items as one, in the same way, and after every save that came before.
    virtual void deleteWithoutWaiting(const QList<KeychainKey>& keys);
};

class DefaultKeychainStorage final : public KeychainStorage {
public:
    DefaultKeychainStorage();

    std::optional<QByteArray> read(KeychainKey, KeychainScope = KeychainScope::sdk) const override;
    bool exists(KeychainKey, KeychainScope = KeychainScope::sdk) const override;
    void add(const QByteArray& data, KeychainKey) override;
    void update(const QByteArray& data, KeychainKey) override;
    void delete_(KeychainKey) override;
    /// In one call to the keyring rather than two, since a payment saves its sign-in on its way to the cards.
    void save(const QByteArray& data, KeychainKey) override;
    using KeychainStorage::save;
    using KeychainStorage::saveWithoutWaiting;
    void saveWithoutWaiting(const QList<Entry>& entries) override;
    void deleteWithoutWaiting(const QList<KeychainKey>& keys) override;

private:
    KeychainQuery query(KeychainKey, KeychainScope = KeychainScope::sdk) const;

    Keychain m_keychain;
    QString m_service;
};

using KeychainStorageAssembly = FactoryAssembly<KeychainStorage, DefaultKeychainStorage>;

} // namespace kivo
