#include "Platform/Http/NetworkRequest.h"

using namespace Qt::StringLiterals;

namespace kivo {

QNetworkRequest networkRequest(const HttpRequest& request, const QSslConfiguration& tls)
{
    QNetworkRequest result(request.url);
    result.setSslConfiguration(tls);
    for (const auto& [name, value] : request.headers)
        result.setRawHeader(name.toUtf8(), value.toUtf8());
    // Qt names the languages of the system's locale for a request that names none, and nothing turns that
    // off. "*" takes any language, as a request without the field does, so the server answers in its own.
    if (!request.headers.contains(u"Accept-Language"_s))
        result.setRawHeader("Accept-Language", "*");

    // Without these two Qt copies the body into a buffer, which it can rewind.
    result.setHeader(QNetworkRequest::ContentLengthHeader, request.body.value_or(QByteArray()).size());
    result.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    // Qt's HTTP/2 has rules of its own for repeating a request.
    result.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);

    result.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    result.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    result.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    result.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    return result;
}

} // namespace kivo
