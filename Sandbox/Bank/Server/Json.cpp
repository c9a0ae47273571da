/*
 * Parses and writes JSON so that neither malformed text nor invalid UTF-8 from a client raises an
 * exception.
 */
#include "Sandbox/Bank/Server/Json.h"

namespace kivo::sandbox {

Json parseJson(const std::string& text)
{
    return Json::parse(text, nullptr, false);
}

std::string toText(const Json& value)
{
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Answer jsonAnswer(const Json& body, int status)
{
    return {.status = status, .body = toText(body)};
}

} // namespace kivo::sandbox
