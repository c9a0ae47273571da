#pragma once

#include <QByteArray>
#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

    /// An item found, with all its attributes, also those that the search did not name.
    struct Item {
        std::string path;
        Attributes attributes;

        bool operator==(const Item&) const = default;
    };

    bool isEmpty() const;
    std::optional<QByteArray> firstSecret() const;
    /// Asks each item found for its attributes. Those that have gone since the search are left out.
    std::vector<Item> items() const;
    /// Throws `itemNotFound` when the item has gone.
    static QByteArray secretOf(const SecretConnection&, const std::string& path);

    /// Makes an item with the attributes, and `extra` ones, in the default keyring. One that has the same
    /// attributes is replaced.
    void create(const QString& label, const QByteArray& secret, const Attributes& extra = {}) const;
    void setSecrets(const QByteArray& secret) const;
    /// Sets the secret of the items found, or makes one when there is none.
    void save(const QString& label, const QByteArray& secret) const;
    /// Removes the item, unless it has gone already.
    static void remove(const SecretConnection&, const std::string& path);
    void removeAll() const;

private:
    struct Search;
    std::unique_ptr<Search> m_search;
    const SecretConnection& m_connection;
};

} // namespace kivo
