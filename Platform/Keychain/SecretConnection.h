#pragma once

#include "Platform/Keychain/KeychainError.h"

#include <mutex>

struct _SecretService;

namespace kivo {

/// The process's connection to the Secret Service: one for each session bus, kept with its encrypted session,
/// because opening them costs more than most calls. It is shared by every thread, one call at a time, and
/// opened anew when the service has gone or been restarted.
class SecretConnection final {
public:
    /// Runs `call` with the connection to the current session bus. When it fails because the service has gone
    /// or been restarted meanwhile, runs it once more on a fresh connection: so every call must be safe to
    /// repeat.
    template<typename Call>
    static auto use(const Call& call)
    {
        SecretConnection connection;
        try {
            return call(connection);
        } catch (const KeychainError& error) {
            if (error.kind != KeychainError::Kind::errorStatus || !connection.hasGone())
                throw;
        }
        connection.forget();
        return call(connection);
    }

    ~SecretConnection();
    Q_DISABLE_COPY_MOVE(SecretConnection)

    /// Connects unless it is connected to the current session bus. Throws `KeychainError`.
    _SecretService* service() const;

private:
    /// Waits for the calls of other threads.
    SecretConnection();

    /// Whether the service has gone or been restarted since it was connected.
    bool hasGone() const;
    /// Makes the next call connect anew.
    void forget() const;

    std::unique_lock<std::mutex> m_lock;
};

} // namespace kivo
