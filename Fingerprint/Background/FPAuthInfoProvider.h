#pragma once

#include "Fingerprint/Background/FPCachingHelper.h"
#include "Fingerprint/Background/FPKeychainHelper.h"
#include "Platform/Biometrics/Biometrics.h"

namespace kivo {

/// How the device is protected.
class FPAuthInfoProvider final {
public:
    bool isDeviceUnlocked() const { return m_keychain.isStorageAvailabile(); }

    /// The whole hours since a report first saw the enrolment that `biometrics` has; -1 without one.
    qint64 getHoursSinceAuthDbUpdateDetected(const BiometricStatus& biometrics, FPTime now) const;

private:
    FPKeychainHelper m_keychain;
    FPCachingHelper m_cache;
};

} // namespace kivo
