/*
 * Sends targets through a provider, checks or decodes the answers, and turns failures into
 * `SDKError`. The sending methods differ in the reader and the scope that they hand to `perform`,
 * where the request, the reading, the error report and the mapping take place. The assembly at the
 * end picks the provider.
 */
#include "KivoSdk/Network/DefaultNetworkService.h"

#include "KivoSdk/Network/DefaultNetworkProvider.h"
#include "KivoSdk/Network/StubNetworkProvider.h"

namespace kivo {

DefaultNetworkService::DefaultNetworkService(std::shared_ptr<NetworkProvider> provider,
                                             std::shared_ptr<AnalyticsManager> analytics)
    : m_provider(std::move(provider))
    , m_analytics(std::move(analytics))
{
}

Task<> DefaultNetworkService::send(TargetType target, RequestOptions options)
{
    return perform(std::move(target), std::move(options), ResponseDecoder::check, Scope::current());
}

Task<> DefaultNetworkService::sendPayment(TargetType target, RequestOptions options)
{
    return perform(std::move(target), std::move(options), ResponseDecoder::checkPayment, Scope::current());
}

// The unbounded scope lets the request outlive the caller's scope. `attempt` turns a failure into
// a result that is dropped, so the caller never hears of it.
void DefaultNetworkService::sendFarewell(TargetType target)
{
    // A task runs up to its first wait when it is made, so the request is built here and not in the next
    // turn.
    const auto sending = std::make_shared<Task<Result<>>>(attempt(
        perform(std::move(target), {.isAwaited = false}, ResponseDecoder::check, Scope::unbounded())));
    // This second task owns the first through the shared pointer, which would otherwise be
    // destroyed on return with the request still under way.
    startTask([sending]() -> Task<> { co_await *sending; }, Scope::unbounded());
}

void DefaultNetworkService::connectAhead(HostKind host)
{
    m_provider->connectAhead(host);
}

// Success is reported only after `decode` has accepted the answer, because `perform` throws
// otherwise.
Task<> DefaultNetworkService::requestAndDecode(TargetType target, RequestOptions options, Reader decode)
{
    const auto self = shared_from_this();
    co_await perform(target, std::move(options), std::move(decode), Scope::current());
    m_analytics->sendResponseSuccess(target.requestName());
}

Task<> DefaultNetworkService::perform(TargetType target, RequestOptions options, Reader read,
                                      std::shared_ptr<Scope> scope)
{
    const auto self = shared_from_this();
    bool followsUnansweredAttempt = false;
    try {
        const auto answer = co_await m_provider->request(target, std::move(options), std::move(scope));
        followsUnansweredAttempt = answer.followsUnansweredAttempt;
        // Runs inside the `try`, so that an answer the reader rejects is reported and mapped like
        // a failed transfer.
        read(answer.response);
    } catch (const std::exception& failure) {
        m_analytics->sendRequestError(SDKError::wrapping(failure), target.requestName());
        auto error = mapTransportError(failure);
        // A refusal of the last attempt says nothing about an earlier one. If a payment times out
        // and its repeat is refused, the first may still have gone through, so the outcome stays
        // open.
        if (followsUnansweredAttempt)
            error.delivery = Delivery::unanswered;
        throw error;
    }
}

void NetworkServiceAssembly::registerIn(LocatorService& locator) const
{
    std::shared_ptr<NetworkProvider> provider;
    if (locator.resolve<BuildSettings>()->networkState == NetworkState::Local)
        provider = assemble<StubNetworkProvider, HostManager, AnalyticsManager>(locator);
    else
        provider = assemble<DefaultNetworkProvider, BaseRequestManager, HostManager, BuildSettings,
                            AnalyticsManager>(locator);
    locator.registerInstance<NetworkService>(
        assemble<DefaultNetworkService, AnalyticsManager>(locator, provider));
}

} // namespace kivo
