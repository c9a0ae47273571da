/*
 * Judges a URL once, in the constructor, against the open payment's return URL and session state;
 * the other methods read the flags and items kept from then. With no `authInfo` both flags stay
 * false, so no URL is genuine.
 */
#include "KivoSdk/Services/AuthService/SignInReturn.h"

#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

/// "testshop://kivo" and "testshop://kivo/" name the same place.
QString pathOf(const QUrl& url)
{
    auto path = url.path();
    if (path.endsWith(u'/'))
        path.chop(1);
    return path;
}

} // namespace

SignInReturn::SignInReturn(const QUrl& url, const SDKManager& sdkManager, const AuthManager& authManager)
{
    if (const auto order = sdkManager.authInfo()) {
        const QUrl returnUrl(order->redirectUri);
        const bool isOnItsHost =
            url.isValid() && url.scheme() == returnUrl.scheme() && url.host() == returnUrl.host();
        m_isOnReturnUrl = isOnItsHost && pathOf(url) == pathOf(returnUrl);
        // With a custom scheme, a URL to the wrong host still leaves the pages. With https, only
        // the right host does, whatever the path.
        m_leavesThePages = url.scheme() == u"https" ? isOnItsHost : url.scheme() == returnUrl.scheme();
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
    // Once the session has a state, a URL without a `state` item fails too, since an empty
    // optional never equals a filled one.
    return m_isOnReturnUrl && (!m_sessionState || item(u"state"_s) == m_sessionState);
}

std::optional<QString> SignInReturn::item(const QString& name) const
{
    const auto found = m_items.find(name);
    return found == m_items.end() ? std::nullopt : std::optional(found->second);
}

} // namespace kivo
