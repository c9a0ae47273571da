#include "KivoSdk/Services/WebAuthService/AuthorizeUrl.h"

#include "KivoSdk/Models/SDKError.h"

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

/// All that a query allows, but for what would end a value or begin an escape.
constexpr auto keptInValues = "!$'()*+,/:;?@";

} // namespace

QUrl authorizeUrl(const HostManager& hostManager, const std::vector<AuthorizeItem>& query)
{
    auto url = hostManager.url(HostKind::idService);
    if (!url)
        throw SDKError(ErrorCode::noData);

    QStringList items;
    for (const auto& [name, value] : query) {
        items.append(name.toString());
        if (value)
            items.last() += u'=' + QString::fromLatin1(QUrl::toPercentEncoding(*value, keptInValues));
    }
    url->setPath(u"/DMHFront/oidc/authorize.do"_s);
    url->setQuery(items.join(u'&'));
    return *url;
}

} // namespace kivo
