#include "KivoSdk/Models/BankApp.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace kivo {

std::optional<QString> BankApp::scheme() const
{
    // QUrl writes a scheme in lower case, which is how handlers are registered too.
    const QUrl link(authLink);
    if (!link.isValid() || link.scheme().isEmpty())
        return std::nullopt;
    return link.scheme() + u"://"_s;
}

} // namespace kivo
