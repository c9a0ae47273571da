#include "Platform/Keychain/UnwaitedSaves.h"

#include "Platform/Keychain/Keychain.h"
#include "Platform/Keychain/SecretConnection.h"
#include "Platform/Keychain/WriteWatch.h"
#include "Platform/Support/ApplicationEnd.h"
#include "Platform/Support/Diagnostics.h"

#include <algorithm>
#include <system_error>
#include <thread>

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

/// Whether `later` leaves every item that `earlier` changes as it wants it, so that `earlier` would only be
/// overwritten.
bool overwrites(const UnwaitedSave& later, const UnwaitedSave& earlier)
{
    return !earlier.replaces.empty() && std::ranges::all_of(earlier.replaces, [&](const auto& wanted) {
        return std::ranges::find(later.replaces, wanted) != later.replaces.end();
    });
}

QString failureOf(const UnwaitedSave& save)
{
    return save.kind == UnwaitedSave::Kind::removal
               ? u"A removal from the keychain that nobody waited for was not made:"_s
               : u"A keychain save that nobody waited for was dropped:"_s;
}

} // namespace

UnwaitedSaves& UnwaitedSaves::ofProcess()
{
    // Never destroyed: a save may still be under way while the process exits.
    static auto* const saves = new UnwaitedSaves;
    return *saves;
}

void UnwaitedSaves::add(UnwaitedSave save)
{
    // A logout must hold even if the application or the process ends first.
    setEndStep(EndStep::awaitKeychainSaves, &awaitAtEnd);
    const std::scoped_lock lock(m_mutex);
    std::erase_if(m_queue, [&](const UnwaitedSave& queued) { return overwrites(save, queued); });
    m_queue.push_back(std::move(save));
    if (m_isSaving)
        return;
    try {
        // The thread takes the lock before it looks at anything, so it finds the flag set.
        std::thread([this] { saveAll(); }).detach();
        m_isSaving = true;
        m_overdueAt = Clock::now() + Keychain::timeLimit;
    } catch (const std::system_error&) {
        m_queue.pop_back();
        qCWarning(diagnostics) << "A keychain save was dropped: no thread could be started for it.";
    }
}

void UnwaitedSaves::awaitAtEnd(EndMoment /*moment*/)
{
    ofProcess().waitUntilDone(Clock::time_point::max());
}

bool UnwaitedSaves::waitUntilDone(Clock::time_point deadline)
{
    std::unique_lock lock(m_mutex);
    while (m_isSaving) {
        const auto until = std::min(deadline, m_overdueAt);
        if (Clock::now() >= until)
            return false;
        m_changed.wait_until(lock, until);
    }
    return true;
}

void UnwaitedSaves::saveAll()
{
    std::unique_lock lock(m_mutex);
    while (!m_queue.empty()) {
        const auto save = std::move(m_queue.front());
        m_queue.pop_front();
        m_overdueAt = Clock::now() + Keychain::timeLimit;
        lock.unlock();
        make(save);
        lock.lock();
    }
    m_isSaving = false;
    m_changed.notify_all();
}

void UnwaitedSaves::make(const UnwaitedSave& save)
{
    try {
        SecretConnection::use([&](const SecretConnection& connection) {
            // The time that the save waited for the calls before it is not its own.
            ofProcess().step();
            save.make(connection);
        });
    } catch (const KeychainError& error) {
        // Nobody is waiting to hear of it, and on this thread nothing may escape.
        auto cause = error.reason();
        if (!cause.endsWith(u'.'))
            cause += u'.';
        warnFromAnyThread(failureOf(save) + u' ' + cause);
    } catch (...) {
        warnFromAnyThread(failureOf(save) + u" the cause is unknown."_s);
    }
}

void UnwaitedSaves::change(const std::function<void()>& send)
{
    using keychainWrites::Moment;
    auto& saves = ofProcess();
    saves.step();
    keychainWrites::watch(Moment::before);
    send();
    keychainWrites::watch(Moment::after);
    saves.step();
}

void UnwaitedSaves::step()
{
    const std::scoped_lock lock(m_mutex);
    m_overdueAt = Clock::now() + Keychain::timeLimit;
    m_changed.notify_all();
}

} // namespace kivo
