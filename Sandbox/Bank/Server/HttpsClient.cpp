/*
 * Sends the sandbox's messages over HTTPS and accepts only a server that the given authority
 * vouches for. The constructor sets up trust and the connection's options once; each send then
 * translates a message into httplib's request and the result back. The httplib types stay behind
 * Private, out of the header.
 */
#include "Sandbox/Bank/Server/HttpsClient.h"

#include <httplib.h>

#include <csignal>

namespace kivo::sandbox {
namespace {

// In bytes, 4 MiB.
constexpr std::size_t largestAnswer = 1 << 22;

void trust(SSL_CTX* context, const std::string& pem)
{
    const std::unique_ptr<BIO, decltype(&BIO_free)> text(BIO_new_mem_buf(pem.c_str(), -1), BIO_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(
        PEM_read_bio_X509(text.get(), nullptr, nullptr, nullptr), X509_free);
    if (!certificate)
        throw std::runtime_error("The authority is no PEM certificate");
    // The store takes its own reference, so ours can be released at the end of this function.
    X509_STORE_add_cert(SSL_CTX_get_cert_store(context), certificate.get());
    // Without this, OpenSSL would check the chain alone and accept the authority's certificate for
    // any other host.
    X509_VERIFY_PARAM_set1_ip_asc(SSL_CTX_get0_param(context), "127.0.0.1");
    SSL_CTX_set_verify(context, SSL_VERIFY_PEER, nullptr);
}

} // namespace

struct HttpsClient::Private {
    httplib::Client client;
};

// Ignoring SIGPIPE holds for the whole process, not just for this client.
HttpsClient::HttpsClient(const std::string& url, const std::string& authorityPem)
    : m_private(new Private{httplib::Client(url)})
{
    // OpenSSL writes to its socket without MSG_NOSIGNAL.
    std::signal(SIGPIPE, SIG_IGN);

    auto& client = m_private->client;
    // OpenSSL checks the chain and the address in the handshake. httplib's own check would replace that
    // with one that also trusts the system's authorities.
    client.enable_server_certificate_verification(false);
    trust(client.ssl_context(), authorityPem);
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    client.set_read_timeout(std::chrono::seconds(30));
}

// Defined here because unique_ptr needs the complete Private to delete it.
HttpsClient::~HttpsClient() = default;

std::optional<Answer> HttpsClient::send(const Message& message)
{
    httplib::Request request;
    request.method = message.method;
    request.path = message.path;
    if (!message.parameters.empty())
        request.path = httplib::append_query_params(message.path,
                                                    {message.parameters.begin(), message.parameters.end()});
    request.headers.insert(message.headers.begin(), message.headers.end());
    request.body = message.body;

    Answer answer;
    request.content_receiver = [&](const char* data, size_t size, uint64_t, uint64_t) {
        // False makes httplib break off the transfer, so an oversized or endless answer ends as no
        // value below.
        return answer.body.append(data, size).size() <= largestAnswer;
    };
    const auto result = m_private->client.send(request);
    // Whatever part of the body has arrived is discarded.
    if (!result)
        return std::nullopt;
    answer.status = result->status;
    answer.contentType = result->get_header_value("Content-Type");
    answer.headers.insert(result->headers.begin(), result->headers.end());
    return answer;
}

} // namespace kivo::sandbox
