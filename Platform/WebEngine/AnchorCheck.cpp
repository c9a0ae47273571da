/*
 * Checks a server's certificate chain with OpenSSL against authorities that the caller supplies.
 * Both lists of Qt certificates become OpenSSL stacks by way of DER, and the rules on strength,
 * purpose and host are set on a context before the verification runs. Any step that fails makes
 * the answer false.
 */
#include "Platform/WebEngine/AnchorCheck.h"

#include <QHostAddress>
#include <QUrl>

#include <openssl/x509v3.h>

#include <memory>

namespace kivo {

namespace {

using Certificates = STACK_OF(X509);

struct Free {
    // Frees the certificates together with the stack that holds them.
    void operator()(Certificates* list) const { sk_X509_pop_free(list, X509_free); }
    void operator()(X509_STORE_CTX* check) const { X509_STORE_CTX_free(check); }
};

/// Refuses keys shorter than 2048 bits of RSA, and signatures made with SHA-1.
constexpr int securityLevel = 2;

/// Null when one of the certificates cannot be read.
std::unique_ptr<Certificates, Free> listOf(const QList<QSslCertificate>& certificates)
{
    std::unique_ptr<Certificates, Free> list(sk_X509_new_null());
    for (const auto& certificate : certificates) {
        const auto der = certificate.toDer();
        // d2i_X509 moves the pointer it is given past what it has read, so it gets a variable of
        // its own.
        const auto* bytes = reinterpret_cast<const unsigned char*>(der.constData());
        auto* parsed = d2i_X509(nullptr, &bytes, der.size());
        // A push returns the new count, 1 for the first certificate. When it fails, the list has
        // not taken the certificate, which must be freed here.
        if (!parsed || sk_X509_push(list.get(), parsed) <= 0) {
            X509_free(parsed);
            return nullptr;
        }
    }
    return list;
}

bool requireHost(X509_VERIFY_PARAM* rules, const QString& host)
{
    if (!QHostAddress(host).isNull())
        return X509_VERIFY_PARAM_set1_ip_asc(rules, host.toLatin1().constData()) == 1;

    // An empty name would turn the check off.
    const auto name = QUrl::toAce(host);
    // A pattern such as w*.example.com does not count, while *.example.com may. The subject's
    // common name is not consulted.
    X509_VERIFY_PARAM_set_hostflags(rules, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS
                                               | X509_CHECK_FLAG_NEVER_CHECK_SUBJECT);
    return !name.isEmpty() && X509_VERIFY_PARAM_set1_host(rules, name.constData(), name.size()) == 1;
}

} // namespace

bool isVouchedFor(const QList<QSslCertificate>& chain, const QString& host, const QByteArrayList& anchors)
{
    // The context only borrows both stacks. They are declared before it, and so are destroyed
    // after it.
    const auto presented = listOf(chain);
    const auto trusted = listOf(QSslCertificate::fromData(anchors.join('\n')));
    const std::unique_ptr<X509_STORE_CTX, Free> check(X509_STORE_CTX_new());
    if (chain.isEmpty() || !presented || !trusted || !check
        || X509_STORE_CTX_init(check.get(), nullptr, sk_X509_value(presented.get(), 0), presented.get()) != 1)
        return false;

    // These authorities are the only ones the context trusts, since it was given no store.
    X509_STORE_CTX_set0_trusted_stack(check.get(), trusted.get());
    auto* rules = X509_STORE_CTX_get0_param(check.get());
    X509_VERIFY_PARAM_set_auth_level(rules, securityLevel);
    return X509_STORE_CTX_set_purpose(check.get(), X509_PURPOSE_SSL_SERVER) == 1 && requireHost(rules, host)
           && X509_verify_cert(check.get()) == 1;
}

} // namespace kivo
