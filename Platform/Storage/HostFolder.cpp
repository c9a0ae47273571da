/*
 * Names the host's own folder with percent-encoded text.
 */
#include "Platform/Storage/HostFolder.h"

#include "Platform/Bundle/Bundle.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace kivo {

QString pathComponent(const QString& text)
{
    const auto name = QString::fromLatin1(QUrl::toPercentEncoding(text));
    // Encoding turns a slash into `%2F` but leaves dots, so `..` becomes `%2E.`, not the parent
    // folder.
    return name.startsWith(u'.') ? u"%2E"_s + name.sliced(1) : name;
}

QString hostFolder(QStandardPaths::StandardLocation location)
{
    return QStandardPaths::writableLocation(location) + u"/KivoSdk/"_s
           + pathComponent(Bundle::hostIdentity());
}

} // namespace kivo
