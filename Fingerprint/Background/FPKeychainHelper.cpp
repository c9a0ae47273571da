#include "Fingerprint/Background/FPKeychainHelper.h"

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

bool succeeds(const auto& operation)
{
    try {
        operation();
        return true;
    } catch (const KeychainError&) {
        return false;
    }
}

} // namespace

QString FPKeychainHelper::loadKeychainData(const QString& key) const
{
    std::optional<QByteArray> data;
    if (!succeeds([&] { data = m_keychain.read({.account = key}); }))
        return unavailable;
    return data ? QString::fromUtf8(*data) : missing;
}

void FPKeychainHelper::saveToKeychain(const QString& value, const QString& key) const
{
    succeeds([&] { m_keychain.add({.account = key}, value.toUtf8()); });
}

void FPKeychainHelper::updateKeychainData(const QString& value, const QString& key) const
{
    succeeds([&] { m_keychain.update({.account = key}, value.toUtf8()); });
}

void FPKeychainHelper::deleteData(const QString& key) const
{
    succeeds([&] { m_keychain.remove({.account = key}); });
}

bool FPKeychainHelper::isStorageAvailabile() const
{
    // Any search fails while the keyring is locked, and one that finds nothing is the quickest.
    return succeeds([&] { m_keychain.exists({.account = u"FPAvailabilityProbe"_s}); });
}

} // namespace kivo
