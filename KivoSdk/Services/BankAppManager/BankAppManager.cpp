/*
 * Picks the bank app to open out of the configured list. `selectedBank` looks the choice up when
 * first asked and keeps it; `bankToOpen` falls back to the app that `setBankScheme` matched.
 * `setSelectedBank` changes memory alone, and the choice reaches later launches through
 * `saveSelectedBank`.
 */
#include "KivoSdk/Services/BankAppManager/BankAppManager.h"

#include "KivoSdk/Core/UserDefault.h"

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

QString eventName(const QString& action, const QString& state)
{
    return EventBuilder{.base = u"ST"_s, .action = action, .state = state, .value = u"BankApp"_s}.build();
}

std::optional<BankApp> firstApp(const std::vector<BankApp>& apps, const auto& matches)
{
    const auto found = std::ranges::find_if(apps, matches);
    return found == apps.end() ? std::nullopt : std::optional(*found);
}

} // namespace

std::vector<BankApp> releasedBankApps()
{
    auto apps = bankAppsDefault.value();
    std::erase_if(apps, [](const BankApp& app) { return app.isBeta(); });
    return apps;
}

std::optional<BankApp> BankAppManager::bankToOpen()
{
    const auto selected = selectedBank();
    return selected ? selected : merchantBank();
}

DefaultBankAppManager::DefaultBankAppManager(std::shared_ptr<AnalyticsManager> analytics)
    : m_analytics(std::move(analytics))
{
}

std::optional<BankApp> DefaultBankAppManager::selectedBank()
{
    if (m_selectedBank)
        return m_selectedBank;

    // Beta apps count here, unlike in `releasedBankApps`: one released and one beta app make two,
    // so the saved id decides and not the size of the list.
    const auto apps = bankAppsDefault.value();
    if (apps.size() == 1) {
        m_selectedBank = apps.front();
    } else if (apps.size() > 1) {
        if (const auto savedId = selectedBankDefault.value()) {
            m_selectedBank = firstApp(apps, [&](const BankApp& app) { return app.appId == savedId; });
            reportSelectedBank(u"Get"_s, u"Good"_s);
        } else {
            m_analytics->sendEvent(eventName(u"Get"_s, u"Fail"_s));
        }
    }
    // An empty result is not kept, so the next call reads the list and the saved id again.
    return m_selectedBank;
}

void DefaultBankAppManager::saveSelectedBank()
{
    reportSelectedBank(u"Save"_s);
    // Uses the member and not `selectedBank()`, so saving starts no lookup. With nothing selected,
    // an empty value takes the place of the saved id.
    selectedBankDefault.setValue(m_selectedBank ? m_selectedBank->appId : std::nullopt);
    Q_EMIT bankAppSaved(m_selectedBank);
}

void DefaultBankAppManager::setBankScheme(const QUrl& url)
{
    const auto link = url.toString(QUrl::FullyEncoded);
    // Any string contains the empty one, so without the first check an empty URL would match the
    // first app. When several links contain the URL, the first app in the list wins.
    const auto app = firstApp(bankAppsDefault.value(), [&](const BankApp& each) {
        return !link.isEmpty() && each.authLink.contains(link);
    });
    // Thrown before the assignment, so a failed call leaves the earlier merchant app in place.
    if (!app)
        throw SDKError(ErrorCode::bankAppNotFound);
    m_merchantBank = app;
}

void DefaultBankAppManager::reportSelectedBank(const QString& action, const QString& state) const
{
    m_analytics->sendEvent(eventName(action, state), {},
                           {{AnalyticsKey::Value, m_selectedBank ? m_selectedBank->name : u"None"_s}});
}

} // namespace kivo
