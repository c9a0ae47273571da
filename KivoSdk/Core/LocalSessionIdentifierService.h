#pragma once

#include "KivoSdk/Core/Assembly.h"
#include "KivoSdk/Core/KeychainStorage.h"
#include "Platform/Async/Wait.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace kivo {

/// The two identifiers that tie requests, events and screens together.
class LocalSessionIdentifierService {
public:
    virtual ~LocalSessionIdentifierService() = default;

    /// The short identifier of the payment that a customer can read out to the bank's support.
    virtual std::optional<QString> localSessionIdentifier() const = 0;
    virtual void setLocalSessionIdentifier(std::optional<QString> identifier) = 0;

    /// The installation's identifier, kept in the keychain. Without a keychain it lasts as long as the
    /// service. Known once `loadUserId` is done; asked before, it is made anew without a look into the
    /// keychain, and kept only if the keychain holds none.
    virtual QString userId() = 0;
    virtual bool isUserIdKnown() const { return true; }
    /// Reads the identifier from the keychain off the GUI thread, unless it is known.
    virtual Task<> loadUserId() { co_return; }
    /// Starts that read at once, so that the first payment finds the identifier known.
    virtual void readUserIdAhead() {}
    /// Gives up the read under way, whose answer the application that ends would have brought: the next
    /// `loadUserId` reads anew.
    virtual void abandonReading() {}
};

class DefaultLocalSessionIdentifierService final
    : public LocalSessionIdentifierService,
      public std::enable_shared_from_this<DefaultLocalSessionIdentifierService> {
public:
    explicit DefaultLocalSessionIdentifierService(std::shared_ptr<KeychainStorage> storage);

    std::optional<QString> localSessionIdentifier() const override { return m_localSessionIdentifier; }
    void setLocalSessionIdentifier(std::optional<QString> identifier) override;
    QString userId() override;
    bool isUserIdKnown() const override { return m_userId.has_value(); }
    Task<> loadUserId() override;
    void readUserIdAhead() override;
    void abandonReading() override;

private:
    /// A read that comes long before the first payment may find the keyring locked or slow, and is not the
    /// last word; one that a payment waits for is.
    enum class Reading { ahead, forPayment };
    using StoredUserId = std::optional<QByteArray>;

    void startReading(Reading reading);
    /// Takes what the keyring held, or no value when it did not answer.
    void settle(const std::optional<StoredUserId>& stored, Reading reading);
    QString makeUserId(const std::optional<StoredUserId>& stored);

    std::shared_ptr<KeychainStorage> m_storage;
    std::optional<QString> m_localSessionIdentifier;
    /// Every request asks for it, which is too often to ask the keyring.
    std::optional<QString> m_userId;
    bool m_isReading = false;
    std::vector<Answer<>> m_waiting;
};

using LocalSessionIdentifierServiceAssembly =
    BuiltAssembly<LocalSessionIdentifierService, DefaultLocalSessionIdentifierService, KeychainStorage>;

} // namespace kivo
