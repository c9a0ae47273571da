#pragma once

#include "Platform/Keychain/Keychain.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace kivo {

/// Items of the host's keychain that are only worth anything together, such as the two halves of a sign-in.
///
/// Each save is numbered and written beside the one before, which goes only once the new one is whole, so
/// that a process ended at any moment leaves one whole save. A removal holds from the moment it returns, in
/// this process and in every later one, whatever the keyring does meanwhile: it notes on the disk the number
/// up to which saves are superseded, and reads pass over those. Make the object on the GUI thread; a copy may
/// then be used on any thread.
class KeychainSet final {
public:
    /// `name` tells the set's removals apart from those of other sets on the disk.
    KeychainSet(const QString& name, QList<KeychainQuery> members);

    /// The values of the newest save that holds every member and that no removal has superseded. It waits for
    /// the keychain as its calls do, so its place is off the GUI thread. Throws `KeychainError`.
    std::optional<Keychain::SetSave> read() const;
    /// Whether a removal has come since `save` was read.
    bool isSuperseded(const Keychain::SetSave& save) const;

    /// Saves the values, in the members' order, without waiting. A member without a value keeps the one that
    /// the set holds when the save is made.
    void saveWithoutWaiting(const QList<std::optional<QByteArray>>& values) const;
    /// Supersedes every save asked for so far before it returns, and removes their items from the keyring
    /// once it answers. A save that comes later is kept.
    void removeWithoutWaiting() const;

private:
    struct Numbers;

public:
    /// Supersedes the saves of one set as `removeWithoutWaiting` does, through the disk alone: for a thread
    /// that must not use the keychain. The keyring's items go at the set's next removal. Make it on the GUI
    /// thread, where the host's folder is known; a copy may then be used on any thread.
    class Superseder final {
    public:
        /// For the set `name`.
        explicit Superseder(const QString& name);

        /// Supersedes every save of the set asked for so far before it returns.
        void supersedeSaves() const;

    private:
        std::shared_ptr<Numbers> m_numbers;
    };

private:
    /// The numbers of each set are the process's, whoever asks.
    static std::shared_ptr<Numbers> numbersOf(const QString& name);

    Keychain m_keychain;
    QList<KeychainQuery> m_members;
    std::shared_ptr<Numbers> m_numbers;
};

} // namespace kivo
