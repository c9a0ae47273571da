#pragma once

#include "KivoSdk/Core/AuthManager.h"
#include "KivoSdk/Core/SDKManager.h"

#include <QString>
#include <QUrl>

#include <map>
#include <optional>

namespace kivo {

/// A URL that claims to bring a sign-in back, from a bank app or from the ID service. Anybody can send one,
/// so its code may be used only when it `isGenuine`.
class SignInReturn final {
public:
    /// Holds `url` against the return URL and the gateway session of the open payment.
    SignInReturn(const QUrl& url, const SDKManager& sdkManager, const AuthManager& authManager);

    /// It has the return URL's scheme, host and path.
    bool isOnReturnUrl() const { return m_isOnReturnUrl; }

    /// It is meant as a return, rightly addressed or not, and is no page on the way. Only the host tells the
    /// two apart when the return URL is a web address.
    bool leavesThePages() const { return m_leavesThePages; }

    /// It is on the return URL and carries the session's state, when the session gave one.
    bool isGenuine() const;

    /// The query's items that have a value. Of two with one name the later counts.
    const std::map<QString, QString>& items() const { return m_items; }
    std::optional<QString> item(const QString& name) const;

private:
    bool m_isOnReturnUrl = false;
    bool m_leavesThePages = false;
    std::optional<QString> m_sessionState;
    std::map<QString, QString> m_items;
};

} // namespace kivo
