#pragma once

#include "KivoSdk/Core/AuthInfo.h"
#include "Platform/Json/Json.h"

#include <initializer_list>
#include <optional>

namespace kivo {

/// One key of a request. An absent value leaves the key out: the gateway is never sent a null.
struct Parameter {
    template<typename T>
    Parameter(const char* name, const T& content)
        : key(name)
        , value(json::toValue(content))
    {
    }

    const char* key;
    json::Value value;
};

/// `parameters({{"sessionId", sessionId}, {"orderId", order.orderId}})`.
json::Value parameters(std::initializer_list<Parameter> list);

/// For a switch whose key the gateway expects only when it is on.
std::optional<bool> onlyWhenTrue(bool isOn);

/// An object of one key, or nothing when that key has no value.
std::optional<json::Value> nested(const Parameter& parameter);

/// Whether a recurrence with a frequency of 0 is sent. The gateway's calls differ in this.
enum class ZeroFrequency { leftOut, sent };

/// The "purchase" object, or nothing unless the order has an amount, a currency and a number.
std::optional<json::Value> purchase(const AuthInfo& order,
                                    ZeroFrequency zeroFrequency = ZeroFrequency::leftOut);

} // namespace kivo
