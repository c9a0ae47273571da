#include "KivoSdk/Network/ResponseDecoder.h"

#include "KivoSdk/Logging/Log.h"
#include "KivoSdk/Models/FraudMonCheckError.h"

using namespace Qt::StringLiterals;

namespace kivo::ResponseDecoder {

namespace {

SDKError withoutVerdict(const HttpResponse& response)
{
    SDKError error(ErrorCode::errorSystem);
    error.httpCode = response.statusCode;
    error.data = response.body;
    error.delivery = Delivery::unanswered;
    return error;
}

bool isRecordWithoutError(const QByteArray& body)
{
    const auto document = json::parse(body);
    if (!document || !document->is_object())
        return false;

    const auto code = document->value("errorCode", json::Value());
    return code.is_null() || code == "0" || code == 0 || code == "";
}

} // namespace

void check(const HttpResponse& response)
{
    detail::throwGatewayError(response);
    if (!response.isSuccess())
        throw withoutVerdict(response);
}

void checkPayment(const HttpResponse& response)
{
    check(response);
    if (response.body.trimmed().isEmpty())
        return;

    const auto doubt = withoutVerdict(response);
    if (!isRecordWithoutError(response.body) || decodeFraudMonCheckError(doubt))
        throw doubt;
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
