#pragma once

#include "Platform/Bundle/Bundle.h"

#include <QCoreApplication>
#include <QProcess>

#include <gtest/gtest.h>

namespace kivo::test {

/// Runs FingerprintHost as the test's own application, and returns what it printed.
inline QByteArray runFingerprintHost(const QStringList& options = {})
{
    QProcess host;
    host.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    host.start(QCoreApplication::applicationDirPath() + QStringLiteral("/FingerprintHost"),
               QStringList(Bundle::main().path()) + options);
    EXPECT_TRUE(host.waitForFinished());
    EXPECT_EQ(host.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(host.exitCode(), 0);
    return host.readAllStandardOutput();
}

} // namespace kivo::test
