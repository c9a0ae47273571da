#pragma once

#include "KivoSdk/Analytics/AnalyticsManager.h"
#include "KivoSdk/Core/PayStrategy.h"
#include "KivoSdk/Network/CookieStorage.h"

#include <memory>
#include <optional>

namespace kivo {

/// The saved sign-in: the pair of cookies with which a later payment needs no bank app.
///
/// It is read from the keychain off the GUI thread by `fetch`, which a flow awaits before it asks what is
/// stored; until then, and while the keychain is out of reach, nothing is.
class RefreshCookies final {
public:
    RefreshCookies(std::shared_ptr<AnalyticsManager> analytics, std::shared_ptr<CookieStorage> cookieStorage);

    /// Learns what the keychain holds, unless that is known since the last change of any cookie storage.
    Task<> fetch();

    bool areStored() const;

    /// Both cookies or none. A payment by phone number or by a bound card gets none.
    HttpCookies load(PayStrategy strategy) const;
    /// Whether `load` gives a payment of the strategy anything.
    static bool areLoadedFor(PayStrategy strategy);

    /// What a save of the cookies that answer a request is held to: take it before the request leaves.
    KeychainSet::Ticket ticket() const { return m_cookieStorage->ticket(); }
    /// The ticket for the answer to a request that carries the pair that `load` gives: taken before that pair
    /// was read, which may be long before the request, so that a logout since then ends what the answer
    /// renews, also one in another process, which this process does not hear of.
    KeychainSet::Ticket ticketOfKnownPair() const;
    /// A cookie that is not among `answerCookies` stays as it is. Nothing is saved when the customer has
    /// logged out since `since` was taken.
    void save(const HttpCookies& answerCookies, const KeychainSet::Ticket& since);
    void save(const HttpCookies& cookies) { save(cookies, ticket()); }
    void remove() { m_cookieStorage->removeCookies(); }

private:
    /// Forgets what it knew of the pair when a cookie storage has changed since.
    void checkKnowledge() const;

    std::shared_ptr<AnalyticsManager> m_analytics;
    std::shared_ptr<CookieStorage> m_cookieStorage;

    // A payment asks for the pair up to five times on its way to the cards, so what the keyring answered is
    // kept until the next change. A keyring that was out of reach is asked again.
    mutable int m_knownAtChange = -1;
    mutable std::optional<bool> m_areKnownStored;
    mutable HttpCookies m_knownPair;
    mutable std::optional<KeychainSet::Ticket> m_knownSince;
};

} // namespace kivo
