/*
 * Checks the payment SDK's public entry points from the merchant's side: what they refuse, in
 * which order and in which words, how they behave off the GUI thread, and what becomes of a
 * payment while its application ends. Entry and ForeignCall each wrap a public call in a uniform
 * function, so that the helpers of the Facade fixture can put many calls through the same checks.
 * Requests are built from Fields, whose defaults get through the checks, and a test spoils just
 * the values it is about. Replies and requests pile up while a test runs, so loops compare against
 * counts taken beforehand. Tests that end or replace the application return early unless HostApp
 * reports that they may.
 */
#include "KivoSdk/Analytics/AnalyticsManager.h"
#include "KivoSdk/Composition/KWPayService.h"
#include "KivoSdk/Presentation/SDKRouteMap.h"
#include "KivoSdk/Public/KWPButton.h"
#include "KivoSdk/Resources/Settings.h"
#include "Tests/Analytics/AnalyticsFixture.h"
#include "Tests/Payments/PaymentTest.h"
#include "Tests/Support/HostApp.h"
#include "Tests/Support/KeyringFreeze.h"
#include "Tests/Support/Screens.h"
#include "Tests/Support/TurnGaps.h"
#include "Tests/Support/Warnings.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QTimer>

#include <unistd.h>

#include <array>
#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

using namespace Qt::StringLiterals;
using testing::AllOf;
using testing::Contains;
using testing::Field;
using testing::HasSubstr;
using testing::Optional;
using testing::StartsWith;

namespace kivo::test {
namespace {

// Designated initializers override single members and leave the rest acceptable, so a refusal can
// be put down to the member named. The invoice default has exactly the 32 characters that the
// length check demands.
struct Fields {
    QString apiKey = "key";
    QString invoice = QString(32, '1');
    QString orderNumber = "1";
    QString login = "shop";
    QString returnUrl = HostApp::returnUrl.toString();
    QString bindingId = "card";

    // The request types are filled by position, and each wants its strings in another order. As
    // nearly all of them are strings, two swapped members would still compile and show up only as
    // a wrong refusal.
    KPaymentRequest forMethod() const { return {apiKey, invoice, orderNumber, login, returnUrl, {}}; }
    KBankInvoicePaymentRequest forInvoice() const
    {
        return {login, invoice, orderNumber, {}, returnUrl, apiKey};
    }
    // The only request that takes bindingId as one of its required values, which is why only this
    // entry is tested for "BindingId is empty".
    KBindingPaymentRequest forBinding() const
    {
        return {apiKey, login, invoice, orderNumber, bindingId, returnUrl};
    }
};

// One pay call in a form that the refusal helpers can run. startEvent is the name its analytics
// event begins with, and it is not unique: several invoice entries share one. checksHostApp tells
// whether the call compares the return URL's scheme with the host's Info.plist before it looks at
// the invoice's length.
struct Entry {
    std::string startEvent;
    bool checksHostApp;
    std::function<void(sandbox::Shop&, const Fields&)> call;
};

using InvoiceEntry = void (*)(QWidget*, const KBankInvoicePaymentRequest&, Kivo::PaymentCompletion);

// The parameter's type does the overload resolution: given &Kivo::pay, the conversion to
// InvoiceEntry picks the overload that takes a widget and an invoice request.
auto calling(InvoiceEntry entry)
{
    return [entry](sandbox::Shop& shop, const Fields& fields) {
        entry(shop.window(), fields.forInvoice(), shop.paymentCompletion());
    };
}

const Entry methodEntry{"MAPayWithBonuses", true, [](auto& shop, const Fields& fields) {
                            Kivo::pay(shop.window(), KivoMethod::withBonuses(), fields.forMethod(),
                                      shop.payCompletion());
                        }};
// The same kind of call through the integer-based method type, whose request also carries the
// binding and the tool that the other form keeps in the method value.
const Entry integerEntry{
    "MAPayBindingPayment", true, [](auto& shop, const Fields& f) {
        Kivo::pay(shop.window(), KivoMethodObjc::bindingPayment,
                  {f.apiKey, f.invoice, f.orderNumber, f.login, f.returnUrl, f.bindingId, KPaymentTool::card},
                  shop.payCompletion());
    }};
const Entry bindingEntry{"MAPayWithBinding", false, [](auto& shop, const Fields& fields) {
                             Kivo::payWithBinding(shop.window(), fields.forBinding(),
                                                  shop.paymentCompletion());
                         }};
// A plain array of six, walked as a whole by the tests. The last one needs a lambda because it is
// called without a widget and so does not fit InvoiceEntry.
const Entry invoiceEntries[] = {
    {"MAPayWithBankInvoiceId", true, calling(&Kivo::payWithBankInvoiceId)},
    {"MAPayWithBankInvoiceId", true, calling(&Kivo::payWithPaymentAccounts)},
    {"MAPay", false, calling(&Kivo::pay)},
    {"MAPay", false, calling(&Kivo::payWithoutRefresh)},
    {"MAPayWithPartPay", false, calling(&Kivo::payWithPartPay)},
    {"MAPayWithBonuses", false,
     [](auto& shop, const Fields& fields) {
         Kivo::payWithBonuses(fields.forInvoice(), shop.paymentCompletion());
     }},
};

/// What an entry answered on the thread that called it, by the time it returned. A completion that comes
/// later is no answer.
class Answer {
public:
    // Can be const because it changes the string pointed to, not the pointer. The completions
    // below write through the same pointer.
    void set(const QString& text) { *m_text = text; }
    QString text() const { return *m_text; }

    Kivo::SetupCompletion setupCompletion() const
    {
        // Captures the shared pointer and not the Answer, so the completion stays valid if the SDK
        // holds it longer than the Answer lives.
        return [text = m_text](const std::optional<KVError>& error) {
            *text = error ? u"error: "_s + error->errorDescription : u"no error"_s;
        };
    }

    Kivo::PaymentCompletion paymentCompletion() const
    {
        return [text = m_text](KivoState state, const QString& info, const std::optional<QString>& session) {
            *text = stateName(state) + u": "_s + info + (session ? u" in a session"_s : QString());
        };
    }

