/*
 * Reads the handler's header anew for each attempt, so the retry carries the refreshed
 * credentials; without a handler, an unauthorized error goes straight to the caller.
 */
#include "VardoCore/VDNetworking.h"

#include "VardoCore/VDError.h"

using namespace Qt::StringLiterals;

namespace kivo {

VDNetworking::VDNetworking(std::shared_ptr<VDAPIClient> client,
                           std::shared_ptr<VDAuthorizationHandler> authorizationHandler)
    : m_client(std::move(client))
    , m_authorizationHandler(std::move(authorizationHandler))
{
}

Task<HttpResponse> VDNetworking::send(VDAPIRequest request) const
{
    try {
        // Copies the request, which a retry still needs; awaiting inside the try lets the catch
        // see the failure.
        co_return co_await sendAuthorized(request);
    } catch (const VDError& error) {
        if (error.code != VDError::unauthorized || !m_authorizationHandler)
            throw;
    }

    // Placed after the catch block, where co_await is not allowed.
    co_await m_authorizationHandler->refreshToken();
    co_return co_await sendAuthorized(std::move(request));
}

Task<HttpResponse> VDNetworking::sendAuthorized(VDAPIRequest request) const
{
    // Replaces any value the caller set.
    if (m_authorizationHandler)
        request.headers[u"Authorization"_s] = m_authorizationHandler->header();
    return m_client->send(std::move(request));
}

} // namespace kivo
