#pragma once

#include "Fingerprint/FPReportProvider.h"
#include "Platform/Time/Clock.h"
#include "Tests/Support/Awaiting.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kivo::test {

/// Interfaces that the test lists. Routes and name servers still come from the files under `root`.
struct ListedInterfaces final : NetworkInterfaces {
    using NetworkInterfaces::NetworkInterfaces;
    std::optional<std::vector<NetworkInterface>> all() const override { return list; }

    std::optional<std::vector<NetworkInterface>> list;
};

/// A collector with empty user defaults. It is made for the first report, so sources can be replaced until
/// then.
class Collector : public testing::Test {
protected:
    Collector() { clearUserDefaults(); }

    static void clearUserDefaults()
    {
        QDir(QDir::homePath() + QStringLiteral("/.config/KivoSdk")).removeRecursively();
    }

    FPReportProvider& provider()
    {
        if (!m_provider)
            m_provider.emplace(configuration, sources);
        return *m_provider;
    }

    void dropProvider() { m_provider.reset(); }

    json::Value report(FPReportType type = FPReportType::full) { return await(provider().rawReport(type)); }
    json::Value report(std::vector<FPMetric> metrics)
    {
        return await(provider().rawReportWithMetrics(std::move(metrics)));
    }

    /// Writes a file under `root`.
    void writeSystemFile(const QString& path, const QByteArray& content) const
    {
        QFile file(root.path() + path);
        QDir().mkpath(QFileInfo(file).path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QTemporaryDir root;
    std::shared_ptr<FPConfiguration> configuration = std::make_shared<FPConfiguration>();
    FPSources sources;

private:
    std::optional<FPReportProvider> m_provider;
};

} // namespace kivo::test
