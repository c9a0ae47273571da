#include "Platform/Keychain/KeychainSet.h"

#include "Platform/Keychain/DurableFile.h"
#include "Platform/Keychain/MarkTurn.h"
#include "Platform/Storage/HostFolder.h"
#include "Platform/Support/Diagnostics.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QStringView>
#include <QUuid>

#include <fcntl.h>
#include <sys/stat.h>
#include <tl/expected.hpp>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <mutex>

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

/// What the disk says of a set's removals: the mark that the newest removal left.
struct Mark {
    enum class Kind {
        /// No removal was ever noted.
        none,
        /// An earlier version's mark, which numbered saves by the clock and superseded those up to a number.
        upTo,
        /// A removal's own mark.
        removal,
        /// A mark that is there and cannot be read, such as one cut short: it supersedes every save.
        unreadable,
    };

    Kind kind = Kind::none;
    qint64 upTo = 0;
    QByteArray removal;
    /// What tells an unreadable mark from the next one: its file's type, device, inode, change time and size,
    /// and a hash of what could be read of it, since inodes are reused and change times can be coarse. Empty
    /// when even the file's status cannot be had, as behind a folder that may not be entered.
    QByteArray unreadable;

    bool operator==(const Mark&) const = default;

    static constexpr QByteArrayView removalPrefix = "removal ";

    /// Longer than any mark that was ever written, so that a file put there by mistake is not read whole.
    static constexpr qsizetype maximumSize = 4096;

    /// Everything but "no such file" reads as a mark that cannot be read: a folder that may not be entered
    /// hides a removal's mark as well as any other. "No such file" is no certainty either, since a folder of
    /// the path that was deleted, or a link on the way to a volume that is not mounted, says the same: such a
    /// mark reads as no removal ever noted, as a home whose files were wiped does.
    static Mark read(const QString& path)
    {
        const auto name = QFile::encodeName(path);
        struct stat status {};
        if (lstat(name.constData(), &status) != 0)
            return errno == ENOENT ? Mark{} : Mark{.kind = Kind::unreadable};
        if (!S_ISREG(status.st_mode) || status.st_size > maximumSize)
            return unreadableAt(status, {});
        auto text = contentsOf(name, status);
        if (!text)
            return unreadableAt(status, {});
        const auto trimmed = text->trimmed();
        bool isNumber = false;
        const auto number = trimmed.toLongLong(&isNumber);
        if (isNumber)
            return {.kind = Kind::upTo, .upTo = number};
        if (trimmed.startsWith(removalPrefix) && trimmed.size() > removalPrefix.size())
            return {.kind = Kind::removal, .removal = trimmed.sliced(removalPrefix.size())};
        return unreadableAt(status, *text);
    }

    static Mark unreadableAt(const struct stat& status, const QByteArray& contents)
    {
        const auto number = [](auto value) { return QByteArray::number(static_cast<qint64>(value)); };
        return {.kind = Kind::unreadable,
                .unreadable = number(status.st_mode & S_IFMT) + ' ' + number(status.st_dev) + ' '
                              + number(status.st_ino) + ' ' + number(status.st_ctim.tv_sec) + '.'
                              + number(status.st_ctim.tv_nsec) + ' ' + number(status.st_size) + ' '
                              + QCryptographicHash::hash(contents, QCryptographicHash::Sha256).toHex()};
    }

    /// The text of a file of at most `maximumSize` bytes, or none when it cannot be read whole. `status`
    /// becomes that of the file that was read, which may have taken the name's place since it was looked at.
    static std::optional<QByteArray> contentsOf(const QByteArray& name, struct stat& status)
    {
        const int file = open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (file < 0)
            return std::nullopt;
        QByteArray text(maximumSize + 1, '\0');
        qsizetype size = 0;
        bool isFailed = false;
        while (size < text.size()) {
            const auto result = ::read(file, text.data() + size, text.size() - size);
            if (result > 0)
                size += result;
            else if (result == 0)
                break;
            else if (errno != EINTR) {
                isFailed = true;
                break;
            }
        }
        isFailed = isFailed || fstat(file, &status) != 0;
        close(file);
        if (isFailed || size > maximumSize)
            return std::nullopt;
        text.resize(size);
        return text;
    }

