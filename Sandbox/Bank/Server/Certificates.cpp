/*
 * Makes P-256 keys and X.509 certificates with OpenSSL: a self-signed authority and the server
 * certificates it issues. One function builds them all, and the callers differ in the extensions,
 * the expiry and the issuer they pass. A requested flaw changes just one of these, so that a
 * client's rejection can be traced to a single cause.
 */
#include "Sandbox/Bank/Server/Certificates.h"

#include "Sandbox/Bank/Server/Crypto.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <chrono>
#include <stdexcept>
#include <vector>

namespace kivo::sandbox {
namespace {

using Extensions = std::vector<std::pair<int, const char*>>;

constexpr std::chrono::days lifetime{90};
constexpr std::chrono::days yesterday{-1};

void check(bool succeeded)
{
    if (!succeeded)
        throw std::runtime_error("Cannot make a certificate");
}

/// Without an issuer the certificate signs itself.
Identity makeIdentity(const std::string& name, const Extensions& extensions, std::chrono::days expiry,
                      const Identity* issuer)
{
    const Identity identity{{EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free},
                            {X509_new(), X509_free}};
    check(identity.key && identity.certificate);
    // A self-signed certificate takes its issuer name and its signature from itself, so the rest
    // needs no second path.
    const auto& signer = issuer ? *issuer : identity;
    auto* certificate = identity.certificate.get();

    X509_set_version(certificate, X509_VERSION_3);
    // Fifteen hexadecimal digits are 60 bits, which fit into the 64-bit integer.
    ASN1_INTEGER_set_uint64(X509_get_serialNumber(certificate), std::stoull(randomHex(15), nullptr, 16));
    // Two days back, so that the start precedes the end even for an expiry of -1 day: that
    // certificate was valid from 48 to 24 hours ago.
    X509_time_adj_ex(X509_getm_notBefore(certificate), -2, 0, nullptr);
    X509_time_adj_ex(X509_getm_notAfter(certificate), static_cast<int>(expiry.count()), 0, nullptr);
    X509_set_pubkey(certificate, identity.key.get());
    X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(name.c_str()), -1, -1, 0);
    // Needs the subject name set above, since a self-signed certificate copies its own.
    X509_set_issuer_name(certificate, X509_get_subject_name(signer.certificate.get()));

    X509V3_CTX context{};
    // The "hash" key identifier is computed from the subject's public key, which must be in place
    // by now.
    X509V3_set_ctx(&context, signer.certificate.get(), certificate, nullptr, nullptr, 0);
    for (const auto& [id, value] : extensions) {
        auto* extension = X509V3_EXT_conf_nid(nullptr, &context, id, value);
        check(extension != nullptr);
        X509_add_ext(certificate, extension, -1);
        // X509_add_ext stores a copy, so this one is still ours to free.
        X509_EXTENSION_free(extension);
    }
    // Comes last because the signature covers all the fields above. Success is the signature's
    // length, not 1.
    check(X509_sign(certificate, signer.key.get(), EVP_sha256()) > 0);
    return identity;
}

} // namespace

// A path length of 0 lets it sign server certificates but no further authorities. The random part
// gives each authority a name of its own.
CertificateAuthority::CertificateAuthority()
    : m_identity(makeIdentity("Kivo sandbox authority " + randomHex(8),
                              {{NID_basic_constraints, "critical,CA:TRUE,pathlen:0"},
                               {NID_key_usage, "critical,keyCertSign"},
                               {NID_subject_key_identifier, "hash"}},
                              lifetime, nullptr))
{
}

std::string CertificateAuthority::pem() const
{
    const std::unique_ptr<BIO, decltype(&BIO_free)> buffer(BIO_new(BIO_s_mem()), BIO_free);
    check(PEM_write_bio_X509(buffer.get(), m_identity.certificate.get()) == 1);
    char* text = nullptr;
    // The text belongs to the buffer, so it is copied into the returned string before the buffer
    // is freed.
    const auto length = BIO_get_mem_data(buffer.get(), &text);
    return {text, static_cast<std::size_t>(length)};
}

Identity CertificateAuthority::issue(TlsFlaw flaw) const
{
    // A passing authority signs an otherwise flawless certificate. The call goes only one level
    // deep, and the identity outlives that authority through its shared pointers.
    if (flaw == TlsFlaw::untrusted)
        return CertificateAuthority().issue(TlsFlaw::none);

    // Clients connect by address, so the address must be listed as an IP entry; a DNS entry would
    // not match it.
    const auto* names = flaw == TlsFlaw::wrongHost ? "DNS:elsewhere.invalid" : "IP:127.0.0.1,DNS:localhost";
    return makeIdentity("Kivo sandbox bank",
                        {{NID_basic_constraints, "critical,CA:FALSE"},
                         {NID_key_usage, "critical,digitalSignature"},
                         {NID_ext_key_usage, "serverAuth"},
                         {NID_subject_alt_name, names}},
                        flaw == TlsFlaw::expired ? yesterday : lifetime,
                        flaw == TlsFlaw::selfSigned ? nullptr : &m_identity);
}

} // namespace kivo::sandbox
