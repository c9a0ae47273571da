#pragma once

#include "Platform/Keychain/WriteWatch.h"
#include "Sandbox/Keyring/PrivateKeyring.h"

#include <atomic>
#include <memory>

namespace kivo::test {

/// Waits until the keyring answers again, once the calls that it held up are done. False if it never does.
[[nodiscard]] bool waitUntilKeyringAnswers();

/// Freezes the keyring once, when the first write that follows reaches `moment`, as a keyring does that asks
/// its owner to unlock it. The keyring stays frozen until it is thawed, and no write is watched once this is
/// gone, so it must go before the keyring does.
class KeyringFreezeAtWrite final {
public:
    KeyringFreezeAtWrite(sandbox::PrivateKeyring& keyring, keychainWrites::Moment moment);
    ~KeyringFreezeAtWrite();
    Q_DISABLE_COPY_MOVE(KeyringFreezeAtWrite)

    bool hasFrozen() const { return *m_hasFrozen; }

private:
    /// Shared with the watcher, which a writing thread may still be running when this goes.
    std::shared_ptr<std::atomic<bool>> m_hasFrozen = std::make_shared<std::atomic<bool>>(false);
};

} // namespace kivo::test
