#include "Platform/Keychain/Keychain.h"

#include "Platform/Bundle/Bundle.h"
#include "Platform/Keychain/SecretConnection.h"
#include "Platform/Keychain/SecretItems.h"

#include <QCoreApplication>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <system_error>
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

/// Runs `operation` on the matching items, unless `deadline` has passed first. It gets a thread of its own
/// because a call to a frozen keyring or bus cannot always be interrupted, only left behind.
template<typename Operation>
auto onThreadOfItsOwn(SecretItems::Attributes wanted, Operation operation,
                      std::chrono::steady_clock::time_point deadline)
{
    const KeychainError noAnswer(Kind::errorStatus, u"The keyring does not answer."_s);
    if (overdueCalls > 0)
        throw noAnswer;

    // Set by whichever comes first, the answer or the time limit.
    const auto isSettled = std::make_shared<std::atomic<bool>>(false);

    std::packaged_task call(
        [wanted = std::move(wanted), operation = std::move(operation), isSettled, noAnswer] {
            return SecretConnection::use([&](const SecretConnection& connection) {
                const SecretItems items(connection, wanted);
                // A write that was reported as failed must not happen once the keyring wakes up.
                if (*isSettled)
                    throw noAnswer;
                return operation(items);
            });
        });
    auto result = call.get_future();

    std::thread([call = std::move(call), isSettled]() mutable {
        call();
        if (isSettled->exchange(true))
            --overdueCalls;
    }).detach();

    if (result.wait_until(deadline) == std::future_status::timeout && !isSettled->exchange(true)) {
        ++overdueCalls;
        throw noAnswer;
    }
    return result.get();
}

/// The saves whose callers went on without waiting for them, made one after another in the order that they
/// were asked for. Every other call waits for those that came before it, so that none finds what is about to
/// change.
class UnwaitedSaves final {
public:
    static UnwaitedSaves& ofProcess()
    {
        // Never destroyed: a save may still be under way while the process exits.
        static auto* const saves = new UnwaitedSaves;
        return *saves;
    }

    void add(std::function<void()> save)
    {
        const std::scoped_lock lock(m_mutex);
        m_queue.push_back(std::move(save));
        if (m_isSaving)
            return;
        try {
            // The thread takes the lock before it looks at anything, so it finds the flag set.
            std::thread([this] { saveAll(); }).detach();
            m_isSaving = true;
        } catch (const std::system_error&) {
            // Without a thread the save is dropped, as a failed one is.
            m_queue.pop_back();
        }
    }

    bool waitUntilDone(std::chrono::steady_clock::time_point deadline)
    {
        std::unique_lock lock(m_mutex);
        return m_done.wait_until(lock, deadline, [this] { return !m_isSaving; });
    }

private:
    void saveAll()
    {
        std::unique_lock lock(m_mutex);
        while (!m_queue.empty()) {
            const auto save = std::move(m_queue.front());
            m_queue.pop_front();
            lock.unlock();
            save();
            lock.lock();
        }
        m_isSaving = false;
        m_done.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable m_done;
    std::deque<std::function<void()>> m_queue;
    bool m_isSaving = false;
};

/// Runs `operation` on the matching items after the saves that nobody waited for. Each of the two waits
/// takes the time limit at the most.
template<typename Operation>
auto withItems(SecretItems::Attributes wanted, Operation operation)
{
    using std::chrono::steady_clock;
    if (!UnwaitedSaves::ofProcess().waitUntilDone(steady_clock::now() + Keychain::timeLimit))
        throw KeychainError(Kind::errorStatus, u"The keyring does not answer."_s);
    return onThreadOfItsOwn(std::move(wanted), std::move(operation),
                            steady_clock::now() + Keychain::timeLimit);
}

/// Updates the items, or adds one when there is none.
auto saving(QString label, QByteArray data)
{
    return [label = std::move(label), data = std::move(data)](const SecretItems& items) {
        if (items.isEmpty())
            items.create(label, data);
        else
            items.setSecrets(data);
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
    return withItems(attributes(query, m_hostIdentity),
                     [](const SecretItems& items) { return items.firstSecret(); });
}

bool Keychain::exists(const KeychainQuery& query) const
{
    return withItems(attributes(query, m_hostIdentity),
                     [](const SecretItems& items) { return !items.isEmpty(); });
}

void Keychain::add(const KeychainQuery& query, const QByteArray& data) const
{
    withItems(attributes(query, m_hostIdentity), [label = labelOf(query), data](const SecretItems& items) {
        if (!items.isEmpty())
            throw KeychainError(Kind::itemAlreadyExist);
        items.create(label, data);
    });
}

void Keychain::update(const KeychainQuery& query, const QByteArray& data) const
{
    withItems(attributes(query, m_hostIdentity), [data](const SecretItems& items) {
        if (items.isEmpty())
            throw KeychainError(Kind::itemNotFound);
        items.setSecrets(data);
    });
}

void Keychain::save(const KeychainQuery& query, const QByteArray& data) const
{
    withItems(attributes(query, m_hostIdentity), saving(labelOf(query), data));
}

void Keychain::saveWithoutWaiting(const KeychainQuery& query, const QByteArray& data) const
{
    // An application that quits just after a save still has it made, unless the keyring does not answer.
    [[maybe_unused]] static const bool isAwaitedOnQuit = [] {
        qAddPostRoutine(
            [] { UnwaitedSaves::ofProcess().waitUntilDone(std::chrono::steady_clock::now() + timeLimit); });
        return true;
    }();
    UnwaitedSaves::ofProcess().add(
        [wanted = attributes(query, m_hostIdentity), save = saving(labelOf(query), data)] {
            try {
                onThreadOfItsOwn(wanted, save, std::chrono::steady_clock::now() + timeLimit);
            } catch (...) {
                // Nobody is waiting to hear of it, and on this thread nothing may escape.
            }
        });
}

void Keychain::remove(const KeychainQuery& query) const
{
    withItems(attributes(query, m_hostIdentity), [](const SecretItems& items) {
        if (items.isEmpty())
            throw KeychainError(Kind::itemNotFound);
        items.removeAll();
    });
}

} // namespace kivo
