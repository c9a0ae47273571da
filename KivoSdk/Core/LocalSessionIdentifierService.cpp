#include "KivoSdk/Core/LocalSessionIdentifierService.h"

#include <QUuid>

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
        m_userId = makeUserId(std::nullopt);
    return *m_userId;
}

Task<> DefaultLocalSessionIdentifierService::loadUserId()
{
    if (m_userId)
        co_return;
    Wait<> wait;
    m_waiting.push_back(wait.answer());
    if (!m_isReading)
        startReading(Reading::forPayment);
    co_await wait;
}

void DefaultLocalSessionIdentifierService::readUserIdAhead()
{
    // The first connection to a fresh keyring takes milliseconds, which the first request would wait for.
    if (!m_userId && !m_isReading)
        startReading(Reading::ahead);
}

void DefaultLocalSessionIdentifierService::abandonReading()
{
    m_isReading = false;
    m_waiting.clear();
}

void DefaultLocalSessionIdentifierService::startReading(Reading reading)
{
    m_isReading = true;
    // The read runs on a thread of its own with the platform's keychain alone; this service, which belongs to
    // the GUI thread, hears the answer there.
    startTask(
        [self = weak_from_this(), storage = m_storage, reading]() -> Task<> {
            std::optional<StoredUserId> stored;
            try {
                stored = co_await storage->fetch(KeychainKey::userId);
            } catch (...) {
                // Settled below as a keyring that did not answer, also when no thread could be started for
                // the read: a payment waits for the answer.
            }
            if (const auto service = self.lock())
                service->settle(stored, reading);
        },
        Scope::unbounded());
}

void DefaultLocalSessionIdentifierService::settle(const std::optional<StoredUserId>& stored, Reading reading)
{
    m_isReading = false;
    // The keyring may have been locked or slow at setup, which can be long before the first payment, and
    // answer by then. Giving up on the read ahead alone would replace a saved identifier with one that lasts
    // only until the next setup. A payment that already waits takes the answer as it is, and so waits for one
    // read at the most.
    if (!m_userId && (stored || reading == Reading::forPayment || !m_waiting.empty()))
        m_userId = makeUserId(stored);
    if (!m_userId)
        return;
    for (const auto& answer : std::exchange(m_waiting, {}))
        answer();
}

QString DefaultLocalSessionIdentifierService::makeUserId(const std::optional<StoredUserId>& stored)
{
    if (stored && *stored && (*stored)->isValidUtf8())
        return QString::fromUtf8(**stored);

    auto created = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    if (stored) {
        // The first request of a payment carries the identifier, and a fresh keyring takes tens of
        // milliseconds to save one. This service keeps what it made, and every later keyring call waits for
        // the save.
        m_storage->saveWithoutWaiting(created.toUtf8(), KeychainKey::userId);
    } else {
        // The keyring may only be out of reach, and hold an identifier that must not be replaced. So the new
        // one is kept once it answers, unless it holds one by then.
        m_storage->addWithoutWaiting(created.toUtf8(), KeychainKey::userId);
    }
    return created;
}

} // namespace kivo
