#pragma once

#include <map>
#include <string>
#include <string_view>

namespace kivo::sandbox {

/// An HTTP request as it arrived.
struct Message {
    std::string method;
    std::string path;
    /// The items of the query and of a submitted form, decoded.
    std::map<std::string, std::string> parameters;
    /// The names are in lower case.
    std::map<std::string, std::string> headers;
    std::string body;

    /// Each of these gives an empty text for what the request does not carry.
    std::string parameter(const std::string& name) const;
    std::string header(std::string_view name) const;
    std::string cookie(std::string_view name) const;
};

struct Answer {
    /// How much of the answer the client gets.
    enum class Delivery { whole, cutShort, endless, dropped };

    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    std::multimap<std::string, std::string> headers;
    Delivery delivery = Delivery::whole;

    static Answer html(std::string page, int status = 200);
    static Answer redirect(std::string url);
    static Answer gatewayError(int status, int code, const std::string& description);
};

} // namespace kivo::sandbox
