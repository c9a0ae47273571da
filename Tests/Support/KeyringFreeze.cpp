#include "Tests/Support/KeyringFreeze.h"

namespace kivo::test {

KeyringFreezeAtWrite::KeyringFreezeAtWrite(sandbox::PrivateKeyring& keyring, keychainWrites::Moment moment)
{
    keychainWrites::setWatcher([&keyring, moment, hasFrozen = m_hasFrozen](keychainWrites::Moment reached) {
        if (reached == moment && !hasFrozen->exchange(true))
            keyring.freeze();
    });
}

KeyringFreezeAtWrite::~KeyringFreezeAtWrite()
{
    keychainWrites::setWatcher({});
}

} // namespace kivo::test
