/*
 * Stores a sign-in token in the keychain, updating the item if it exists and adding it otherwise.
 */
#include "Sandbox/BankApp/SharedToken.h"

#include "Platform/Keychain/Keychain.h"
#include "Sandbox/Bank/BankSetup.h"

namespace kivo::sandbox {

void shareAppToken(const QByteArray& record, const QString& appIdentifierPrefix)
{
    // The prefix is joined as given, with no separator added.
    const KeychainQuery item{.service = "norv_id_app_token",
                             .accessGroup = appIdentifierPrefix + agreed::sharedKeychainGroup};
    const Keychain keychain;
    if (keychain.exists(item))
        keychain.update(item, record);
    else
        keychain.add(item, record);
}

} // namespace kivo::sandbox