    /// What a save made under the mark is stamped with. Empty under an unreadable mark, where no save counts.
    QByteArray stamp() const
    {
        switch (kind) {
        case Kind::none:
            return "unmarked"_ba;
        case Kind::upTo:
            return "up to "_ba + QByteArray::number(upTo);
        case Kind::removal:
            return removal;
        case Kind::unreadable:
            break;
        }
        return {};
    }

    /// Whether a save without a stamp, made by an earlier version or item by item, counts under the mark.
    bool keepsUnstamped(qint64 number) const
    {
        return kind == Kind::none || (kind == Kind::upTo && number > upTo);
    }
};

QString markFolder()
{
    return hostFolder(QStandardPaths::GenericDataLocation) + u"/Keychain/"_s;
}

QString markPathOf(const QString& name)
{
    return markFolder() + pathComponent(name) + u".removed"_s;
}

/// The lock that writers of the mark take turns on, named apart from the temporary files of the mark's
/// writes.
QString turnPathOf(const QString& name)
{
    return markFolder() + pathComponent(name) + u".turn"_s;
}

} // namespace

/// What a process knows of a set's removals and numbers. The disk has the last word on removals, since other
/// processes of the host, such as the launch before or one that runs beside this, may remove the set too.
/// Numbers only order saves; whether a save counts is told by its stamp, which no clock can move.
struct KeychainSet::Numbers {
    explicit Numbers(const QString& name)
        : markPath(markPathOf(name))
        , turnPath(turnPathOf(name))
    {
    }

    /// Where the set stands at this moment: the stamp of a save that counts, empty when none does, and
    /// whether saves without a stamp count.
    struct Standing {
        QByteArray stamp;
        Mark mark;
        bool isUnnoted = false;

        bool counts(qint64 number, const std::optional<QByteArray>& saveStamp) const
        {
            if (saveStamp)
                return !stamp.isEmpty() && *saveStamp == stamp;
            return !isUnnoted && mark.keepsUnstamped(number);
        }

        /// Whether a save with the ticket `since` is to write a fresh mark first: when the mark that cannot
        /// be read now is the one that could not be read when the ticket was taken, and no removal of this
        /// process's since was refused by the disk. Every save that came before is superseded already, and a
        /// fresh mark lets the sets that come from now on count again. Another unreadable mark may have come
        /// after a removal's, so a ticket of the one before belongs to a sign-in that a removal ended.
        bool needsFreshMark(const Ticket& since) const
        {
            return mark.kind == Mark::Kind::unreadable && !isUnnoted && since.isUnderUnreadableMark()
                   && since.m_unreadableMark == mark.unreadable;
        }
    };

    Standing standing()
    {
        auto mark = Mark::read(markPath);
        // Only a mark that can be read and has come since a removal that the disk refused belongs to a later
        // removal. One that has gone, or that cannot be read, tells of none.
        const auto isLater = [&] {
            return mark != unnoted->markThen
                   && (mark.kind == Mark::Kind::removal || mark.kind == Mark::Kind::upTo);
        };
        if (unnoted && !isLater())
            return {.stamp = unnoted->stamp, .mark = std::move(mark), .isUnnoted = true};
        unnoted.reset();
        auto stamp = mark.stamp();
        return {.stamp = std::move(stamp), .mark = std::move(mark)};
    }

    bool counts(qint64 number, const std::optional<QByteArray>& stamp)
    {
        return standing().counts(number, stamp);
    }

    qint64 nextNumber()
    {
        lastIssued = std::max(QDateTime::currentMSecsSinceEpoch(), lastIssued + 1);
        return lastIssued;
    }

    /// Writes a new mark, which supersedes every save made before, and returns its stamp, or the reason why
    /// the disk refused it.
    tl::expected<QByteArray, QString> writeMark() const
    {
        auto stamp = QUuid::createUuid().toByteArray(QUuid::Id128);
        if (const auto failure = writeDurably(markPath, Mark::removalPrefix.toByteArray() + stamp + '\n'))
            return tl::unexpected(*failure);
        return stamp;
    }

