#include "Platform/Keychain/KeychainSet.h"

#include "Platform/Storage/HostFolder.h"
#include "Platform/Support/Diagnostics.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <map>
#include <mutex>

using namespace Qt::StringLiterals;

namespace kivo {

/// What a process knows of a set's numbers. Saves are numbered by the time at which they were asked for,
/// kept above every number issued, seen or superseded before, so that a later launch's saves count as newer
/// than an earlier one's without a counter on the disk.
struct KeychainSet::Numbers {
    explicit Numbers(QString path)
        : markPath(std::move(path))
    {
    }

    /// Another process of the host, such as the launch before or one that runs beside this, may have removed
    /// the set meanwhile.
    void readMark()
    {
        QFile mark(markPath);
        if (mark.open(QIODevice::ReadOnly))
            supersededUpTo = std::max(supersededUpTo, mark.readAll().trimmed().toLongLong());
    }

    qint64 nextNumber()
    {
        readMark();
        lastIssued = std::max({QDateTime::currentMSecsSinceEpoch(), lastIssued + 1, supersededUpTo + 1});
        return lastIssued;
    }

    /// Supersedes all that has been issued or seen. The disk has it first, since a removal must hold even if
    /// the process ends the next moment.
    void supersede()
    {
        readMark();
        supersededUpTo = std::max({QDateTime::currentMSecsSinceEpoch(), lastIssued, supersededUpTo});
        QDir().mkpath(QFileInfo(markPath).path());
        QSaveFile file(markPath);
        if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray::number(supersededUpTo)) < 0
            || !file.commit())
            qCWarning(diagnostics).noquote() << "A removal from the keychain could not be noted in"
                                             << markPath << "and lasts only until the keyring has made it.";
    }

    const QString markPath;
    std::mutex mutex;
    /// The number up to which every save is superseded.
    qint64 supersededUpTo = -1;
    /// The highest number that this process issued or found in the keyring.
    qint64 lastIssued = 0;
};

namespace {

QString markPathOf(const QString& name)
{
    return hostFolder(QStandardPaths::GenericDataLocation) + u"/Keychain/"_s + pathComponent(name)
           + u".removed"_s;
}

} // namespace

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

std::optional<Keychain::SetSave> KeychainSet::read() const
{
    qint64 supersededUpTo = 0;
    {
        const std::scoped_lock lock(m_numbers->mutex);
        m_numbers->readMark();
        supersededUpTo = m_numbers->supersededUpTo;
    }
    auto save = m_keychain.readSet(m_members, supersededUpTo);
    if (!save)
        return std::nullopt;
    const std::scoped_lock lock(m_numbers->mutex);
    m_numbers->lastIssued = std::max(m_numbers->lastIssued, save->number);
    if (save->number <= m_numbers->supersededUpTo)
        return std::nullopt;
    return save;
}

bool KeychainSet::isSuperseded(const Keychain::SetSave& save) const
{
    const std::scoped_lock lock(m_numbers->mutex);
    return save.number <= m_numbers->supersededUpTo;
}

void KeychainSet::saveWithoutWaiting(const QList<std::optional<QByteArray>>& values) const
{
    const std::scoped_lock lock(m_numbers->mutex);
    m_keychain.saveSetWithoutWaiting(m_members, values, m_numbers->nextNumber(), m_numbers->supersededUpTo);
}

void KeychainSet::removeWithoutWaiting() const
{
    const std::scoped_lock lock(m_numbers->mutex);
    m_numbers->supersede();
    m_keychain.removeSetWithoutWaiting(m_members);
}

KeychainSet::Superseder::Superseder(const QString& name)
    : m_numbers(numbersOf(name))
{
}

void KeychainSet::Superseder::supersedeSaves() const
{
    const std::scoped_lock lock(m_numbers->mutex);
    m_numbers->supersede();
}

} // namespace kivo
