/*
 * Pays through the phone number sign-in on the bank's web page, and checks what the customer sees,
 * what the shop is told and which requests the bank holds. A test first arranges the request, the
 * bank's settings and its faults, since they have to be in place when the page is asked for. It
 * then opens the page, mostly confirms there, and reads the outcome from the `shop`, `customer`
 * and `bank` that the fixtures share. Requests and outcomes pile up within a test, so a test that
 * pays more than once looks at the last one or clears them in between.
 */
#include "KivoSdk/Logging/Log.h"
#include "KivoSdk/Resources/Settings.h"
#include "Platform/Connectivity/Connectivity.h"
#include "Platform/Time/Clock.h"
#include "Sandbox/Demo/Scenarios/Confirmations.h"
#include "Tests/Payments/WebSignInTest.h"

#include <QClipboard>
#include <QDirIterator>
#include <QGuiApplication>

#include <sstream>

using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

namespace kivo::test {
namespace {

using sandbox::BankSetup;

// Controls and pages are found by the text that they show, so a change of wording in the sheet or
// on the page has to be made here too.
constexpr auto numberField = "Номер телефона";
constexpr auto pageText = "Введите код из СМС";
// The description in the shop's reply when the page did come back to the SDK, but with a return
// that it does not accept.
constexpr auto formatError = "Некорректный формат запроса/ответа.";
// The description when the page itself could not be loaded, for want of a connection, a good
// answer or a fitting certificate.
constexpr auto systemError = "Системная или внутренняя ошибка.";

// Starts with a request to pay by card with a phone number. A test that needs another method sets
// it before it pays.
class PhoneSignIn : public WebSignInTest {
protected:
    PhoneSignIn() { shop.method = KivoMethod::withPhoneNumber(KPaymentTool::card); }

    // The text as the field formats it, with the leading space and the hyphens but without a
    // country code. A field with no digits gives an empty text.
    QString shownNumber() { return customer.find(numberField)->property("text").toString(); }

