#include "KivoSdk/Services/WebAuthService/AuthorizeUrl.h"

#include "KivoSdk/Models/SDKError.h"

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

/// Only the unreserved characters stay as they are. A server reads a "+" as a blank and may take any other
/// delimiter for its own, so a return address, a state or a token must reach it escaped to come back
/// unchanged.
QString queryComponent(QStringView text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text.toString()));
}

} // namespace

QUrl authorizeUrl(const HostManager& hostManager, const std::vector<AuthorizeItem>& query)
{
    auto url = hostManager.url(HostKind::idService);
    if (!url)
        throw SDKError(ErrorCode::noData);

    QStringList items;
    for (const auto& [name, value] : query) {
        items.append(queryComponent(name));
        if (value)
            items.last() += u'=' + queryComponent(*value);
    }
    url->setPath(u"/DMHFront/oidc/authorize.do"_s);
    url->setQuery(items.join(u'&'));
    return *url;
}

} // namespace kivo
