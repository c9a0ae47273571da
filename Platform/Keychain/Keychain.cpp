#include "Platform/Keychain/Keychain.h"

#include "Platform/Bundle/Bundle.h"
#include "Platform/Keychain/SecretConnection.h"
#include "Platform/Keychain/SecretItems.h"
#include "Platform/Keychain/UnwaitedSaves.h"
#include "Platform/Keychain/WriteWatch.h"
#include "Platform/Support/Diagnostics.h"

#include <QUuid>

#include <algorithm>
#include <atomic>
#include <functional>
#include <future>
#include <iterator>
#include <memory>
#include <thread>
#include <tuple>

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

/// Runs `operation` with the connection, unless `deadline` has passed first. It gets a thread of its own
/// because a call to a frozen keyring or bus cannot be interrupted, only left behind.
template<typename Operation>
auto onThreadOfItsOwn(Access access, Operation operation, std::chrono::steady_clock::time_point deadline)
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

    std::packaged_task call([operation = std::move(operation), progress, noAnswer] {
        return SecretConnection::use([&](const SecretConnection& connection) {
            // The call goes on or is given up in one step, taken by whichever of the two threads comes first:
            // so a change is either sent while its caller still waits, or never.
            const auto goOn = [&] {
                auto stage = Stage::searching;
                if (!progress->stage.compare_exchange_strong(stage, Stage::going) && stage != Stage::going)
                    throw noAnswer;
            };
            return operation(connection, goOn);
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

/// Runs `operation` with the connection after the saves that nobody waited for. Each of the two waits takes
/// the time limit at the most. `operation` calls its second argument once it has found what it changes and
/// before it sends a change.
template<typename Operation>
auto withConnection(Access access, Operation operation)
{
    using std::chrono::steady_clock;
    // A keyring that has let a caller down holds the saves too, which would only cost this caller a second
    // time limit before it failed all the same.
    if (overdueCalls > 0
        || !UnwaitedSaves::ofProcess().waitUntilDone(steady_clock::now() + Keychain::timeLimit))
        throw KeychainError(Kind::errorStatus, u"The keyring does not answer."_s);
    return onThreadOfItsOwn(access, std::move(operation), steady_clock::now() + Keychain::timeLimit);
}

/// Runs `operation` on the matching items, as `withConnection` does.
template<typename Operation>
auto withItems(SecretItems::Attributes wanted, Access access, Operation operation)
{
    return withConnection(access, [wanted = std::move(wanted), operation = std::move(operation)](
                                      const SecretConnection& connection, const auto& goOn) {
        const SecretItems items(connection, wanted);
        goOn();
        return operation(items);
    });
}

/// How often a read of a set starts again when the items that it found go before it has read them.
constexpr int maximumReads = 5;

constexpr auto generationAttribute = "generation";
constexpr auto stampAttribute = "stamp";
/// Tells saves apart that have the same number and stamp, such as two that processes made at the same moment.
constexpr auto identityAttribute = "save";

/// The number of the set's save that made an item: an item saved on its own counts as save 0.
qint64 generationOf(const SecretItems::Item& item)
{
    const auto found = item.attributes.find(generationAttribute);
    return found == item.attributes.end() ? 0 : QByteArray::fromStdString(found->second).toLongLong();
}

std::optional<QByteArray> stampOf(const SecretItems::Item& item)
{
    const auto found = item.attributes.find(stampAttribute);
    return found == item.attributes.end() ? std::nullopt
                                          : std::optional(QByteArray::fromStdString(found->second));
}

/// None for items of versions that gave saves no identity.
std::optional<std::string> identityOf(const SecretItems::Item& item)
{
    const auto found = item.attributes.find(identityAttribute);
    return found == item.attributes.end() ? std::nullopt : std::optional(found->second);
}

/// What tells one save of a set from every other. Saves are ordered by their number, and those of the same
/// number by their identity, so that every reader takes the same one for the newest.
struct SaveKey {
    qint64 number = 0;
    std::optional<std::string> identity;
    std::optional<QByteArray> stamp;

    static SaveKey of(const SecretItems::Item& item)
    {
        return {.number = generationOf(item), .identity = identityOf(item), .stamp = stampOf(item)};
    }

    bool operator==(const SaveKey&) const = default;
    bool isNewerThan(const SaveKey& other) const
    {
        return std::tie(number, identity) > std::tie(other.number, other.identity);
    }
};

bool counts(const Keychain::SetSaveFilter& filter, const SecretItems::Item& item)
{
    return filter(generationOf(item), stampOf(item));
}

/// Each member's items, searched one after the other on the connection, in the order of their paths, so
/// that two listings of the same items are alike whatever order the keyring answers in.
std::vector<std::vector<SecretItems::Item>>
itemsOfMembers(const SecretConnection& connection, const std::vector<SecretItems::Attributes>& members)
{
    std::vector<std::vector<SecretItems::Item>> result;
    for (const auto& member : members) {
        if (!result.empty())
            keychainReads::watch(result.size());
        auto items = SecretItems(connection, member).items();
        std::ranges::sort(items, {}, &SecretItems::Item::path);
        result.push_back(std::move(items));
    }
    return result;
}

/// Whether no member has any item.
bool isEmpty(const std::vector<std::vector<SecretItems::Item>>& members)
{
    return std::ranges::all_of(members, [](const auto& items) { return items.empty(); });
}

/// The path of the newest of `items` that counts.
std::optional<std::string> newestItem(const std::vector<SecretItems::Item>& items,
                                      const Keychain::SetSaveFilter& filter)
{
    std::optional<std::string> newest;
    qint64 newestNumber = 0;
    for (const auto& item : items) {
        if (counts(filter, item) && (!newest || generationOf(item) > newestNumber)) {
            newest = item.path;
            newestNumber = generationOf(item);
        }
    }
    return newest;
}

/// A whole save: its number and stamp, and each member's item of it.
struct WholeSave {
    qint64 number = 0;
    std::optional<QByteArray> stamp;
    std::vector<std::string> paths;
};

/// The newest save that counts and that each member has an item of.
std::optional<WholeSave> newestWholeSave(const std::vector<std::vector<SecretItems::Item>>& members,
                                         const Keychain::SetSaveFilter& filter)
{
    if (members.empty())
        return std::nullopt;
    std::vector<const SecretItems::Item*> candidates;
    for (const auto& item : members.front()) {
        if (counts(filter, item))
            candidates.push_back(&item);
    }
    std::ranges::sort(candidates, [](const auto* first, const auto* second) {
        return SaveKey::of(*first).isNewerThan(SaveKey::of(*second));
    });
    for (const auto* candidate : candidates) {
        const auto key = SaveKey::of(*candidate);
        WholeSave save{.number = key.number, .stamp = key.stamp, .paths = {}};
        for (const auto& items : members) {
            const auto found = std::ranges::find_if(
                items, [&](const SecretItems::Item& item) { return SaveKey::of(item) == key; });
            if (found == items.end())
                break;
            save.paths.push_back(found->path);
        }
        if (save.paths.size() == members.size())
            return save;
    }
    return std::nullopt;
}

/// The highest number of a save among `members`.
qint64 highestNumber(const std::vector<std::vector<SecretItems::Item>>& members)
{
    qint64 highest = 0;
    for (const auto& items : members) {
        for (const auto& item : items)
            highest = std::max(highest, generationOf(item));
    }
    return highest;
}

/// Removes the items of the saves that a whole new one replaces. One that is left does no harm, for the newer
/// save is read first and the next save takes it; so a failure here is logged as what it is, and the new save
/// stands.
void removeReplaced(const SecretConnection& connection,
                    const std::vector<std::vector<SecretItems::Item>>& replaced)
{
    try {
        for (const auto& items : replaced) {
            for (const auto& item : items)
                UnwaitedSaves::change([&] { SecretItems::remove(connection, item.path); });
        }
    } catch (const KeychainError& error) {
        warnFromAnyThread(u"A keychain save was made, and items of the saves before it are left behind: "_s
                          + error.reason());
    }
}

/// Sends one change of the keyring, which tests may watch.
void sendWatched(const std::function<void()>& send)
{
    keychainWrites::watch(keychainWrites::Moment::before);
    send();
    keychainWrites::watch(keychainWrites::Moment::after);
}

/// Changes the items with `change`, as `sendWatched` does.
template<typename Change>
auto changing(Change change)
{
    return [change = std::move(change)](const SecretItems& items) { sendWatched([&] { change(items); }); };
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
    struct Saved {
        SecretItems::Attributes wanted;
        QString label;
        QByteArray data;
    };
    std::vector<Saved> saved;
    for (const auto& [query, data] : entries)
        saved.push_back({.wanted = attributes(query, m_hostIdentity), .label = labelOf(query), .data = data});
    std::vector<SecretItems::Attributes> replaced;
    std::ranges::transform(saved, std::back_inserter(replaced), &Saved::wanted);
    UnwaitedSaves::ofProcess().add({
        .replaces = replaced,
        .make =
            [saved](const SecretConnection& connection) {
                for (const auto& [wanted, label, data] : saved) {
                    const SecretItems items(connection, wanted);
                    UnwaitedSaves::change([&] { items.save(label, data); });
                }
            },
    });
}

void Keychain::addWithoutWaiting(const KeychainQuery& query, const QByteArray& data) const
{
    UnwaitedSaves::ofProcess().add({
        .replaces = {},
        .make =
            [wanted = attributes(query, m_hostIdentity), label = labelOf(query),
             data](const SecretConnection& connection) {
                const SecretItems items(connection, wanted);
                if (items.isEmpty())
                    UnwaitedSaves::change([&] { items.create(label, data); });
            },
    });
}

std::optional<Keychain::SetSave> Keychain::readSet(const QList<KeychainQuery>& members,
                                                   const SetSaveFilter& counts) const
{
    std::vector<SecretItems::Attributes> wanted;
    for (const auto& member : members)
        wanted.push_back(attributes(member, m_hostIdentity));
    return withConnection(
        Access::reads,
        [wanted, counts](const SecretConnection& connection, const auto&) -> std::optional<SetSave> {
            // The members are listed one after the other, so another process's save may replace them all
            // between two listings, and a listing then holds no whole save although one stands. So only two
            // listings in a row that agree show that none stands. A keyring that never lets them agree is
            // given up on as one that does not answer, since the caller has given up by then.
            const auto until = std::chrono::steady_clock::now() + timeLimit;
            std::optional<std::vector<std::vector<SecretItems::Item>>> listedBefore;
            // Another process's save may also remove the items found before their secrets are read: the save
            // that took their place is read then.
            for (int secretReads = 0;;) {
                auto listed = itemsOfMembers(connection, wanted);
                const auto found = newestWholeSave(listed, counts);
                if (!found) {
                    if (isEmpty(listed) || listed == listedBefore)
                        return std::nullopt;
                    if (std::chrono::steady_clock::now() >= until)
                        throw KeychainError(Kind::errorStatus, u"The keyring does not answer."_s);
                    listedBefore = std::move(listed);
                    continue;
                }
                try {
                    SetSave save{.number = found->number, .stamp = found->stamp, .values = {}};
                    for (const auto& path : found->paths)
                        save.values.append(SecretItems::secretOf(connection, path));
                    return save;
                } catch (const KeychainError& error) {
                    if (error.kind != Kind::itemNotFound || ++secretReads == maximumReads)
                        throw;
                }
                listedBefore.reset();
            }
        });
}

void Keychain::saveSetWithoutWaiting(const QList<KeychainQuery>& members,
                                     const QList<std::optional<QByteArray>>& values, qint64 number,
                                     const QByteArray& stamp, const SetSaveFilter& counts) const
{
    struct Member {
        SecretItems::Attributes wanted;
        QString label;
        std::optional<QByteArray> value;
    };
    std::vector<Member> saved;
    for (qsizetype index = 0; index < members.size(); ++index) {
        saved.push_back({.wanted = attributes(members[index], m_hostIdentity),
                         .label = labelOf(members[index]),
                         .value = values.value(index)});
    }
    const bool isWhole =
        std::ranges::all_of(saved, [](const Member& member) { return member.value.has_value(); });
    std::vector<SecretItems::Attributes> replaced;
    if (isWhole)
        std::ranges::transform(saved, std::back_inserter(replaced), &Member::wanted);

    UnwaitedSaves::ofProcess().add({
        .replaces = replaced,
        .make =
            [saved, number, stamp, counts](const SecretConnection& connection) {
                // A removal that came after the save was asked for has the last word.
                if (!counts(number, stamp)) {
                    warnFromAnyThread(
                        u"A keychain save was not made: its set was removed after it was asked for."_s);
                    return;
                }
                std::vector<SecretItems::Attributes> wanted;
                std::ranges::transform(saved, std::back_inserter(wanted), &Member::wanted);
                const auto before = itemsOfMembers(connection, wanted);
                const auto current = newestWholeSave(before, counts);
                // Newer than all that it replaces, also when the clock has been set back since they were
                // made.
                const auto numbered = std::max(number, highestNumber(before) + 1);
                // An identity of its own keeps the keyring from replacing the items of a save that another
                // process makes at the same moment with the same number and stamp, member by member.
                const SecretItems::Attributes marked{
                    {generationAttribute, std::to_string(numbered)},
                    {stampAttribute, stamp.toStdString()},
                    {identityAttribute, QUuid::createUuid().toString(QUuid::Id128).toStdString()}};

                for (std::size_t index = 0; index < saved.size(); ++index) {
                    const SecretItems items(connection, saved[index].wanted);
                    auto value = saved[index].value;
                    if (!value) {
                        if (const auto kept = current ? std::optional(current->paths[index])
                                                      : newestItem(before[index], counts))
                            value = SecretItems::secretOf(connection, *kept);
                    }
                    if (value)
                        UnwaitedSaves::change([&] { items.create(saved[index].label, *value, marked); });
                }
                // Only now that every member of the new save is in may the earlier ones go. Each of them is
                // older, since the new number is above all of theirs.
                removeReplaced(connection, before);
            },
    });
}

void Keychain::removeSet(const QList<KeychainQuery>& members) const
{
    std::vector<SecretItems::Attributes> removed;
    for (const auto& member : members)
        removed.push_back(attributes(member, m_hostIdentity));
    // The saves queued before may land later; the set's stamps keep them from counting, so the removal need
    // not wait for them, and its caller waits one time limit at the most.
    onThreadOfItsOwn(
        Access::writes,
        [removed](const SecretConnection& connection, const auto& goOn) {
            const auto found = itemsOfMembers(connection, removed);
            goOn();
            for (const auto& items : found) {
                for (const auto& item : items)
                    sendWatched([&] { SecretItems::remove(connection, item.path); });
            }
        },
        std::chrono::steady_clock::now() + timeLimit);
}

void Keychain::removeSetWithoutWaiting(const QList<KeychainQuery>& members) const
{
    std::vector<SecretItems::Attributes> removed;
    for (const auto& member : members)
        removed.push_back(attributes(member, m_hostIdentity));
    UnwaitedSaves::ofProcess().add({
        .replaces = removed,
        .make =
            [removed](const SecretConnection& connection) {
                // A save asked for after the removal is queued behind it, so every item found is older.
                for (const auto& items : itemsOfMembers(connection, removed)) {
                    for (const auto& item : items)
                        UnwaitedSaves::change([&] { SecretItems::remove(connection, item.path); });
                }
            },
        .kind = UnwaitedSave::Kind::removal,
    });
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
