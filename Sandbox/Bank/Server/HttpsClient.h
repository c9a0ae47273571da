#pragma once

#include "Sandbox/Bank/Message.h"

#include <memory>
#include <optional>
#include <string>

namespace kivo::sandbox {

/// A blocking client for one of the bank's hosts that trusts the bank's authority and nothing else.
/// It keeps its connection open and follows no redirect.
class HttpsClient {
public:
    HttpsClient(const std::string& url, const std::string& authorityPem);
    ~HttpsClient();

    /// The message's parameters go into the query. No value when no whole answer came.
    std::optional<Answer> send(const Message& message);

private:
    struct Private;
    std::unique_ptr<Private> m_private;
};

} // namespace kivo::sandbox
