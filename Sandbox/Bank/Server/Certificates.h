#pragma once

#include "Sandbox/Bank/Endpoint.h"

#include <openssl/types.h>

#include <memory>
#include <string>

namespace kivo::sandbox {

struct Identity {
    std::shared_ptr<EVP_PKEY> key;
    std::shared_ptr<X509> certificate;
};

/// Made anew for each bank. Its key never leaves memory, so trusting it outlives nothing.
class CertificateAuthority {
public:
    CertificateAuthority();

    std::string pem() const;
    /// A server's identity for the loopback address, but for the flaw.
    Identity issue(TlsFlaw flaw) const;

private:
    Identity m_identity;
};

} // namespace kivo::sandbox
