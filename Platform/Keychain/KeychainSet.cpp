#include "Platform/Keychain/KeychainSet.h"

#include "Platform/Storage/HostFolder.h"
#include "Platform/Support/Diagnostics.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringView>
#include <QUuid>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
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

    bool operator==(const Mark&) const = default;

    static constexpr QByteArrayView removalPrefix = "removal ";

    static Mark read(const QString& path)
    {
        QFile file(path);
        if (!file.exists())
            return {};
        if (!file.open(QIODevice::ReadOnly))
            return {.kind = Kind::unreadable};
        const auto text = file.readAll().trimmed();
        bool isNumber = false;
        const auto number = text.toLongLong(&isNumber);
        if (isNumber)
            return {.kind = Kind::upTo, .upTo = number};
        if (text.startsWith(removalPrefix) && text.size() > removalPrefix.size())
            return {.kind = Kind::removal, .removal = text.sliced(removalPrefix.size())};
        return {.kind = Kind::unreadable};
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

/// Why a write of the mark failed, as the system tells it.
QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

/// Writes `text` as the whole file at `path`, or fails with the reason. The text is on the disk when it
/// returns: written whole beside the old file, synced, and only then put in its place, so that a write cut
/// short by a full disk or an end of the process leaves the old file. Qt's save file cannot promise that,
/// since it reports a write that the disk refused from its buffer as done and ignores a failed sync.
std::optional<QString> writeDurably(const QString& path, const QByteArray& text)
{
    const auto folder = QFileInfo(path).path();
    if (!QDir().mkpath(folder))
        return u"its folder %1 cannot be made"_s.arg(folder);

    auto temporary = QFile::encodeName(path + u".XXXXXX"_s);
    const int file = mkostemp(temporary.data(), O_CLOEXEC);
    if (file < 0)
        return systemError();
    const auto fail = [&] {
        auto reason = systemError();
        close(file);
        unlink(temporary.constData());
        return std::optional(reason);
    };
    for (qsizetype written = 0; written < text.size();) {
        const auto result = write(file, text.constData() + written, text.size() - written);
        if (result > 0)
            written += result;
        else if (result == 0 || errno != EINTR)
            return fail();
    }
    if (fdatasync(file) != 0)
        return fail();
    if (close(file) != 0) {
        auto reason = systemError();
        unlink(temporary.constData());
        return reason;
    }
    if (rename(temporary.constData(), QFile::encodeName(path).constData()) != 0) {
        auto reason = systemError();
        unlink(temporary.constData());
        return reason;
    }
    // The new name must outlast the process too. A file system that cannot sync a folder keeps it anyway.
    if (const int directory = open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        directory >= 0) {
        const bool isSynced = fsync(directory) == 0 || errno == EINVAL;
        auto reason = systemError();
        close(directory);
        if (!isSynced)
            return reason;
    }
    return std::nullopt;
}

QString markPathOf(const QString& name)
{
    return hostFolder(QStandardPaths::GenericDataLocation) + u"/Keychain/"_s + pathComponent(name)
           + u".removed"_s;
}

} // namespace

/// What a process knows of a set's removals and numbers. The disk has the last word on removals, since other
/// processes of the host, such as the launch before or one that runs beside this, may remove the set too.
/// Numbers only order saves; whether a save counts is told by its stamp, which no clock can move.
struct KeychainSet::Numbers {
    explicit Numbers(QString path)
        : markPath(std::move(path))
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
    };

    Standing standing()
    {
        auto mark = Mark::read(markPath);
        // A mark that has come since a removal that the disk refused belongs to a later removal.
        if (unnoted && unnoted->markThen == mark)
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

    /// Leaves a new mark, which supersedes every save made before. False, logged with what `follows`, when
    /// the disk refuses it: then only this process knows of the removal.
    bool supersede(QStringView follows)
    {
        const auto markThen = Mark::read(markPath);
        const auto stamp = QUuid::createUuid().toByteArray(QUuid::Id128);
        const auto failure = writeDurably(markPath, Mark::removalPrefix.toByteArray() + stamp + '\n');
        if (!failure) {
            unnoted.reset();
            return true;
        }
        unnoted = {.stamp = stamp, .markThen = markThen};
        qCCritical(diagnostics).noquote() << "A removal from the keychain could not be noted in" << markPath
                                          << "(" + *failure + ")." << follows;
        return false;
    }

    const QString markPath;
    std::mutex mutex;
    /// The highest number that this process issued or found in the keyring.
    qint64 lastIssued = 0;

    /// A removal of this process's that the disk refused, and the mark that the disk held then.
    struct Unnoted {
        QByteArray stamp;
        Mark markThen;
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
    const auto path = markPathOf(name);
    const std::scoped_lock lock(mutex);
    auto& numbers = (*known)[path];
    if (!numbers)
        numbers = std::make_shared<KeychainSet::Numbers>(path);
    return numbers;
}

KeychainSet::Ticket KeychainSet::ticket() const
{
    const std::scoped_lock lock(m_numbers->mutex);
    return Ticket(m_numbers->standing().stamp);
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

bool KeychainSet::saveWithoutWaiting(const QList<std::optional<QByteArray>>& values,
                                     const Ticket& since) const
{
    const std::scoped_lock lock(m_numbers->mutex);
    auto standing = m_numbers->standing();
    if (standing.mark.kind == Mark::Kind::unreadable && !standing.isUnnoted && since.m_stamp
        && since.m_stamp->isEmpty()) {
        // A mark that could not be read when the ticket was taken, nor now, and no removal of this process's
        // since that the disk refused: every save that came before is superseded already, and a fresh mark
        // lets the sets that come from now on count again.
        if (!m_numbers->supersede(u"The save that was to mark afresh is not made."))
            return false;
        standing = m_numbers->standing();
    } else if (since.m_stamp && *since.m_stamp != standing.stamp) {
        return false;
    }
    if (standing.stamp.isEmpty())
        return false;
    m_keychain.saveSetWithoutWaiting(m_members, values, m_numbers->nextNumber(), standing.stamp,
                                     [numbers = m_numbers](qint64 number, const auto& stamp) {
                                         const std::scoped_lock lock(numbers->mutex);
                                         return numbers->counts(number, stamp);
                                     });
    return true;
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
    {
        const std::scoped_lock lock(m_numbers->mutex);
        if (m_numbers->supersede(u"The keyring is to remove it at once.")) {
            if (items == Items::removeLater)
                m_keychain.removeSetWithoutWaiting(m_members);
            return Removal::noted;
        }
    }
    // The disk has failed, so the keyring must remove the items before the caller goes on: this is the one
    // wait for the keyring that a GUI thread may make.
    try {
        m_keychain.removeSet(m_members);
        return Removal::madeInKeyring;
    } catch (const KeychainError& error) {
        qCCritical(diagnostics).noquote()
            << "The keyring did not remove the set either (" + error.message
                   + "): the removal holds while the process runs, and in later launches only once the "
                     "keyring has made it.";
    }
    if (items == Items::removeLater)
        m_keychain.removeSetWithoutWaiting(m_members);
    return Removal::unsure;
}

} // namespace kivo
