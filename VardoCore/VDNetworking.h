#pragma once

#include "Platform/Async/Task.h"
#include "VardoCore/VDAPIClient.h"

#include <memory>

namespace kivo {

class VDAuthorizationHandler {
public:
    virtual ~VDAuthorizationHandler() = default;

    /// The value of the Authorization field.
    virtual QString header() const = 0;

    /// Ends when new credentials are in place. What it throws ends the request that needed them.
    virtual Task<> refreshToken() = 0;
};

/// Sends requests with the handler's credentials. After a 401 it refreshes them and tries once more; a second
/// 401 is the caller's. It must outlive its tasks.
class VDNetworking final {
public:
    explicit VDNetworking(std::shared_ptr<VDAPIClient> client,
                          std::shared_ptr<VDAuthorizationHandler> authorizationHandler = {});

    /// The result is that of the request's kind: bytes, JSON, a record, a list or a downloaded file.
    template<typename Request>
    auto load(Request request) const -> Task<decltype(Request::processResponse({}))>
    {
        co_return Request::processResponse(co_await send(std::move(request)));
    }

    /// The answer itself, for an upload or a caller that needs no result. Throws `VDError`.
    Task<HttpResponse> send(VDAPIRequest request) const;

private:
    Task<HttpResponse> sendAuthorized(VDAPIRequest request) const;

    std::shared_ptr<VDAPIClient> m_client;
    std::shared_ptr<VDAuthorizationHandler> m_authorizationHandler;
};

} // namespace kivo