    // Expects the error screen to be open. Leaving it by the cancel button must still report the
    // error, not a cancellation. No code may have been exchanged at all, so a test that signed in
    // earlier has to clear the bank's requests first.
    void expectClosesWithError(const QString& description)
    {
        customer.click("Отменить оплату");
        EXPECT_EQ(shop.outcomes().back(), KivoState::error);
        EXPECT_EQ(shop.replies().back().description, description);
        EXPECT_THAT(bank.requests(Endpoint::sdkAuth), IsEmpty());
    }
};

TEST_F(PhoneSignIn, TheFieldTakesTenDigitsHoweverTheyCome)
{
    enum Way { typed, pasted };
    // A typed 7 counts as the number's first digit, so `70012345678` fills the field with ten
    // digits and loses the final 8. Pasted text with eleven digits loses its leading 7 as the
    // country code instead, while the ten digits of a pasted `7001234567` stay whole.
    const auto cases = std::to_array<std::tuple<Way, const char*, const char*>>({
        {typed, "90", " 90"},
        {typed, "9a0-0 1", " 900 1"},
        {typed, "90012345678", " 900 123-45-67"},
        {typed, "70012345678", " 700 123-45-67"},
        {pasted, "+7 (900) 123-45-67", " 900 123-45-67"},
        {pasted, "7 700 123-45-67", " 700 123-45-67"},
        {pasted, "7001234567", " 700 123-45-67"},
    });
    shop.pay(order);
    customer.click(numberField);
    takeScreenshots("phone-empty");
    for (const auto& [way, input, shown] : cases) {
        // Selects what the case before has left, so that the new input replaces it. Otherwise the
        // field would already be full.
        customer.press(Qt::Key_A, Qt::ControlModifier);
        if (way == pasted) {
            QGuiApplication::clipboard()->setText(input);
            customer.press(Qt::Key_V, Qt::ControlModifier);
        } else {
            customer.type(input);
        }
        EXPECT_EQ(shownNumber(), shown) << input;
    }

    // A correction in the middle keeps its place, and pushes no digit out.
    for (int step = 0; step < 6; ++step)
        customer.press(Qt::Key_Left);
    // Six steps from the end pass 7, 6, a hyphen, 5, 4 and a hyphen, so this deletes the 3. The 9
    // then takes its place and makes ten digits again, which leaves no room for the 8.
    customer.press(Qt::Key_Backspace);
    customer.type("98");
    EXPECT_EQ(shownNumber(), " 700 129-45-67");

    // Takes the 9 out again. With nine digits the sheet asks for the whole number and sends
    // nothing to the sign-in service, and closing it counts as a cancellation.
    customer.press(Qt::Key_Backspace);
    customer.click("Продолжить");
    customer.waitFor("Введите номер целиком");
    takeScreenshots("phone-incomplete");
    customer.click("Закрыть");
    EXPECT_THAT(shop.outcomes(), ElementsAre(KivoState::cancelled));
    EXPECT_THAT(bank.requests(Host::idService), IsEmpty());
}

TEST_F(PhoneSignIn, OnlyAValidNumberOfThisRequestLocksTheField)
{
    // The order matters: the request without a number follows one that locked the field, so a
    // number kept from the earlier payment would show. `+7900123456` has only nine digits after
    // the 7 and counts as no number.
    const auto cases = std::to_array<std::pair<std::optional<QString>, QString>>({
        {"79001234567", " 900 123-45-67"},
        {std::nullopt, ""},
        {"+7900123456", ""},
    });
    for (const auto& [number, lockedText] : cases) {
        shop.phoneNumber = number;
        shop.pay(order);
        // A locked field ignores both keys. In an open one the 5 comes and goes, so the text is
        // empty again.
        customer.type(numberField, "5");
        customer.press(Qt::Key_Backspace);
        EXPECT_EQ(shownNumber(), lockedText);
        EXPECT_EQ(customer.find(numberField)->property("readOnly").toBool(), !lockedText.isEmpty());
        abandonPayment();
    }
}

TEST_F(PhoneSignIn, ADoubleClickOpensOnePageAndBackLetsTheNumberBeChanged)
{
    shop.pay(order);
    customer.type(numberField, "9001234560");
    customer.doubleClick("Продолжить");
    customer.waitForPage(pageText);
    customer.click("Назад");

    customer.click(numberField);
    customer.press(Qt::Key_End);
    customer.press(Qt::Key_Backspace);
    customer.type("7");
    customer.press(Qt::Key_Return);
    // A wrong code keeps the customer on the page and must not lead to an exchange, which is why a
    // single `sdkAuth` request is expected at the end.
    customer.typeOnPage("Код из СМС", "0000");
    customer.clickOnPage("Подтвердить");
    customer.waitForPage("Неверный код");
    takeScreenshots("phone-page");
    confirmOnSignInPage(*this);
    waitForPaymentScreen();

    // One page for the double click and one for the corrected number. A second page from the
    // double click would make three.
    const auto pages = bank.requests(Endpoint::authorizePage);
    ASSERT_THAT(pages, SizeIs(2));
    EXPECT_EQ(pages.back().parameter("login_hint"), "79001234567");
    EXPECT_THAT(bank.requests(Endpoint::sdkAuth), SizeIs(1));
}

TEST_F(PhoneSignIn, DocumentsOpenOverTheSignInAndLeaveItAsItWas)
{
    shop.pay(order);
    customer.click("условия сервиса");
    customer.waitFor("Условия сервиса");
    customer.waitForPage("Оплата заказа");
    customer.find("Назад");
    takeScreenshots("document");
    customer.click("Скопировать ссылку");
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              "Условия сервиса\n" + bank.url(Host::documents) + "/agreement");
    customer.click("Назад");