    /// Leaves a new mark, as `writeMark` does. False, logged with what `follows`, when the disk refuses it:
    /// then only this process knows of the removal, which was made as `removal`.
    bool supersede(Removal removal, QStringView follows)
    {
        const auto markThen = Mark::read(markPath);
        const auto written = writeMark();
        if (written) {
            unnoted.reset();
            return true;
        }
        unnoted = {
            .stamp = QUuid::createUuid().toByteArray(QUuid::Id128), .markThen = markThen, .removal = removal};
        qCCritical(diagnostics).noquote() << "A removal from the keychain could not be noted in" << markPath
                                          << "(" + written.error() + ")." << follows;
        return false;
    }

    const QString markPath;
    const QString turnPath;
    std::mutex mutex;
    /// The highest number that this process issued or found in the keyring.
    qint64 lastIssued = 0;

    /// A removal of this process's that the disk refused, the mark that the disk held then, and how far the
    /// keyring made it.
    struct Unnoted {
        QByteArray stamp;
        Mark markThen;
        Removal removal = Removal::unsure;
    };
    std::optional<Unnoted> unnoted;
};

KeychainSet::KeychainSet(const QString& name, QList<KeychainQuery> members)
    : m_members(std::move(members))
    , m_numbers(numbersOf(name))
{
}

std::shared_ptr<KeychainSet::Numbers> KeychainSet::numbersOf(const QString& name)
{
    static std::mutex mutex;
    // Never destroyed: a thread may still read the set while the process exits.
    static auto* const known = new std::map<QString, std::shared_ptr<KeychainSet::Numbers>>;
    const std::scoped_lock lock(mutex);
    auto& numbers = (*known)[markPathOf(name)];
    if (!numbers)
        numbers = std::make_shared<KeychainSet::Numbers>(name);
    return numbers;
}

KeychainSet::Ticket KeychainSet::ticket() const
{
    const std::scoped_lock lock(m_numbers->mutex);
    auto standing = m_numbers->standing();
    return {std::move(standing.stamp), std::move(standing.mark.unreadable)};
}

std::optional<Keychain::SetSave> KeychainSet::read() const
{
    Numbers::Standing standing;
    {
        const std::scoped_lock lock(m_numbers->mutex);
        standing = m_numbers->standing();
    }
    auto save = m_keychain.readSet(
        m_members, [standing](qint64 number, const auto& stamp) { return standing.counts(number, stamp); });
    if (!save)
        return std::nullopt;
    const std::scoped_lock lock(m_numbers->mutex);
    m_numbers->lastIssued = std::max(m_numbers->lastIssued, save->number);
    // A removal may have come while the keyring looked.
    if (!m_numbers->counts(save->number, save->stamp))
        return std::nullopt;
    return save;
}

bool KeychainSet::isSuperseded(const Keychain::SetSave& save) const
{
    const std::scoped_lock lock(m_numbers->mutex);
    return !m_numbers->counts(save.number, save.stamp);
}

KeychainSet::Saving KeychainSet::saveWithoutWaiting(const QList<std::optional<QByteArray>>& values,
                                                    const Ticket& since) const
{
    {
        const std::scoped_lock lock(m_numbers->mutex);
        const auto standing = m_numbers->standing();
        if (!standing.needsFreshMark(since)) {
            // A mark that cannot be read is told apart from a removal, since it may be no more than a folder
            // that the process may not enter; but one that has taken the place of the unreadable mark of the
            // ticket may have come after a removal.
            if (standing.stamp.isEmpty())
                return since.isUnderUnreadableMark() ? Saving::afterRemoval : Saving::markUnreadable;
            if (since.m_stamp && *since.m_stamp != standing.stamp)
                return Saving::afterRemoval;
            ask(values, standing.stamp);
            return Saving::asked;
        }
    }
    return saveUnderFreshMark(values, since);
}

