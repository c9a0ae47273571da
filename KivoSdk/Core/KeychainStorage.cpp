/*
 * Keeps the SDK's secrets in two layers. The base class builds saving, fetching and the sign-in
 * out of the plain read, exists, add, update and delete_; the default class overrides these with
 * calls to the platform's Keychain and to a KeychainSet. Single items go through query, which
 * turns a key and a scope into a KeychainQuery. The sign-in's two items go through m_signIn as
 * one: a ticket taken before a request lets a later save be refused if a removal came between.
 */
#include "KivoSdk/Core/KeychainStorage.h"

#include "KivoSdk/Logging/Log.h"
#include "KivoSdk/Resources/SdkBundle.h"
#include "KivoSdk/Resources/Settings.h"
#include "Platform/Async/Worker.h"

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
    // A lone surrogate has no UTF-8 form and would be replaced or lost in the conversion, so the
    // text read back would differ from the one given. It throws before anything is written.
    if (!text.isValidUtf16())
        throw KeychainError(KeychainError::Kind::badFormat);
    // Picks the virtual QByteArray overload, so a class that overrides that one, as
    // DefaultKeychainStorage does, serves texts as well.
    save(text.toUtf8(), key);
}

void KeychainStorage::saveWithoutWaiting(const QByteArray& data, KeychainKey key)
{
    try {
        save(data, key);
    } catch (const KeychainError&) {
        // Nobody is waiting to hear of it.
    }
}

void KeychainStorage::addWithoutWaiting(const QByteArray& data, KeychainKey key)
{
    try {
        // When exists itself throws, the add is skipped too: an item that could not be looked for
        // is not written over.
        if (!exists(key))
            add(data, key);
    } catch (const KeychainError&) {
        // Nobody is waiting to hear of it.
    }
}

Task<std::optional<QByteArray>> KeychainStorage::fetch(KeychainKey key, KeychainScope scope) const
{
    co_return read(key, scope);
}

Task<std::optional<QList<QByteArray>>> KeychainStorage::fetchSignIn() const
{
    co_return readSignIn();
}

std::optional<QList<QByteArray>> KeychainStorage::readSignIn() const
{
    QList<QByteArray> items;
    for (const auto key : signInKeys) {
        const auto item = read(key);
        // Half a sign-in counts as none: with cookieId stored and cookieData missing, the answer
        // is no value rather than a list of one.
        if (!item)
            return std::nullopt;
        items.append(*item);
    }
    return items;
}

void KeychainStorage::saveSignInWithoutWaiting(const QList<std::optional<QByteArray>>& items,
                                               const KeychainSet::Ticket&)
{
    // The position decides the key: items[0] goes to cookieId and items[1] to cookieData, so the
    // list may hold no more than two. An entry without a value is skipped, so {nullopt, data}
    // writes cookieData alone and leaves the stored cookieId as it is.
    for (qsizetype index = 0; index < items.size(); ++index) {
        if (items[index])
            saveWithoutWaiting(*items[index], signInKeys.at(index));
    }
}

void KeychainStorage::deleteSignIn()
{
    for (const auto key : signInKeys) {
        try {
            delete_(key);
        } catch (const KeychainError&) {
            // Nobody is waiting to hear of it, and one that is missing must not keep the others.
        }
    }
}

namespace {

KeychainQuery sdkItem(const QString& service, KeychainKey key)
{
    // The key's raw value is the account, so cookieId is found under the app's name as service and
    // "cookieId" as account.
    return {.service = service, .account = rawValue(key)};
}

} // namespace

// The order of the items must stay that of signInKeys, because values are saved and read by
// position. Swapping them here alone would hand the cookie's data out as its id.
KeychainSet DefaultKeychainStorage::signInSet()
{
    const auto service = sdkBundle().appName();
    // The name tells the sign-in's removals apart on the disk.
    return {u"signIn"_s,
            {sdkItem(service, KeychainKey::cookieId), sdkItem(service, KeychainKey::cookieData)}};
}

DefaultKeychainStorage::DefaultKeychainStorage()
    : m_service(sdkBundle().appName())
    , m_signIn(signInSet())
{
}

std::optional<QByteArray> DefaultKeychainStorage::read(KeychainKey key, KeychainScope scope) const
{
    return m_keychain.read(query(key, scope));
}

