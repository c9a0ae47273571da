#include "Platform/Keychain/OwnFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

constexpr mode_t ownerOnly = S_IRWXU;
constexpr mode_t openToOthers = S_IRWXG | S_IRWXO;

/// Closes `file` and fails with `error`, which the close must not change.
int failClosing(int file, int error)
{
    close(file);
    errno = error;
    return -1;
}

/// Makes each folder of `path` that is missing, 0700. The folders that are there keep their rights.
void makeUserFolders(const QString& path)
{
    QString made;
    for (const auto& name : path.split(u'/', Qt::SkipEmptyParts)) {
        made += u'/' + name;
        const auto encoded = QFile::encodeName(made);
        // The umask may narrow what is made below what its user needs, never widen it.
        if (mkdir(encoded.constData(), ownerOnly) == 0)
            chmod(encoded.constData(), ownerOnly);
    }
}

/// Opens the folder `name` in `parent`, made 0700 when it is missing, or -1. A link, a folder of another
/// user's, or one that is not a folder is refused, since another user may have put it there through a folder
/// that an earlier version left open to others; such a folder is closed to them now.
int openOwn(int parent, const QByteArray& name)
{
    const bool isMade = mkdirat(parent, name.constData(), ownerOnly) == 0;
    if (!isMade && errno != EEXIST)
        return -1;
    const int folder = openat(parent, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return -1;
    struct stat status {};
    if (fstat(folder, &status) != 0)
        return failClosing(folder, errno);
    if (status.st_uid != geteuid())
        return failClosing(folder, EPERM);
    const bool isToBeClosed = isMade || (status.st_mode & openToOthers) != 0;
    if (isToBeClosed && (status.st_mode & ALLPERMS) != ownerOnly && fchmod(folder, ownerOnly) != 0)
        return failClosing(folder, errno);
    return folder;
}

} // namespace

OwnFolder::OwnFolder(const QString& path)
{
    const auto wanted = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const auto data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const auto userFolder = !data.isEmpty() && wanted.startsWith(QDir::cleanPath(data) + u'/')
                                ? QDir::cleanPath(data)
                                : QFileInfo(wanted).path();
    makeUserFolders(userFolder);
    m_descriptor = open(QFile::encodeName(userFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const auto own = wanted.sliced(userFolder.size()).split(u'/', Qt::SkipEmptyParts);
    for (const auto& name : own) {
        if (m_descriptor < 0)
            return;
        const int parent = m_descriptor;
        m_descriptor = openOwn(parent, QFile::encodeName(name));
        const auto error = errno;
        close(parent);
        errno = error;
    }
}

OwnFolder::~OwnFolder()
{
    if (m_descriptor >= 0)
        close(m_descriptor);
}

bool isOwnPlainFile(int file)
{
    struct stat status {};
    if (fstat(file, &status) != 0)
        return false;
    if (!S_ISREG(status.st_mode) || status.st_uid != geteuid() || status.st_nlink != 1) {
        errno = EPERM;
        return false;
    }
    constexpr mode_t ownerReadsAndWrites = S_IRUSR | S_IWUSR;
    return (status.st_mode & ALLPERMS) == ownerReadsAndWrites || fchmod(file, ownerReadsAndWrites) == 0;
}

} // namespace kivo
