#pragma once

#include <QProcess>
#include <QTemporaryDir>

#include <filesystem>

namespace kivo::bench {

/// The sandbox bank in a process of its own, as a real bank is, so that what it keeps of each payment is not
/// counted against the process that pays. It runs from the construction to the destruction.
class BankProcess final {
public:
    /// Returns when the bank has written its settings. Throws `std::runtime_error` when it has not.
    BankProcess();
    ~BankProcess();
    Q_DISABLE_COPY_MOVE(BankProcess)

    /// The Settings.json that points the SDK, and a `RemoteBank`, at this bank.
    std::filesystem::path settingsFile() const;
    qint64 processId() const { return m_process.processId(); }

private:
    QTemporaryDir m_folder;
    QProcess m_process;
};

} // namespace kivo::bench
