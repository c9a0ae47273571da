#pragma once

#include "Platform/Http/HttpMessage.h"
#include "VardoCore/VDAppEnvironment.h"

namespace kivo {

class VDAPIRequestHeadersBuilder final {
public:
    /// The fields that describe the host and its machine.
    HttpHeaders createBasicHeaders() const;

    /// The fields that every request must have. There are none.
    HttpHeaders createDefaultHeaders() const { return {}; }

private:
    VDAppEnvironment m_environment;
};

} // namespace kivo
