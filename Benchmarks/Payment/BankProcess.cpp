#include "Benchmarks/Payment/BankProcess.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>

using namespace Qt::StringLiterals;

namespace kivo::bench {

BankProcess::BankProcess()
{
    // What the bank prints of each payment would pile up here unread.
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QCoreApplication::applicationDirPath() + u"/kivo-sandbox"_s,
                    {u"--write-settings"_s, QString::fromStdString(settingsFile().string())});
    if (!m_process.waitForStarted())
        throw std::runtime_error("the sandbox bank did not start");

    // The bank moves the file into place whole once all its hosts listen.
    const QDeadlineTimer deadline(std::chrono::seconds(30));
    while (!QFileInfo::exists(QString::fromStdString(settingsFile().string()))) {
        if (deadline.hasExpired() || m_process.state() != QProcess::Running)
            throw std::runtime_error("the sandbox bank did not write its settings");
        QThread::msleep(10);
    }
}

BankProcess::~BankProcess()
{
    m_process.terminate();
    if (!m_process.waitForFinished())
        m_process.kill();
}

std::filesystem::path BankProcess::settingsFile() const
{
    return std::filesystem::path(m_folder.path().toStdString()) / "Settings.json";
}

} // namespace kivo::bench
