#pragma once

#include "KivoSdk/Core/Assembly.h"
#include "KivoSdk/Core/KeychainStorage.h"

#include <QString>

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
};

class DefaultLocalSessionIdentifierService final : public LocalSessionIdentifierService {
public:
    explicit DefaultLocalSessionIdentifierService(std::shared_ptr<KeychainStorage> storage);

    std::optional<QString> localSessionIdentifier() const override { return m_localSessionIdentifier; }
    void setLocalSessionIdentifier(std::optional<QString> identifier) override;
    QString userId() override;

private:
    QString loadOrCreateUserId();

    std::shared_ptr<KeychainStorage> m_storage;
    std::optional<QString> m_localSessionIdentifier;
    /// Every request asks for it, which is too often to ask the keyring.
    std::optional<QString> m_userId;
};

using LocalSessionIdentifierServiceAssembly =
    BuiltAssembly<LocalSessionIdentifierService, DefaultLocalSessionIdentifierService, KeychainStorage>;

} // namespace kivo
