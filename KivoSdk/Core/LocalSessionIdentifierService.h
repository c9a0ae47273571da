#pragma once

#include "KivoSdk/Core/Assembly.h"
#include "KivoSdk/Core/KeychainStorage.h"

#include <QString>

#include <future>
#include <memory>
#include <optional>

namespace kivo {

/// The two identifiers that tie requests, events and screens together.
class LocalSessionIdentifierService {
public:
    virtual ~LocalSessionIdentifierService() = default;

    /// The short identifier of the payment that a customer can read out to the bank's support.
    virtual std::optional<QString> localSessionIdentifier() const = 0;
    virtual void setLocalSessionIdentifier(std::optional<QString> identifier) = 0;

    /// The installation's identifier, kept in the keychain. Without a keychain it lasts as long as the
    /// service.
    virtual QString userId() = 0;
    /// Starts reading the identifier on a thread of its own, so that the first request finds it read.
    virtual void readUserIdAhead() {}
};

class DefaultLocalSessionIdentifierService final : public LocalSessionIdentifierService {
public:
    explicit DefaultLocalSessionIdentifierService(std::shared_ptr<KeychainStorage> storage);

    std::optional<QString> localSessionIdentifier() const override { return m_localSessionIdentifier; }
    void setLocalSessionIdentifier(std::optional<QString> identifier) override;
    QString userId() override;
    void readUserIdAhead() override;

private:
    using StoredUserId = std::optional<QByteArray>;

    /// What the keyring holds: the read ahead when it got an answer, else a read now.
    StoredUserId readUserId();
    QString loadOrCreateUserId();

    std::shared_ptr<KeychainStorage> m_storage;
    std::optional<QString> m_localSessionIdentifier;
    /// Every request asks for it, which is too often to ask the keyring.
    std::optional<QString> m_userId;
    /// What the keyring held, or its failure, once the read ahead is done.
    std::shared_future<StoredUserId> m_readAhead;
};

using LocalSessionIdentifierServiceAssembly =
    BuiltAssembly<LocalSessionIdentifierService, DefaultLocalSessionIdentifierService, KeychainStorage>;

} // namespace kivo
