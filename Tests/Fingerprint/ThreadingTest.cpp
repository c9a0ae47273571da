#include "Sandbox/Keyring/PrivateKeyring.h"
#include "Tests/Fingerprint/Collector.h"
#include "Tests/Fingerprint/HostProcess.h"

#include <atomic>
#include <set>

namespace kivo::test {
namespace {

using Threading = Collector;

/// Holds every report's thread until it is opened.
struct Gate final : FPMetricPatch {
    FPValue getPatchedValue(const FPValue& current, FPMetricResolver&) const override
    {
        ++arrivals;
        isOpen.wait(false);
        return current;
    }

    void open()
    {
        isOpen = true;
        isOpen.notify_all();
    }

    mutable std::atomic<int> arrivals = 0;
    std::atomic<bool> isOpen = false;
};

TEST_F(Threading, TheGuiThreadWaitsForNoReportNotEvenToDropTheCollector)
{
    const auto gate = std::make_shared<Gate>();
    configuration->metricPatches[FPMetric::deviceName] = gate;

    const auto scope = Scope::begin();
    auto abandoned = provider().rawReport(FPReportType::full);
    ASSERT_TRUE(waitUntil([&] { return gate->arrivals == 1; }));
    scope->leave();
    EXPECT_THROW(await(std::move(abandoned)), Cancelled);

    auto next = provider().rawReport(FPReportType::full);
    dropProvider();
    drainEvents();
    EXPECT_FALSE(next.isReady());

    gate->open();
    EXPECT_TRUE(await(std::move(next)).contains("LocationHash"));
}

TEST_F(Threading, SimultaneousFirstReportsAgreeOnTheIdentifiers)
{
    std::vector<Task<json::Value>> reports;
    for (int i = 0; i < 8; ++i)
        reports.push_back(provider().rawReport(FPReportType::full));

    std::set<json::Value> keys;
    for (auto& pending : reports)
        keys.insert(await(std::move(pending))["AppKey"]);
    EXPECT_EQ(keys.size(), 1);
}

TEST_F(Threading, AReportMayOutliveTheApplication)
{
    const sandbox::PrivateKeyring keyring;
    EXPECT_EQ(runFingerprintHost({QStringLiteral("--exit-early")}).toStdString(),
              "finished after the application\n");
}

TEST_F(Threading, AReportUnderWayWhenMainReturnsFindsWhatItUsesStillThere)
{
    const sandbox::PrivateKeyring keyring;
    // A report takes some tens of milliseconds, so the returns fall at each stage of it and after its end.
    for (const int milliseconds : {1, 2, 3, 5, 8, 12, 20, 30, 50, 80}) {
        SCOPED_TRACE(milliseconds);
        runFingerprintHost({QStringLiteral("--exit-after"), QString::number(milliseconds)});
    }
}

} // namespace
} // namespace kivo::test
