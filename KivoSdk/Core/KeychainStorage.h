#pragma once

#include "KivoSdk/Core/Assembly.h"
#include "Platform/Async/Task.h"
#include "Platform/Keychain/Keychain.h"
#include "Platform/Keychain/KeychainSet.h"
#include "Platform/Support/RawValue.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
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

/// The SDK's long-lived secrets. Every operation but those `WithoutWaiting` throws `KeychainError`, and
/// promptly.
class KeychainStorage {
public:
    virtual ~KeychainStorage() = default;

    virtual std::optional<QByteArray> read(KeychainKey, KeychainScope = KeychainScope::sdk) const = 0;
    /// Reads as `read` does, on a thread of its own: a keyring that does not answer holds up only the flow
    /// that waits, never the GUI thread.
    virtual Task<std::optional<QByteArray>> fetch(KeychainKey, KeychainScope = KeychainScope::sdk) const;
    virtual bool exists(KeychainKey, KeychainScope = KeychainScope::sdk) const = 0;
    virtual void add(const QByteArray& data, KeychainKey) = 0;
    virtual void update(const QByteArray& data, KeychainKey) = 0;
    virtual void delete_(KeychainKey) = 0;

    /// Updates the item, or adds it when there is none.
    virtual void save(const QByteArray& data, KeychainKey);
    void save(const QString& text, KeychainKey);

    /// Saves, as far as it can, without holding up the caller, and never throws. Whatever comes later waits
    /// for the save first.
    virtual void saveWithoutWaiting(const QByteArray& data, KeychainKey key);
    /// Adds the item in the same way, unless the keychain holds one by the time that it is made.
    virtual void addWithoutWaiting(const QByteArray& data, KeychainKey key);

    /// The keys of the saved sign-in, whose items are kept as one.
    static constexpr std::array signInKeys{KeychainKey::cookieId, KeychainKey::cookieData};
    /// The items of the sign-in, in the order of `signInKeys`, as one save left them: never items of two.
    virtual std::optional<QList<QByteArray>> readSignIn() const;
    /// Reads the sign-in as `fetch` does. A removal that comes while it reads leaves it nothing.
    virtual Task<std::optional<QList<QByteArray>>> fetchSignIn() const;
    /// The sign-in's removals up to this moment: take it before a request whose answer may be saved.
    virtual KeychainSet::Ticket signInTicket() const { return {}; }
    /// Saves the sign-in's items as one without waiting, in the order of `signInKeys`, unless the sign-in was
    /// removed since `since` was taken. An item without data keeps what it holds.
    virtual void saveSignInWithoutWaiting(const QList<std::optional<QByteArray>>& items,
                                          const KeychainSet::Ticket& since = {});
    /// Removes the sign-in. No read finds what was saved before, from the moment this returns and in every
    /// later launch, whatever the keychain does, unless the disk and the keyring both fail, which it logs; or
    /// unless the disk fails and another process's save that was asked for before lands after the keyring's
    /// removal. It waits for the keyring only when the disk fails, and then for its time limit at the most.
    /// After a removal that the disk refused, a save is kept for this launch alone.
    virtual void deleteSignIn();
};

class DefaultKeychainStorage final : public KeychainStorage {
public:
    DefaultKeychainStorage();

    std::optional<QByteArray> read(KeychainKey, KeychainScope = KeychainScope::sdk) const override;
    Task<std::optional<QByteArray>> fetch(KeychainKey, KeychainScope = KeychainScope::sdk) const override;
    bool exists(KeychainKey, KeychainScope = KeychainScope::sdk) const override;
    void add(const QByteArray& data, KeychainKey) override;
    void update(const QByteArray& data, KeychainKey) override;
    void delete_(KeychainKey) override;
    /// In one call to the keyring rather than two, since a payment saves its sign-in on its way to the cards.
    void save(const QByteArray& data, KeychainKey) override;
    using KeychainStorage::save;
    void saveWithoutWaiting(const QByteArray& data, KeychainKey key) override;
    void addWithoutWaiting(const QByteArray& data, KeychainKey key) override;
    std::optional<QList<QByteArray>> readSignIn() const override;
    Task<std::optional<QList<QByteArray>>> fetchSignIn() const override;
    KeychainSet::Ticket signInTicket() const override;
    void saveSignInWithoutWaiting(const QList<std::optional<QByteArray>>& items,
                                  const KeychainSet::Ticket& since = {}) override;
    void deleteSignIn() override;

    /// The items of the saved sign-in. Made on the GUI thread, it may then be used on any.
    static KeychainSet signInSet();

private:
    KeychainQuery query(KeychainKey, KeychainScope = KeychainScope::sdk) const;

    Keychain m_keychain;
    QString m_service;
    KeychainSet m_signIn;
};

using KeychainStorageAssembly = FactoryAssembly<KeychainStorage, DefaultKeychainStorage>;

} // namespace kivo
