#include "KivoSdk/Network/StubNetworkProvider.h"

#include "Platform/Async/Delay.h"

namespace kivo {

namespace {

constexpr std::chrono::milliseconds answerDelay(250);

} // namespace

StubNetworkProvider::StubNetworkProvider(std::shared_ptr<HostManager> hostManager,
                                         std::shared_ptr<AnalyticsManager> analytics)
    : m_hostManager(std::move(hostManager))
    , m_analytics(std::move(analytics))
{
}

Task<ProviderAnswer> StubNetworkProvider::request(TargetType target, RequestOptions options,
                                                  std::shared_ptr<Scope> scope)
{
    const auto self = shared_from_this();
    scope->throwIfEnded();
    m_analytics->sendRequestStart(target.requestName());
    co_await sleepFor(answerDelay, scope);

    const HttpResponse response{
        .url = m_hostManager->url(options.host).value_or(QUrl()),
        .statusCode = 200,
        .body = target.sampleData().value_or(QByteArray()),
    };
    m_analytics->sendRequestResult(target.requestName(), response);
    co_return ProviderAnswer{response};
}

} // namespace kivo
