#include "Platform/Keychain/DurableFile.h"

#include "Platform/Keychain/WriteWatch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

/// Why a write failed, as the system tells it.
QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

/// The six characters that the system puts in place of those of the temporary files' pattern.
constexpr auto temporarySuffix = ".XXXXXX";

/// Whether `name` still names the open `file`.
bool stillNames(int file, const char* name)
{
    struct stat opened {};
    struct stat named {};
    return fstat(file, &opened) == 0 && lstat(name, &named) == 0 && opened.st_dev == named.st_dev
           && opened.st_ino == named.st_ino;
}

/// Removes the temporary files of writes of `path` whose writers have gone: nobody holds their lock.
void removeLeftovers(const QString& path)
{
    const QFileInfo info(path);
    const QDir folder(info.path());
    const auto pattern = info.fileName() + u".??????"_s;
    for (const auto& name : folder.entryList({pattern}, QDir::Files | QDir::Hidden | QDir::System)) {
        const auto leftover = QFile::encodeName(folder.filePath(name));
        const int file = open(leftover.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (file < 0)
            continue;
        if (flock(file, LOCK_EX | LOCK_NB) == 0 && stillNames(file, leftover.constData()))
            unlink(leftover.constData());
        close(file);
    }
}

/// Makes a temporary file beside `path` and locks it, or fails with the reason. A file that another write
/// took for a leftover between its making and its lock is left to that write.
std::optional<int> lockedTemporary(const QString& path, QByteArray& name)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        name = QFile::encodeName(path + QLatin1StringView(temporarySuffix));
        const int file = mkostemp(name.data(), O_CLOEXEC);
        if (file < 0)
            return std::nullopt;
        if (flock(file, LOCK_EX | LOCK_NB) == 0 && stillNames(file, name.constData()))
            return file;
        close(file);
    }
    errno = EBUSY;
    return std::nullopt;
}

} // namespace

std::optional<QString> writeDurably(const QString& path, const QByteArray& text)
{
    const auto folder = QFileInfo(path).path();
    if (!QDir().mkpath(folder))
        return u"its folder %1 cannot be made"_s.arg(folder);
    removeLeftovers(path);

    QByteArray temporary;
    const auto opened = lockedTemporary(path, temporary);
    if (!opened)
        return systemError();
    const int file = *opened;
    const auto fail = [&] {
        auto reason = systemError();
        unlink(temporary.constData());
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
    if (rename(temporary.constData(), QFile::encodeName(path).constData()) != 0)
        return fail();
    close(file);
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

} // namespace kivo
