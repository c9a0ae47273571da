#include "KivoSdk/Core/LocalSessionIdentifierService.h"

#include <QUuid>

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

QString DefaultLocalSessionIdentifierService::loadOrCreateUserId()
{
    auto created = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    try {
        if (const auto stored = m_storage->read(KeychainKey::userId); stored && stored->isValidUtf8())
            return QString::fromUtf8(*stored);
    } catch (const KeychainError&) {
        // Nothing is saved after a failed read: that could replace an identifier which is only out of reach.
        return created;
    }
    // The first request of a payment carries the identifier, and a fresh keyring takes tens of milliseconds
    // to save one. This service keeps what it made, and every later keyring call waits for the save.
    m_storage->saveWithoutWaiting(created.toUtf8(), KeychainKey::userId);
    return created;
}

} // namespace kivo
