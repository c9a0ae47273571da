/*
 * Names our domain to the issuer's page in a query item, then tells from an address the page goes
 * to whether it is the return to that domain and how the check ended.
 */
#include "KivoSdk/Modules/ThreeDS/ThreeDSReturn.h"

#include "Platform/Http/HttpMessage.h"

#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace kivo {

ThreeDSReturn::ThreeDSReturn(QString domain)
    : m_domain(std::move(domain))
{
}

QUrl ThreeDSReturn::addedTo(QUrl page) const
{
    // The issuer's own items may be signed, so they are not taken apart.
    auto query = page.query(QUrl::FullyEncoded);
    if (!query.isEmpty())
        query += u'&';
    page.setQuery(query + u"returnDomain="_s + QString::fromLatin1(QUrl::toPercentEncoding(m_domain)));
    return page;
}

ThreeDSReturn::Verdict ThreeDSReturn::judge(const QUrl& url) const
{
    if (!isHttpsUrl(url) || url.host().compare(m_domain, Qt::CaseInsensitive) != 0
        || url.path() != u"/3dsreturn")
        return Verdict::notAReturn;

    QString state;
    // With several state items the last one counts, and with none the string stays null, so the
    // return is judged failed.
    for (const auto& [name, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
        if (name == u"state" && !value.isNull())
            state = value;
    }
    return state == u"success" ? Verdict::passed : Verdict::failed;
}

} // namespace kivo
