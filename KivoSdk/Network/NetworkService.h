#pragma once

#include "KivoSdk/Network/RequestOptions.h"
#include "KivoSdk/Network/ResponseDecoder.h"
#include "KivoSdk/Network/TargetType.h"
#include "Platform/Async/Task.h"

#include <functional>
#include <optional>

namespace kivo {

template<typename Record>
struct WithCookies {
    Record record;
    /// Those that the answer set.
    HttpCookies cookies;
};

/// The one way to the bank.
///
/// A call belongs to the current scope: when that ends, the request is aborted and `Cancelled` is thrown.
/// Every other failure is an `SDKError`, already reported to analytics, whose `delivery` says whether the
/// bank may have acted.
class NetworkService {
public:
    virtual ~NetworkService() = default;

    template<typename Record>
    Task<Record> request(TargetType target, RequestOptions options = {})
    {
        auto answer = co_await requestWithCookies<Record>(std::move(target), std::move(options));
        co_return std::move(answer.record);
    }

    template<typename Record>
    Task<WithCookies<Record>> requestWithCookies(TargetType target, RequestOptions options = {})
    {
        std::optional<WithCookies<Record>> answer;
        co_await requestAndDecode(std::move(target), std::move(options), [&](const HttpResponse& response) {
            answer = {ResponseDecoder::decode<Record>(response), response.cookies()};
        });
        co_return *std::move(answer);
    }

    /// For a call whose answer is not decoded. It succeeds on a 2xx answer without a gateway error.
    virtual Task<> send(TargetType target, RequestOptions options = {}) = 0;

    /// Like `send`, for a call whose success means that money was taken: see `ResponseDecoder::checkPayment`.
    virtual Task<> sendPayment(TargetType target, RequestOptions options = {}) = 0;

    /// For a last word to the gateway. The request is built before this returns, headers included, and leaves
    /// even if the payment has ended or ends now, or the application ends now (see `deliverLastWords`).
    /// Nobody learns how it went, and however long the gateway holds it, it takes no connection from the
    /// requests that somebody waits for.
    virtual void sendFarewell(TargetType target) = 0;

    /// Opens a connection to the host as it is named now, so that a request to it that follows soon finds one
    /// open. Nothing is sent, and nothing fails.
    virtual void connectAhead(HostKind host) = 0;

    /// The device's public address, or "None" when the lookup fails or answers with anything else.
    Task<QString> lookUpIpAddress();

protected:
    /// Throws `SDKError` for an answer that it does not accept.
    using Reader = std::function<void(const HttpResponse&)>;

    virtual Task<> requestAndDecode(TargetType target, RequestOptions options, Reader decode) = 0;
};

} // namespace kivo
