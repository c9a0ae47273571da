#include "Platform/Keychain/Keychain.h"

#include "Platform/Bundle/Bundle.h"
#include "Platform/Keychain/SecretConnection.h"
#include "Platform/Keychain/SecretItems.h"
#include "Platform/Keychain/UnwaitedSaves.h"
#include "Platform/Keychain/WriteWatch.h"

#include <atomic>
#include <future>
#include <memory>
#include <thread>

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

using Kind = KeychainError::Kind;

/// Calls whose caller has given up and which the keyring has still not answered.
constinit std::atomic<int> overdueCalls = 0;

SecretItems::Attributes attributes(const KeychainQuery& query, const QString& hostIdentity)
{
    SecretItems::Attributes result;
    if (query.accessGroup)
        result["access-group"] = query.accessGroup->toStdString();
    else
        result["host-application"] = hostIdentity.toStdString();
    if (query.service)
        result["service"] = query.service->toStdString();
    if (query.account)
        result["account"] = query.account->toStdString();
    return result;
}

/// Whether an operation changes the keyring.
enum class Access { reads, writes };

/// Where a call on a thread of its own has got to.
enum class Stage { searching, going, givenUp };

/// Runs `operation` on the matching items, unless `deadline` has passed first. It gets a thread of its own
/// because a call to a frozen keyring or bus cannot always be interrupted, only left behind.
template<typename Operation>
auto onThreadOfItsOwn(SecretItems::Attributes wanted, Access access, Operation operation,
                      std::chrono::steady_clock::time_point deadline)
{
    const KeychainError noAnswer(Kind::errorStatus, u"The keyring does not answer."_s);
    if (overdueCalls > 0)
        throw noAnswer;

    struct Progress {
        /// Set by whichever comes first, the answer or the time limit.
        std::atomic<bool> isSettled = false;
        std::atomic<Stage> stage = Stage::searching;
    };
    const auto progress = std::make_shared<Progress>();

    std::packaged_task call(
        [wanted = std::move(wanted), operation = std::move(operation), progress, noAnswer] {
            return SecretConnection::use([&](const SecretConnection& connection) {
                const SecretItems items(connection, wanted);
                // The call goes on or is given up in one step, taken by whichever of the two threads comes
                // first: so a change is either sent while its caller still waits, or never.
                auto stage = Stage::searching;
                if (!progress->stage.compare_exchange_strong(stage, Stage::going) && stage != Stage::going)
                    throw noAnswer;
                return operation(items);
            });
        });
    auto result = call.get_future();

    std::thread([call = std::move(call), progress]() mutable {
        call();
        if (progress->isSettled.exchange(true))
            --overdueCalls;
    }).detach();

    if (result.wait_until(deadline) == std::future_status::timeout && !progress->isSettled.exchange(true)) {
        ++overdueCalls;
        auto stage = Stage::searching;
        if (progress->stage.compare_exchange_strong(stage, Stage::givenUp) || access == Access::reads)
            throw noAnswer;
        // The keyring has the change, and makes it whenever it wakes up.
        throw KeychainError(Kind::outcomeUnknown,
                            u"The keyring has not answered a change that it was sent."_s);
    }
    return result.get();
}

/// Runs `operation` on the matching items after the saves that nobody waited for. Each of the two waits
/// takes the time limit at the most.
template<typename Operation>
auto withItems(SecretItems::Attributes wanted, Access access, Operation operation)
{
    using std::chrono::steady_clock;
    if (!UnwaitedSaves::ofProcess().waitUntilDone(steady_clock::now() + Keychain::timeLimit))
        throw KeychainError(Kind::errorStatus, u"The keyring does not answer."_s);
    return onThreadOfItsOwn(std::move(wanted), access, std::move(operation),
                            steady_clock::now() + Keychain::timeLimit);
}

/// Changes the items with `change`, which tests may watch.
template<typename Change>
auto changing(Change change)
{
    return [change = std::move(change)](const SecretItems& items) {
        keychainWrites::watch(keychainWrites::Moment::before);
        change(items);
        keychainWrites::watch(keychainWrites::Moment::after);
    };
}

} // namespace

Keychain::Keychain()
    : m_hostIdentity(Bundle::hostIdentity())
{
}

QString Keychain::labelOf(const KeychainQuery& query) const
{
    // What a person sees in the keyring's own window.
    return u"%1: %2"_s.arg(query.accessGroup.value_or(m_hostIdentity),
                           query.account.value_or(query.service.value_or(QString())));
}

std::optional<QByteArray> Keychain::read(const KeychainQuery& query) const
{
    return withItems(attributes(query, m_hostIdentity), Access::reads,
                     [](const SecretItems& items) { return items.firstSecret(); });
}

bool Keychain::exists(const KeychainQuery& query) const
{
    return withItems(attributes(query, m_hostIdentity), Access::reads,
                     [](const SecretItems& items) { return !items.isEmpty(); });
}

void Keychain::add(const KeychainQuery& query, const QByteArray& data) const
{
    withItems(attributes(query, m_hostIdentity), Access::writes,
              changing([label = labelOf(query), data](const SecretItems& items) {
                  if (!items.isEmpty())
                      throw KeychainError(Kind::itemAlreadyExist);
                  items.create(label, data);
              }));
}

void Keychain::update(const KeychainQuery& query, const QByteArray& data) const
{
    withItems(attributes(query, m_hostIdentity), Access::writes, changing([data](const SecretItems& items) {
                  if (items.isEmpty())
                      throw KeychainError(Kind::itemNotFound);
                  items.setSecrets(data);
              }));
}

void Keychain::save(const KeychainQuery& query, const QByteArray& data) const
{
    withItems(
        attributes(query, m_hostIdentity), Access::writes,
        changing([label = labelOf(query), data](const SecretItems& items) { items.save(label, data); }));
}

void Keychain::saveWithoutWaiting(const KeychainQuery& query, const QByteArray& data) const
{
    saveWithoutWaiting({{.query = query, .data = data}});
}

void Keychain::saveWithoutWaiting(const QList<Entry>& entries) const
{
    UnwaitedSaves::Save save;
    for (const auto& [query, data] : entries)
        save.push_back({.wanted = attributes(query, m_hostIdentity), .label = labelOf(query), .data = data});
    UnwaitedSaves::ofProcess().add(std::move(save));
}

void Keychain::removeWithoutWaiting(const QList<KeychainQuery>& queries) const
{
    UnwaitedSaves::Save removal;
    for (const auto& query : queries)
        removal.push_back({.wanted = attributes(query, m_hostIdentity), .label = labelOf(query), .data = {}});
    UnwaitedSaves::ofProcess().add(std::move(removal));
}

void Keychain::remove(const KeychainQuery& query) const
{
    withItems(attributes(query, m_hostIdentity), Access::writes, changing([](const SecretItems& items) {
                  if (items.isEmpty())
                      throw KeychainError(Kind::itemNotFound);
                  items.removeAll();
              }));
}

} // namespace kivo
