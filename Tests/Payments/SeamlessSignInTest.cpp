/*
 * Pays as a customer whom a web page of the bank recognises by a token that the bank's app has
 * shared, and checks where the payment goes when that recognition fails. The fixture shares the
 * token before each test, so an undisturbed payment comes to an offer to go on as that customer.
 * The failure tests inject a fault, pay, and mostly leave the checks to one helper that expects a
 * single switch to the bank's app. The checks rest on counts of requests and opened links, so
 * tests that pay repeatedly clear or compare these between payments.
 */
#include "Platform/Time/Clock.h"
#include "Platform/WebView/WebEngineLoader.h"
#include "Platform/WebView/WebView.h"
#include "Tests/Payments/WebSignInTest.h"
#include "Tests/Support/HostApp.h"
#include "Tests/Support/TurnGaps.h"
#include "Tests/Support/Warnings.h"

#include <QElapsedTimer>

#include <chrono>

using testing::Contains;
using testing::HasSubstr;
using testing::SizeIs;

namespace kivo::test {
namespace {

constexpr auto offer = "Войти как Анна Ветрова";

class SeamlessSignIn : public WebSignInTest {
protected:
    SeamlessSignIn() { bankApp.shareToken(); }

    // Call it after the payment has started. Authorisation requests of earlier payments must be
    // cleared first, because none may exist before the approval and exactly one after it.
    void expectOneFallBackToTheBankApp()
    {
        const auto openedBefore = bankApp.openedLinks().size();
        customer.waitUntil("the bank's app to open", [&] { return bankApp.isOpen(); });
        EXPECT_THAT(bank.requests(Endpoint::sdkAuth), IsEmpty());

        // The page's load timeout passes while the app is already open, so a timeout left running
        // would open the app a second time. The bound is an upper one because the app may have
        // opened before openedBefore was read, and then the count does not grow.
        Clock::instance().advance(WebView::loadTimeout);
        bankApp.approve();
        waitForPaymentScreen();
        EXPECT_LE(bankApp.openedLinks().size(), openedBefore + 1);
        EXPECT_THAT(bank.requests(Endpoint::sdkAuth), SizeIs(1));
    }
};

TEST_F(SeamlessSignIn, OffersTheRecognisedCustomerAndOpensNoApp)
{
    shop.pay(order);
    customer.find(offer);
    takeScreenshots("seamless-offer");
    EXPECT_THAT(bank.requests(Endpoint::listCards), IsEmpty());

    // The second click of the pair must not sign in again, which the single request for the cards
    // shows.
    customer.doubleClick(offer);
    waitForPaymentScreen();

    EXPECT_THAT(bank.requests(Endpoint::listCards), SizeIs(1));
    EXPECT_THAT(bankApp.openedLinks(), IsEmpty());
}

TEST_F(SeamlessSignIn, TheOfferMayBeClosedOrChangedForTheBankApp)
{
    shop.pay(order);
    customer.find(offer);
    customer.click("Закрыть");
    EXPECT_THAT(shop.outcomes(), ElementsAre(KivoState::cancelled));

    Kivo::logout();
    shop.pay(order);
    customer.click("Сменить пользователя");
    bankApp.approve();
    waitForPaymentScreen();
}

TEST_F(SeamlessSignIn, EveryFailureFallsBackToTheBankAppOnce)
{
    // The first fault strikes the token exchange, the others the page. The last three do come back
    // to an address, but with an error in place of a code, with a forged state or with another
    // host.
    const auto failures = std::to_array<std::tuple<const char*, Endpoint, Fault>>({
        {"token refused", Endpoint::tokenExchange, Fault::gatewayError(401)},
        {"error page", Endpoint::authorizePage, Fault::badGateway()},
        {"open connection", Endpoint::authorizePage, Fault::redirect("http://127.0.0.1:8/")},
        {"no code", Endpoint::authorizePage, pageReturningTo("testshop://kivo?error=denied&state=STATE")},
        {"wrong state", Endpoint::authorizePage, Fault::redirect("testshop://kivo?code=1&state=forged")},
        {"wrong host", Endpoint::authorizePage, pageReturningTo("testshop://other?code=1&state=STATE")},
    });
    for (const auto& [name, endpoint, fault] : failures) {
        SCOPED_TRACE(name);
        bank.inject(endpoint, fault);
        shop.pay(order);
        expectOneFallBackToTheBankApp();

        // The next round needs no open payment, no sign-in and no recorded requests, or the
        // helper's counts would include this one.
        abandonPayment();
        Kivo::logout();
        bank.clearRequests();
    }
}

TEST_F(SeamlessSignIn, AnEarlierPaymentsReturnSignsNobodyIn)
{
    shop.pay(order);
    customer.find(offer);
    // The offer on the screen proves that the page was answered, so back() has an entry. The
    // address is copied here because the requests are cleared below.
    const auto earlierReturn =
        bank.requests(Endpoint::authorizePage).back().answer->headers.find("Location")->second;
    abandonPayment();
    Kivo::logout();
    bank.clearRequests();

    // The second payment now gets a genuine return address, but one issued for the payment before
    // it.
    bank.inject(Endpoint::authorizePage, Fault::redirect(earlierReturn));
    shop.pay(order);
    expectOneFallBackToTheBankApp();
}

TEST_F(SeamlessSignIn, APageThatNeverReturnsIsGivenUp)
{
    // Its picture tells that it has loaded.
    bank.inject(Endpoint::authorizePage, page("<script>onload = () => new Image().src = '"
                                              + bank.url(Host::documents) + "/agreement'</script>"));
    shop.pay(order);
    customer.waitUntil("the page to load", [&] { return !bank.requests(Endpoint::agreement).empty(); });
    EXPECT_FALSE(bankApp.isOpen());

    Clock::instance().advance(WebView::loadTimeout);
    expectOneFallBackToTheBankApp();
}

TEST_F(SeamlessSignIn, ALaterApplicationFallsBackToTheBankAppAsSoonAsAPageThatFails)
{
    if (!HostApp::runsAlone())
        return;
    const auto fallBack = [&] {
        const auto openedBefore = bankApp.openedLinks().size();
        QElapsedTimer sincePay;
        sincePay.start();
        shop.pay(order);
        customer.waitUntil("the bank's app to open",
                           [&] { return bankApp.openedLinks().size() > openedBefore; });
        return std::chrono::milliseconds(sincePay.elapsed());
    };

    // The first application starts the engine, whose page fails.
    bank.inject(Endpoint::authorizePage, Fault::badGateway());
    const auto inTheFirst = fallBack();
    abandonPayment();
    Kivo::logout();
    makeApplicationAnew(Ending::isDestroyedBetweenTurns, Window::leftToTheProcess);

    // The engine ended with it, and the later application can have no page at all.
    bankApp.shareToken();
    const Warnings warnings;
    const auto inTheLater = fallBack();
    EXPECT_LE(inTheLater, inTheFirst + turnAllowance)
        << "against " << inTheFirst.count() << " ms in the first";
    EXPECT_THAT(warnings.take(),
                Contains(HasSubstr("the web engine ended with the application that started it")));
    bankApp.approve();
    waitForPaymentScreen();
}

TEST_F(SeamlessSignIn, OtherRedirectsGoOn)
{
    // The injected page is served once. Its reload gets the bank's usual answer, which makes two
    // requests and still leads to the offer.
    bank.inject(Endpoint::authorizePage, page("<script>location.reload()</script>"));
    shop.pay(order);

    customer.find(offer);
    EXPECT_THAT(bank.requests(Endpoint::authorizePage), SizeIs(2));
}

TEST_F(SeamlessSignIn, AnUnusableTokenMeansTheBankAppAndNoWebEngine)
{
    if (!HostApp::runsAlone())
        return;
    // The first record has a token without a date, the second a date without a token, and the
    // third cannot be parsed.
    for (const auto* record : {R"({"appToken": "1"})", R"({"dateOfRecieving": 1})", "not JSON"}) {
        SCOPED_TRACE(record);
        bankApp.shareToken(record);
        shop.pay(order);
        bankApp.approve();
        waitForPaymentScreen();
        abandonPayment();
        Kivo::logout();
    }
    // Nothing is cleared in the loop, so both checks cover all three payments. An engine loaded by
    // another test in the process would spoil the second, hence the early return above.
    EXPECT_THAT(bank.requests(Host::idService), IsEmpty());
    EXPECT_EQ(loadedWebEngine(), nullptr);
}

} // namespace
} // namespace kivo::test
