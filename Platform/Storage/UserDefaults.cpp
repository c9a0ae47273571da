/*
 * Keeps each value in a file of its own, named by the encoded key, in the host's configuration
 * folder. Changes go through the process's `DeferredFiles`, which reads consult before the disk.
 */
#include "Platform/Storage/UserDefaults.h"

#include "Platform/Storage/DeferredFiles.h"
#include "Platform/Storage/HostFolder.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace kivo {

UserDefaults::UserDefaults()
    : m_folder(hostFolder(QStandardPaths::GenericConfigLocation))
{
}

std::optional<QByteArray> UserDefaults::data(const QString& key) const
{
    const auto path = filePath(key);
    // A pending removal is a value that holds no content, so it yields nothing here rather than
    // the old file.
    if (auto pending = DeferredFiles::ofProcess().pending(path))
        return *std::move(pending);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

void UserDefaults::setData(const QString& key, const QByteArray& value) const
{
    DeferredFiles::ofProcess().write(filePath(key), value);
}

void UserDefaults::remove(const QString& key) const
{
    DeferredFiles::ofProcess().write(filePath(key), std::nullopt);
}

QString UserDefaults::filePath(const QString& key) const
{
    return m_folder + u'/' + pathComponent(key);
}

} // namespace kivo
