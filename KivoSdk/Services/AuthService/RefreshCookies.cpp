/*
 * Keeps what the cookie storage last answered in memory, so that a payment can ask several times
 * at the cost of one read. `fetch` does the reading; `areStored`, `load` and `ticketOfKnownPair`
 * answer from memory, after `checkKnowledge` has dropped what a storage change made old. A flow
 * therefore awaits `fetch` before it asks, and again after a change, or it is told that nothing is
 * stored.
 */
#include "KivoSdk/Services/AuthService/RefreshCookies.h"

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
                               std::shared_ptr<CookieStorage> cookieStorage)
    : m_analytics(std::move(analytics))
    , m_cookieStorage(std::move(cookieStorage))
{
}

Task<> RefreshCookies::fetch()
{
    for (;;) {
        checkKnowledge();
        // An empty optional means "not known", so a known `false` ends the loop as well: an empty
        // storage is not read again until something changes.
        if (m_areKnownStored)
            co_return;
        // The count and the ticket must both come before the wait. Taken after it, the count could
        // not show a change made during the read, and the ticket would miss a logout in that time.
        const int change = cookieStorageChanges();
        auto since = ticket();
        const auto stored = co_await m_cookieStorage->fetchCookies();
        if (!stored)
            co_return;
        // A save or a removal that came meanwhile may have made the answer old.
        if (cookieStorageChanges() != change)
            continue;
        // A pair with an empty value counts as stored but not as usable: `areStored` then says
        // true, while `load` gives nothing and reports "Fail".
        m_areKnownStored = !stored->isEmpty();
        const bool isUsable =
            std::ranges::none_of(*stored, [](const auto& cookie) { return cookie.value().isEmpty(); });
        m_knownPair = isUsable ? *stored : HttpCookies();
        m_knownSince = std::move(since);
        co_return;
    }
}

bool RefreshCookies::areStored() const
{
    checkKnowledge();
    return m_areKnownStored.value_or(false);
}

bool RefreshCookies::areLoadedFor(PayStrategy strategy)
{
    return strategy.kind != PayStrategy::phoneNumber && !strategy.usesBoundCard();
}

HttpCookies RefreshCookies::load(PayStrategy strategy) const
{
    if (!areLoadedFor(strategy))
        return {};

    checkKnowledge();
    m_analytics->sendEvent(eventName(u"Get"_s, m_knownPair.empty() ? u"Fail"_s : u"Good"_s));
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
    m_knownSince.reset();
}

KeychainSet::Ticket RefreshCookies::ticketOfKnownPair() const
{
    checkKnowledge();
    return m_knownSince ? *m_knownSince : ticket();
}

void RefreshCookies::save(const HttpCookies& answerCookies, const KeychainSet::Ticket& since)
{
    QList<CookieStorage::Entry> found;
    // `refreshData` has to stay last, because `found.back()` below tells by it whether the answer
    // held that cookie. An answer with `idKey` alone is saved without an event.
    for (const auto type : {CookieType::idKey, CookieType::refreshData}) {
        const auto cookie = std::find_if(answerCookies.begin(), answerCookies.end(),
                                         [&](const auto& each) { return each.name() == cookieName(type); });
        if (cookie != answerCookies.end())
            found.append({.cookie = *cookie, .type = type});
    }
    if (found.isEmpty())
        return;
    m_cookieStorage->save(found, since);
    if (found.back().type == CookieType::refreshData)
        m_analytics->sendEvent(eventName(u"Save"_s));
}

} // namespace kivo
