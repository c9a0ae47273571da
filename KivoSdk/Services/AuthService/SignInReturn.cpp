#include "KivoSdk/Services/AuthService/SignInReturn.h"

#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace kivo {

SignInReturn::SignInReturn(const QUrl& url, const SDKManager& sdkManager, const AuthManager& authManager)
{
    if (const auto order = sdkManager.authInfo()) {
        const QUrl returnUrl(order->redirectUri);
        m_isOnReturnUrl =
            url.isValid() && url.scheme() == returnUrl.scheme() && url.host() == returnUrl.host();
        m_leavesThePages = url.scheme() == u"https" ? m_isOnReturnUrl : url.scheme() == returnUrl.scheme();
    }
    if (authManager.authModel)
        m_sessionState = authManager.authModel->state;

    for (const auto& [name, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
        if (!value.isNull())
            m_items[name] = value;
    }
}

bool SignInReturn::isGenuine() const
{
    return m_isOnReturnUrl && (!m_sessionState || item(u"state"_s) == m_sessionState);
}

std::optional<QString> SignInReturn::item(const QString& name) const
{
    const auto found = m_items.find(name);
    return found == m_items.end() ? std::nullopt : std::optional(found->second);
}

} // namespace kivo
