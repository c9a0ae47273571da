#include "Platform/Keychain/DurableFile.h"

#include "Platform/Keychain/OwnFolder.h"
#include "Platform/Keychain/WriteWatch.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

/// Why a write failed, as the system tells it.
QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

/// The temporary files' names: the file's own, a dot and six characters of these.
constexpr QByteArrayView temporaryCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr qsizetype temporarySuffixSize = 6;

/// Whether `name` in `folder` still names the open `file`.
bool stillNames(int file, int folder, const char* name)
{
    struct stat opened {};
    struct stat named {};
    return fstat(file, &opened) == 0 && fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0
           && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

/// Removes the temporary files of writes of `name` in `folder` whose writers have gone: nobody holds their
/// lock.
void removeLeftovers(int folder, const QByteArray& name)
{
    const int listed = dup(folder);
    if (listed < 0)
        return;
    DIR* const entries = fdopendir(listed);
    if (!entries) {
        close(listed);
        return;
    }
    const auto prefix = name + '.';
    std::vector<QByteArray> found;
    while (const auto* entry = readdir(entries)) {
        const QByteArrayView entryName(entry->d_name);
        if (entryName.size() == prefix.size() + temporarySuffixSize && entryName.startsWith(prefix))
            found.emplace_back(entryName.toByteArray());
    }
    closedir(entries);
    for (const auto& leftover : found) {
        // A link is never followed: it may lead out of the folder.
        const int file = openat(folder, leftover.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (file < 0)
            continue;
        if (flock(file, LOCK_EX | LOCK_NB) == 0 && stillNames(file, folder, leftover.constData()))
            unlinkat(folder, leftover.constData(), 0);
        close(file);
    }
}

/// Makes a temporary file 0600 beside `name` in `folder` and locks it, or fails with the reason. A file
/// that another write took for a leftover between its making and its lock is left to that write.
std::optional<int> lockedTemporary(int folder, const QByteArray& name, QByteArray& temporary)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = name + '.';
        for (qsizetype index = 0; index < temporarySuffixSize; ++index)
            temporary += temporaryCharacters[QRandomGenerator::global()->bounded(temporaryCharacters.size())];
        // Made anew, so that no file or link that is there already is written through.
        const int file = openat(folder, temporary.constData(),
                                O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (file < 0) {
            if (errno == EEXIST)
                continue;
            return std::nullopt;
        }
        // The umask may have narrowed it.
        fchmod(file, S_IRUSR | S_IWUSR);
        if (flock(file, LOCK_EX | LOCK_NB) == 0 && stillNames(file, folder, temporary.constData()))
            return file;
        close(file);
    }
    errno = EBUSY;
    return std::nullopt;
}

} // namespace

std::optional<QString> writeDurably(const QString& path, const QByteArray& text)
{
    const QFileInfo info(path);
    const OwnFolder folder(info.path());
    if (!folder.isOpen())
        return u"its folder %1 cannot be had (%2)"_s.arg(info.path(), systemError());
    const auto name = QFile::encodeName(info.fileName());
    removeLeftovers(folder.descriptor(), name);

    QByteArray temporary;
    const auto opened = lockedTemporary(folder.descriptor(), name, temporary);
    if (!opened)
        return systemError();
    const int file = *opened;
    const auto fail = [&] {
        auto reason = systemError();
        unlinkat(folder.descriptor(), temporary.constData(), 0);
        close(file);
        return std::optional(reason);
    };
    for (qsizetype written = 0; written < text.size();) {
        const auto result = write(file, text.constData() + written, text.size() - written);
        if (result > 0)
            written += result;
        else if (result == 0 || errno != EINTR)
            return fail();
    }
    markWrites::watch();
    if (fdatasync(file) != 0)
        return fail();
    // The file stays open, and so locked, until it is in place: a closed one could be taken for a leftover.
    // The rename replaces a link that is there, never what it leads to.
    if (renameat(folder.descriptor(), temporary.constData(), folder.descriptor(), name.constData()) != 0)
        return fail();
    close(file);
    // The new name must outlast the process too. A file system that cannot sync a folder keeps it anyway.
    if (fsync(folder.descriptor()) != 0 && errno != EINVAL)
        return systemError();
    return std::nullopt;
}

} // namespace kivo
