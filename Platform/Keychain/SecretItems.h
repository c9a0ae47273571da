#pragma once

#include <QByteArray>
#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace kivo {

class SecretConnection;

/// The Secret Service's items that have given attributes. Everything here blocks for as long as the service
/// takes, and throws `KeychainError`.
class SecretItems final {
public:
    using Attributes = std::map<std::string, std::string>;

    /// Searches. A locked keyring is an error, because it may hide what it holds.
    SecretItems(const SecretConnection&, const Attributes&);
    ~SecretItems();
    Q_DISABLE_COPY_MOVE(SecretItems)

    bool isEmpty() const;
    std::optional<QByteArray> firstSecret() const;

    /// Makes an item with the attributes in the default keyring.
    void create(const QString& label, const QByteArray& secret) const;
    void setSecrets(const QByteArray& secret) const;
    /// Sets the secret of the items found, or makes one when there is none.
    void save(const QString& label, const QByteArray& secret) const;
    void removeAll() const;

private:
    struct Search;
    std::unique_ptr<Search> m_search;
};

} // namespace kivo
