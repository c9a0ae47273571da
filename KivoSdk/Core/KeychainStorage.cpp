#include "KivoSdk/Core/KeychainStorage.h"

#include "KivoSdk/Resources/SdkBundle.h"
#include "KivoSdk/Resources/Settings.h"

using namespace Qt::StringLiterals;

namespace kivo {

void KeychainStorage::save(const QByteArray& data, KeychainKey key)
{
    if (exists(key))
        update(data, key);
    else
        add(data, key);
}

void KeychainStorage::save(const QString& text, KeychainKey key)
{
    if (!text.isValidUtf16())
        throw KeychainError(KeychainError::Kind::badFormat);
    save(text.toUtf8(), key);
}

void KeychainStorage::saveWithoutWaiting(const QList<Entry>& entries)
{
    for (const auto& [key, data] : entries) {
        try {
            save(data, key);
        } catch (const KeychainError&) {
            // Nobody is waiting to hear of it.
        }
    }
}

void KeychainStorage::deleteWithoutWaiting(const QList<KeychainKey>& keys)
{
    for (const auto key : keys) {
        try {
            delete_(key);
        } catch (const KeychainError&) {
            // Nobody is waiting to hear of it, and one that is missing must not keep the others.
        }
    }
}

DefaultKeychainStorage::DefaultKeychainStorage()
    : m_service(sdkBundle().appName())
{
}

std::optional<QByteArray> DefaultKeychainStorage::read(KeychainKey key, KeychainScope scope) const
{
    return m_keychain.read(query(key, scope));
}

bool DefaultKeychainStorage::exists(KeychainKey key, KeychainScope scope) const
{
    return m_keychain.exists(query(key, scope));
}

void DefaultKeychainStorage::add(const QByteArray& data, KeychainKey key)
{
    m_keychain.add(query(key), data);
}

void DefaultKeychainStorage::update(const QByteArray& data, KeychainKey key)
{
    m_keychain.update(query(key), data);
}

void DefaultKeychainStorage::delete_(KeychainKey key)
{
    m_keychain.remove(query(key));
}

void DefaultKeychainStorage::save(const QByteArray& data, KeychainKey key)
{
    m_keychain.save(query(key), data);
}

void DefaultKeychainStorage::saveWithoutWaiting(const QList<Entry>& entries)
{
    QList<Keychain::Entry> saved;
    for (const auto& [key, data] : entries)
        saved.append({.query = query(key), .data = data});
    m_keychain.saveWithoutWaiting(saved);
}

void DefaultKeychainStorage::deleteWithoutWaiting(const QList<KeychainKey>& keys)
{
    QList<KeychainQuery> removed;
    for (const auto key : keys)
        removed.append(query(key));
    m_keychain.removeWithoutWaiting(removed);
}

KeychainQuery DefaultKeychainStorage::query(KeychainKey key, KeychainScope scope) const
{
    if (scope == KeychainScope::sdk)
        return {.service = m_service, .account = rawValue(key)};

    KeychainQuery shared{.service = u"norv_id_app_token"_s};
    if (const auto prefix = Bundle::main().infoText(u"AppIdentifierPrefix"_s))
        shared.accessGroup = *prefix + Settings::current().sharedKeychainGroup;
    return shared;
}

} // namespace kivo
