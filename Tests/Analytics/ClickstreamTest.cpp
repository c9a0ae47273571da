/*
 * Checks when and with what settings the service hands analytics to a Clickstream library that is
 * loaded at run time. A test picks the endpoint and key through the served schemas or the
 * installed Settings, loads the library, runs the service and then reads back, as JSON, which
 * clients and events the library recorded. The library has to be loaded before config, because a
 * service that was configured without it does not pick it up later.
 */
#include "Sandbox/Clickstream/Clickstream.h"

#include "KivoSdk/Core/UserDefault.h"
#include "KivoSdk/Resources/Settings.h"
#include "Tests/Analytics/AnalyticsFixture.h"

#include <QCoreApplication>
#include <QLibrary>

using testing::IsEmpty;

using namespace Qt::StringLiterals;

namespace kivo::test {

namespace {

struct Clickstream : AnalyticsFixture {
    // The stand-in keeps what it was given for as long as it is loaded, the SDK finds it only once a host has
    // loaded it, and a process reads the settings and the served configuration once. So each test leaves the
    // process as the next launch finds it.
    ~Clickstream() override
    {
        library.unload();
        Settings::install(shipped);
        forgetCachedDefaults();
    }

    static void serve(const QString& endpoint, const QString& apiKey = u"served"_s)
    {
        Schemas schemas;
        schemas.clickstreamUrl = endpoint;
        schemas.clickstreamApiKey = apiKey;
        schemasDefault.setValue(schemas);
    }

    static void setUpSettingsKey(const QString& apiKey)
    {
        // Starts from a copy of the current settings, so only the key changes and the endpoint
        // stays as shipped.
        auto settings = Settings::current();
        settings.clickstreamApiKey = apiKey;
        Settings::install(settings);
    }

    json::Value journal()
    {
        // The function is looked up by name in the loaded library, and decltype takes its
        // signature from the header. QLibrary::resolve loads the library if that has not happened
        // yet, so call this only once a test wants it loaded.
        const auto read =
            reinterpret_cast<decltype(&clickstreamJournal)>(library.resolve("clickstreamJournal"));
        return json::Value::parse(read());
    }

    // Taken while the fixture is built, before a test body can install other settings, so the
    // destructor has the right ones to put back.
    const Settings shipped = Settings::current();
    QLibrary library{QCoreApplication::applicationDirPath() + u"/libClickstream.so"_s};
};

TEST_F(Clickstream, GetsEventsWhenTheHostHasLoadedIt)
{
    serve(u"https://served.invalid/metrics"_s);
    toggles->setFeatures({{u"allowClickStreamAllCerts"_s, true}});
    ASSERT_TRUE(library.load());

    // Sent before config, so it must be lost: the three events checked below do not include it.
    service->sendEvent(u"BeforeConfig"_s, u"dropped"_s);
    service->config();
    service->sendError(u"Error"_s, SDKError(ErrorCode::failDecode), {{u"statusCode"_s, 0}});

    const json::Value client{{"endpoint", "https://served.invalid/metrics"},
                             {"apiKey", "served"},
                             {"userLoginId", identifiers->userId().toStdString()},
                             {"debugMode", true},
                             {"detectsLocation", false},
                             {"retentionSeconds", 604'800}};
    EXPECT_EQ(journal()["clients"], json::Value::array({client}));

    auto events = journal()["events"];
    ASSERT_EQ(events.size(), 3u);
    EXPECT_TRUE(events[0]["properties"].contains("SDKVersion"));
    EXPECT_EQ(events[1]["name"], "Start session SDK");
    // Comparing the dumped text also pins the types: the number 0 passed as statusCode arrives as
    // the string "0", and the error code as "-4".
    EXPECT_EQ(events[2]["properties"].dump(), R"({"errorCode":"-4","errorDescription":"","statusCode":"0"})");
}

TEST_F(Clickstream, IsNeverLoadedByTheSdk)
{
    setUpSettingsKey(u"deployed"_s);
    // The key is already set and only the library is absent, so its absence alone leaves this
    // service without a client, even after the load below.
    service->config();
    ASSERT_TRUE(library.load());
    service->finishSession();
    EXPECT_THAT(journal()["clients"], IsEmpty());

    // A new service looks again and finds the library. Nothing was served in this test, so the
    // endpoint comes from the settings.
    DefaultAnalyticsService(toggles, identifiers).config();
    EXPECT_EQ(journal()["clients"][0]["endpoint"], Settings::current().clickstreamUrl.toStdString());
}

TEST_F(Clickstream, StaysSilentWithoutAKey)
{
    serve(u"https://served.invalid/metrics"_s, u""_s);
    setUpSettingsKey(u""_s);
    ASSERT_TRUE(library.load());
    service->config();
    service->sendEvent(u"Event"_s, u"value"_s);
    EXPECT_THAT(journal()["clients"], IsEmpty());
    EXPECT_THAT(journal()["events"], IsEmpty());

    // The served schemas stay as they are and only the settings key changes, which is enough for a
    // new service to make a client.
    setUpSettingsKey(u"deployed"_s);
    DefaultAnalyticsService(toggles, identifiers).config();
    EXPECT_EQ(journal()["clients"][0]["apiKey"], "deployed");
}

TEST_F(Clickstream, IsNotPointedAtAnUnencryptedAddress)
{
    // Apart from the scheme this is the endpoint that gets a client in the first test.
    serve(u"http://served.invalid/metrics"_s);
    ASSERT_TRUE(library.load());
    service->config();
    EXPECT_THAT(journal()["clients"], IsEmpty());
}

TEST_F(Clickstream, CanBeSwitchedOff)
{
    // The first test does not list this toggle and still gets a client, so only an explicit false
    // switches Clickstream off.
    toggles->setFeatures({{u"useClickstream"_s, false}});
    ASSERT_TRUE(library.load());
    service->config();
    EXPECT_THAT(journal()["clients"], IsEmpty());
}

} // namespace

} // namespace kivo::test
