/*
 * Freezes a private keyring at a chosen moment of a write, and polls until a keyring answers
 * again.
 */
#include "Tests/Support/KeyringFreeze.h"

#include "Platform/Keychain/Keychain.h"
#include "Tests/Support/Awaiting.h"

using namespace Qt::StringLiterals;

namespace kivo::test {

bool waitUntilKeyringAnswers()
{
    const Keychain keychain;
    return waitUntil([&] {
        try {
            // The result is ignored: an entry that does not exist is an answer too.
            keychain.exists({.service = u"any"_s, .account = u"any"_s});
            return true;
        } catch (const KeychainError&) {
            return false;
        }
    });
}

KeyringFreezeAtWrite::KeyringFreezeAtWrite(sandbox::PrivateKeyring& keyring, keychainWrites::Moment moment)
{
    keychainWrites::setWatcher([&keyring, moment, hasFrozen = m_hasFrozen](keychainWrites::Moment reached) {
        // exchange() lets one thread through when several writes reach the moment together.
        if (reached == moment && !hasFrozen->exchange(true))
            keyring.freeze();
    });
}

KeyringFreezeAtWrite::~KeyringFreezeAtWrite()
{
    keychainWrites::setWatcher({});
}

} // namespace kivo::test
