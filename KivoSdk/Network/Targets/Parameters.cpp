/*
 * Turns typed values into JSON request bodies for the target builders. The helpers signal "leave
 * this out" with an empty optional, which parameters() then skips as a null.
 */
#include "KivoSdk/Network/Targets/Parameters.h"

namespace kivo {

json::Value parameters(std::initializer_list<Parameter> list)
{
    // Starting from an object makes a list with no values give {} and not null.
    auto object = json::Value::object();
    for (const auto& [key, value] : list) {
        if (!value.is_null())
            object[key] = value;
    }
    return object;
}

std::optional<bool> onlyWhenTrue(bool isOn)
{
    return isOn ? std::optional(true) : std::nullopt;
}

std::optional<json::Value> nested(const Parameter& parameter)
{
    // Without this check an absent value would give an empty object, and the outer key would still
    // be sent.
    if (parameter.value.is_null())
        return std::nullopt;
    return std::make_optional(parameters({parameter}));
}

std::optional<json::Value> purchase(const AuthInfo& order, ZeroFrequency zeroFrequency)
{
    if (order.amount.value_or(0) == 0 || !order.currency || !order.orderNumber)
        return std::nullopt;

    auto object = parameters(
        {{"amount", order.amount}, {"currency", order.currency}, {"orderNumber", order.orderNumber}});
    // With an expiry and a frequency of 0, leftOut sends no "recurrent" and sent includes it with
    // frequency 0.
    if (order.expiry && order.frequency && (*order.frequency != 0 || zeroFrequency == ZeroFrequency::sent)) {
        object["recurrent"] =
            parameters({{"enabled", true}, {"expiry", order.expiry}, {"frequency", order.frequency}});
    }
    return std::make_optional(std::move(object));
}

} // namespace kivo