    Kivo::PayCompletion payCompletion() const
    {
        // Odd details are appended to the text instead of being checked here. An exact comparison
        // with "error: " and a reason therefore also proves that no session was named and that the
        // invoice came back unchanged.
        return [text = m_text](KivoState state, const QString& session, const QString& invoice,
                               const QString& description) {
            *text = stateName(state) + u": "_s + description
                    + (session.isEmpty() ? QString() : u" in a session"_s)
                    + (invoice == Fields().invoice ? QString() : u" for another invoice"_s);
        };
    }

private:
    // Shared with every completion handed out, and empty until one of them runs, so an entry that
    // stays silent reads as an empty text.
    std::shared_ptr<QString> m_text = std::make_shared<QString>();
};

/// A public entry as a merchant might call it on a thread of its own.
struct ForeignCall {
    // Also the expected start of the line that the entry logs, so it has to match the SDK's
    // spelling of its own name.
    QString entry;
    /// What it answers there, if not the reason that it logs, as an error.
    std::optional<QString> answer;
    std::function<void(Answer&)> call;
};

using InvoiceEntryWithoutView = void (*)(const KBankInvoicePaymentRequest&, Kivo::PaymentCompletion);

/// Those that answer, and so can only answer there.
std::vector<ForeignCall> answeringEntries(KWPButton& button)
{
    // Passes a null widget, which is enough here since the call is expected to be turned away for
    // its thread. The typed parameter again chooses between the overloads of one name.
    const auto withView = [](InvoiceEntry entry) {
        return [entry](Answer& answer) { entry(nullptr, Fields().forInvoice(), answer.paymentCompletion()); };
    };
    const auto withoutView = [](InvoiceEntryWithoutView entry) {
        return [entry](Answer& answer) { entry(Fields().forInvoice(), answer.paymentCompletion()); };
    };
    // The last two calls hold the button by reference, so the button has to outlive the returned
    // vector.
    return {
        {"Kivo::setup", {}, [](Answer& answer) { Kivo::setup({}, answer.setupCompletion()); }},
        {"Kivo::pay",
         {},
         [](Answer& answer) {
             Kivo::pay(nullptr, KivoMethod::withBonuses(), Fields().forMethod(), answer.payCompletion());
         }},
        {"Kivo::pay",
         {},
         [](Answer& answer) {
             const Fields f;
             Kivo::pay(
                 nullptr, KivoMethodObjc::withBinding,
                 {f.apiKey, f.invoice, f.orderNumber, f.login, f.returnUrl, f.bindingId, KPaymentTool::card},
                 answer.payCompletion());
         }},
        {"Kivo::pay", {}, withView(&Kivo::pay)},
        {"Kivo::pay", {}, withoutView(&Kivo::pay)},
        {"Kivo::payWithBankInvoiceId", {}, withView(&Kivo::payWithBankInvoiceId)},
        {"Kivo::payWithBankInvoiceId", {}, withoutView(&Kivo::payWithBankInvoiceId)},
        {"Kivo::payWithPaymentAccounts", {}, withView(&Kivo::payWithPaymentAccounts)},
        {"Kivo::payWithPaymentAccounts", {}, withoutView(&Kivo::payWithPaymentAccounts)},
        {"Kivo::payWithoutRefresh", {}, withView(&Kivo::payWithoutRefresh)},
        {"Kivo::payWithoutRefresh", {}, withoutView(&Kivo::payWithoutRefresh)},
        {"Kivo::payWithPartPay", {}, withView(&Kivo::payWithPartPay)},
        {"Kivo::payWithPartPay", {}, withoutView(&Kivo::payWithPartPay)},
        {"Kivo::payWithBonuses", {}, withoutView(&Kivo::payWithBonuses)},
        {"Kivo::payWithBinding",
         {},
         [](Answer& answer) {
             Kivo::payWithBinding(nullptr, Fields().forBinding(), answer.paymentCompletion());
         }},
        {"Kivo::setBankScheme",
         {},
         [](Answer& answer) {
             // The result is an optional error: a value means that the scheme was not accepted,
             // and an empty one that it was.
             const auto error = Kivo::setBankScheme(QUrl("norvlite://"));
             answer.set(error ? u"error: "_s + error->errorDescription : u"no error"_s);
         }},
        {"KWPButton::tapAction", "none",
         [&button](Answer& answer) { answer.set(button.tapAction() ? u"an action"_s : u"none"_s); }},
        {"KWPButton::setTapAction", "", [&button](Answer&) { button.setTapAction([] {}); }},
    };
}

/// Makes every resolve of `Interface` fail, until the next setup registers it again.
template<typename Interface>
void breakService(LocatorService& locator)
{
    // Throws while the service is being made, so the failure surfaces wherever the SDK first asks
    // for it. That lets a test choose the stage that breaks by choosing the interface.
    locator.registerFactory<Interface>(
        []() -> std::shared_ptr<Interface> { throw SDKError(ErrorCode::system); });
}

const QString wrongLength = "⛔️ Параметр bankInvoiceId должен содержать 32 символа";
const QString unknownScheme = "Добавьте Ваш redirectUri в Info.plist (без ://kivo)";

// Adds refusal helpers to the payment fixture, from which the tests take the shop, the bank, its
// app, the customer, the keyring and the current order.
class Facade : public PaymentTest {
protected:
    /// A refusal comes before the call returns, once, and without a session identifier.
    QString refusalOf(const Entry& entry, const Fields& fields)
    {
        // No events are processed between this count and the next, so a reply that needed a turn
        // of the event loop would not be seen and the call would count as not refused. Two replies
        // fail in the same way.
        const auto before = shop.replies().size();
        entry.call(shop, fields);
        if (shop.replies().size() != before + 1)
            return "not refused";
        EXPECT_EQ(shop.replies().back().state, KivoState::error);
        // One completion type passes the session as an optional and the other as a plain string,
        // so a missing and an empty one are treated alike.
        EXPECT_EQ(shop.replies().back().localSessionId.value_or(""), "");
        return shop.replies().back().description;
    }

    /// Calls each entry on a thread of its own, while this one goes on with its events and so with the
    /// payment that it may have open.
    void expectEachRefusedOnItsThread(const std::vector<ForeignCall>& calls)
    {
        // Has to exist before the worker starts, or the first lines that it logs could be missed.
        const Warnings warnings;
        std::vector<std::pair<QString, QStringList>> answers;
        // Only this flag is shared while both threads run. The answers are written by the worker
        // and read after the join, so they need no lock.
        std::atomic<bool> done = false;
        std::thread worker([&] {
            for (const auto& call : calls) {
                Answer answer;
                call.call(answer);
                // Taking the lines right after each call ties them to that call. Filtering by
                // thread keeps out whatever the GUI thread logs for an open payment meanwhile.
                answers.emplace_back(answer.text(), warnings.takeFrom(std::this_thread::get_id()));
            }
            done = true;
        });
        // Expects and does not assert: an early return would destroy a thread that is still
        // joinable, and that terminates the process.
        EXPECT_TRUE(waitUntil([&] { return done.load(); }));
        worker.join();

        for (std::size_t index = 0; index < calls.size(); ++index) {
            const auto& [answer, logged] = answers[index];
            SCOPED_TRACE(calls[index].entry.toStdString());
            // Asserts, because front() below may not be called on an empty list.
            ASSERT_EQ(logged.size(), 1) << logged.join('\n').toStdString();
            EXPECT_THAT(logged.front().toStdString(),
                        AllOf(StartsWith(calls[index].entry.toStdString() + " was called on a thread"),
                              HasSubstr("GUI thread")));
            // With no special answer given, the completion must carry the logged sentence word for
            // word: for Kivo::setup, "error: " followed by "Kivo::setup was called on a thread…".
            // For KWPButton::tapAction the expected text is "none" instead.
            EXPECT_EQ(answer, calls[index].answer.value_or(u"error: "_s + logged.front()));
        }
    }

