#include "Platform/Storage/UserDefaults.h"

#include "Platform/Bundle/Bundle.h"
#include "Platform/Storage/DeferredFiles.h"

#include <QFile>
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
    const auto path = filePath(key);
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
    return m_folder + u'/' + fileName(key);
}

} // namespace kivo
