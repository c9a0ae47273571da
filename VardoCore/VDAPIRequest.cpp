#include "VardoCore/VDAPIRequest.h"

#include "VardoCore/VDError.h"
#include "VardoCore/VDIdentifier.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace kivo {

VDAPIRequest::VDAPIRequest(QUrl base, HTTPMethod httpMethod)
    : method(httpMethod)
    , baseURL(std::move(base))
{
}

QUrl VDAPIRequest::url() const
{
    if (!path)
        return baseURL;

    auto relative = QUrl::fromEncoded(QUrl::toPercentEncoding(*path, "!$&'()*+,/:;=?@"));
    if (!parameters.empty()) {
        QByteArrayList items;
        for (const auto& [name, value] : parameters)
            items << QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
        relative.setQuery(QString::fromLatin1(items.join('&')));
    }
    return baseURL.resolved(relative);
}

VDSimpleAPIRequest::VDSimpleAPIRequest(QUrl base, HTTPMethod httpMethod)
    : VDAPIRequest(std::move(base), httpMethod)
{
    headers[u"Content-type"_s] = u"application/json"_s;
}

QString VDDownloadAPIRequest::processResponse(const HttpResponse& response)
{
    const QDir folder(QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
    folder.mkpath(u"."_s);

    QSaveFile file(folder.filePath(makeIdentifier()));
    if (!file.open(QIODevice::WriteOnly) || file.write(response.body) < 0 || !file.commit())
        throw VDError(VDError::cannotWriteFile, file.errorString());
    return file.fileName();
}

} // namespace kivo
