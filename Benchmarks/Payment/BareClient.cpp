/*
 * Sends the requests that the bank recorded once more through a plain Qt client and times them,
 * and separately makes one request over TLS ahead of a measurement. Each recorded request is
 * rebuilt with its own headers, and every reply that finishes prompts another look at the record,
 * so the replies themselves drive the sending. Both entry points trust the bank's authority
 * through the same TLS configuration. Both run a local event loop on the calling thread and throw
 * when the bank takes too long.
 */
#include "Benchmarks/Payment/BareClient.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrlQuery>

#include <set>

namespace kivo::bench {

namespace {

QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

/// The system's trust, and the bank's own authority beside it.
QSslConfiguration trustingBank(const sandbox::Bank& bank)
{
    // This is a copy, so the added authority holds only for requests that are given it, and the
    // process's default stays as it was.
    auto tls = QSslConfiguration::defaultConfiguration();
    tls.addCaCertificates(QSslCertificate::fromData(QByteArray::fromStdString(bank.authorityPem())));
    return tls;
}

// Recorded parameters go into the query for GET alone; whatever another method carried leaves as
// the recorded body, which the caller passes separately.
QNetworkRequest rebuild(const sandbox::Bank& bank, const sandbox::ReceivedRequest& recorded,
                        const QSslConfiguration& tls)
{
    QUrl url(text(bank.url(recorded.host) + recorded.path));
    if (recorded.method == "GET" && !recorded.parameters.empty()) {
        QUrlQuery query;
        for (const auto& [name, value] : recorded.parameters)
            query.addQueryItem(text(name), text(value));
        url.setQuery(query);
    }
    QNetworkRequest request(url);
    // What the transport sets by itself.
    static const std::set<std::string> ownHeaders = {"host", "content-length", "connection",
                                                     "accept-encoding"};
    for (const auto& [name, value] : recorded.headers) {
        if (!ownHeaders.contains(name))
            request.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    }
    request.setSslConfiguration(tls);
    // Over HTTP/1.1 requests that overlap need connections of their own, where HTTP/2 would share
    // one.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // Cookies come from the recorded headers alone: the manager's jar neither adds any nor keeps
    // those that the bank sets.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    return request;
}

} // namespace

Milliseconds replay(const sandbox::Bank& bank, const std::vector<sandbox::ReceivedRequest>& record)
{
    QNetworkAccessManager manager;
    // A redirect followed by the manager itself would add a request that the record does not call
    // for.
    manager.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    const auto tls = trustingBank(bank);

    const auto count = record.size();
    std::vector<bool> answered(count);
    std::size_t sent = 0, answers = 0;
    std::chrono::steady_clock::time_point start, end;
    QEventLoop loop;

    // The record is in the order of arrival, so the requests that are ready always come first.
    const auto isReady = [&](std::size_t index) {
        // With A recorded from 0 to 100 ms, B from 20 to 120 and C arriving at 110, B leaves at
        // once beside A, while C waits for A but not for B.
        for (std::size_t earlier = 0; earlier < index; ++earlier) {
            if (record[earlier].answeredAt <= record[index].receivedAt && !answered[earlier])
                return false;
        }
        return true;
    };
    // Stops at the first request that is not ready, which keeps the record's order. The finished
    // handler calls it again, so it needs a name that the handler can capture.
    std::function<void()> sendReady = [&] {
        for (; sent < count && isReady(sent); ++sent) {
            const auto index = sent;
            const auto& recorded = record[index];
            auto* reply = manager.sendCustomRequest(rebuild(bank, recorded, tls),
                                                    QByteArray::fromStdString(recorded.method),
                                                    QByteArray::fromStdString(recorded.body));
            QObject::connect(reply, &QNetworkReply::finished, &loop, [&, index, reply] {
                reply->deleteLater();
                answered[index] = true;
                // Each answer overwrites this, so the last one's time remains.
                end = std::chrono::steady_clock::now();
                if (++answers == count)
                    loop.quit();
                else
                    sendReady();
            });
        }
    };

    start = std::chrono::steady_clock::now();
    sendReady();
    QTimer::singleShot(std::chrono::minutes(1), &loop, &QEventLoop::quit);
    if (answers < count)
        loop.exec();
    // The loop ends on the last answer or on the time limit for the whole replay; the count tells
    // which.
    if (answers < count)
        throw std::runtime_error("the bank did not answer the bare client");
    return end - start;
}

void warmTls(const sandbox::Bank& bank)
{
    QNetworkAccessManager manager;
    QNetworkRequest request(QUrl(text(bank.url(sandbox::Host::control) + "/merchant")));
    request.setSslConfiguration(trustingBank(bank));
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    auto* reply = manager.post(request, QByteArray());
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(std::chrono::seconds(30), &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    // The time limit ends the loop too, so an unfinished reply counts as no answer. The reply is
    // read here because the next line deletes it.
    const bool answered = reply->isFinished() && reply->error() == QNetworkReply::NoError;
    delete reply;
    if (!answered)
        throw std::runtime_error("the bank's control host did not answer over TLS");
}

} // namespace kivo::bench
