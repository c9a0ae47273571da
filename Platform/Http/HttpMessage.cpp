/*
 * Merges and checks header fields, tests addresses, and reads the cookies that an answer sets. A
 * lookup by cookie name goes through the whole cookie list, which in turn comes from the header
 * map. Nothing is cached, so each lookup parses the field again.
 */
#include "Platform/Http/HttpMessage.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kivo {

void mergeHeaders(HttpHeaders& headers, const HttpHeaders& overrides)
{
    // The key already in the map keeps its spelling: "accept" over "Accept" changes only the
    // value.
    for (const auto& [name, value] : overrides)
        headers.insert_or_assign(name, value);
}

bool isSafeInHeader(QStringView text)
{
    return std::ranges::none_of(text,
                                [](QChar character) { return character.category() == QChar::Other_Control; });
}

bool isHttpsUrl(const QUrl& url)
{
    return url.isValid() && url.scheme() == u"https" && !url.host().isEmpty();
}

std::optional<QString> HttpResponse::header(const QString& name) const
{
    const auto found = headers.find(name);
    return found == headers.end() ? std::nullopt : std::optional(found->second);
}

HttpCookies HttpResponse::cookies() const
{
    // Repeated "Set-Cookie" fields arrive as the lines of one value.
    HttpCookies all;
    for (const auto& line : header(u"Set-Cookie"_s).value_or(QString()).split(u'\n')) {
        // A line with a control character is dropped whole, and the other lines still count.
        if (isSafeInHeader(line))
            all += QNetworkCookie::parseCookies(line.toUtf8());
    }
    // Fills in a missing domain or path from the answer's address.
    for (auto& cookie : all)
        cookie.normalize(url);
    return all;
}

std::optional<QNetworkCookie> HttpResponse::cookie(QByteArrayView name) const
{
    for (const auto& candidate : cookies()) {
        if (candidate.name() == name)
            return candidate;
    }
    return std::nullopt;
}

} // namespace kivo
