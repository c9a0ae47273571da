/*
 * Checks how the settings and the translations are read from the resource bundle, and what is left
 * when they are defective or absent. Defects are made by patching the shipped document in memory.
 * The tests that need another bundle on disk build one under the home directory, and they do so
 * before anything else asks for a resource.
 */
#include "KivoSdk/Resources/Settings.h"

#include "KivoSdk/Resources/L10n.h"
#include "KivoSdk/Resources/SdkBundle.h"
#include "Platform/Json/Json.h"
#include "Tests/Support/Awaiting.h"
#include "Tests/Support/HostApp.h"

#include <QDir>
#include <QFile>
#include <QLocale>

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace kivo::test {
namespace {

/// Gives the host an empty bundle of its own. The SDK looks for the bundle once, so a test that calls this
/// must run alone.
QDir useEmptyBundle()
{
    // The folder gets no Settings.json, which is what makes the settings report a missing file.
    Bundle::setMainPath(QDir::homePath());
    QDir::home().mkpath("KivoSdkResourcesBundle/Texts/en");
    return QDir::home().filePath("KivoSdkResourcesBundle");
}

TEST(Settings, TheShippedFileNamesNoRealHost)
{
    // Must hold before the loop, because value() throws when a host has no address.
    ASSERT_FALSE(Settings::current().problem);
    for (const auto& [host, name] : rawValues(HostType()))
        EXPECT_TRUE(Settings::current().url(host).value().host().endsWith(".invalid"));
}

TEST(Settings, ADefectIsNamedAndLeavesNoHost)
{
    const auto shipped = json::parse(sdkBundle().resource("Settings.json").value()).value();
    // In a merge patch null removes the key, so the null rows test a missing key and the others a
    // wrong value.
    const std::pair<const char*, const char*> defects[] = {
        {R"({"hosts": {"mockServer": null}})", "hosts.mockServer"},
        {R"({"hosts": {"productionGateway": "http://gateway.invalid"}})", "hosts.productionGateway"},
        {R"({"hosts": {"ipFallback": "https://"}})", "hosts.ipFallback"},
        {R"({"networkState": "PROM"})", "networkState"},
        {R"({"clickstream": null})", "clickstream"},
        {R"({"trustAnchors": [1]})", "trustAnchors"},
    };
    for (const auto& [patch, named] : defects) {
        // Each patch goes onto a fresh copy, so that one defect is present at a time.
        auto document = shipped;
        document.merge_patch(json::parse(patch).value());
        const auto settings = Settings::parse(json::serialize(document));

        EXPECT_THAT(settings.problem.value_or("").toStdString(), HasSubstr(named));
        // No patch touches this host, yet it is withheld: a single defect makes all the settings
        // unusable, not just the named entry.
        EXPECT_FALSE(settings.url(HostType::testGateway1));
    }
}

TEST(Settings, AMissingFileIsAProblemAndNoCrash)
{
    // In a shared process the bundle may already have been found, so the test ends here without
    // checking anything.
    if (!HostApp::runsAlone())
        return;
    useEmptyBundle();
    EXPECT_THAT(Settings::current().problem.value_or("").toStdString(), HasSubstr("the file is missing"));
    EXPECT_EQ(sdkVersion(), "No info");
}

TEST(L10n, ATableOfTheBundleTranslatesItsOwnKeysOnly)
{
    if (!HostApp::runsAlone())
        return;
    QFile table(useEmptyBundle().filePath("Texts/en/Alert.json"));
    ASSERT_TRUE(table.open(QIODevice::WriteOnly));
    table.write(R"({"connect.title": "100%% of %@ on %@"})");
    // Closing flushes the table to disk before the first lookup reads it.
    table.close();
    QLocale::setDefault(QLocale("en_US"));

    // "%%" becomes "%", and an inserted value is not scanned again: the "%@" given as the first
    // argument stays, and 4821 goes to the second placeholder.
    EXPECT_EQ(L10n::Alert::connectTitle(u"%@", 4821), "100% of %@ on 4821");
    // A key absent from the table falls back to the built-in Russian text, and the table for Alert
    // has no effect on Common.
    EXPECT_EQ(L10n::Alert::buttonCloseTitle(), "Закрыть");
    EXPECT_EQ(L10n::Common::connectTitle(), "Подключить");
}

} // namespace
} // namespace kivo::test
