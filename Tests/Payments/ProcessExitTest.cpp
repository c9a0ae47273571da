#include "KivoSdk/Resources/Settings.h"
#include "Platform/Http/LastWords.h"
#include "Platform/Time/Clock.h"
#include "Sandbox/Bank/RemoteBank.h"
#include "Sandbox/Demo/InstalledBankApp.h"
#include "Sandbox/Demo/Shop.h"
#include "Tests/Payments/PaymentTest.h"
#include "Tests/Support/HostApp.h"
#include "Tests/Support/TurnGaps.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace kivo::test {
namespace {

using SteadyClock = std::chrono::steady_clock;

/// How the shop's process comes to its exit, with a payment in parts left in the bank's app.
enum class Ending {
    /// The customer cancels on the sheet, and the completion exits.
    cancelExitsInCompletion,
    /// The host quits, which closes the sheet, and the completion exits.
    quitExitsInCompletion,
    /// The customer, signed in, declines the bank's review of the payment, which the SDK reports to the
    /// bank, and the host exits once the bank holds that report.
    reviewDeclinedThenExitWhileTheBankHoldsIt,
    /// The host quits and, once its loop has returned, exits with its application left alive, as a host
    /// whose application is static or left to the process does when `main` returns.
    quitThenExitWithApplicationAlive,
};

bool exitsInCompletion(Ending ending)
{
    return ending == Ending::cancelExitsInCompletion || ending == Ending::quitExitsInCompletion;
}

/// The launch of the test that plays the shop has it set, to the ending's number.
constexpr auto shopVariable = "KIVO_TEST_EXITING_SHOP";
constexpr auto endingVariable = "KIVO_TEST_EXIT_ENDING";

QString bankSettingsFile()
{
    return QDir::home().filePath(u"bank.json"_s);
}

/// The test writes it once the bank holds a request.
QString holdingFile()
{
    return QDir::home().filePath(u"holding"_s);
}

long long microsecondsNow()
{
    const auto now = SteadyClock::now().time_since_epoch();
    return static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count());
}

/// Tells the test, on the output, that the process is about to exit and when.
void announceExit(const char* after)
{
    std::printf("exits at %lld after %s\n", microsecondsNow(), after);
    std::fflush(stdout);
}

/// Registered before the SDK registers its own, this hook runs once the exit has done the SDK's work and
/// destroyed the statics made since, and before the sanitizers' checks, which take a time of their own.
void announceExitsWork()
{
    std::printf("exit's work done at %lld\n", microsecondsNow());
    std::fflush(stdout);
}

/// The shop, in a process of its own, with the bank in the test's. It never returns when all goes well.
void playShop(Ending ending)
{
    HostApp::leaveApplicationToTheProcess();
    std::atexit(&announceExitsWork);
    sandbox::RemoteBank bank(bankSettingsFile().toStdString());
    QFile settings(bankSettingsFile());
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    Settings::install(Settings::parse(settings.readAll()));
    Clock::instance().setAnimationScale(0);

    sandbox::Customer customer;
    sandbox::InstalledBankApp bankApp(bank, customer);
    sandbox::Shop shop(bank.merchant(), customer, HostApp::returnUrl.toString());
    const auto order = bank.registerOrder();
    shop.show(order);
    Kivo::payWithPartPay(shop.window(), shop.bankInvoiceRequest(order), [ending](KivoState state, auto&&...) {
        if (!exitsInCompletion(ending))
            return;
        announceExit(stateName(state));
        std::exit(0);
    });
    customer.waitUntil(u"the bank's app"_s, [&] { return bankApp.isOpen(); });
    if (ending == Ending::cancelExitsInCompletion) {
        customer.click(u"Отменить оплату"_s);
    } else if (ending == Ending::reviewDeclinedThenExitWhileTheBankHoldsIt) {
        bankApp.approve();
        customer.click(u"Оплатить частями"_s);
        customer.click(u"Отменить операцию"_s);
        customer.waitUntil(u"the bank to hold the report"_s, [] { return QFile::exists(holdingFile()); });
    } else {
        HostApp::leaveEventLoop();
    }
    if (exitsInCompletion(ending))
        customer.waitUntil(u"the completion to end the process"_s, [] { return false; });
    announceExit("the host's own end");
    std::exit(0);
}

/// The bank, here, and the shop, in a launch of the test that exits in the middle of a payment in parts.
class ProcessExit : public testing::Test {
protected:
    static bool isShop() { return qEnvironmentVariableIsSet(shopVariable); }

    struct Exit {
        HostApp::Launch launch;
        /// From the moment that the shop announced its exit to the end of the exit's work.
        std::chrono::milliseconds took{};
    };

