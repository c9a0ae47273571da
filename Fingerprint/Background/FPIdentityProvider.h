#pragma once

#include "Fingerprint/Background/FPCachingHelper.h"
#include "Fingerprint/Background/FPKeychainHelper.h"
#include "Platform/Device/SystemInfo.h"

namespace kivo {

/// The identifiers by which the bank knows this device again. Each is made at its first use. Those in the
/// keychain answer `FPKeychainHelper::unavailable` while it cannot be read, and nothing is written then.
class FPIdentityProvider final {
public:
    explicit FPIdentityProvider(SystemInfo system);

    /// The same for all of one vendor's applications on this machine, and for nobody else's.
    std::optional<QString> getHardwareId() const;

    /// In the keychain, so it outlasts the host's settings.
    QString getOSID() const;

    /// In the user defaults.
    QString getAppKey() const;

    /// In the keychain, with a backup in the user defaults.
    QString getRSAApplicationKey() const;

private:
    SystemInfo m_system;
    QString m_hostIdentity;
    FPKeychainHelper m_keychain;
    FPCachingHelper m_cache;
};

} // namespace kivo
