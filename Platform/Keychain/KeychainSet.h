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
/// Each save is written beside the one before, which goes only once the new one is whole, so that a process
/// ended at any moment leaves one whole save. A removal holds from the moment it returns, in this process and
/// in every later one, whatever the keyring or the clock does meanwhile: it leaves a mark of its own on the
/// disk, and only saves stamped with the mark of the moment count. Processes of the host take turns to write
/// the mark, and each save is known by an identity of its own, so that saves and removals of several
/// processes at once leave what the last of them meant, and never members of two saves as one. When the disk
/// refuses a removal's mark, a save that another process asked for before it, and that lands after the
/// keyring's removal, counts again in a later launch; and a data folder that was deleted, or that lies behind
/// a link to a volume that is not there, reads as one where no removal was ever noted. Make the object on the
/// GUI thread; a copy may then be used on any thread.
class KeychainSet final {
public:
    /// `name` tells the set's removals apart from those of other sets on the disk.
    KeychainSet(const QString& name, QList<KeychainQuery> members);

    /// The removals that came before a moment. A save made with a ticket is dropped when a removal has come
    /// since the ticket was taken: so an answer to a request that left before a removal is never kept. Under
    /// a mark that cannot be read, the ticket knows that very file, so that a removal that came and went
    /// under another unreadable mark is not taken for no removal.
    class Ticket final {
    public:
        /// A ticket of no moment, which every save passes, for sets that are kept by other means.
        Ticket() = default;

    private:
        friend class KeychainSet;
        Ticket(QByteArray stamp, QByteArray unreadableMark)
            : m_stamp(std::move(stamp))
            , m_unreadableMark(std::move(unreadableMark))
        {
        }

        bool isUnderUnreadableMark() const { return m_stamp && m_stamp->isEmpty(); }

        std::optional<QByteArray> m_stamp;
        /// What tells the mark that could not be read when the ticket was taken from any other.
        QByteArray m_unreadableMark;
    };
    /// The ticket of this moment.
    Ticket ticket() const;

    /// The values of the newest save that holds every member and that no removal has superseded. It waits for
    /// the keychain as its calls do, so its place is off the GUI thread. Throws `KeychainError`.
    std::optional<Keychain::SetSave> read() const;
    /// Whether a removal has come since `save` was made.
    bool isSuperseded(const Keychain::SetSave& save) const;

    /// What became of a save.
    enum class Saving {
        /// The keyring is to make it.
        asked,
        /// A removal has come since the ticket was taken, or the mark that could not be read then has given
        /// way to another, which may have come after a removal.
        afterRemoval,
        /// The mark cannot be read, though it could when the ticket was taken, or the ticket is of no moment:
        /// a removal may hide behind it, so no save counts until one marks afresh.
        markUnreadable,
        /// The mark could not be read, neither when the ticket was taken nor since, and no fresh one was
        /// written: another process kept the turn to write marks, or the disk refused it (though one that
        /// was put in place before its folder's sync failed stands all the same).
        markNotRenewed,
        /// The same unreadable mark, and a fresh one was written, but the turn to write marks was not this
        /// process's alone all the while: it held it past the bound, or another process went past it and
        /// wrote a removal's mark. Renaming cannot check what it replaces, so the fresh mark, which landed
        /// last, stands, maybe in that removal's place (unless the removal's lands later still). Like a
        /// removal, it supersedes every save made before it, also those that other processes made since that
        /// removal, whose customers sign in again; this save is not made, so nothing that a removal ended
        /// counts under it.
        markedLate,
    };

    /// Saves the values, in the members' order, without waiting, unless a removal has come since `since`
    /// was taken. A member without a value keeps the one that the set holds when the save is made. Under a
    /// mark that cannot be read it first writes a fresh one, and waits for that: for other processes' writes
    /// of a mark, the turn's bound at the most for each one ahead, and for the disk's sync. That is the one
    /// save that waits, on whichever thread makes it.
    Saving saveWithoutWaiting(const QList<std::optional<QByteArray>>& values, const Ticket& since) const;
    Saving saveWithoutWaiting(const QList<std::optional<QByteArray>>& values) const
    {
        return saveWithoutWaiting(values, ticket());
    }

    /// How sure a removal is of outlasting the process.
    enum class Removal {
        /// Its mark is on the disk: it holds in every later launch, and the keyring's items go once it
        /// answers.
        noted,
        /// The disk refused its mark, and the keyring has removed the items meanwhile.
        madeInKeyring,
        /// Neither: it holds while the process runs, and later only once the keyring has removed the items.
        unsure,
    };

    /// Supersedes every save asked for so far before it returns, and removes their items from the keyring
    /// once it answers. It may wait for other processes' writes of a mark, the turn's bound at the most for
    /// each one ahead, and then writes its own all the same. It waits for the keyring only when the disk
    /// refuses the mark, for the keyring's time limit at the most, and logs that failure; not even then when
    /// an earlier removal that the disk refused has waited already. A save asked for later is kept; after a
    /// removal that the disk refused, only while the process runs.
    Removal remove() const;
    /// Supersedes the saves as `remove` does, but leaves the keyring's items to a later `remove` unless the
    /// disk refuses the mark: for a thread that hands the rest of its work over to another, which then waits
    /// for the keyring no more.
    Removal supersede() const;

private:
    struct Numbers;

    enum class Items { removeLater, keepForLater };
    Removal remove(Items items) const;
    /// Writes a fresh mark under the turn to write marks, and then saves.
    Saving saveUnderFreshMark(const QList<std::optional<QByteArray>>& values, const Ticket& since) const;
    /// Asks the keyring for the save, under the mark that stamps `stamp`.
    void ask(const QList<std::optional<QByteArray>>& values, const QByteArray& stamp) const;

    /// The numbers of each set are the process's, whoever asks.
    static std::shared_ptr<Numbers> numbersOf(const QString& name);

    Keychain m_keychain;
    QList<KeychainQuery> m_members;
    std::shared_ptr<Numbers> m_numbers;
};

} // namespace kivo