    /// Runs the shop until it has exited, and checks that it ended as a process that exits with 0 does.
    std::optional<Exit> runShop(Ending ending)
    {
        qputenv(endingVariable, QByteArray::number(static_cast<int>(ending)));
        const auto launch = HostApp::launchAgain(QString::fromLatin1(shopVariable));
        if (!launch) {
            ADD_FAILURE() << "The shop did not end";
            return std::nullopt;
        }
        const auto errors = QString::fromUtf8(launch->errors);
        EXPECT_EQ(launch->exitCode, 0) << errors.toStdString();
        EXPECT_FALSE(errors.contains(u"Sanitizer"_s) || errors.contains(u"runtime error"_s))
            << errors.toStdString();

        const auto output = QString::fromUtf8(launch->output);
        const auto announcement = QRegularExpression(u"exits at (\\d+) after ([^\\n]+)"_s).match(output);
        const auto done = QRegularExpression(u"exit's work done at (\\d+)"_s).match(output);
        if (!announcement.hasMatch() || !done.hasMatch()) {
            ADD_FAILURE() << "The shop did not exit where it should\n"
                          << launch->output.toStdString() << errors.toStdString();
            return std::nullopt;
        }
        EXPECT_EQ(announcement.captured(2),
                  exitsInCompletion(ending) ? u"cancelled"_s : u"the host's own end"_s);
        const auto microseconds = [](const QRegularExpressionMatch& match) {
            return std::chrono::microseconds(match.captured(1).toLongLong());
        };
        return Exit{*launch, std::chrono::duration_cast<std::chrono::milliseconds>(
                                 microseconds(done) - microseconds(announcement))};
    }

    sandbox::World& world()
    {
        if (!m_world) {
            m_world = std::make_unique<sandbox::World>(HostApp::returnUrl.toString());
            m_world->bank.writeSettings(bankSettingsFile().toStdString());
        }
        return *m_world;
    }

    void TearDown() override
    {
        if (m_world)
            EXPECT_THAT(m_world->bank.violations(), IsEmpty());
    }

private:
    std::unique_ptr<sandbox::World> m_world;
};

Ending endingOfLaunch()
{
    return static_cast<Ending>(qEnvironmentVariableIntValue(endingVariable));
}

TEST_F(ProcessExit, AnExitInTheCompletionDeliversTheStatusReportOrWaitsTheBoundForIt)
{
    if (isShop())
        return playShop(endingOfLaunch());

    auto& bank = world().bank;
    for (const auto ending : {Ending::cancelExitsInCompletion, Ending::quitExitsInCompletion}) {
        SCOPED_TRACE(ending == Ending::cancelExitsInCompletion ? "cancelled by the customer"
                                                               : "closed by the host's quit");
        const auto reports = bank.requests(Endpoint::statusReport).size();
        const auto delivered = runShop(ending);
        ASSERT_TRUE(delivered);
        EXPECT_EQ(bank.requests(Endpoint::statusReport).size(), reports + 1);

        bank.inject(Endpoint::statusReport, Fault::hang());
        const auto held = runShop(ending);
        ASSERT_TRUE(held);
        EXPECT_EQ(bank.heldRequests(), 1);
        bank.release();
        EXPECT_THAT(held->launch.errors.toStdString(), testing::HasSubstr("aborted"));
        const std::string ofEnding = ending == Ending::cancelExitsInCompletion ? "cancel" : "quit";
        RecordProperty(ofEnding + "ExitDeliveredMs", static_cast<int>(delivered->took.count()));
        RecordProperty(ofEnding + "ExitHeldMs", static_cast<int>(held->took.count()));
        // The exit waits for the report the bound, and the abort some more, on top of what an exit takes.
        EXPECT_GE(held->took, lastWordsBound);
        EXPECT_LT(held->took - delivered->took, lastWordsBound + 300ms + turnAllowance)
            << held->took.count() << " ms against " << delivered->took.count() << " ms";
    }
}

TEST_F(ProcessExit, AReportThatQtHasSentIsAbortedAtTheExitAndLoggedAsSuch)
{
    if (isShop())
        return playShop(endingOfLaunch());

    // The bank holds the report of the declined review, which Qt sent while the payment went on.
    auto& bank = world().bank;
    bank.configure([](sandbox::BankSetup& setup) { setup.behaviour.atPayment = sandbox::Verdict::hint; });
    bank.inject(Endpoint::paymentToken, Fault::hang());
    std::jthread watch([&](const std::stop_token& stop) {
        while (!stop.stop_requested() && bank.heldRequests() == 0)
            std::this_thread::sleep_for(10ms);
        QFile(holdingFile()).open(QIODevice::WriteOnly);
    });
    const auto exit = runShop(Ending::reviewDeclinedThenExitWhileTheBankHoldsIt);
    ASSERT_TRUE(exit);
    EXPECT_EQ(bank.heldRequests(), 1)
        << exit->launch.errors.toStdString() << exit->launch.output.toStdString();
    EXPECT_THAT(bank.requests(Endpoint::paymentToken), testing::SizeIs(1));
    bank.release();
    EXPECT_THAT(bank.requests(Endpoint::statusReport), testing::SizeIs(1));
    EXPECT_THAT(
        exit->launch.errors.toStdString(),
        testing::HasSubstr("had left when the process exited, and was aborted before its answer came"))
        << exit->launch.errors.toStdString();
}

TEST_F(ProcessExit, AnExitWithTheApplicationAliveEndsCleanlyAfterTheQuitDelivered)
{
    if (isShop())
        return playShop(endingOfLaunch());

    auto& bank = world().bank;
    ASSERT_TRUE(runShop(Ending::quitThenExitWithApplicationAlive));
    EXPECT_EQ(bank.requests(Endpoint::statusReport).size(), 1);
}

} // namespace
} // namespace kivo::test
