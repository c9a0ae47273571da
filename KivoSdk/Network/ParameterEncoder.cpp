#include "KivoSdk/Network/ParameterEncoder.h"

#include <QByteArrayList>

using namespace Qt::StringLiterals;

namespace kivo {

void JSONParameterEncoder::encode(HttpRequest& request, const json::Value& parameters)
{
    if (!parameters.is_object())
        throw EncoderError(EncoderError::Code::encodingFailed);

    request.body = json::serialize(parameters, json::Style::pretty);
    request.headers.try_emplace(u"Content-Type"_s, u"application/json"_s);
}

void URLParameterEncoder::encode(HttpRequest& request, const json::Value& parameters)
{
    if (request.url.isEmpty())
        throw EncoderError(EncoderError::Code::missingUrl);
    if (!parameters.is_object() || parameters.empty())
        throw EncoderError(EncoderError::Code::encodingFailed);

    QByteArrayList items;
    for (const auto& [key, value] : parameters.items()) {
        const auto text =
            value.is_string() ? QByteArray::fromStdString(value.get<std::string>()) : json::serialize(value);
        items.append(QByteArray::fromStdString(key).toPercentEncoding() + '=' + text.toPercentEncoding());
    }
    request.url.setQuery(QString::fromLatin1(items.join('&')), QUrl::StrictMode);
    request.headers.try_emplace(u"Content-Type"_s, u"application/x-www-form-urlencoded; charset=utf-8"_s);
}

} // namespace kivo
