#pragma once

#include "Platform/Http/HttpMessage.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

/// What may be written to a log. A secret is replaced by one "#" for each of its characters.

namespace kivo::Log {

/// The only form in which an address is logged: without the secrets of its query and its fragment.
QString maskedUrl(const QUrl& url);
QString maskedUrl(const QString& text);

/// The only form in which the address of a web page is logged: its query's names without their values, and no
/// fragment.
QString pageUrl(const QUrl& url);

/// The value of a URL's parameter, for logging it apart from the URL.
QString maskedParameter(const QString& name, const QString& value);

/// The header fields as JSON.
QString maskedHeaders(const HttpHeaders& headers);

/// No value unless the body is a JSON object of texts and nulls, in which no secret can lie deeper.
std::optional<QString> maskedBody(const QByteArray& body);

} // namespace kivo::Log