// The query is worked out in the lambda's capture, before the worker starts, so the worker does
// not reach back into this object.
Task<std::optional<QByteArray>> DefaultKeychainStorage::fetch(KeychainKey key, KeychainScope scope) const
{
    // The thread takes a copy of the platform's keychain alone, which any thread may use.
    co_return co_await onWorker(
        [keychain = m_keychain, query = query(key, scope)] { return keychain.read(query); });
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

void DefaultKeychainStorage::saveWithoutWaiting(const QByteArray& data, KeychainKey key)
{
    m_keychain.saveWithoutWaiting(query(key), data);
}

void DefaultKeychainStorage::addWithoutWaiting(const QByteArray& data, KeychainKey key)
{
    m_keychain.addWithoutWaiting(query(key), data);
}

std::optional<QList<QByteArray>> DefaultKeychainStorage::readSignIn() const
{
    const auto save = m_signIn.read();
    return save ? std::optional(save->values) : std::nullopt;
}

Task<std::optional<QList<QByteArray>>> DefaultKeychainStorage::fetchSignIn() const
{
    // A copy in the coroutine's frame, so that neither the worker nor the check after the wait
    // needs this object, which may be gone by then.
    const auto signIn = m_signIn;
    const auto save = co_await onWorker([signIn] { return signIn.read(); });
    // Checked after the wait, because deleteSignIn can run while the worker reads. Without it, a
    // save read just before a logout would be handed out after it.
    if (!save || signIn.isSuperseded(*save))
        co_return std::nullopt;
    co_return save->values;
}

KeychainSet::Ticket DefaultKeychainStorage::signInTicket() const
{
    return m_signIn.ticket();
}

void DefaultKeychainStorage::saveSignInWithoutWaiting(const QList<std::optional<QByteArray>>& items,
                                                      const KeychainSet::Ticket& since)
{
    // Asked means that the save was handed on, not that it is done. The other cases only log,
    // since the caller gets no result. There is no default, so a compiler that checks switches
    // over enumerations can point out a value added later.
    switch (m_signIn.saveWithoutWaiting(items, since)) {
    case KeychainSet::Saving::asked:
        return;
    case KeychainSet::Saving::afterRemoval:
        Log::log(DebugLogLevel::storage,
                 u"🔑 A sign-in that answers a request made before a logout was not kept"_s);
        return;
    case KeychainSet::Saving::markUnreadable:
        Log::log(
            DebugLogLevel::storage,
            u"🔑 A sign-in was not kept: the mark of the logouts on the disk cannot be read, and may stand "
            u"for a logout that came after its request left"_s);
        return;
    case KeychainSet::Saving::markNotRenewed:
        Log::log(
            DebugLogLevel::storage,
            u"🔑 A sign-in was not kept: the mark of the logouts on the disk cannot be read, and no fresh "
            u"one was written, or the disk did not confirm the one that was"_s);
        return;
    case KeychainSet::Saving::markedLate:
        Log::log(
            DebugLogLevel::storage,
            u"🔑 A sign-in was not kept: the fresh mark of the logouts that it wrote came late and stands, "
            u"maybe in place of another process's logout; it supersedes the sign-ins saved before it, also "
            u"any saved since such a logout, whose customers sign in again"_s);
        return;
    }
}

void DefaultKeychainStorage::deleteSignIn()
{
    // The removal in the keyring matters only when the note on the disk failed, so noted is the
    // one case with nothing to log.
    switch (m_signIn.remove()) {
    case KeychainSet::Removal::noted:
        return;
    case KeychainSet::Removal::madeInKeyring:
        Log::log(
            DebugLogLevel::storage,
            u"⛔️ The logout could not be noted on the disk; the keyring has removed the sign-in. A later "
            u"launch may still find one that another process of the app was saving meanwhile, and none "
            u"that this launch saves from now on"_s);
        return;
    case KeychainSet::Removal::unsure:
        Log::log(
            DebugLogLevel::storage,
            u"⛔️ The logout could not be noted on the disk, nor made in the keyring: a later launch may "
            u"find the sign-in until the keyring has removed it, and none that this launch saves from now "
            u"on"_s);
        return;
    }
}

KeychainQuery DefaultKeychainStorage::query(KeychainKey key, KeychainScope scope) const
{
    if (scope == KeychainScope::sdk)
        return sdkItem(m_service, key);

    // The key is not used from here on: each key gives the same query, and the account stays
    // unset.
    KeychainQuery shared{.service = u"norv_id_app_token"_s};
    // The two parts are joined without a separator, so the prefix must bring its own: "AB12." and
    // "shared" give "AB12.shared". Without a prefix in the bundle the access group stays unset.
    if (const auto prefix = Bundle::main().infoText(u"AppIdentifierPrefix"_s))
        shared.accessGroup = *prefix + Settings::current().sharedKeychainGroup;
    return shared;
}

} // namespace kivo
