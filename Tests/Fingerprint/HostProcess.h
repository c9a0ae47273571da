#pragma once

#include "Platform/Bundle/Bundle.h"

#include <QCoreApplication>
#include <QProcess>

#include <gtest/gtest.h>

#include <chrono>

namespace kivo::test {

/// Runs FingerprintHost as the test's own application, and returns what it printed. A host that has not
/// ended in time is killed and fails the test: one that hangs at its exit must not hold up the cases that
/// follow.
inline QByteArray runFingerprintHost(const QStringList& options = {})
{
    // Far more than a host takes, a tenth of a second, and short enough that each case of a test may hang
    // within the test's own time limit.
    constexpr std::chrono::milliseconds limit = std::chrono::seconds(10);
    QProcess host;
    host.start(QCoreApplication::applicationDirPath() + QStringLiteral("/FingerprintHost"),
               QStringList(Bundle::main().path()) + options);
    const bool hasEnded = host.waitForFinished(int(limit.count()));
    if (!hasEnded) {
        host.kill();
        host.waitForFinished();
    }
    const auto printed = host.readAllStandardOutput();
    const auto said = host.readAllStandardError();
    const auto output = [&] {
        return testing::Message() << "\nIt printed:\n"
                                  << printed.toStdString() << "\nand said:\n"
                                  << said.toStdString();
    };
    EXPECT_TRUE(hasEnded) << "The host had not ended after " << limit.count() << " ms, and was killed."
                          << output();
    if (hasEnded) {
        EXPECT_EQ(host.exitStatus(), QProcess::NormalExit) << output();
        EXPECT_EQ(host.exitCode(), 0) << output();
    }
    return printed;
}

} // namespace kivo::test
