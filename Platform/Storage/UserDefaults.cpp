#include "Platform/Storage/UserDefaults.h"

#include "Platform/Bundle/Bundle.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

/// One path component that leads nowhere else, whatever the text holds.
QString fileName(const QString& text)
{
    const auto name = QString::fromLatin1(QUrl::toPercentEncoding(text));
    return name.startsWith(u'.') ? u"%2E"_s + name.sliced(1) : name;
}

} // namespace

UserDefaults::UserDefaults()
    : m_folder(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u"/KivoSdk/"_s
               + fileName(Bundle::hostIdentity()))
{
}

std::optional<QByteArray> UserDefaults::data(const QString& key) const
{
    QFile file(filePath(key));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

void UserDefaults::setData(const QString& key, const QByteArray& value) const
{
    // Most writes repeat what is stored, and a real one waits for the disk.
    if (data(key) == value)
        return;

    QDir().mkpath(m_folder);
    QSaveFile file(filePath(key));
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    file.write(value);
    file.commit();
}

void UserDefaults::remove(const QString& key) const
{
    QFile::remove(filePath(key));
}

QString UserDefaults::filePath(const QString& key) const
{
    return m_folder + u'/' + fileName(key);
}

} // namespace kivo
