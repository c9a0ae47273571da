#include "KivoSdk/Network/ResponseDecoder.h"

#include "KivoSdk/Logging/Log.h"

using namespace Qt::StringLiterals;

namespace kivo::ResponseDecoder {

void check(const HttpResponse& response)
{
    detail::throwGatewayError(response);
    if (response.isSuccess())
        return;

    SDKError error(ErrorCode::errorSystem);
    error.httpCode = response.statusCode;
    error.data = response.body;
    error.delivery = Delivery::unanswered;
    throw error;
}

void detail::throwGatewayError(const HttpResponse& response)
{
    if (auto error = parseGatewayError(response.body, response.statusCode))
        throw *std::move(error);
}

void detail::logDecoded(const QString& recordName)
{
    Log::log(DebugLogLevel::network, u" 🌐✅ Response decoded to type "_s + recordName);
}

void detail::logDecodingFailure(const json::DecodingError& error, const QString& recordName)
{
    // The log names the expected type for a mismatch too, which the error's text does only for a null.
    auto worded = error;
    if (worded.kind == json::DecodingError::Kind::typeMismatch)
        worded.kind = json::DecodingError::Kind::valueNotFound;
    Log::log(DebugLogLevel::network, u"🌐❌ The response could not be decoded for %1\n%2"_s.arg(
                                         recordName, mapDecodingError(worded).description));
}

} // namespace kivo::ResponseDecoder
