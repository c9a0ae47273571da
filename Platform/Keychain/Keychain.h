#pragma once

#include "Platform/Keychain/KeychainError.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

namespace kivo {

/// Names an item. A service or an account that is left out matches any.
struct KeychainQuery {
    std::optional<QString> service = {};
    std::optional<QString> account = {};
    /// A name under which several applications share items. Without one the item is the host's own.
    std::optional<QString> accessGroup = {};
};

/// Secrets in the user's keyring, reached through the Secret Service. It never asks the user for a password.
///
/// Every operation but those `WithoutWaiting` throws `KeychainError`. It returns
/// within `timeLimit`, or twice that when it first waits for the saves that nobody waited for. A change that
/// the keyring was sent and has not answered in time throws `outcomeUnknown`, since it may still be made; one
/// that fails otherwise is never made. While a call that ran out of time is still unanswered, the others fail
/// at once. Make the object on the GUI thread; a copy may then be used on any thread. Calls take turns on one
/// connection to the keyring, which the process keeps.
class Keychain final {
public:
    static constexpr std::chrono::milliseconds timeLimit{1500};

    /// The keychain of the host application.
    Keychain();

    std::optional<QByteArray> read(const KeychainQuery&) const;
    bool exists(const KeychainQuery&) const;

    /// Throws `itemAlreadyExist` when there is one.
    void add(const KeychainQuery&, const QByteArray& data) const;

    /// These two throw `itemNotFound` when there is none.
    void update(const KeychainQuery&, const QByteArray& data) const;
    void remove(const KeychainQuery&) const;

    /// Updates the item, or adds it when there is none, in one call.
    void save(const KeychainQuery&, const QByteArray& data) const;
    /// An item and what it is to hold.
    struct Entry {
        KeychainQuery query;
        QByteArray data;
    };

    /// Saves as `save` does, but returns at once and logs a failure. The save waits for the keyring as long
    /// as the process runs, and every call that comes later waits for it first, within its own time limit.
    /// Such saves are made in the order that they were asked for, and the application and the process wait
    /// for them before they quit, as long as the keyring gets on with them.
    void saveWithoutWaiting(const KeychainQuery&, const QByteArray& data) const;
    /// Adds the item in the same way, unless the keyring holds one by then.
    void addWithoutWaiting(const KeychainQuery&, const QByteArray& data) const;
    /// Saves the items as one: each after the other, with no call between, and all of them once the first
    /// is written, unless the keyring fails one.
    void saveWithoutWaiting(const QList<Entry>& entries) const;

    /// One save of items that are only worth anything together, such as the two halves of a sign-in: its
    /// number, the stamp that it was given, and the members' values in their order.
    struct SetSave {
        qint64 number = 0;
        /// None for items that were saved one by one, or by a version that did not stamp its saves.
        std::optional<QByteArray> stamp;
        QList<QByteArray> values;
    };
    /// Whether a save of a set, known by its number and its stamp, still counts. It may be asked on any
    /// thread.
    using SetSaveFilter = std::function<bool(qint64 number, const std::optional<QByteArray>& stamp)>;

    /// The newest save of the set `members` that holds each of them and that `counts`. Items that were saved
    /// one by one count as save number 0, without a stamp. A save that another process makes meanwhile never
    /// hides the one that stands: it answers none only when the keyring held no such save at one moment.
    std::optional<SetSave> readSet(const QList<KeychainQuery>& members, const SetSaveFilter& counts) const;
    /// Saves `values` as one save of the set, stamped `stamp`, without waiting: beside the earlier saves,
    /// which it removes only once all its members are in. So a process that ends at any moment leaves the one
    /// whole save or the other, never members of both. Each save carries an identity of its own, so that two
    /// that processes make at once each stay whole, and every reader takes the same one for the newest. Its
    /// number is `number`, or one above every save that the keyring holds by then, whichever is higher, so
    /// that it is the newest whatever the clock did. It is not made at all when it no longer `counts` by the
    /// time the keyring takes it. A member without a value keeps the one of the newest save that `readSet`
    /// would find then, or else its own newest item that counts, as one saved on its own would.
    void saveSetWithoutWaiting(const QList<KeychainQuery>& members,
                               const QList<std::optional<QByteArray>>& values, qint64 number,
                               const QByteArray& stamp, const SetSaveFilter& counts) const;
    /// Removes every save of the set, waiting for the keyring within the time limit.
    void removeSet(const QList<KeychainQuery>& members) const;
    /// Removes every save of the set without waiting.
    void removeSetWithoutWaiting(const QList<KeychainQuery>& members) const;

private:
    QString labelOf(const KeychainQuery&) const;

    QString m_hostIdentity;
};

} // namespace kivo
