#pragma once

#include "KivoSdk/Models/AnyCodable.h"
#include "KivoSdk/Models/SDKError.h"
#include "KivoSdk/Network/ErrorMapping.h"
#include "Platform/Http/HttpMessage.h"
#include "Platform/Json/Json.h"

/// Turns an answer into a record. Every failure is an `SDKError`.
namespace kivo::ResponseDecoder {

namespace detail {

template<typename Record>
QString recordName()
{
    if constexpr (std::same_as<Record, QString>)
        return QStringLiteral("String");
    else if constexpr (std::same_as<Record, AnyCodable::Dictionary>)
        return QStringLiteral("Dictionary<String, AnyCodable>");
    else
        return typeName(typeid(Record));
}

void throwGatewayError(const HttpResponse& response);
void logDecoded(const QString& recordName);
void logDecodingFailure(const json::DecodingError& error, const QString& recordName);

} // namespace detail

/// For an answer whose body is not read: it is a success only without a gateway error and with a 2xx status,
/// or else a proxy's error page would mean "paid".
void check(const HttpResponse& response);

/// Stricter, because this answer becomes the merchant's `success`. A 2xx status with a web page, with an
/// error code that cannot be read or with a verdict of the fraud monitoring proves neither a payment nor a
/// refusal.
void checkPayment(const HttpResponse& response);

/// For data that did not come from the network.
template<typename Record>
Record decode(const QByteArray& data)
{
    try {
        return json::decode<Record>(data);
    } catch (const json::DecodingError& error) {
        detail::logDecodingFailure(error, detail::recordName<Record>());
        throw mapDecodingError(error);
    }
}

/// The gateway's error comes first. The status plays no part: a whole record is proof enough of success.
template<typename Record>
Record decode(const HttpResponse& response)
{
    detail::throwGatewayError(response);
    try {
        auto record = decode<Record>(response.body);
        detail::logDecoded(detail::recordName<Record>());
        return record;
    } catch (SDKError& error) {
        error.delivery = Delivery::unanswered;
        throw;
    }
}

} // namespace kivo::ResponseDecoder
