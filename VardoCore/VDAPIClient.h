#pragma once

#include "Platform/Async/Task.h"
#include "Platform/Http/HttpClient.h"
#include "VardoCore/VDAPIRequest.h"

#include <memory>

namespace kivo {

class VDAPIClient {
public:
    virtual ~VDAPIClient() = default;

    /// Returns an answer whose status is 200 to 299, or throws `VDError`.
    virtual Task<HttpResponse> send(VDAPIRequest request) = 0;
};

class VDDefaultAPIClient final : public VDAPIClient {
public:
    explicit VDDefaultAPIClient(std::shared_ptr<HttpClient> session);

    Task<HttpResponse> send(VDAPIRequest request) override;

    /// A shell command that repeats the request, for debugging. Credentials in it are masked.
    static QString curlFromRequest(const VDAPIRequest& request);

private:
    std::shared_ptr<HttpClient> m_session;
};

} // namespace kivo
