#pragma once

#include "Platform/Support/RawValue.h"

#include <QByteArray>
#include <QList>
#include <QNetworkCookie>
#include <QString>
#include <QUrl>

#include <chrono>
#include <map>
#include <optional>

namespace kivo {

enum class HTTPMethod { get, post, put, delete_, head };

constexpr auto rawValues(HTTPMethod)
{
    return std::to_array<RawValue<HTTPMethod>>({
        {HTTPMethod::get, u"GET"},
        {HTTPMethod::post, u"POST"},
        {HTTPMethod::put, u"PUT"},
        {HTTPMethod::delete_, u"DELETE"},
        {HTTPMethod::head, u"HEAD"},
    });
}

struct HeaderNameOrder {
    bool operator()(const QString& left, const QString& right) const
    {
        return left.compare(right, Qt::CaseInsensitive) < 0;
    }
};

/// Header fields by name. Names that differ only in letter case are one name.
using HttpHeaders = std::map<QString, QString, HeaderNameOrder>;
using HttpCookies = QList<QNetworkCookie>;

/// Puts every field of `overrides` into `headers`, in place of a field of the same name.
void mergeHeaders(HttpHeaders& headers, const HttpHeaders& overrides);

/// False for a text with a control character, with which it could end its own field and begin another.
bool isSafeInHeader(QStringView text);

bool isHttpsUrl(const QUrl& url);

struct HttpRequest {
    QUrl url;
    HTTPMethod method = HTTPMethod::get;
    HttpHeaders headers;
    std::optional<QByteArray> body;
    /// For the whole exchange, so that an answer which trickles in cannot hold a flow for ever.
    std::chrono::milliseconds timeout = std::chrono::seconds(20);
    /// Of the body, in bytes after decompression. Qt shows nothing of an answer's head, or of a body with
    /// status 401 or 407, until it is complete: only the time-out bounds those.
    qint64 maximumAnswerSize = 2 * 1024 * 1024;
    /// False for a request whose answer nobody waits for, such as a report. However long a server holds one,
    /// it takes no connection from a request that somebody waits for.
    bool isAwaited = true;
};

/// A complete answer, of any status.
struct HttpResponse {
    QUrl url;
    int statusCode = 0;
    HttpHeaders headers;
    QByteArray body;

    bool isSuccess() const { return statusCode >= 200 && statusCode < 300; }
    std::optional<QString> header(const QString& name) const;

    /// The cookies that the answer sets.
    HttpCookies cookies() const;

    /// The first of them with this name.
    std::optional<QNetworkCookie> cookie(QByteArrayView name) const;
};

} // namespace kivo