    /// Starts with every field blank and fills in one after each refusal.
    void expectOrderOfChecks(const Entry& entry,
                             const std::vector<std::pair<QString Fields::*, QString>>& checks)
    {
        SCOPED_TRACE(entry.startEvent);
        Fields fields;
        // Blank means two spaces here, so the checks must treat a value of nothing but whitespace
        // as empty.
        for (const auto& [field, message] : checks)
            fields.*field = "  ";
        // With apiKey and invoice first in the list, the first round gets "ApiKey is empty",
        // restores the key, and the second gets "BankInvoiceId is empty". An entry that checked in
        // another order would name a field that is blank but not yet due.
        for (const auto& [field, message] : checks) {
            EXPECT_EQ(refusalOf(entry, fields), message);
            fields.*field = Fields().*field;
        }

        // The number of replies serves as a name that differs for each entry, since the refusals
        // above have raised it. Of two providers with one name only the first is heard, so a
        // repeated name would leave this recorder without events.
        const auto events = AnalyticsFixture::registerProvider(QString::number(shop.replies().size()));
        shop.setUpSdk();
        // 31 and 33 lie on either side of the permitted 32, so a check of only a minimum or only a
        // maximum would let one of them through.
        EXPECT_EQ(refusalOf(entry, {.invoice = QString(31, '1')}), wrongLength);
        EXPECT_EQ(refusalOf(entry, {.invoice = QString(33, '1')}), wrongLength);
        // The events carry the installation's identifier, and so wait for it.
        waitForIdentifier();
        // Two events for the two wrong lengths. The space after the name keeps "MAPay" from also
        // matching "MAPayWithBonuses".
        EXPECT_THAT(events->calls, Contains(StartsWith(entry.startEvent + ' ')).Times(2));

        // Both the scheme and the length are wrong here, so the answer reveals which of them the
        // entry looks at first.
        EXPECT_EQ(refusalOf(entry, {.invoice = "short", .returnUrl = "othershop://kivo"}),
                  entry.checksHostApp ? unknownScheme : wrongLength);
    }
};

TEST_F(Facade, DoesNothingBeforeSetup)
{
    const Warnings warnings;
    // The fields are in order, so the lack of a setup is the only thing in the way. The reply list
    // is then expected to stay empty: before setup the call does not even refuse.
    methodEntry.call(shop, {});
    Kivo::getAuthURL(QUrl("testshop://kivo?code=1&state=2"));
    Kivo::logout();
    EXPECT_FALSE(Kivo::setBankScheme(QUrl("nobank://")));
    drainEvents();

    EXPECT_FALSE(Kivo::isReadyForKivo());
    EXPECT_THAT(shop.replies(), IsEmpty());
    EXPECT_THAT(bank.requests(), IsEmpty());
    // A merchant whose logout comes first would otherwise leave the sign-in for the next launch unawares.
    const auto logged = warnings.takeFrom(std::this_thread::get_id());
    // Exactly one line for all the calls above: logout reports itself, while the others stay
    // quiet.
    ASSERT_EQ(logged.size(), 1) << logged.join('\n').toStdString();
    EXPECT_THAT(logged.front().toStdString(),
                AllOf(StartsWith("Kivo::logout was called before Kivo::setup, and did nothing"),
                      HasSubstr("call setup first")));
}

TEST_F(Facade, SetupAnswersLaterSendsNothingAndLoadsTheTlsLibraryMeanwhile)
{
    const auto tlsLibraryIsLoaded = [] {
        // Linux lists each file mapped into the process here, so the name of Qt's OpenSSL plugin
        // appears once it has been loaded.
        QFile maps("/proc/self/maps");
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("opensslbackend");
    };
    std::vector<bool> failures;
    // Collected in a list and not in a flag, so that a missing, a repeated and a failed answer can
    // be told apart.
    Kivo::setup({}, [&](const auto& error) { failures.push_back(error.has_value()); });
    // Readiness holds as soon as setup returns, though its completion has yet to run.
    EXPECT_TRUE(Kivo::isReadyForKivo());
    EXPECT_THAT(failures, IsEmpty());

    Kivo::getAuthURL(QUrl("testshop://kivo?code=1&state=2"));
    drainEvents();
    // A single false: answered once, and without an error.
    EXPECT_THAT(failures, ElementsAre(false));
    EXPECT_THAT(bank.requests(), IsEmpty());
    // Waits, because the library is loaded on its own time and may not be there when setup
    // answers.
    EXPECT_TRUE(waitUntil(tlsLibraryIsLoaded));
}

TEST_F(Facade, UnusableSettingsAreReportedBySetupAndByEveryPayCall)
{
    // A lone brace is not valid JSON. It is installed before setup, which is what reads and
    // reports it.
    Settings::install(Settings::parse("{"));
    QString reported;
    // value() throws on an empty optional, so a setup that succeeded here could not pass
    // unnoticed.
    Kivo::setup({}, [&](const auto& error) { reported = error.value().errorDescription; });
    drainEvents();

    EXPECT_THAT(reported.toStdString(), HasSubstr("Settings.json"));
    // All fields keep their valid defaults, so the settings alone can be the reason, and the text
    // must equal the one that setup gave.
    EXPECT_EQ(refusalOf(methodEntry, {}), reported);
}

TEST_F(Facade, EveryEntryRefusesInItsOwnOrder)
{
    shop.setUpSdk();
    // Each pair joins the member to blank out with the message that this must cause. The lists
    // below put them in the order in which an entry is expected to check.
    const std::pair apiKey{&Fields::apiKey, "ApiKey is empty"};
    const std::pair invoice{&Fields::invoice, "BankInvoiceId is empty"};
    const std::pair number{&Fields::orderNumber, "OrderNumber is empty"};
    const std::pair login{&Fields::login, "MerchantLogin is empty"};
    const std::pair returnUrl{&Fields::returnUrl, "RedirectUri is empty"};

    for (const auto& entry : {methodEntry, integerEntry})
        expectOrderOfChecks(entry, {apiKey, invoice, number, login, returnUrl});
    expectOrderOfChecks(
        bindingEntry,
        {apiKey, login, invoice, number, {&Fields::bindingId, "BindingId is empty"}, returnUrl});
    for (const auto& entry : invoiceEntries) {
        // An entry that checks the host looks at the return URL first, and a blank one has a
        // scheme that the host does not register. The others reach the URL only after login,
        // invoice and number, and then call it empty.
        if (entry.checksHostApp)
            expectOrderOfChecks(entry, {{&Fields::returnUrl, unknownScheme}, login, invoice, number, apiKey});
        else
            expectOrderOfChecks(entry, {login, invoice, number, returnUrl, apiKey});
    }
    // Covers every round, including the calls with a wrong length, whose start event was sent: a
    // refusal never reaches the bank.
    EXPECT_THAT(bank.requests(), IsEmpty());
}

TEST_F(Facade, ARefusalAfterTheStartEventIsAnsweredBeforeTheCallReturnsWhateverTheKeyringDoes)
{
    std::vector entries{methodEntry, integerEntry, bindingEntry};
    // Three single entries and six from the array, so nine start events are expected, followed by
    // that of the payment.
    entries.insert(entries.end(), std::begin(invoiceEntries), std::end(invoiceEntries));
    const auto startEvents = [](const RecordingProvider& provider) {
        std::vector<std::string> names;
        for (const auto& call : provider.calls) {
            // Events of an entry start with "MA". Cutting at the first space turns a recorded call
            // such as "MAPay …" into "MAPay", so that names can be compared exactly and in order.
            if (call.starts_with("MA"))
                names.push_back(call.substr(0, call.find(' ')));
        }
        return names;
    };

    for (const bool isStopped : {false, true}) {
        SCOPED_TRACE(isStopped ? "with the keyring stopped" : "with the keyring answering");
        // Gives "shop0" and "shop1", so that the second round's recorder is not shut out by the
        // name of the first.
        const auto events = AnalyticsFixture::registerProvider(u"shop"_s + QString::number(isStopped));
        // Has to come before the setup, which starts reading the identifier.
        if (isStopped)
            keyring.freeze();
        // In the same turn, as a shop does that sets up just before its first payment: the installation's
        // identifier, which the events carry, is still being read.
        shop.setUpSdk();
        std::vector<std::string> expected;
        for (const auto& entry : entries) {
            SCOPED_TRACE(entry.startEvent);
            EXPECT_EQ(refusalOf(entry, {.invoice = QString(33, '1')}), wrongLength);
            expected.push_back(entry.startEvent);
        }
        // A payment that comes next begins after their events.
        bank.inject(Endpoint::sessionId, Fault::badGateway());
        shop.pay(order);
        expected.emplace_back("MAPayDefault");
        customer.click("Отменить оплату");
        EXPECT_EQ(shop.outcomes().back(), KivoState::error);
        // The events wait for the identifier, so they can be compared only after the keyring
        // answers again.
        keyring.thaw();
        ASSERT_TRUE(waitUntilKeyringAnswers());

        const auto sent = startEvents(*events);
        // Guards the range built below, which would run past the end if fewer events had come.
        ASSERT_GE(sent.size(), expected.size());
        // Compares only the first ten, since the payment may send further events after its start.
        EXPECT_THAT(std::vector(sent.begin(), sent.begin() + std::ssize(expected)),
                    testing::ElementsAreArray(expected));
    }
}

TEST_F(Facade, AnIntegerMethodThatCannotBeConvertedIsRefusedWithItsInvoice)
{
    shop.setUpSdk();
    QStringList answers;
    // -1 and 8 are outside the known methods. 5 and 7 are known but need a binding, and the
    // request below gives none.
    for (const int method : {-1, 8, 5, 7}) {
        Kivo::pay(shop.window(), static_cast<KivoMethodObjc>(method),
                  {"key", "in voice", "1", "shop", "testshop://kivo", std::nullopt, KPaymentTool::card},
                  [&](KivoState state, const QString&, const QString& invoice, const QString& description) {
                      // The invoice "in voice" comes back as "invoice", with its space removed.
                      // Seven characters are far from 32, yet the answer is about the method, so
                      // the conversion comes before the length check.
                      answers += QString("%1 %2 %3").arg(stateName(state), invoice, description);
                  });
    }
    EXPECT_THAT(answers,
                ElementsAre("error invoice Method -1 is unknown", "error invoice Method 8 is unknown",
                            "error invoice BindingId is required", "error invoice BindingId is required"));
}

TEST_F(Facade, TheFirstThingThatInfoPlistLacksIsReported)
{
    shop.setUpSdk();
    const auto security = [](const QString& entries) {
        return "<key>NSAppTransportSecurity</key><dict>" + entries + "</dict>";
    };
    const auto domain = [&](const QString& host) {
        return security("<key>NSExceptionDomains</key><dict><key>" + host + "</key><dict/></dict>");
    };
    // The empty dict in front makes sure that the search goes on past an entry without schemes.
    const auto scheme = [](const QString& name) {
        return "<key>CFBundleURLTypes</key><array><dict/><dict><key>CFBundleURLSchemes</key><array><string>"
               + name + "</string></array></dict></array>";
    };
    // The key is there with an empty text, which the last case shows to be enough.
    const QString location = "<key>NSLocationWhenInUseUsageDescription</key><string></string>";
    const QString noHost = "Укажите (InfoPlistKeys.kwHost) в список доверенных Info.plist";

    // Each case mends what the one before it was refused for, so the list follows the order host,
    // location, scheme, invoice. "TestShop" differs from the host's scheme only in case and is
    // still unknown, and the string "true" does not count as a boolean.
    const std::pair<QString, QString> cases[] = {
        {"<key>Malformed", noHost},
        {security("<key>NSAllowsArbitraryLoads</key><string>true</string>"), noHost},
        {domain("elsewhere.invalid") + location + scheme("testshop"), noHost},
        {domain("127.0.0.1"), "Добавьте Privacy - Location When In Use Usage Description в Info.plist"},
        {domain("127.0.0.1") + location + scheme("TestShop"), unknownScheme},
        {domain("127.0.0.1") + location + scheme("testshop"), wrongLength},
    };
    for (const auto& [entries, message] : cases) {
        // The setup is not repeated, so a message that changes from case to case shows that the
        // entries are read at each call.
        HostApp::setInfo(entries);
        EXPECT_EQ(refusalOf(methodEntry, {.invoice = "short"}), message) << entries.toStdString();
    }
}

TEST_F(Facade, ARefusalIsAnsweredWhenTheSdkIsFreeForTheNextPayment)
{
    shop.setUpSdk();
    bank.inject(sandbox::Endpoint::sessionId, Fault::badGateway());
    shop.show(order);
    Kivo::pay(shop.window(), Fields{.invoice = "short"}.forInvoice(), [&](KivoState state, auto&&...) {
        EXPECT_EQ(state, KivoState::error);
        // Called from inside the completion of the refused payment. If the SDK still counted that
        // one as open, this payment would not start, and no session would be asked for below.
        Kivo::pay(shop.window(), shop.bankInvoiceRequest(order), shop.paymentCompletion());
    });
    customer.click("Отменить оплату");

    EXPECT_THAT(shop.outcomes(), ElementsAre(KivoState::error));
    // Just one request: the refused payment never got as far as a session.
    EXPECT_THAT(bank.requests(sandbox::Endpoint::sessionId), testing::SizeIs(1));
}

TEST_F(Facade, ACompletionThatThrowsLeavesTheSdkUsable)
{
    shop.setUpSdk();
    // An int does not derive from std::exception, so only a handler that catches everything stops
    // it from leaving the SDK.
    Kivo::pay(Fields{.invoice = "short"}.forInvoice(), [](auto&&...) { throw 42; });

    // The throwing call must not leave a payment marked as open, or this one would be answered
    // differently.
    EXPECT_EQ(refusalOf(methodEntry, {.invoice = "short"}), wrongLength);
}

TEST_F(Facade, AFailureWhileOpeningIsAnsweredOnceAndTheNextPaymentIsTaken)
{
    const std::pair<const char*, void (*)(LocatorService&)> failures[] = {
        {"before the payment opens", &breakService<AnalyticsManager>},
        {"once it is open", &breakService<SDKRouteMap>},
    };
    for (const auto& [when, breakIn] : failures) {
        SCOPED_TRACE(when);
        // Both rounds add to the same lists, so each measures from where it began.
        const auto answered = shop.replies().size();
        const auto sessions = bank.requests(sandbox::Endpoint::sessionId).size();
        shop.setUpSdk();
        // After the setup and not before it, since a setup registers the real service again.
        breakIn(KWPayService::instance()->locator());
        shop.pay(order);
        ASSERT_EQ(shop.outcomes().size(), answered + 1);
        EXPECT_EQ(shop.replies().back().state, KivoState::error);
        EXPECT_EQ(shop.replies().back().description, SDKError(ErrorCode::system).publicDescription);
        // Checked before the next setup, which depends on it.
        EXPECT_FALSE(KWPayService::instance()->isInProgress());

        // A setup would wait for a payment that still counted as open, and so would leave the broken service.
        shop.setUpSdk();
        bank.inject(sandbox::Endpoint::sessionId, Fault::badGateway());
        shop.pay(order);
        customer.click("Отменить оплату");
        EXPECT_EQ(shop.outcomes().size(), answered + 2);
        // One session for two payments: the one that failed to open never reached the bank, and
        // the second did.
        EXPECT_EQ(bank.requests(sandbox::Endpoint::sessionId).size(), sessions + 1);
    }
}

TEST_F(Facade, TheMerchantNamesABankAppOnceTheConfigurationListsIt)
{
    shop.setUpSdk();
    // True means an error came back. No payment has fetched the bank's configuration yet, so even
    // a listed scheme is unknown.
    EXPECT_TRUE(Kivo::setBankScheme(QUrl("norvlite://")));

    // The payment fails at its session, but by then it has brought the configuration, and that is
    // all this test needs from it.
    bank.inject(Endpoint::sessionId, Fault::badGateway());
    shop.pay(order);
    customer.click("Отменить оплату");
    shop.outcomes();

    EXPECT_FALSE(Kivo::setBankScheme(QUrl("norvlite://")));
    // Shows that the acceptance above came from the list and not from taking any scheme after a
    // payment.
    EXPECT_TRUE(Kivo::setBankScheme(QUrl("otherbank://")));
}

TEST_F(Facade, AnEntryWithAnAnswerIsRefusedOnAnotherThreadAndAnswersThere)
{
    int taps = 0;
    KWPButton button;
    // Set on the GUI thread, so that the end of the test can prove that the refused setTapAction
    // did not replace it.
    button.setTapAction([&] { ++taps; });
    const auto calls = answeringEntries(button);

    // First without a setup and without a payment. The same calls run again further down while a
    // payment is open.
    expectEachRefusedOnItsThread(calls);
    // The list contains Kivo::setup, so this shows that a refused setup leaves nothing behind.
    EXPECT_FALSE(Kivo::isReadyForKivo());
    EXPECT_THAT(bank.requests(), IsEmpty());

    {
        // Qt's widgets belong to the GUI thread, which therefore only waits meanwhile.
        std::size_t parts = 1;
        // Written by the thread and read after its join. The count of parts starts at 1, so the
        // expected 0 can only come from the button that was built there.
        QStringList logged;
        const Warnings warnings;
        // A widget that Qt had built there before the warning could already have ended the host.
        const auto widgets = QApplication::allWidgets().size();
        qsizetype widgetsAtWarning = -1;
        // Counts the widgets at the moment of the warning. An equal count proves that the thread
        // was checked before Qt built any part of the button.
        warnings.lookAtEach([&] { widgetsAtWarning = QApplication::allWidgets().size(); });
        std::thread([&] {
            parts = KWPButton().children().size();
            logged = warnings.takeFrom(std::this_thread::get_id());
        }).join();
        EXPECT_EQ(parts, 0);
        ASSERT_EQ(logged.size(), 1);
        EXPECT_THAT(
            logged.front().toStdString(),
            AllOf(StartsWith("KWPButton::KWPButton was called on a thread"), HasSubstr("GUI thread")));
        EXPECT_EQ(widgetsAtWarning, widgets) << "built before the warning";
    }

    shop.pay(order);
    // Holds the payment at a stage where it is open and waits for the customer, so that the
    // refused calls have something to disturb.
    customer.waitUntil("the bank's app to open", [&] { return bankApp.isOpen(); });
    expectEachRefusedOnItsThread(calls);
    bankApp.approve();
    customer.find("Профиль");
    customer.click("Оплатить");
    customer.click("Закрыть");

    EXPECT_THAT(shop.outcomes(), ElementsAre(KivoState::success));
    // Exactly one charge: none of the pay calls from the other thread added to it or replaced it.
    EXPECT_THAT(bank.charges(order), ElementsAre(150'000));
    // tapAction() returns the stored function and the second pair of parentheses runs it. One tap
    // means that the original action survived both passes.
    button.tapAction()();
    EXPECT_EQ(taps, 1);
}

TEST_F(Facade, ProvidersRegisteredOnAnotherThreadHearThePaymentAsIfRegisteredInTheOrderOfTheCalls)
{
    const Warnings warnings;
    // All three share one name, of which only the first registration is heard. Whichever recorder
    // gets the events therefore tells which registration the SDK took as the first.
    const auto first = std::make_shared<RecordingProvider>("shop");
    const auto second = std::make_shared<RecordingProvider>("shop");
    const auto third = std::make_shared<RecordingProvider>("shop");
    std::vector<std::string> logged;
    // Joined at once without processing events, so both hand-overs are still waiting when the
    // third provider registers on the GUI thread.
    std::thread([&] {
        Kivo::registerAnalyticsProvider(first);
        Kivo::registerAnalyticsProvider(second);
        for (const auto& line : warnings.takeFrom(std::this_thread::get_id()))
            logged.push_back(line.toStdString());
    }).join();
    const auto handedOver = StartsWith(
        "Kivo::registerAnalyticsProvider was called on a thread other than the GUI thread, and was "
        "handed over to it.");
    EXPECT_THAT(logged, ElementsAre(handedOver, handedOver));

    // Within the same turn: what was handed over before still comes first.
    Kivo::registerAnalyticsProvider(third);
    // If the third had overtaken the waiting ones, it would get the payment's events and the first
    // would get none.
    shop.setUpSdk();
    shop.pay(order);
    bankApp.approve();
    customer.find("Профиль");
    customer.click("Оплатить");
    customer.click("Закрыть");

    EXPECT_THAT(shop.outcomes(), ElementsAre(KivoState::success));
    EXPECT_THAT(first->calls, Contains(StartsWith("MAPayDefault ")));
    EXPECT_THAT(second->calls, IsEmpty());
    EXPECT_THAT(third->calls, IsEmpty());
}

TEST_F(Facade, AnApplicationThatEndsAnswersItsOpenPaymentOnceAndTheNextOnePaysAndRefusesAtOnce)
{
    if (!HostApp::runsAlone())
        return;

    // Wraps the usual completion with checks of when and where it runs. The answer has to come
    // while the application object still exists, since a merchant's own code may use it.
    const auto payInSheetOver = [this](QWidget* view) {
        shop.show(order);
        Kivo::pay(view, KivoMethod::default_(), shop.paymentRequest(order),
                  [record = shop.payCompletion()](auto&&... outcome) {
                      EXPECT_TRUE(qApp && !QCoreApplication::closingDown());
                      // On Linux the thread whose id equals the process id is the main thread.
                      EXPECT_EQ(gettid(), getpid());
                      record(outcome...);
                  });
    };
    const auto payAndHearWhileTheApplicationIsThere = [&] { payInSheetOver(shop.window()); };
    // Takes the payment as a function, so that the interrupted payment and the complete one after
    // it share the way through the bank's app.
    const auto signInAndPay = [this](const auto& pay) {
        // Else a sign-in saved by the last payment would pass by the bank's app.
        Kivo::logout();
        pay();
        bankApp.approve();
        customer.waitFor("Норв Классика");
    };
    const auto chargeLeaves = [&] {
        signInAndPay(payAndHearWhileTheApplicationIsThere);
        customer.click("Оплатить");
    };
    // The points at which an open payment can be caught by the application's end. reach brings a
    // payment there, and closedAs is the state that it must be answered with. It depends on what
    // has happened by then: a charge already sent has no known result, so it closes as waiting and
    // not as cancelled.
    const struct {
        std::string where;
        std::function<void()> reach;
        KivoState closedAs;
    } stops[] = {
        {"before it begins, while the keyring has not told the installation's identifier",
         [&] {
             // Frozen before the setup, so that the payment stays held back, waiting for an
             // identifier that does not come.
             keyring.freeze();
             shop.setUpSdk();
             payAndHearWhileTheApplicationIsThere();
         },
         KivoState::cancelled},
        {"at the offer of the bank's app",
         [&] {
             bank.inject(Endpoint::sessionId, Fault::badGateway());
             payAndHearWhileTheApplicationIsThere();
             customer.find("Перейти в приложение");
         },
         // What failed on the way there is what a close there reports.
         KivoState::error},
        {"at the same offer, in a window of the sheet's own",
         [&] {
             bank.inject(Endpoint::sessionId, Fault::badGateway());
             payInSheetOver(nullptr);
             customer.find("Перейти в приложение");
         },
         KivoState::error},
        {"at the cards", [&] { signInAndPay(payAndHearWhileTheApplicationIsThere); }, KivoState::cancelled},
        {"at a one-time code",
         [&] {
             // Stays set in the bank until it is switched off after the application has ended.
             bank.configure([](sandbox::BankSetup& setup) { setup.behaviour.needsCode = true; });
             chargeLeaves();
             customer.find("Код-подтверждение");
         },
         KivoState::cancelled},
        {"with a charge that has left",
         [&] {
             // The request is kept without an answer, so the application ends while nobody can
             // tell whether the charge succeeded.
             bank.inject(Endpoint::payOnline, Fault::hang());
             chargeLeaves();
             waitForHeldRequest();
         },
         KivoState::waiting},
    };
    // Six stops, two endings and two fates of the window make 24 runs, each with an order of its
    // own.
    for (const auto& stop : stops) {
        for (const auto ending : {Ending::leavesItsLoop, Ending::isDestroyedBetweenTurns}) {
            for (const auto window : {Window::deletedFirst, Window::leftToTheProcess}) {
                SCOPED_TRACE(stop.where + (ending == Ending::leavesItsLoop ? ", leaving the loop" : "")
                             + (window == Window::deletedFirst ? ", the window deleted first" : ""));
                order = bank.registerOrder();
                stop.reach();
                // Counted after the payment has reached its stop and just before the end, so the
                // one new reply must come from the end itself.
                const auto answered = shop.replies().size();
                makeApplicationAnew(ending, window);

                ASSERT_EQ(shop.replies().size(), answered + 1);
                EXPECT_EQ(shop.replies().back().state, stop.closedAs);
                // Undoes what any of the stops may have set, whichever has run. Without this the
                // full payment below would hang, fail or ask for a code.
                keyring.thaw();
                bank.clearFaults();
                bank.release();
                bank.configure([](sandbox::BankSetup& setup) { setup.behaviour.needsCode = false; });

                // The first call in the new application has to be refused at once for its own
                // fault, not for the payment that ended with the old one.
                EXPECT_EQ(refusalOf(methodEntry, {.apiKey = ""}), "ApiKey is empty");
                order = bank.registerOrder();
                signInAndPay([this] { shop.pay(order); });
                customer.click("Оплатить");
                customer.click("Закрыть");
                EXPECT_EQ(shop.outcomes().back(), KivoState::success);
                EXPECT_THAT(bank.charges(order), ElementsAre(150'000));
                // Three replies since the count: the ended payment, the refusal for the key and
                // the successful payment. A fourth would be a late second answer to the first.
                EXPECT_EQ(shop.replies().size(), answered + 3) << "The ended payment was answered again";
            }
        }
    }
}

TEST_F(Facade, APaymentInPartsThatItsApplicationEndsTellsTheBankBeforeTheEndGoesOn)
{
    if (!HostApp::runsAlone())
        return;

    const struct {
        std::string how;
        std::function<void()> end;
    } endings[] = {
        {"destroyed between turns",
         [this] { makeApplicationAnew(Ending::isDestroyedBetweenTurns, Window::leftToTheProcess); }},
        // Last, since the application pays again only in a loop of its own.
        {"after its loop returned", &HostApp::leaveEventLoop},
    };
    for (const auto& [how, end] : endings) {
        SCOPED_TRACE(how);
        order = bank.registerOrder();
        // The bank's app keeps the links of both rounds, so the wait below is for one more than
        // there were.
        const auto links = bankApp.openedLinks().size();
        const auto answered = shop.replies().size();
        shop.show(order);
        Kivo::payWithPartPay(shop.window(), shop.bankInvoiceRequest(order), shop.paymentCompletion());
        customer.waitUntil("the bank's app", [&] { return bankApp.openedLinks().size() > links; });

        // Nothing below processes events, so whatever is found there happened inside this call.
        end();

        // No turn of an event loop has come since.
        const auto payment = bank.requests(Endpoint::sessionId).back().header("localSessionId");
        std::vector<sandbox::ReceivedRequest> reports;
        for (const auto& report : bank.requests(Endpoint::statusReport)) {
            if (report.header("localSessionId") == payment)
                reports.push_back(report);
        }
        // One report, and with its answer already filled in: the SDK held up the end until the
        // bank had replied, and did not merely send.
        EXPECT_THAT(reports,
                    ElementsAre(AllOf(Field(&sandbox::ReceivedRequest::body, HasSubstr(R"("status": 1)")),
                                      Field(&sandbox::ReceivedRequest::answer,
                                            Optional(Field(&sandbox::Answer::status, 200))))));
        ASSERT_EQ(shop.replies().size(), answered + 1);
        EXPECT_EQ(shop.replies().back().state, KivoState::cancelled);
    }
}

TEST_F(Facade, APaymentAskedForWhileTheApplicationEndsIsRefusedAtOnceUntilItsLoopRunsAgain)
{
    if (!HostApp::runsAlone())
        return;

    const QString quitRefusal =
        "Kivo::pay was called after the application's event loop had returned, and did "
        "nothing. Pay while the application's event loop runs.";
    // Ends the application while a payment stands open, and asks for another from inside the
    // answer that this causes. The caller chooses how the application ends and which refusal is
    // due.
    const auto payAgainFromTheAnswer = [this](const std::function<void()>& end, const QString& refusal) {
        bank.inject(Endpoint::sessionId, Fault::badGateway());
        order = bank.registerOrder();
        shop.show(order);
        // Captured by reference below. That works because the outer payment is answered within
        // end(), while this object is still alive.
        Answer again;
        Kivo::pay(shop.window(), shop.bankInvoiceRequest(order), [&](auto&&...) {
            // Nothing would be left to close it, and no turn might come to answer it.
            Kivo::pay(shop.window(), shop.bankInvoiceRequest(order), again.paymentCompletion());
            EXPECT_EQ(again.text(), refusal) << "not refused before the call returned";
        });
        customer.find("Перейти в приложение");
        end();

        // Read again after the end, to catch a second answer that came later and replaced the
        // refusal.
        EXPECT_EQ(again.text(), refusal);
        EXPECT_FALSE(KWPayService::instance()->isInProgress());
        bank.clearFaults();
    };
    // The application's loop, run again, takes a payment that goes all the way.
    const auto payInTheLoopRunAgain = [this] {
        const auto answered = shop.replies().size();
        // Queued before exec() and run in its first turn, so the whole payment takes place inside
        // the application's own loop.
        QTimer::singleShot(0, qApp, [this] {
            // The quit closed it.
            shop.window()->show();
            Kivo::logout();
            order = bank.registerOrder();
            shop.pay(order);
            bankApp.approve();
            customer.click("Оплатить");
            customer.click("Закрыть");
            // Without this, exec() would not return and the test would stand still.
            QCoreApplication::quit();
        });
        QApplication::exec();
        EXPECT_EQ(shop.replies().size(), answered + 1);
        EXPECT_EQ(shop.outcomes().back(), KivoState::success);
        EXPECT_THAT(bank.charges(order), ElementsAre(150'000));
    };

    {
        SCOPED_TRACE("leaving its loop");
        // Answer puts "error: " before the reason, while refusalOf returns the bare reason, so the
        // prefix is added here and not below.
        payAgainFromTheAnswer(&HostApp::leaveEventLoop, u"error: "_s + quitRefusal);
        // Events that the host processes outside the application's loop are no turn of it.
        drainEvents();
        EXPECT_EQ(refusalOf(methodEntry, {.apiKey = ""}), quitRefusal);
        payInTheLoopRunAgain();
    }
    // That loop has quit too, so the next case starts in an application of its own.
    makeApplicationAnew(Ending::isDestroyedBetweenTurns, Window::leftToTheProcess);
    {
        SCOPED_TRACE("a loop of the host's inside the quit");
        // A host that asks, as it quits, whether to keep what is unsaved, in a dialog of its own.
        QString refusalInTheDialog;
        // aboutToQuit is emitted as the loop ends, so the dialog's loop runs events at a time when
        // the application's own no longer does.
        const auto dialogAtTheQuit = QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [&] {
            QEventLoop dialog;
            QTimer::singleShot(0, &dialog, [&] {
                // A nested loop does turn here, yet the call must be refused: what counts is the
                // application's loop, not just any loop.
                refusalInTheDialog = refusalOf(methodEntry, {.apiKey = ""});
                dialog.quit();
            });
            dialog.exec();
        });
        payAgainFromTheAnswer(&HostApp::leaveEventLoop, u"error: "_s + quitRefusal);
        // Before the next run of the loop, whose quit would otherwise open the dialog again.
        QObject::disconnect(dialogAtTheQuit);
        EXPECT_EQ(refusalInTheDialog, quitRefusal);
        drainEvents();
        EXPECT_EQ(refusalOf(methodEntry, {.apiKey = ""}), quitRefusal);
        payInTheLoopRunAgain();
    }
    makeApplicationAnew(Ending::isDestroyedBetweenTurns, Window::leftToTheProcess);
    {
        SCOPED_TRACE("destroyed between turns");
        // The application object itself goes here, so the refusal speaks of an application that
        // ended and not of a loop that returned.
        payAgainFromTheAnswer(
            [this] { makeApplicationAnew(Ending::isDestroyedBetweenTurns, Window::leftToTheProcess); },
            "error: Kivo::pay was called while the application ended, and did nothing. Pay in an application "
            "that runs.");
    }
}

TEST_F(Facade, TheStartEventOfARefusalThatTheApplicationsEndLeavesUnsentIsLogged)
{
    if (!HostApp::runsAlone())
        return;

    // Frozen before the setup, so the start event below has no identifier and has to wait.
    keyring.freeze();
    shop.setUpSdk();
    EXPECT_EQ(refusalOf(methodEntry, {.invoice = QString(33, '1')}), wrongLength);
    // Created after the refusal, so it holds only what the end of the application logs.
    const Warnings warnings;
    makeApplicationAnew(Ending::isDestroyedBetweenTurns, Window::leftToTheProcess);
    // Only now, since an identifier that arrived earlier would let the event be sent.
    keyring.thaw();

    EXPECT_THAT(warnings.takeFrom(std::this_thread::get_id()),
                Contains(QString::fromStdString(
                    "The start event " + methodEntry.startEvent
                    + " of a refused pay call is not sent: the application ended before the installation's "
                      "identifier was known.")));
}

TEST_F(Facade, AFloodOfHandOversFromSeveralThreadsLeavesTheGuiThreadItsTurns)
{
    /// Tells its thread when its registration has run, by being asked for its name, which takes the GUI
    /// thread longer than its thread needs to hand the next registration over.
    class Relay final : public RecordingProvider {
    public:
        Relay()
            : RecordingProvider("relay")
        {
        }
        QString toggleName() const override
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ++runs;
            return RecordingProvider::toggleName();
        }
        // Raised on the GUI thread and read by a caller's thread, hence atomic, and mutable
        // because toggleName is const.
        mutable std::atomic<int> runs = 0;
    };
    // Each thread hands its next call over as soon as its last has run, so that one is always waiting while
    // the GUI thread runs another.
    struct Caller {
        std::shared_ptr<Relay> relay = std::make_shared<Relay>();
        // Needs no atomic: only its own thread writes it, and the test reads it after the join.
        int calls = 0;
        std::vector<std::string> logged;
    };
    std::array<Caller, 4> callers;
    const Warnings warnings;
    enum class Calls { none, handedOver };
    // The callers' threads for `length`. Without calls they only yield, as they do while they wait for one to
    // run, so that the GUI thread's usual turns are measured beside the same load as the flood's.
    const auto runCallers = [&](std::chrono::milliseconds length, Calls calls) {
        std::vector<std::thread> threads;
        std::atomic<int> finished = 0;
        for (auto& caller : callers) {
            threads.emplace_back([&] {
                const auto until = std::chrono::steady_clock::now() + length;
                while (std::chrono::steady_clock::now() < until) {
                    // Read before the call. Read afterwards, it might already include the new
                    // registration, and the wait below would last until the deadline.
                    const int runs = caller.relay->runs;
                    if (calls == Calls::handedOver) {
                        Kivo::registerAnalyticsProvider(caller.relay);
                        ++caller.calls;
                    }
                    // Also gives up at the deadline, so a registration may still be waiting when
                    // the thread ends.
                    while (caller.relay->runs == runs && std::chrono::steady_clock::now() < until)
                        std::this_thread::yield();
                }
                // On the thread itself, as the lines are looked up by its id.
                for (const auto& line : warnings.takeFrom(std::this_thread::get_id()))
                    caller.logged.push_back(line.toStdString());
                ++finished;
            });
        }
        // Keeps the GUI thread turning until the callers are done. Joining straight away would
        // block the very thread that has to run their hand-overs.
        EXPECT_TRUE(waitUntil([&] { return finished == int(callers.size()); }));
        for (auto& thread : threads)
            thread.join();
        // Runs what was left over at the deadline. Only then can the runs equal the calls.
        drainEvents();
    };

    // Called on the spot, so that its own measurement is over before the flood's begins.
    const auto usualGap = [&] {
        const TurnGaps gaps;
        runCallers(std::chrono::milliseconds(300), Calls::none);
        return gaps.longest();
    }();
    // A GUI thread that ran the hand-overs until none was left would not turn again until the flood ended.
    const TurnGaps gaps;
    runCallers(std::chrono::seconds(1), Calls::handedOver);
    EXPECT_TRUE(keptTheirTurns(gaps, usualGap));
    for (const auto& caller : callers) {
        // A low bound that only proves a flood took place. Each run takes at least a millisecond,
        // so one second allows about 1000 in all, or 250 for each of the four threads.
        EXPECT_GT(caller.calls, 20);
        // None was lost and none ran twice.
        EXPECT_EQ(caller.relay->runs, caller.calls);
        EXPECT_EQ(caller.logged.size(), std::size_t(caller.calls));
        EXPECT_THAT(caller.logged, testing::Each(StartsWith("Kivo::registerAnalyticsProvider was called on a "
                                                            "thread other than the GUI thread, and was "
                                                            "handed over to it.")));
    }
}

TEST_F(Facade, AnyThreadLearnsWhetherTheSdkIsSetUp)
{
    const auto isReadyOnAnotherThread = [] {
        // Written by the thread and read after the join, so a plain bool will do.
        bool isReady = false;
        std::thread([&] { isReady = Kivo::isReadyForKivo(); }).join();
        return isReady;
    };
    EXPECT_FALSE(isReadyOnAnotherThread());
    shop.setUpSdk();
    EXPECT_TRUE(isReadyOnAnotherThread());
}

/// A thread of the merchant's that calls the entries over and over, from one application of the test program
/// through the time without one into the next, and counts what became of each call by what was logged.
class RestlessThread {
public:
    /// The second begins as the first application has gone, so it takes in the making of the next.
    enum class Period { firstApplication, between, secondApplication };
    // A call can leave two of these: it is logged as handed over when made, and as refused at the
    // end if its application went before running it. The number that ran is the difference of the
    // two.
    enum class Fate { refused, handedOver, refusedAtTheEnd };

    // Message handlers are process-wide, so only one object of this type can count at a time. It
    // has to be made before start(), or the first lines would not be counted.
    RestlessThread() { s_previous = qInstallMessageHandler(&record); }

    void start()
    {
        m_thread = std::thread([this] {
            while (!m_stops)
                callEach();
        });
    }

    void stop()
    {
        m_stops = true;
        // The handler is put back only after the thread has ended, since its calls log up to the
        // last one.
        m_thread.join();
        qInstallMessageHandler(s_previous);
    }

    void enter(Period period) { s_period = period; }

    /// Holds the calling thread until this one has called each entry `times` more.
    void waitForRounds(int times) const
    {
        // The main thread sleeps here without processing events, so rounds can complete only
        // because none of the entries waits for the GUI thread.
        const int until = m_rounds + times;
        while (m_rounds < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    /// What the log told of `entry` in `period`.
    int count(const QString& entry, Fate fate, std::optional<Period> period = {}) const
    {
        // Lines are recorded on whichever thread logs them, so the list is read under the same
        // lock.
        const std::scoped_lock lock(s_mutex);
        return int(std::ranges::count_if(s_fates, [&](const Logged& logged) {
            return logged.entry == entry && logged.fate == fate && (!period || logged.period == *period);
        }));
    }

    int calls(const QString& entry) const
    {
        const std::scoped_lock lock(s_mutex);
        return m_calls.value(entry);
    }

    /// The registrations of the provider that have run, and of those the ones that ran on the process's main
    /// thread, where each application of the test program lives.
    std::atomic<int> registrations = 0;
    std::atomic<int> registrationsOnMainThread = 0;
    /// The calls with a completion or a result that answered before they returned.
    std::atomic<int> answeredAtOnce = 0;

private:
    struct Logged {
        QString entry;
        Fate fate;
        Period period;
    };

    /// Tells its thread by asking for its name, which the SDK does when it registers it.
    class Provider final : public RecordingProvider {
    public:
        explicit Provider(RestlessThread& thread)
            : RecordingProvider("restless")
            , m_thread(thread)
        {
        }
        QString toggleName() const override
        {
            ++m_thread.registrations;
            // Run by the SDK and not by the test, so the thread found here is the one that the
            // registration was handed to.
            if (gettid() == getpid())
                ++m_thread.registrationsOnMainThread;
            return RecordingProvider::toggleName();
        }

    private:
        RestlessThread& m_thread;
    };

    void callEach()
    {
        // Counts a call after it has returned. The totals match the log only once the thread has
        // been stopped.
        const auto called = [this](const QString& entry) {
            const std::scoped_lock lock(s_mutex);
            ++m_calls[entry];
        };
        Kivo::logout();
        called("Kivo::logout");
        Kivo::getAuthURL(QUrl("testshop://kivo?code=1&state=2"));
        called("Kivo::getAuthURL");
        Kivo::registerAnalyticsProvider(m_provider);
        called("Kivo::registerAnalyticsProvider");
        (void)Kivo::isReadyForKivo();

        // A plain local is enough, since off the GUI thread these completions run before the call
        // returns. A round in which setup, payWithBonuses and setBankScheme all report their error
        // adds 3.
        int answers = 0;
        Kivo::setup({}, [&](const auto& error) { answers += error ? 1 : 0; });
        called("Kivo::setup");
        Kivo::payWithBonuses(Fields().forInvoice(), [&](KivoState state, auto&&...) {
            answers += state == KivoState::error ? 1 : 0;
        });
        called("Kivo::payWithBonuses");
        answers += Kivo::setBankScheme(QUrl("norvlite://")) ? 1 : 0;
        called("Kivo::setBankScheme");
        answeredAtOnce += answers;
        ++m_rounds;
        // Slow enough for the GUI thread to keep up with its logouts, which wait for the keyring.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    /// Keeps the log short: the thread calls thousands of times.
    static void record(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        // The words that follow an entry's name in the SDK's log, matched literally. A change to
        // those sentences has to be made here too.
        static const std::pair<QString, Fate> fates[] = {
            {" was called on a thread other than the GUI thread, and did nothing.", Fate::refused},
            {" was called on a thread other than the GUI thread, and was handed over to it.",
             Fate::handedOver},
            {" was handed over to the GUI thread, whose application ended before it could run it",
             Fate::refusedAtTheEnd},
        };
        for (const auto& [words, fate] : fates) {
            // Whatever stands before the matched words is the entry's name: "Kivo::logout was
            // called on a thread…" gives "Kivo::logout". A line that starts with the words names
            // no entry and is passed on.
            if (const auto at = text.indexOf(words); at > 0) {
                const std::scoped_lock lock(s_mutex);
                s_fates.push_back({text.first(at), fate, s_period});
                // Counted lines stop here. Everything else goes to the handler that was installed
                // before.
                return;
            }
        }
        s_previous(type, context, text);
    }

    // These are static because Qt takes a plain function as its handler, which has no object to
    // reach them through. The mutex also guards m_calls.
    static inline std::mutex s_mutex;
    static inline std::vector<Logged> s_fates;
    static inline std::atomic<Period> s_period = Period::firstApplication;
    static inline QtMessageHandler s_previous = nullptr;

    std::thread m_thread;
    std::atomic<bool> m_stops = false;
    std::atomic<int> m_rounds = 0;
    QHash<QString, int> m_calls;
    // Keeps a reference to this object, and a registration may run as long as an application does,
    // so the object has to outlive them.
    std::shared_ptr<Provider> m_provider = std::make_shared<Provider>(*this);
};

TEST_F(Facade, AThreadOfItsOwnIsRefusedOrServedOnTheGuiThreadWhileApplicationsComeAndGo)
{
    if (!HostApp::runsInApplicationsAnew())
        return;

    using Fate = RestlessThread::Fate;
    using Period = RestlessThread::Period;
    // It calls on while the test program ends the first application and makes the next.
    static auto& restless = *new RestlessThread;
    // The same test body runs once in each application, and this count tells it which of the two
    // it is in. For the same reason the thread above is a static that is never deleted.
    static int application = 0;
    // Three more from now on, so that registrations made before this application was ready are not
    // all that is seen.
    const auto waitForRegistrations = [&] {
        const int registrations = restless.registrations;
        EXPECT_TRUE(waitUntil([&] { return restless.registrations >= registrations + 3; }));
    };
    if (++application == 1) {
        restless.start();
        shop.setUpSdk();
        waitForRegistrations();
        // Once Qt has forgotten the application, and before the test program makes the next one.
        QObject::connect(qApp, &QObject::destroyed, [] {
            restless.enter(Period::between);
            // A round is counted as it ends, so the first may have begun before the period did.
            // The second lies wholly within it, and so each entry is called at least once without
            // an application.
            restless.waitForRounds(2);
            restless.enter(Period::secondApplication);
        });
        // Leaves the thread running on purpose. The second run of the body stops it and checks the
        // counts.
        return;
    }

    shop.setUpSdk();
    waitForRegistrations();
    restless.stop();
    // After the stop, so nothing new can be handed over, and before the counts, so that what was
    // still waiting has run.
    drainEvents();

    for (const QString entry : {"Kivo::logout", "Kivo::getAuthURL", "Kivo::registerAnalyticsProvider"}) {
        SCOPED_TRACE(entry.toStdString());
        // Every call left exactly one of these two lines, so none vanished without a word.
        EXPECT_EQ(restless.calls(entry),
                  restless.count(entry, Fate::refused) + restless.count(entry, Fate::handedOver));
        // Without an application there is no GUI thread to hand a call to, so in between all are
        // refused.
        EXPECT_GT(restless.count(entry, Fate::refused, Period::between), 0);
        EXPECT_EQ(restless.count(entry, Fate::handedOver, Period::between), 0);
        for (const auto period : {Period::firstApplication, Period::secondApplication})
            EXPECT_GT(restless.count(entry, Fate::handedOver, period), 0);
    }
    const QString registration = "Kivo::registerAnalyticsProvider";
    // A registration that was handed over either ran or was reported as dropped at the
    // application's end.
    EXPECT_EQ(restless.registrations, restless.count(registration, Fate::handedOver)
                                          - restless.count(registration, Fate::refusedAtTheEnd));
    EXPECT_EQ(restless.registrationsOnMainThread, restless.registrations);

    int answering = 0;
    for (const QString entry : {"Kivo::setup", "Kivo::payWithBonuses", "Kivo::setBankScheme"}) {
        SCOPED_TRACE(entry.toStdString());
        // These entries owe an answer at once, so they are never handed over, whether an
        // application runs or not.
        EXPECT_EQ(restless.count(entry, Fate::refused), restless.calls(entry));
        answering += restless.calls(entry);
    }
    // Each of those calls also gave its error to the caller before returning, and did not only log
    // it.
    EXPECT_EQ(restless.answeredAtOnce, answering);
}

TEST_F(Facade, ThePayButtonTakesOneTapAtATimeAndLooksTheSameInTheDark)
{
    Stage stage({300, 120});
    // The stage is the parent and deletes the button.
    auto* button = new KWPButton(&stage);
    button->move(40, 30);
    button->show();
    drainEvents();
    EXPECT_EQ(button->height(), 56);
    EXPECT_GE(button->width(), 150);

    // No action is set yet, so this tap must simply do nothing.
    customer.click("Оплатить");
    int taps = 0;
    button->setTapAction([&] {
        ++taps;
        // A second tap while the first is still being handled. If it counted, it would run this
        // action again from within itself.
        customer.click("Оплатить");
    });
    customer.click("Оплатить");
    customer.tabTo("Оплатить");
    customer.press(Qt::Key_Space);
    // One for the click and one for the space key. The taps made inside the action are not among
    // them.
    EXPECT_EQ(taps, 2);

    // Within its rounded corners, where the host's own background does not show.
    const auto face = [button] { return button->grab(button->rect().adjusted(12, 12, -12, -12)).toImage(); };
    // Taken before the appearance changes, as the picture to compare with.
    const auto light = face();
    setHostAppearance(Appearance::dark);
    EXPECT_EQ(face(), light);
}

} // namespace
} // namespace kivo::test
