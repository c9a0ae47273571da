#include "Sandbox/Bank/Message.h"

#include "Sandbox/Bank/Server/Json.h"
#include "Sandbox/Bank/Server/Text.h"

namespace kivo::sandbox {

std::string Message::parameter(const std::string& name) const
{
    const auto found = parameters.find(name);
    return found == parameters.end() ? "" : found->second;
}

std::string Message::header(std::string_view name) const
{
    const auto found = headers.find(lowerCase(name));
    return found == headers.end() ? "" : found->second;
}

std::string Message::cookie(std::string_view name) const
{
    const auto cookies = "; " + header("Cookie");
    const auto prefix = "; " + std::string(name) + '=';
    const auto found = cookies.find(prefix);
    if (found == std::string::npos)
        return {};
    const auto start = found + prefix.size();
    return cookies.substr(start, cookies.find(';', start) - start);
}

Answer Answer::html(std::string page, int status)
{
    return {.status = status, .body = std::move(page), .contentType = "text/html; charset=utf-8"};
}

Answer Answer::redirect(std::string url)
{
    return {.status = 303, .contentType = "text/plain", .headers = {{"Location", std::move(url)}}};
}

Answer Answer::gatewayError(int status, int code, const std::string& description)
{
    return jsonAnswer({{"errorCode", std::to_string(code)}, {"description", description}}, status);
}

} // namespace kivo::sandbox
