#include "KivoSdk/Core/LocalSessionIdentifierService.h"

#include <QUuid>

#include <system_error>
#include <thread>
#include <utility>

namespace kivo {

DefaultLocalSessionIdentifierService::DefaultLocalSessionIdentifierService(
    std::shared_ptr<KeychainStorage> storage)
    : m_storage(std::move(storage))
{
}

void DefaultLocalSessionIdentifierService::setLocalSessionIdentifier(std::optional<QString> identifier)
{
    m_localSessionIdentifier = std::move(identifier);
}

QString DefaultLocalSessionIdentifierService::userId()
{
    if (!m_userId)
        m_userId = loadOrCreateUserId();
    return *m_userId;
}

void DefaultLocalSessionIdentifierService::readUserIdAhead()
{
    if (m_userId || m_readAhead.valid())
        return;
    // The first connection to a fresh keyring takes milliseconds, which the first request would wait for.
    // The keychain may be used from any thread, and the read waits for the saves before it as any call does.
    auto promise = std::make_shared<std::promise<StoredUserId>>();
    m_readAhead = promise->get_future().share();
    try {
        std::thread([storage = m_storage, promise] {
            try {
                promise->set_value(storage->read(KeychainKey::userId));
            } catch (...) {
                promise->set_exception(std::current_exception());
            }
        }).detach();
    } catch (const std::system_error&) {
        // Without a thread the first request reads it itself.
        m_readAhead = {};
    }
}

DefaultLocalSessionIdentifierService::StoredUserId DefaultLocalSessionIdentifierService::readUserId()
{
    if (m_readAhead.valid()) {
        try {
            return std::exchange(m_readAhead, {}).get();
        } catch (const KeychainError&) {
            // The keyring may have been locked or slow at setup, which can be long before the first payment,
            // and answer now. Giving up on the read ahead alone would replace a saved identifier with one
            // that lasts only until the next setup.
        }
    }
    return m_storage->read(KeychainKey::userId);
}

QString DefaultLocalSessionIdentifierService::loadOrCreateUserId()
{
    auto created = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    try {
        const auto stored = readUserId();
        if (stored && stored->isValidUtf8())
            return QString::fromUtf8(*stored);
    } catch (const KeychainError&) {
        // The keyring may only be out of reach, and hold an identifier that must not be replaced. So the new
        // one is kept once it answers, unless it holds one by then.
        m_storage->addWithoutWaiting(created.toUtf8(), KeychainKey::userId);
        return created;
    }
    // The first request of a payment carries the identifier, and a fresh keyring takes tens of milliseconds
    // to save one. This service keeps what it made, and every later keyring call waits for the save.
    m_storage->saveWithoutWaiting(created.toUtf8(), KeychainKey::userId);
    return created;
}

} // namespace kivo
