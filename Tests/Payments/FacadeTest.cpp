#include "KivoSdk/Analytics/AnalyticsManager.h"
#include "KivoSdk/Composition/KWPayService.h"
#include "KivoSdk/Presentation/SDKRouteMap.h"
#include "KivoSdk/Public/KWPButton.h"
#include "KivoSdk/Resources/Settings.h"
#include "Tests/Analytics/AnalyticsFixture.h"
#include "Tests/Payments/PaymentTest.h"
#include "Tests/Support/HostApp.h"
#include "Tests/Support/Screens.h"

using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

namespace kivo::test {
namespace {

struct Fields {
    QString apiKey = "key";
    QString invoice = QString(32, '1');
    QString orderNumber = "1";
    QString login = "shop";
    QString returnUrl = HostApp::returnUrl.toString();
    QString bindingId = "card";

    KPaymentRequest forMethod() const { return {apiKey, invoice, orderNumber, login, returnUrl, {}}; }
    KBankInvoicePaymentRequest forInvoice() const
    {
        return {login, invoice, orderNumber, {}, returnUrl, apiKey};
    }
    KBindingPaymentRequest forBinding() const
    {
        return {apiKey, login, invoice, orderNumber, bindingId, returnUrl};
    }
};

struct Entry {
    std::string startEvent;
    bool checksHostApp;
    std::function<void(sandbox::Shop&, const Fields&)> call;
};

using InvoiceEntry = void (*)(QWidget*, const KBankInvoicePaymentRequest&, Kivo::PaymentCompletion);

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

/// Makes every resolve of `Interface` fail, until the next setup registers it again.
template<typename Interface>
void breakService(LocatorService& locator)
{
    locator.registerFactory<Interface>(
        []() -> std::shared_ptr<Interface> { throw SDKError(ErrorCode::system); });
}

const QString wrongLength = "⛔️ Параметр bankInvoiceId должен содержать 32 символа";
const QString unknownScheme = "Добавьте Ваш redirectUri в Info.plist (без ://kivo)";

class Facade : public PaymentTest {
protected:
    /// A refusal comes before the call returns, once, and without a session identifier.
    QString refusalOf(const Entry& entry, const Fields& fields)
    {
        const auto before = shop.replies().size();
        entry.call(shop, fields);
        if (shop.replies().size() != before + 1)
            return "not refused";
        EXPECT_EQ(shop.replies().back().state, KivoState::error);
        EXPECT_EQ(shop.replies().back().localSessionId.value_or(""), "");
        return shop.replies().back().description;
    }

