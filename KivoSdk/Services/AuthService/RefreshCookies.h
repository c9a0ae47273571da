#pragma once

#include "KivoSdk/Analytics/AnalyticsManager.h"
#include "KivoSdk/Core/KeychainStorage.h"
#include "KivoSdk/Core/PayStrategy.h"
#include "KivoSdk/Network/CookieStorage.h"

#include <memory>
#include <optional>

namespace kivo {

/// The saved sign-in: the pair of cookies with which a later payment needs no bank app.
class RefreshCookies final {
public:
    RefreshCookies(std::shared_ptr<AnalyticsManager> analytics, std::shared_ptr<KeychainStorage> storage,
                   std::shared_ptr<CookieStorage> cookieStorage);

    bool areStored() const;

    /// Both cookies or none. A payment by phone number or by a bound card gets none.
    HttpCookies load(PayStrategy strategy) const;
    /// Whether `load` gives a payment of the strategy anything.
    static bool areLoadedFor(PayStrategy strategy);
    /// Reads the pair that `load` would give, when `areStored` has found it, so that `load` finds it read.
    void readAhead() const;

    /// A cookie that is not among `answerCookies` stays as it is.
    void save(const HttpCookies& answerCookies);
    void remove() { m_cookieStorage->removeCookies(); }

private:
    HttpCookies storedPair() const;
    /// Forgets what it knew of the pair when a cookie storage has changed since.
    void checkKnowledge() const;

    std::shared_ptr<AnalyticsManager> m_analytics;
    std::shared_ptr<KeychainStorage> m_storage;
    std::shared_ptr<CookieStorage> m_cookieStorage;

    // Each look into the keyring is a round trip of several milliseconds that holds up the screen, and a
    // payment asks for the pair up to five times on its way to the cards, so what the keyring answered is
    // kept until the next change. A keyring that was out of reach is asked again.
    mutable int m_knownAtChange = -1;
    mutable std::optional<bool> m_areKnownStored;
    mutable HttpCookies m_knownPair;
};

} // namespace kivo