KeychainSet::Saving KeychainSet::saveUnderFreshMark(const QList<std::optional<QByteArray>>& values,
                                                    const Ticket& since) const
{
    // The turn comes first, outside the lock that tickets and the other saves take, so that they never wait
    // for another process. The save that marks afresh does wait, for the turn and for the disk's sync, on
    // whichever thread makes it.
    const MarkTurn turn(m_numbers->turnPath);
    const std::scoped_lock lock(m_numbers->mutex);
    // Another process may have written a mark before this one got the turn: then that one has the last word.
    if (const auto standing = m_numbers->standing(); !standing.needsFreshMark(since))
        return Saving::afterRemoval;
    const auto failure = [&](const QString& why) {
        qCWarning(diagnostics).noquote()
            << "The keychain's mark in" << m_numbers->markPath
            << u"cannot be read, and "_s + why + u"; the save that was to follow it is not made."_s;
        return Saving::markNotRenewed;
    };
    if (!turn.isHeld())
        return failure(
            u"the turn to write a fresh one was not had: another process kept it, or its lock cannot be used"_s);
    const auto written = m_numbers->writeMark();
    if (!written)
        return failure(u"a fresh one could not be written, or was put in place but its folder could not be "_s
                       u"synced, when it stands and supersedes what was saved before it ("_s
                       + written.error() + u")"_s);
    if (turn.isStillAlone()) {
        ask(values, *written);
        return Saving::asked;
    }
    // This process held the turn past the bound, so a waiter may have gone on to write its mark, or one has
    // (a removal's, since a save that goes past the holder gives up). Renaming cannot check what it
    // replaces, so whichever mark landed last stands, and no save may count under this one, which may stand
    // in that removal's place.
    if (Mark::read(m_numbers->markPath).removal != *written)
        return Saving::afterRemoval;
    qCWarning(diagnostics).noquote()
        << "A fresh keychain mark was written in" << m_numbers->markPath
        << "while this process held the turn to write marks past its bound, or after another process went "
           "past it, and the fresh mark stands, maybe in place of that process's: it supersedes every save "
           "made before it, also any that other processes made after a removal meanwhile, and the save that "
           "was to follow it is not made.";
    return Saving::markedLate;
}

void KeychainSet::ask(const QList<std::optional<QByteArray>>& values, const QByteArray& stamp) const
{
    m_keychain.saveSetWithoutWaiting(m_members, values, m_numbers->nextNumber(), stamp,
                                     [numbers = m_numbers](qint64 number, const auto& saveStamp) {
                                         const std::scoped_lock lock(numbers->mutex);
                                         return numbers->counts(number, saveStamp);
                                     });
}

KeychainSet::Removal KeychainSet::remove() const
{
    return remove(Items::removeLater);
}

KeychainSet::Removal KeychainSet::supersede() const
{
    return remove(Items::keepForLater);
}

KeychainSet::Removal KeychainSet::remove(Items items) const
{
    std::optional<Removal> earlier;
    {
        // A removal writes its mark even when another process kept the turn past its bound: it must hold.
        const MarkTurn turn(m_numbers->turnPath);
        const std::scoped_lock lock(m_numbers->mutex);
        if (const auto standing = m_numbers->standing(); standing.isUnnoted)
            earlier = m_numbers->unnoted->removal;
        const auto follows = earlier
                                 ? u"An earlier removal that the disk refused has asked the keyring already."
                                 : u"The keyring is to remove it at once.";
        if (m_numbers->supersede(earlier.value_or(Removal::unsure), follows)) {
            if (items == Items::removeLater)
                m_keychain.removeSetWithoutWaiting(m_members);
            return Removal::noted;
        }
    }
    // Every save since an earlier removal that the disk refused carries a stamp that no later launch counts,
    // and that removal has waited for the keyring: so this one need not wait again.
    if (earlier) {
        m_keychain.removeSetWithoutWaiting(m_members);
        return *earlier;
    }
    // The disk has failed, so the keyring must remove the items before the caller goes on: this is the one
    // wait for the keyring that a GUI thread may make.
    auto removal = Removal::madeInKeyring;
    try {
        m_keychain.removeSet(m_members);
    } catch (const KeychainError& error) {
        removal = Removal::unsure;
        qCCritical(diagnostics).noquote()
            << "The keyring did not remove the set either (" + error.reason()
                   + "): the removal holds while the process runs, and in later launches only once the "
                     "keyring has made it.";
    }
    {
        const std::scoped_lock lock(m_numbers->mutex);
        if (m_numbers->unnoted)
            m_numbers->unnoted->removal = removal;
    }
    // Saves of this process that were asked for before may land after the keyring's search: a removal
    // queued behind them takes their items too.
    m_keychain.removeSetWithoutWaiting(m_members);
    return removal;
}

} // namespace kivo