    /// Starts with every field blank and fills in one after each refusal.
    void expectOrderOfChecks(const Entry& entry,
                             const std::vector<std::pair<QString Fields::*, QString>>& checks)
    {
        SCOPED_TRACE(entry.startEvent);
        Fields fields;
        for (const auto& [field, message] : checks)
            fields.*field = "  ";
        for (const auto& [field, message] : checks) {
            EXPECT_EQ(refusalOf(entry, fields), message);
            fields.*field = Fields().*field;
        }

        const auto events = AnalyticsFixture::registerProvider(QString::number(shop.replies().size()));
        shop.setUpSdk();
        EXPECT_EQ(refusalOf(entry, {.invoice = QString(31, '1')}), wrongLength);
        EXPECT_EQ(refusalOf(entry, {.invoice = QString(33, '1')}), wrongLength);
        drainEvents();
        EXPECT_THAT(events->calls, Contains(StartsWith(entry.startEvent + ' ')).Times(2));

        EXPECT_EQ(refusalOf(entry, {.invoice = "short", .returnUrl = "othershop://kivo"}),
                  entry.checksHostApp ? unknownScheme : wrongLength);
    }
};

TEST_F(Facade, DoesNothingBeforeSetup)
{
    methodEntry.call(shop, {});
    Kivo::getAuthURL(QUrl("testshop://kivo?code=1&state=2"));
    Kivo::logout();
    EXPECT_FALSE(Kivo::setBankScheme(QUrl("nobank://")));
    drainEvents();

    EXPECT_FALSE(Kivo::isReadyForKivo());
    EXPECT_THAT(shop.replies(), IsEmpty());
    EXPECT_THAT(bank.requests(), IsEmpty());
}

TEST_F(Facade, SetupAnswersLaterAndSendsNothing)
{
    std::vector<bool> failures;
    Kivo::setup({}, [&](const auto& error) { failures.push_back(error.has_value()); });
    EXPECT_TRUE(Kivo::isReadyForKivo());
    EXPECT_THAT(failures, IsEmpty());

    Kivo::getAuthURL(QUrl("testshop://kivo?code=1&state=2"));
    drainEvents();
    EXPECT_THAT(failures, ElementsAre(false));
    EXPECT_THAT(bank.requests(), IsEmpty());
}

TEST_F(Facade, UnusableSettingsAreReportedBySetupAndByEveryPayCall)
{
    Settings::install(Settings::parse("{"));
    QString reported;
    Kivo::setup({}, [&](const auto& error) { reported = error.value().errorDescription; });
    drainEvents();

    EXPECT_THAT(reported.toStdString(), HasSubstr("Settings.json"));
    EXPECT_EQ(refusalOf(methodEntry, {}), reported);
}

TEST_F(Facade, EveryEntryRefusesInItsOwnOrder)
{
    shop.setUpSdk();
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
        if (entry.checksHostApp)
            expectOrderOfChecks(entry, {{&Fields::returnUrl, unknownScheme}, login, invoice, number, apiKey});
        else
            expectOrderOfChecks(entry, {login, invoice, number, returnUrl, apiKey});
    }
    EXPECT_THAT(bank.requests(), IsEmpty());
}

TEST_F(Facade, AnIntegerMethodThatCannotBeConvertedIsRefusedWithItsInvoice)
{
    shop.setUpSdk();
    QStringList answers;
    for (const int method : {-1, 8, 5, 7}) {
        Kivo::pay(shop.window(), static_cast<KivoMethodObjc>(method),
                  {"key", "in voice", "1", "shop", "testshop://kivo", std::nullopt, KPaymentTool::card},
                  [&](KivoState state, const QString&, const QString& invoice, const QString& description) {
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
    const auto scheme = [](const QString& name) {
        return "<key>CFBundleURLTypes</key><array><dict/><dict><key>CFBundleURLSchemes</key><array><string>"
               + name + "</string></array></dict></array>";
    };
    const QString location = "<key>NSLocationWhenInUseUsageDescription</key><string></string>";
    const QString noHost = "Укажите (InfoPlistKeys.kwHost) в список доверенных Info.plist";

    const std::pair<QString, QString> cases[] = {
        {"<key>Malformed", noHost},
        {security("<key>NSAllowsArbitraryLoads</key><string>true</string>"), noHost},
        {domain("elsewhere.invalid") + location + scheme("testshop"), noHost},
        {domain("127.0.0.1"), "Добавьте Privacy - Location When In Use Usage Description в Info.plist"},
        {domain("127.0.0.1") + location + scheme("TestShop"), unknownScheme},
        {domain("127.0.0.1") + location + scheme("testshop"), wrongLength},
    };
    for (const auto& [entries, message] : cases) {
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
        Kivo::pay(shop.window(), shop.bankInvoiceRequest(order), shop.paymentCompletion());
    });
    customer.click("Отменить оплату");

    EXPECT_THAT(shop.outcomes(), ElementsAre(KivoState::error));
    EXPECT_THAT(bank.requests(sandbox::Endpoint::sessionId), testing::SizeIs(1));
}

TEST_F(Facade, ACompletionThatThrowsLeavesTheSdkUsable)
{
    shop.setUpSdk();
    Kivo::pay(Fields{.invoice = "short"}.forInvoice(), [](auto&&...) { throw 42; });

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
        const auto answered = shop.replies().size();
        const auto sessions = bank.requests(sandbox::Endpoint::sessionId).size();
        shop.setUpSdk();
        breakIn(KWPayService::instance()->locator());
        shop.pay(order);
        ASSERT_EQ(shop.outcomes().size(), answered + 1);
        EXPECT_EQ(shop.replies().back().state, KivoState::error);
        EXPECT_EQ(shop.replies().back().description, SDKError(ErrorCode::system).publicDescription);
        EXPECT_FALSE(KWPayService::instance()->isInProgress());

        // A setup would wait for a payment that still counted as open, and so would leave the broken service.
        shop.setUpSdk();
        bank.inject(sandbox::Endpoint::sessionId, Fault::badGateway());
        shop.pay(order);
        customer.click("Отменить оплату");
        EXPECT_EQ(shop.outcomes().size(), answered + 2);
        EXPECT_EQ(bank.requests(sandbox::Endpoint::sessionId).size(), sessions + 1);
    }
}

TEST_F(Facade, TheMerchantNamesABankAppOnceTheConfigurationListsIt)
{
    shop.setUpSdk();
    EXPECT_TRUE(Kivo::setBankScheme(QUrl("norvlite://")));

    bank.inject(Endpoint::sessionId, Fault::badGateway());
    shop.pay(order);
    customer.click("Отменить оплату");
    shop.outcomes();

    EXPECT_FALSE(Kivo::setBankScheme(QUrl("norvlite://")));
    EXPECT_TRUE(Kivo::setBankScheme(QUrl("otherbank://")));
}

TEST_F(Facade, ThePayButtonTakesOneTapAtATimeAndLooksTheSameInTheDark)
{
    Stage stage({300, 120});
    auto* button = new KWPButton(&stage);
    button->move(40, 30);
    button->show();
    drainEvents();
    EXPECT_EQ(button->height(), 56);
    EXPECT_GE(button->width(), 150);

    customer.click("Оплатить");
    int taps = 0;
    button->setTapAction([&] {
        ++taps;
        customer.click("Оплатить");
    });
    customer.click("Оплатить");
    customer.tabTo("Оплатить");
    customer.press(Qt::Key_Space);
    EXPECT_EQ(taps, 2);

    // Within its rounded corners, where the host's own background does not show.
    const auto face = [button] { return button->grab(button->rect().adjusted(12, 12, -12, -12)).toImage(); };
    const auto light = face();
    setHostAppearance(Appearance::dark);
    EXPECT_EQ(face(), light);
}

} // namespace
} // namespace kivo::test
