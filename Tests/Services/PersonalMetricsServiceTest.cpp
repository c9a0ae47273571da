#include "KivoSdk/Services/PersonalMetricsService/PersonalMetricsService.h"

#include "KivoSdk/Network/Targets/PaymentTarget.h"
#include "KivoSdk/Resources/L10n.h"
#include "Tests/Network/NetworkFixture.h"
#include "Tests/Support/HostApp.h"

#include <QScopeGuard>

using namespace Qt::StringLiterals;
using namespace testing;

namespace kivo::test {
namespace {

struct PersonalMetrics : NetworkFixture {
    std::shared_ptr<PersonalMetricsService> makeService()
    {
        return assemble<DefaultPersonalMetricsService, AnalyticsManager, NetworkService>(locator);
    }

    Task<> payWith(const QString& report)
    {
        return network->send(PaymentTarget::payOnline(
            {.sessionId = text(bank.signedInSession(order)), .paymentId = cardId, .deviceInfo = report}));
    }
};

TEST_F(PersonalMetrics, TheBankAcceptsTheReportOfAMachineWithoutKeyringOrBuses)
{
    const auto restoreHost = qScopeGuard(&HostApp::install);
    HostApp::setInfo(u"<key>CFBundleName</key><string>Кафе\u00A0\"1/2\" { ,{,</string>"_s);

    const auto report = await(makeService()->getUserData());
    EXPECT_THAT(report.toStdString(),
                AllOf(StartsWith("{  \""), HasSubstr(R"("OS_ID" : "-2")"), HasSubstr("Кафе")));
    EXPECT_THAT(events(), ElementsAre(u"SCVardo"_s));

    await(payWith(report));
    EXPECT_THAT(bank.charges(order), ElementsAre(150'000));
}

TEST_F(PersonalMetrics, TheBankRefusesAnotherSigningKeyAChangedValueAndAWrongKey)
{
    const auto report = await(makeService()->getUserData());
    auto settings = bankSettings();
    settings.fingerprintSigningKey = u"another"_s;
    Settings::install(settings);

    failureOf(payWith(await(makeService()->getUserData())));
    failureOf(payWith(QString(report).replace(uR"("Emulator" : 0)"_s, uR"("Emulator" : 1)"_s)));
    failureOf(payWith(QString(report).replace(u"DnsIP"_s, u"DnsIp"_s)));

    EXPECT_THAT(bank.violations(),
                ElementsAre(HasSubstr("LocationHash"), HasSubstr("LocationHash"), HasSubstr("DnsIp")));
    EXPECT_THAT(bank.charges(order), IsEmpty());
    bank.clearRequests();
}

TEST_F(PersonalMetrics, TheLogDoesNotShowTheReport)
{
    const auto restoreLog = qScopeGuard([] { Log::setEnabled(false); });
    Log::setEnabled(true);
    internal::CaptureStdout();
    internal::CaptureStderr();
    await(makeService()->getUserData());
    EXPECT_THAT(internal::GetCapturedStdout() + internal::GetCapturedStderr(),
                AllOf(HasSubstr("Vardo fingerprint"), Not(HasSubstr("LocationHash"))));
}

TEST_F(PersonalMetrics, AServiceThatIsReleasedMeanwhileGivesNoReport)
{
    auto report = makeService()->getUserData();
    const auto error = failureOf(std::move(report));

    EXPECT_TRUE(error.is(ErrorCode::personalInfo));
    EXPECT_EQ(error.publicDescription, L10n::Error::system());
    EXPECT_THAT(events(), ElementsAre(u"SCVardo"_s, u"SCVardoFail"_s));
}

} // namespace
} // namespace kivo::test
