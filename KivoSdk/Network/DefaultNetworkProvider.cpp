/*
 * Turns a target into an HTTP request, sends it, and repeats it after a failure within the limits
 * of the options. Each attempt passes through `sendOnce`, which builds the request afresh with a
 * new id, the current time and the latest sticky values. Gateway answers update those sticky
 * values, and the next gateway request takes its cookies and headers from them. Failures are
 * logged and reported per attempt, while the doubt whether an attempt arrived is carried over to
 * the caller.
 */
#include "KivoSdk/Network/DefaultNetworkProvider.h"

#include "KivoSdk/Logging/LogMessages.h"
#include "KivoSdk/Network/CertificatePinning.h"
#include "KivoSdk/Network/ParameterEncoder.h"
#include "Platform/Time/Clock.h"

#include <QUuid>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

// Qt ends a UTC time with Z, which is swapped for a numeric offset: 12:30 at +03:00 ends as
// 09:30:00+00:00.
QString userTimeString(const QDateTime& time)
{
    return time.toUTC().toString(Qt::ISODate).replace(u'Z', u"+00:00"_s);
}

QString cookieHeader(const HttpCookies& cookies)
{
    QByteArrayList pairs;
    for (const auto& cookie : cookies)
        pairs.append(cookie.toRawForm(QNetworkCookie::NameAndValueOnly));
    return QString::fromUtf8(pairs.join("; "));
}

// The count includes the attempt that has just failed: with `maxAttempts` 3, failures 1 and 2
// allow another and failure 3 does not. A time-out is repeated even when its code is among the
// excluded ones.
bool allowsAnotherAttempt(const RequestOptions& options, int attemptsMade, int errorCode)
{
    return attemptsMade < options.maxAttempts
           && (errorCode == static_cast<int>(TransportError::Code::timedOut)
               || std::ranges::count(options.excludedCodes, errorCode) == 0);
}

} // namespace

DefaultNetworkProvider::DefaultNetworkProvider(std::shared_ptr<BaseRequestManager> requestManager,
                                               std::shared_ptr<HostManager> hostManager,
                                               std::shared_ptr<BuildSettings> buildSettings,
                                               std::shared_ptr<AnalyticsManager> analytics)
    : m_requestManager(std::move(requestManager))
    , m_hostManager(std::move(hostManager))
    , m_analytics(std::move(analytics))
    // Every request of a payment to the gateway, and of the next payment too, goes over one connection. The
    // reports, which nobody waits for, go over others.
    , m_client(makeHttpClient(buildSettings->settings, ConnectionUse::shared))
{
}

Task<ProviderAnswer> DefaultNetworkProvider::request(TargetType target, RequestOptions options,
                                                     std::shared_ptr<Scope> scope)
{
    // Keeps the provider alive while the coroutine is suspended, even if the last outside owner
    // lets go.
    const auto self = shared_from_this();
    bool hasUnansweredAttempt = false;

    for (int attemptNumber = 1;; ++attemptNumber) {
        try {
            auto response = co_await sendOnce(target, options, scope);
            co_return ProviderAnswer{std::move(response), hasUnansweredAttempt};
        } catch (TransportError& error) {
            // Once an attempt may have arrived, the doubt stays: if the first times out after
            // sending and the second never connects, the final error still says that the server
            // may have been reached. The error is caught by reference, so `throw` passes on the
            // changed object.
            hasUnansweredAttempt |= error.mayHaveReachedServer;
            error.mayHaveReachedServer = hasUnansweredAttempt;

            reportFailure(target, options.host, error);
            if (!allowsAnotherAttempt(options, attemptNumber, static_cast<int>(error.code)))
                throw;
        } catch (const EncoderError& error) {
            // The report names it `invalidRequest`, but the decision to repeat uses the encoder's
            // own code.
            reportFailure(target, options.host,
                          {TransportError::Code::invalidRequest, QString::fromUtf8(error.what())});
            if (!allowsAnotherAttempt(options, attemptNumber, static_cast<int>(error.code)))
                throw;
        }
    }
}

void DefaultNetworkProvider::connectAhead(HostKind host)
{
    if (const auto url = m_hostManager->url(host))
        m_client.connectAhead(*url);
}

Task<HttpResponse> DefaultNetworkProvider::sendOnce(TargetType target, RequestOptions options,
                                                    std::shared_ptr<Scope> scope)
{
    // Checked on each attempt, so that nothing is repeated for a scope that has ended in the
    // meantime.
    scope->throwIfEnded();
    const auto host = options.host;
    auto request = buildRequest(target, host);
    request.isAwaited = options.isAwaited;
    Log::logRequest(request);
    m_analytics->sendRequestStart(target.requestName());

    auto response = co_await m_client.send(request, scope);

    // Answers of other hosts must not get in here, since these values go out with later gateway
    // requests.
    if (host == HostKind::gateway)
        m_requestManager->stickyValues().update(response);
    Log::logResponse(urlOf(target, host), target.method, response);
    m_analytics->sendRequestResult(target.requestName(), response);
    co_return response;
}

HttpRequest DefaultNetworkProvider::buildRequest(const TargetType& target, HostKind host) const
{
    HttpRequest request{.url = urlOf(target, host), .method = target.method};

    // The address lookup is a third party, and has no business with the key, the order or the customer.
    if (host != HostKind::ip)
        request.headers = headersFor(target.task, host);

    // The encoders run after the headers are assigned, because the assignment replaces the whole
    // collection and would wipe out anything an encoder had put there.
    if (target.task.bodyParameters)
        JSONParameterEncoder::encode(request, *target.task.bodyParameters);
    if (target.task.urlParameters)
        URLParameterEncoder::encode(request, *target.task.urlParameters);
    return request;
}

HttpHeaders DefaultNetworkProvider::headersFor(const HTTPTask& task, HostKind host) const
{
    HttpHeaders headers{
        {u"RqUID"_s, QUuid::createUuid().toString(QUuid::Id128)},
        {u"UserTm"_s, userTimeString(Clock::instance().currentDateTime())},
    };
    auto cookies = task.cookies;
    if (host == HostKind::gateway) {
        const auto& sticky = m_requestManager->stickyValues();
        cookies += sticky.cookies();
        mergeHeaders(headers, sticky.headers());
    }
    if (!cookies.isEmpty())
        headers.emplace(u"Cookie"_s, cookieHeader(cookies));

    mergeHeaders(headers, m_requestManager->headers());
    mergeHeaders(headers, task.additionalHeaders);
    return headers;
}

QUrl DefaultNetworkProvider::urlOf(const TargetType& target, HostKind host) const
{
    // Without a host the address stays empty, and the client refuses it.
    auto url = m_hostManager->url(host).value_or(QUrl());
    if (url.isEmpty() || target.path.isEmpty())
        return url;

    // One slash at the end of the base is dropped before joining: `/api/` with `pay` gives
    // `/api/pay`, and so does `/api` with `/pay`.
    auto basePath = url.path(QUrl::FullyEncoded);
    if (basePath.endsWith(u'/'))
        basePath.chop(1);
    // The base path is already percent-encoded. Tolerant mode keeps its escapes, where the default
    // mode would turn %2F into %252F.
    url.setPath(target.path.startsWith(u'/') ? basePath + target.path : basePath + u'/' + target.path,
                QUrl::TolerantMode);
    return url;
}

void DefaultNetworkProvider::reportFailure(const TargetType& target, HostKind host,
                                           const TransportError& error) const
{
    Log::logResponse(urlOf(target, host), target.method, error);
    m_analytics->sendRequestResult(target.requestName(), error);
}

} // namespace kivo
