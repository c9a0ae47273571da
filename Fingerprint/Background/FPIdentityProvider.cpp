#include "Fingerprint/Background/FPIdentityProvider.h"

#include "Platform/Bundle/Bundle.h"
#include "VardoCore/VDCrypto.h"
#include "VardoCore/VDIdentifier.h"

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

constexpr auto osIdItem = "OSIDKeychainName"_L1;
constexpr auto rsaItemPrefix = "AppKey_"_L1;
constexpr auto rsaBackupKey = "RSA_APPKEY_NSUSERDEFAULTS_NAME"_L1;
constexpr auto appKeyKey = "FPApplicationKeyUserDefaultsName"_L1;

QString makeKey()
{
    return makeIdentifier().remove(u'-');
}

} // namespace

FPIdentityProvider::FPIdentityProvider(SystemInfo system)
    : m_system(std::move(system))
    , m_hostIdentity(Bundle::hostIdentity())
{
}

std::optional<QString> FPIdentityProvider::getHardwareId() const
{
    const auto machineId = m_system.machineId();
    if (!machineId)
        return std::nullopt;

    // The vendor of "org.example.shop" is "org.example".
    const auto vendor = m_hostIdentity.contains(u'.') ? m_hostIdentity.section(u'.', 0, -2) : m_hostIdentity;
    const auto digest = QByteArray::fromHex(VDCrypto::hmacFromString(vendor, *machineId).toLatin1());
    return identifierText(QUuid::fromRfc4122(digest.first(sizeof(QUuid))));
}

QString FPIdentityProvider::getOSID() const
{
    if (const auto stored = m_keychain.loadKeychainData(osIdItem); stored != FPKeychainHelper::missing)
        return stored;
    const auto id = makeIdentifier();
    m_keychain.saveToKeychain(id, osIdItem);
    return id;
}

QString FPIdentityProvider::getAppKey() const
{
    if (const auto stored = m_cache.getCache(appKeyKey))
        return *stored;
    const auto key = makeKey();
    m_cache.saveCache(key, appKeyKey);
    return key;
}

QString FPIdentityProvider::getRSAApplicationKey() const
{
    const QString item = rsaItemPrefix + m_hostIdentity;
    auto key = m_keychain.loadKeychainData(item);
    if (key == FPKeychainHelper::unavailable)
        return key;

    if (key == FPKeychainHelper::missing) {
        key = m_cache.getCache(rsaBackupKey).value_or(makeKey());
        m_keychain.saveToKeychain(key, item);
    }
    m_cache.saveCache(key, rsaBackupKey);
    return key;
}

} // namespace kivo