    customer.type(numberField, "9001234567");
    customer.click("Продолжить");
    customer.clickOnPage("оферту");
    customer.find("Скопировать ссылку");
    // The button alone does not prove that the bank was asked for the offer, so the test waits for
    // the request before it goes back.
    customer.waitUntil("the offer", [&] { return !bank.requests(Endpoint::offer).empty(); });
    customer.click("Назад");
    confirmOnSignInPage(*this);
    waitForPaymentScreen();
}

TEST_F(PhoneSignIn, DraggingInThePageDoesNotMoveTheSheet)
{
    openSignInPage();
    customer.waitForPage(pageText);
    customer.find("Назад");

    // The drag goes from the middle of the window to its lower edge. The confirmation after it
    // succeeds only if the page is still there.
    customer.drag(shop.window(), shop.window()->rect().center(), {0, shop.window()->height() / 2});

    confirmOnSignInPage(*this);
    waitForPaymentScreen();
}

TEST_F(PhoneSignIn, AFailedPageOrAForgedReturnEndsWithAnError)
{
    // The first two fail before the page can return anything. The other four return with one thing
    // wrong each. The refusal also carries a code, so the error has to outweigh it.
    const auto failures = std::to_array<std::tuple<const char*, Fault, const char*>>({
        {"error page", Fault::badGateway(), systemError},
        {"bad certificate", Fault::redirect(bank.startFlawedServer(sandbox::TlsFlaw::wrongHost)),
         systemError},
        {"refused", pageReturningTo("norvid://sign-in/done?error=denied&code=1&state=STATE"), formatError},
        {"no code", pageReturningTo("norvid://sign-in/done?state=STATE"), formatError},
        {"wrong state", Fault::redirect("norvid://sign-in/done?code=1&state=forged"), formatError},
        {"wrong host", pageReturningTo("norvid://other/done?code=1&state=STATE"), formatError},
    });
    for (const auto& [name, fault, description] : failures) {
        SCOPED_TRACE(name);
        bank.inject(Endpoint::authorizePage, fault);
        openSignInPage();
        expectClosesWithError(description);
    }
}

TEST_F(PhoneSignIn, AnEarlierPaymentsReturnSignsNobodyIn)
{
    openSignInPage();
    confirmOnSignInPage(*this);
    waitForPaymentScreen();
    // The address, with its code and state, to which the bank sent the first payment's page after
    // the sign-in.
    const auto earlierReturn =
        bank.requests(Endpoint::phoneSignInForm).back().answer->headers.find("Location")->second;
    abandonPayment();
    // The first sign-in did exchange its code, and `expectClosesWithError` accepts no such
    // request.
    bank.clearRequests();

    bank.inject(Endpoint::authorizePage, Fault::redirect(earlierReturn));
    openSignInPage();
    expectClosesWithError(formatError);
}

TEST_F(PhoneSignIn, OfManyReturnsOnlyTheFirstCounts)
{
    // The screen stays long enough for the page to go on.
    Clock::instance().setAnimationScale(1);
    // Each exchange fails, so the payment stops at an error screen, and a second exchange would be
    // counted as well.
    bank.inject(Endpoint::sdkAuth, Fault::gatewayError(-500).always());
    bank.inject(
        Endpoint::authorizePage,
        page(
            "<script>let code = 0; setInterval(() => location = `norvid://sign-in/done?code=c${++code}&state=`"
            " + new URLSearchParams(location.search).get('state'), 20)</script>"));
    openSignInPage();
    customer.find("Отменить оплату");

    // `++code` counts before use, so the first return brings `c1`. The later ones carry the right
    // state too, and only their lateness tells them apart.
    const auto signIns = bank.requests(Endpoint::sdkAuth);
    ASSERT_THAT(signIns, SizeIs(1));
    EXPECT_THAT(signIns.front().body, HasSubstr(R"("c1")"));
}

TEST_F(PhoneSignIn, WithoutAConnectionTheCustomerGivesUpOrTriesAgain)
{
    connectivity::simulate(false);
    openSignInPage();
    // A retry without a connection has to offer the same choice again, hence the search for the
    // button that was just clicked.
    customer.click("Попробовать ещё раз");
    customer.find("Попробовать ещё раз");
    customer.click("Закрыть");
    expectClosesWithError(systemError);

    openSignInPage();
    customer.find("Попробовать ещё раз");
    connectivity::simulate(true);
    customer.click("Попробовать ещё раз");
    customer.waitForPage(pageText);
}

TEST_F(PhoneSignIn, AReturnUrlSurvivesTheQueryAndMayBeAWebAddress)
{
    // Unescaped in a query, `&a=` would begin a parameter of its own, `+` would be read as a space
    // and `#d` would end the query.
    const std::string returnUrl = "https://shop.invalid/back&a=b+c/50%25#d";
    bank.configure([&](BankSetup& setup) { setup.configuration.phoneReturnUrl = returnUrl; });
    // The page returns without the fragment `#d`, and the return has to be recognised all the
    // same.
    bank.inject(Endpoint::authorizePage,
                pageReturningTo("https://shop.invalid/back&a=b+c/50%25?code=1&state=STATE"));
    // The held exchange proves that the return was accepted, and stops the payment there.
    bank.inject(Endpoint::sdkAuth, Fault::hang());
    allowsViolations = true;
    openSignInPage();
    waitForHeldRequest();

    EXPECT_EQ(bank.requests(Endpoint::authorizePage).back().parameter("redirect_uri"), returnUrl);
}

TEST_F(PhoneSignIn, TheTestEnvironmentHasAClientOfItsOwn)
{
    shop.options.environment = KEnvironment::sandbox;
    openSignInPage();
    customer.waitForPage(pageText);

    EXPECT_EQ(bank.requests(Endpoint::authorizePage).back().parameter("client_id"),
              sandbox::agreed::webClientId);
}

TEST_F(PhoneSignIn, InTheTestEnvironmentLeavesTheStandOfTheSettingsToLaterPayments)
{
    auto settings = Settings::current();
    settings.networkState = NetworkState::Ift;
    Settings::install(settings);
    shop.options.environment = KEnvironment::sandbox;
    openSignInPage();
    customer.waitForPage(pageText);
    abandonPayment();

    // The issuer's page carries the return domain, by which the test sees the stand that the
    // second payment uses. That page asks for its code in the same words as the sign-in page.
    sandbox::useBoundCard(*this, {.region = "DOMESTIC", .needsThreeDSecure = true});
    shop.pay(order);
    customer.waitForPage(pageText);

    EXPECT_EQ(bank.requests(Endpoint::issuerPage).back().parameter("returnDomain"),
              sandbox::agreed::testReturnDomain);
}

TEST_F(PhoneSignIn, ConfirmsASavedSignInBeforeTheOtherCards)
{
    shop.method = KivoMethod::default_();
    shop.pay(order);
    bankApp.approve();
    waitForPaymentScreen();
    abandonPayment();
    // The first payment left a saved sign-in. With the app gone, the customer has to confirm it by
    // phone number.
    bankApp.uninstall("norvbank");

    shop.pay(order);
    customer.click("Норв Классика •• 4821");
    customer.find(numberField);
    customer.click("Назад");
    customer.click("Норв Классика •• 4821");
    customer.type(numberField, "9001234567");
    customer.click("Продолжить");
    confirmOnSignInPage(*this);

    customer.waitFor("Норв Путешествия");
}

TEST_F(PhoneSignIn, TheLogHoldsNoTokenCodeOrNumber)
{
    shop.setUpSdk();
    Log::setEnabled(true);
    testing::internal::CaptureStdout();
    openSignInPage();
    confirmOnSignInPage(*this);
    waitForPaymentScreen();
    abandonPayment();
    Kivo::logout();
    bankApp.shareToken();
    shop.method = KivoMethod::default_();
    shop.pay(order);
    customer.find("Сменить пользователя");
    // The captured output is dropped, as the checks below read the log files.
    testing::internal::GetCapturedStdout();

    std::string log;
    for (QDirIterator files(QDir::homePath(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        // `fileName()` gives the whole path here, so a folder with this name counts as well.
        if (QFile file(files.next()); file.fileName().contains("KWPayLogs") && file.open(QIODevice::ReadOnly))
            log += file.readAll().toStdString();
    }
    // Without these lines in the log, the search for secrets below would pass on an empty one.
    ASSERT_THAT(log, testing::AllOf(HasSubstr("Nid go to"), HasSubstr("WebView redirect to"),
                                    HasSubstr("Nid auth url"), HasSubstr("&login_hint\n"),
                                    HasSubstr("Thread info for functionName: authMethod(deviceInfo:)")));

    // The sign-in pages and the addresses that their web view goes to are written without a value.
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("Nid go to") != std::string::npos || line.find("Nid auth url") != std::string::npos)
            EXPECT_THAT(line, Not(HasSubstr("="))) << line;
    }

    std::vector<std::string> secrets = {"79001234567",
                                        bank.requests(Endpoint::authorizePage).back().parameter("token")};
    for (const auto& signIn : bank.requests(Endpoint::sdkAuth))
        secrets.push_back(nlohmann::json::parse(signIn.body)["authCode"]);
    for (const auto& secret : secrets)
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
}

// Pays from the payment account and loses the bank's answer, to see whether the order is sent
// again and what the shop is told.
class PaymentAccount : public WebSignInTest {
protected:
    /// A review is the only road to the payment order. The first answer to that order is lost.
    void payAfterReview()
    {
        bank.configure([](BankSetup& setup) { setup.behaviour.atPayment = sandbox::Verdict::hint; });
        // The connection drops after the bank has done its work, so the charge stands although the
        // SDK gets no answer.
        bank.inject(Endpoint::paymentOrder, Fault::drop(Fault::afterWork));
        shop.method = KivoMethod::withPhoneNumber(KPaymentTool::paymentAccount);
        openSignInPage();
        confirmOnSignInPage(*this);
        customer.click("Оплатить");
        customer.click("Да, это я");
        customer.waitUntil("the charge", [&] { return bank.isPaid(order); });
    }
};

TEST_F(PaymentAccount, ARepeatedOrderChargesOnce)
{
    bank.setToggle("retryPayment", true);
    payAfterReview();
    customer.click("Закрыть");

    EXPECT_THAT(shop.outcomes(), ElementsAre(KivoState::success));
    // The bank got the order twice, yet holds one charge.
    EXPECT_THAT(bank.requests(Endpoint::paymentOrder), SizeIs(2));
    ASSERT_THAT(bank.charges(), SizeIs(1));
    EXPECT_EQ(bank.charges().front().cardNumber, "5540");
}

TEST_F(PaymentAccount, WithoutRetriesALostAnswerIsWaiting)
{
    payAfterReview();
    customer.waitFor("Платеж в обработке");
    customer.click("Отменить");

    // The money has been taken, as the charge below shows, so the shop hears that the payment is
    // pending, not that it failed.
    EXPECT_THAT(shop.outcomes(), ElementsAre(KivoState::waiting));
    EXPECT_THAT(bank.requests(Endpoint::paymentOrder), SizeIs(1));
    EXPECT_THAT(bank.charges(order), ElementsAre(150'000));
}

} // namespace
} // namespace kivo::test
