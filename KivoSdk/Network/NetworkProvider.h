#pragma once

#include "KivoSdk/Network/RequestOptions.h"
#include "KivoSdk/Network/TargetType.h"
#include "Platform/Async/Task.h"

#include <memory>

namespace kivo {

struct ProviderAnswer {
    HttpResponse response;
    /// An earlier attempt of the same call may have reached the server. A refusal of this one may then only
    /// mean that the earlier one went through.
    bool followsUnansweredAttempt = false;
};

/// Gets a target its raw answer. It judges no status and reads no body.
class NetworkProvider {
public:
    virtual ~NetworkProvider() = default;

    /// The first attempt is built before this returns. Throws the last attempt's `EncoderError` or
    /// `TransportError`, whose `mayHaveReachedServer` speaks for all attempts.
    virtual Task<ProviderAnswer> request(TargetType target, RequestOptions options,
                                         std::shared_ptr<Scope> scope) = 0;

    /// Opens a connection to the host, for a request that is soon to follow. A provider without connections
    /// has nothing to open.
    virtual void connectAhead(HostKind /*host*/) {}
};

} // namespace kivo
