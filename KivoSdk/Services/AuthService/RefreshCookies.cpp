#include "KivoSdk/Services/AuthService/RefreshCookies.h"

#include "Platform/Keychain/KeychainError.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

QString eventName(const QString& action, const QString& state = {})
{
    return EventBuilder{.base = u"ST"_s, .action = action, .state = state, .value = u"Refresh"_s}.build();
}

} // namespace

RefreshCookies::RefreshCookies(std::shared_ptr<AnalyticsManager> analytics,
                               std::shared_ptr<KeychainStorage> storage,
                               std::shared_ptr<CookieStorage> cookieStorage)
    : m_analytics(std::move(analytics))
    , m_storage(std::move(storage))
    , m_cookieStorage(std::move(cookieStorage))
{
}

bool RefreshCookies::areStored() const
{
    checkKnowledge();
    if (m_areKnownStored)
        return *m_areKnownStored;
    try {
        m_areKnownStored = m_storage->readSignIn().has_value();
    } catch (const KeychainError&) {
        return false;
    }
    return *m_areKnownStored;
}

bool RefreshCookies::areLoadedFor(PayStrategy strategy)
{
    return strategy.kind != PayStrategy::phoneNumber && !strategy.usesBoundCard();
}

HttpCookies RefreshCookies::load(PayStrategy strategy) const
{
    if (!areLoadedFor(strategy))
        return {};

    auto cookies = storedPair();
    m_analytics->sendEvent(eventName(u"Get"_s, cookies.empty() ? u"Fail"_s : u"Good"_s));
    return cookies;
}

void RefreshCookies::readAhead() const
{
    // Only a pair that is known to be stored is read, so that no payment asks the keyring more than before.
    checkKnowledge();
    if (m_areKnownStored == true)
        storedPair();
}

HttpCookies RefreshCookies::storedPair() const
{
    checkKnowledge();
    if (!m_knownPair.empty())
        return m_knownPair;
    const auto stored = m_cookieStorage->cookies();
    if (std::ranges::any_of(stored, [](const auto& cookie) { return cookie.value().isEmpty(); }))
        return {};
    m_knownPair = stored;
    return m_knownPair;
}

void RefreshCookies::checkKnowledge() const
{
    const int change = cookieStorageChanges();
    if (m_knownAtChange == change)
        return;
    m_knownAtChange = change;
    m_areKnownStored.reset();
    m_knownPair.clear();
}

void RefreshCookies::save(const HttpCookies& answerCookies)
{
    QList<CookieStorage::Entry> found;
    for (const auto type : {CookieType::idKey, CookieType::refreshData}) {
        const auto cookie = std::find_if(answerCookies.begin(), answerCookies.end(),
                                         [&](const auto& each) { return each.name() == cookieName(type); });
        if (cookie != answerCookies.end())
            found.append({.cookie = *cookie, .type = type});
    }
    if (found.isEmpty())
        return;
    m_cookieStorage->save(found);
    if (found.back().type == CookieType::refreshData)
        m_analytics->sendEvent(eventName(u"Save"_s));
}

} // namespace kivo
