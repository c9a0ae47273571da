/*
 * Composes the debug log's texts for requests, responses, bank app links, image downloads and web
 * pages, and passes them to log. Addresses, headers and bodies go through the masking functions on
 * the way. Messages that are costly to build sit in lambdas, which logLazily runs only while the
 * log is on; the short ones are built at once, and log drops them when it is off.
 */
#include "KivoSdk/Logging/LogMessages.h"

#include "Platform/Json/Json.h"

#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace kivo::Log {

namespace {

/// Masking parses a whole body, which production should not pay for.
void logLazily(DebugLogLevel level, const auto& message)
{
    // The message is built and written before this returns, which is why callers may capture their
    // arguments by reference.
    if (isEnabled())
        log(level, message());
}

QString urlText(const QUrl& url, const QString& absent)
{
    return url.isEmpty() ? absent : maskedUrl(url);
}

QString pageText(const QUrl& url, const QString& absent)
{
    return url.isEmpty() ? absent : pageUrl(url);
}

QString headersText(const HttpHeaders& headers, const QString& absent)
{
    return headers.empty() ? absent : maskedHeaders(headers);
}

QString bodyText(const QByteArray& body)
{
    return maskedBody(body).value_or(u"None"_s);
}

QString failedResponse(const QString& code, const QUrl& path, const QString& headers, HTTPMethod method,
                       const QByteArray& body)
{
    // All values go into one arg call, which replaces the markers in a single pass. With chained
    // calls, a percent sign and digits inside an address or body, such as %20, could be taken for
    // a marker.
    return u"🌐❌Request failed with code %1\n  path: %2\n  headers: %3\n  httpMethod: %4\n  response: %5"_s
        .arg(code, maskedUrl(path), headers, rawValue(method).toLower(), bodyText(body));
}

QString imageFailure(ImageDownloadFailure failure, const QString& url, const QString& error)
{
    // There is no default branch, so a new failure needs its own case: reaching the end of the
    // function is undefined behaviour.
    switch (failure) {
    case ImageDownloadFailure::noURLString:
        return u"Not URL Image String"_s;
    case ImageDownloadFailure::unsupportedURL:
        return u"URL in unsupported format\n   "_s + url;
    case ImageDownloadFailure::noData:
        return u"Data is nil by url\n   "_s + url;
    case ImageDownloadFailure::imageNotCreated:
        return u"Image not created by url\n   "_s + url;
    case ImageDownloadFailure::downloadError:
        return u"Dowload completed with error:\n   "_s + error;
    }
    Q_UNREACHABLE();
}

} // namespace

void logRequest(const HttpRequest& request)
{
    logLazily(DebugLogLevel::network, [&] {
        return u" 🌐Request in progress\n   path: %1\n   headers: %2\n   httpMethod: %3\n   body: %4"_s.arg(
            urlText(request.url, u"None"_s), headersText(request.headers, u"None"_s),
            rawValue(request.method), bodyText(request.body.value_or(QByteArray())));
    });
}

void logResponse(const QUrl& path, HTTPMethod method, const HttpResponse& response)
{
    logLazily(DebugLogLevel::network, [&] {
        const auto code = QString::number(response.statusCode);
        const auto headers = maskedHeaders(response.headers);
        // Failures share their layout with transport errors, which have no HTTP status and pass
        // their own code text instead.
        if (!response.isSuccess())
            return failedResponse(code, path, headers, method, response.body);
        return u"🌐✅ Request successed with code %1\n   path: %2\n   headers: %3\n   httpMethod: %4\n   response: %5"_s
            .arg(code, maskedUrl(path), headers, rawValue(method).toLower(), bodyText(response.body));
    });
}

void logResponse(const QUrl& path, HTTPMethod method, const TransportError& error)
{
    logLazily(DebugLogLevel::network, [&] {
        // The code slot holds the error's number and description together, as in "3 - text".
        // Headers and body have nothing to show, as no response came.
        const auto code = u"%1 - %2"_s.arg(QString::number(static_cast<int>(error.code)), error.description);
        return failedResponse(code, path, u"None"_s, method, {});
    });
}

void logBankAppRequest(const QUrl& url)
{
    // Read outside the lambda, so a link without parameters returns early whether or not the log
    // is on.
    const auto items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    if (items.isEmpty())
        return;

    logLazily(DebugLogLevel::bank, [&] {
        // The map sorts parameters by name and keeps the last of any duplicates: a=1&a=2 is logged
        // with a as 2 only.
        std::map<QString, QString> parameters;
        for (const auto& [name, value] : items) {
            // A name without an equals sign has a null value and is left out, while one with
            // nothing after the sign has an empty value and stays.
            if (!value.isNull())
                parameters[name] = maskedParameter(name, value);
        }
        return u"🛠 Request to BankApp in progress\n   parameters:\n%1\n   url: %2"_s.arg(
            QString::fromUtf8(json::encode(parameters, json::Style::pretty)), maskedUrl(url));
    });
}

void logBankAppError(const QString& error, const QUrl& url)
{
    log(DebugLogLevel::bank,
        u"🛠❌ Response from BankApp with error: %1\n  url: %2"_s.arg(error, maskedUrl(url)));
}

void logImageDownloadStart(const QString& urlString)
{
    log(DebugLogLevel::network, u"🛠 Start downloading image by string:\n   "_s + maskedUrl(urlString));
}

void logImageDownloadError(ImageDownloadFailure failure, const QString& urlString, const QString& placeholder,
                           const QString& error)
{
    // The address is masked before imageFailure sees it, so each text that quotes it gets the
    // masked form. The error is used for downloadError alone.
    log(DebugLogLevel::network, u"🛠❌ %1,\n   placeholder: %2"_s.arg(
                                    imageFailure(failure, maskedUrl(urlString), error), placeholder));
}

void logWebViewRedirect(const QUrl& url, std::optional<HTTPMethod> method, const HttpHeaders& headers,
                        const QByteArray& body)
{
    logLazily(DebugLogLevel::network, [&] {
        const auto none = u"none"_s;
        // An unknown method is written as "none", but an empty body can still read "None", since
        // bodyText has its own fallback.
        return u"➡️ WebView redirect to:\n   path: %1\n   headers: %2\n   httpMethod: %3\n   body: %4"_s.arg(
            pageText(url, none), headersText(headers, none), method ? rawValue(*method) : none,
            bodyText(body));
    });
}

void logWebViewFailure(const QUrl& url, const QString& error)
{
    log(DebugLogLevel::network,
        u"❗️ WebView failed with:\n   path: %1\n   error: %2)"_s.arg(pageText(url, u"none"_s), error));
}

void logWebViewResponse(const QUrl& url, std::optional<int> statusCode, const HttpHeaders& headers)
{
    logLazily(DebugLogLevel::network, [&] {
        const auto none = u"None"_s;
        // Only exactly 200 takes the first form; a 204, or a status that is not known, takes the
        // second.
        const auto form = statusCode == 200
                              ? u"⬅️ WebView redirected with code: %1\n   path: %2\n   headers: %3"_s
                              : u"❗️⬅️ WebView redirected with code: %1\n  path: %2\n  headers: %3"_s;
        // Whether headers are shown depends on the status: without one, "None" is written even if
        // headers were given.
        return form.arg(statusCode ? QString::number(*statusCode) : none, pageText(url, none),
                        statusCode ? maskedHeaders(headers) : none);
    });
}

} // namespace kivo::Log
