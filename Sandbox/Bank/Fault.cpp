#include "Sandbox/Bank/Fault.h"

#include <limits>

namespace kivo::sandbox {

Fault Fault::delay(std::chrono::milliseconds duration, Moment moment)
{
    return {.moment = moment, .pause = duration};
}

Fault Fault::hang(Moment moment)
{
    return {.moment = moment, .hangs = true};
}

Fault Fault::drop(Moment moment)
{
    return {.moment = moment, .replacement = Answer{.status = 0}, .delivery = Answer::Delivery::dropped};
}

Fault Fault::answer(int status, std::string body, Moment moment)
{
    return {.moment = moment, .replacement = Answer{.status = status, .body = std::move(body)}};
}

Fault Fault::gatewayError(int code, const std::string& description)
{
    return {.replacement = Answer::gatewayError(400, code, description)};
}

Fault Fault::badGateway(Moment moment)
{
    return {.moment = moment,
            .replacement = Answer::html("<html><body><h1>502 Bad Gateway</h1></body></html>", 502)};
}

Fault Fault::redirect(std::string url)
{
    return {.replacement = Answer::redirect(std::move(url))};
}

Fault Fault::cutShort()
{
    return {.moment = afterWork, .delivery = Answer::Delivery::cutShort};
}

Fault Fault::endless()
{
    return {.moment = afterWork, .delivery = Answer::Delivery::endless};
}

Fault Fault::times(int count) const
{
    auto fault = *this;
    fault.strikes = count;
    return fault;
}

Fault Fault::always() const
{
    return times(std::numeric_limits<int>::max());
}

Fault Fault::skipping(int count) const
{
    auto fault = *this;
    fault.skips = count;
    return fault;
}

} // namespace kivo::sandbox
