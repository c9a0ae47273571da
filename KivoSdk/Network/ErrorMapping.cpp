/*
 * Turns three kinds of failure into `SDKError`: an error that the gateway describes in its body,
 * an answer that cannot be decoded, and a failed transfer. Besides code and text, the gateway and
 * transport paths set `delivery`, which tells whether the request was refused, never sent or left
 * without a known outcome. Callers depend on that to judge whether an operation may already have
 * happened.
 */
#include "KivoSdk/Network/ErrorMapping.h"

#include "Platform/Http/TransportError.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

// No value means that the body reports no error. That holds for `0`, for text such as `12a` or an
// empty string, and for numbers too large for 64 bits.
std::optional<qint64> gatewayCode(const QString& text)
{
    static const QRegularExpression wholeNumber(uR"(\A[+-]?[0-9]+\z)"_s);
    if (text == u"0" || !wholeNumber.match(text).hasMatch())
        return std::nullopt;

    bool fits = false;
    const auto code = text.toLongLong(&fits);
    return fits ? std::optional(code) : std::nullopt;
}

/// A bare status is also what a proxy or a crashed handler writes, perhaps after the bank has acted. Only a
/// complaint about the request itself shows that it was turned down.
bool isRefusal(qint64 httpStatus)
{
    constexpr int requestTimeout = 408;
    return httpStatus >= 400 && httpStatus < 500 && httpStatus != requestTimeout;
}

/// With these codes the gateway says that it does not know the outcome itself.
bool admitsDoubt(const SDKError& error)
{
    return error.is(ErrorCode::unknownState) || error.is(ErrorCode::unknownPayState)
           || error.is(ErrorCode::timeOut);
}

QString diagnosis(const json::DecodingError& error)
{
    // An empty path gives `None`. For the path `order`, `id` only `order` is shown, except for
    // corrupted data, where the whole path is joined.
    const auto firstKey = error.codingPath.value(0, u"None"_s);
    switch (error.kind) {
    case json::DecodingError::Kind::typeMismatch:
        return u"   mismatch: %1\n   codingPath: %2"_s.arg(error.debugDescription, firstKey);
    case json::DecodingError::Kind::valueNotFound:
        return u"   error: Type '%1' mismatch: %2\n   codingPath: %3"_s.arg(error.subject,
                                                                            error.debugDescription, firstKey);
    case json::DecodingError::Kind::keyNotFound:
        return u"   error: Key '%1' not found"_s.arg(error.subject);
    case json::DecodingError::Kind::dataCorrupted:
        return u"   error: DataCorrupted\n   context: [%1] %2"_s.arg(error.codingPath.join(u", "),
                                                                     error.debugDescription);
    }
    return u"   error: unknown decode error"_s;
}

ErrorCode errorCode(TransportError::Code code)
{
    using enum TransportError::Code;
    switch (code) {
    case secureConnectionFailed:
    case serverCertificateHasBadDate:
    case serverCertificateUntrusted:
    case serverCertificateHasUnknownRoot:
    case serverCertificateNotYetValid:
        return ErrorCode::ssl;
    case timedOut:
        return ErrorCode::timeOut;
    case networkConnectionLost:
    case notConnectedToInternet:
        return ErrorCode::noInternetConnection;
    default:
        return ErrorCode::unowned;
    }
}

} // namespace

std::optional<SDKError> parseGatewayError(const QByteArray& body, std::optional<int> httpCode)
{
    const auto document = json::parse(body);
    if (!document || !document->is_object())
        return std::nullopt;

    // The gateway's own code takes precedence, and the status counts only when that is absent.
    // With neither, the status defaults to 0, `gatewayCode` gives nothing, and the body passes as
    // free of errors.
    const auto ownCode = json::memberIfAny<QString>(*document, "errorCode");
    const auto httpStatus = json::memberIfAny<qint64>(*document, "httpStatus").value_or(0);
    const auto code = gatewayCode(ownCode.value_or(QString::number(httpStatus)));
    if (!code)
        return std::nullopt;

    SDKError error;
    error.code = *code;
    error.httpCode = httpCode;
    // The first key present wins, so `description` hides `message` when a body has both.
    for (const char* key : {"description", "errorMessage", "message"}) {
        if (const auto text = json::memberIfAny<QString>(*document, key)) {
            error.description = *text;
            break;
        }
    }
    const auto knownCode = errorCodeFromRawValue(*code);
    error.publicDescription = knownCode ? publicDescription(*knownCode) : u"None"_s;
    error.data = body;
    // An own code is a verdict unless it admits doubt. Without one the status decides: 404 counts
    // as refused, while 408 and 503 leave the outcome unanswered.
    const bool isVerdict = ownCode ? !admitsDoubt(error) : isRefusal(httpStatus);
    error.delivery = isVerdict ? Delivery::refused : Delivery::unanswered;
    return error;
}

SDKError mapDecodingError(const json::DecodingError& error)
{
    SDKError mapped(ErrorCode::failDecode);
    mapped.description = diagnosis(error);
    return mapped;
}

SDKError mapTransportError(const std::exception& error)
{
    // Works only if the error arrives by reference, since a copy made as `std::exception` would
    // have lost its real type.
    const auto* transportError = dynamic_cast<const TransportError*>(&error);
    if (!transportError)
        return SDKError::wrapping(error);

    SDKError mapped(errorCode(transportError->code));
    // Here the field carries the transport code, not an HTTP status.
    mapped.httpCode = static_cast<int>(transportError->code);
    mapped.delivery = transportError->mayHaveReachedServer ? Delivery::unanswered : Delivery::notSent;
    return mapped;
}

} // namespace kivo
