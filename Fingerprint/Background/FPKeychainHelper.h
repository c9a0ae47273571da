#pragma once

#include "Platform/Keychain/Keychain.h"

#include <QString>

namespace kivo {

/// Texts in the keychain, each named by its account alone. A write that fails is dropped.
class FPKeychainHelper final {
public:
    static constexpr QLatin1StringView missing{"-1"};
    /// The keyring is locked, frozen or absent, so the item may well exist.
    static constexpr QLatin1StringView unavailable{"-2"};

    /// The stored text, `missing` or `unavailable`.
    QString loadKeychainData(const QString& key) const;

    /// An item that exists keeps its value.
    void saveToKeychain(const QString& value, const QString& key) const;

    /// An item that is missing is not made.
    void updateKeychainData(const QString& value, const QString& key) const;

    void deleteData(const QString& key) const;
    bool isStorageAvailabile() const;

private:
    Keychain m_keychain;
};

} // namespace kivo
