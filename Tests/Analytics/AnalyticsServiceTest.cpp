/*
 * Runs the analytics service against recording providers and compares the log of calls that each
 * one received. The fixture supplies the service, the toggles and the identifiers, and
 * registerProvider returns the provider whose log is read afterwards. Toggles and stored schemas
 * are set before the service call that has to see them.
 */
#include "KivoSdk/Core/UserDefault.h"
#include "KivoSdk/Resources/SdkBundle.h"
#include "Tests/Analytics/AnalyticsFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

using namespace Qt::StringLiterals;

namespace kivo::test {

namespace {

using MerchantAnalytics = AnalyticsFixture;

TEST_F(MerchantAnalytics, AProviderIsSetUpOnce)
{
    schemasDefault.setValue(json::decode<Schemas>(R"({"dynatraceUrl": "url", "dynatraceId": "id"})"));
    const auto provider = registerProvider(u"shop"_s);

    service->config();
    // A repeated config must add nothing: the log below holds one "config" and one "start". The
    // start comes from config itself, as startSession is not called here.
    service->config();
    service->finishSession();

    EXPECT_THAT(provider->calls,
                ElementsAre("config", "SDKVersion " + sdkVersion().toStdString(), "start", "finish"));
    EXPECT_EQ(provider->userId(), identifiers->userId());
    EXPECT_THAT(provider->remoteConfig.keys(), ElementsAre(u"dynatraceId"_s, u"dynatraceUrl"_s));
}

TEST_F(MerchantAnalytics, LeavesOutTheSwitchedOffTheNamesakeAndTheLatecomer)
{
    // The first entry for a name counts, so "off" stays off although true follows. A name missing
    // from the list, such as "unlisted", counts as on.
    toggles->setFeatures({{u"off"_s, false}, {u"off"_s, true}});
    const auto switchedOff = registerProvider(u"off"_s);
    const auto unlisted = registerProvider(u"unlisted"_s);
    const auto namesake = registerProvider(u"unlisted"_s);
    service->startSession();
    // Registered after the start, so it must not get the finish either.
    const auto latecomer = registerProvider(u"late"_s);
    service->finishSession();

    EXPECT_THAT(unlisted->calls, ElementsAre("start", "finish"));
    for (const auto& provider : {switchedOff, namesake, latecomer})
        EXPECT_THAT(provider->calls, IsEmpty());
}

TEST_F(MerchantAnalytics, AProviderThatThrowsDisturbsNobody)
{
    const auto faulty = registerProvider(u"faulty"_s);
    const auto sound = registerProvider(u"sound"_s);
    faulty->throws = true;

    service->config();
    service->sendEvent(u"Event"_s, AnalyticsParameters());
    service->sendError(u"Ours"_s, SDKError(), {});
    service->sendError(u"Foreign"_s, std::runtime_error("foreign"), {});
    service->finishSession();

    EXPECT_EQ(sound->calls.back(), "finish");
    // Equal logs mean that the faulty provider is still offered every later call, not dropped
    // after its first exception.
    EXPECT_EQ(faulty->calls, sound->calls);
}

TEST_F(MerchantAnalytics, AnErrorComesWithItsDetailsButWithoutTheAnswer)
{
    const auto provider = registerProvider(u"errors"_s);
    SDKError error;
    error.code = 12345;
    error.httpCode = 500;
    error.description = u"technical"_s;
    error.publicDescription = u"public"_s;
    error.data = "the customer's cards";

    service->sendError(u"Error"_s, error, {{u"path"_s, u"listCards"_s}});

    EXPECT_THAT(provider->calls,
                ElementsAre("Error path=listCards sdkErrorCode=12345 sdkErrorCodeCase=unowned "
                            "sdkErrorDescription=technical sdkHttpCode=500 sdkPublicDescription=public"));
    EXPECT_EQ(provider->lastError.value().code, 12345);
    // The data set above may hold customer details, so it must be gone from the error that a
    // provider receives, while the code stays.
    EXPECT_EQ(provider->lastError.value().data, std::nullopt);
}

} // namespace

} // namespace kivo::test
