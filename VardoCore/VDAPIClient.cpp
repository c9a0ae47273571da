#include "VardoCore/VDAPIClient.h"

#include "VardoCore/VDError.h"

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

/// An answer is held in memory, a download too.
constexpr qint64 maximumAnswerSize = 64 * 1024 * 1024;

QString shellQuoted(QString text)
{
    return u'\'' + text.replace(u'\'', uR"('\'')"_s) + u'\'';
}

bool isCredential(const QString& headerName)
{
    return QStringList{u"Authorization"_s, u"Proxy-Authorization"_s, u"Cookie"_s}.contains(
        headerName, Qt::CaseInsensitive);
}

} // namespace

VDDefaultAPIClient::VDDefaultAPIClient(std::shared_ptr<HttpClient> session)
    : m_session(std::move(session))
{
}

Task<HttpResponse> VDDefaultAPIClient::send(VDAPIRequest request)
{
    const auto session = m_session;
    HttpResponse response;
    try {
        response = co_await session->send({
            .url = request.url(),
            .method = request.method,
            .headers = request.headers,
            .body = request.data,
            .maximumAnswerSize = maximumAnswerSize,
        });
    } catch (const TransportError& error) {
        throw VDError(VDError::noAnswer, error.description);
    }

    if (!response.isSuccess())
        throw VDError(response.statusCode);
    co_return response;
}

QString VDDefaultAPIClient::curlFromRequest(const VDAPIRequest& request)
{
    QStringList words{u"curl -X %1 --dump-header -"_s.arg(rawValue(request.method))};
    for (const auto& [name, value] : request.headers)
        words << u"-H"_s << shellQuoted(name + u": "_s + (isCredential(name) ? u"####"_s : value));

    if (request.data && request.data->isValidUtf8()) {
        // After -d, a leading "@" would make curl send the file of that name.
        words << (request.data->startsWith('@') ? u"--data-raw"_s : u"-d"_s)
              << shellQuoted(QString::fromUtf8(*request.data));
    }

    words << shellQuoted(request.url().toString(QUrl::FullyEncoded | QUrl::RemovePassword));
    return words.join(u' ');
}

} // namespace kivo
