#pragma once

#include "Sandbox/Bank/Message.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace kivo::sandbox {

using Json = nlohmann::json;

/// Text that is no JSON gives a discarded value, which is of no JSON type.
Json parseJson(const std::string& text);
/// Never throws, whatever bytes a client has put into the texts.
std::string toText(const Json& value);
Answer jsonAnswer(const Json& body, int status = 200);

/// The gateway leaves an absent value out instead of writing null.
template<typename Value>
void setIfPresent(Json& object, const char* key, const std::optional<Value>& value)
{
    if (value)
        object[key] = *value;
}

} // namespace kivo::sandbox
