/*
 * Signs a customer in through the fixture's bank, logs them out either on the payment screen or
 * through Kivo::logout, and then looks at what the bank receives. A logout counts as lasting when
 * neither a newly started process nor the next payment in this one sends the saved cookies. Both
 * checks read the bank's request log, so it has to be cleared before each of them. Several tests
 * first show that the sign-in was saved, as a later absence would otherwise prove nothing.
 */
#include "Platform/Time/Clock.h"
#include "Tests/Payments/WebSignInTest.h"

#include <thread>

using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;
using namespace Qt::StringLiterals;

namespace kivo::test {
namespace {

class Logout : public WebSignInTest {
protected:
    void signIn()
    {
        shop.pay(order);
        bankApp.approve();
        waitForPaymentScreen();
    }

    void logOutOnScreen()
    {
        customer.click("Профиль");
        customer.click("Выйти из профиля");
    }

    /// The title is as tall as its text, and as far from the top of its screen as from the buttons.
    void expectCentredAboveButtons(const QString& titleText, const QString& firstButton)
    {
        // Climbs from the title to its nearest ancestor that also holds the button, so both
        // positions are measured in one widget. With the title at 100, 40 high, and the button at
        // 240, the gap below is 240 - 100 - 40 = 100, equal to the gap above. One pixel of
        // difference is allowed for an odd remainder.
        const auto* title = customer.find(titleText);
        const auto* button = customer.find(firstButton);
        const auto* screen = title->parentWidget();
        while (screen && !screen->isAncestorOf(button))
            screen = screen->parentWidget();
        ASSERT_TRUE(screen);

        EXPECT_EQ(title->height(), title->heightForWidth(title->width()));
        const int gapAbove = title->mapTo(screen, QPoint()).y();
        const int gapBelow = button->mapTo(screen, QPoint()).y() - gapAbove - title->height();
        EXPECT_NEAR(gapAbove, gapBelow, 1);
    }

    /// Whether the shop, started anew on the same keyring, opens its session with a saved sign-in.
    bool nextLaunchSendsSavedSignIn()
    {
        // savedSignInWasSent looks through every logged request, so older ones would answer for
        // the new launch. The launch registers an order of its own and leaves the member order
        // alone.
        bank.clearRequests();
        bank.inject(Endpoint::sessionId, Fault::badGateway());
        EXPECT_TRUE(launchAgainUntil(Endpoint::sessionId));
        return savedSignInWasSent();
    }

    void expectSignedOut()
    {
        EXPECT_FALSE(nextLaunchSendsSavedSignIn());
        bank.clearRequests();
        shop.pay(order);
        // The absence of cookies means something only once the payment has got this far; checked
        // at once, the log could still be empty.
        customer.waitUntil("the bank's app to open", [&] { return bankApp.isOpen(); });
        EXPECT_FALSE(savedSignInWasSent());
    }
};

TEST_F(Logout, RevokesAndThenOpensAuthorisationOnce)
{
    // The fixture's constructor sets the scale to 0; here animations take time again while the
    // customer clicks twice.
    Clock::instance().setAnimationScale(0.5);
    signIn();
    customer.click("Профиль");
    customer.find("Вернуться к оплате");
    takeScreenshots("logout");
    customer.click("Вернуться к оплате");
    customer.click("Профиль");
    customer.doubleClick("Выйти из профиля");
    customer.find("Авторизоваться");
    takeScreenshots("logout-done");
    expectCentredAboveButtons("Вы вышли из профиля", "Авторизоваться");
    // This is an assertion because front() below needs a request to exist. The double click above
    // must still revoke only once.
    ASSERT_THAT(bank.requests(Endpoint::revokeToken), SizeIs(1));
    EXPECT_THAT(bank.requests(Endpoint::revokeToken).front().cookie(idKeyCookie), Not(IsEmpty()));
    // The revocation carries the ID cookie itself, so leaving it in the log would make
    // savedSignInWasSent true below.
    bank.clearRequests();

    customer.doubleClick("Авторизоваться");
    bankApp.approve();
    waitForPaymentScreen();

    EXPECT_THAT(bank.requests(Endpoint::sessionId), SizeIs(1));
    EXPECT_FALSE(savedSignInWasSent());
    // Logging out and signing in again happen within one open payment, so the merchant has had no
    // reply yet.
    EXPECT_THAT(shop.replies(), IsEmpty());
}

TEST_F(Logout, LastsBeyondThePaymentAndTheProcess)
{
    signIn();
    ASSERT_TRUE(nextLaunchSendsSavedSignIn());
    logOutOnScreen();
    customer.find("Авторизоваться");
    customer.click("Закрыть");

    EXPECT_THAT(shop.outcomes(), ElementsAre(KivoState::cancelled));
    expectSignedOut();
}

TEST_F(Logout, HoldsWhenTheGatewayFails)
{
    bank.inject(Endpoint::revokeToken, Fault::badGateway());
    signIn();
    logOutOnScreen();

    // Nobody clicks the close button here: the failed revocation itself ends the payment as
    // cancelled.
    EXPECT_THAT(shop.outcomes(), ElementsAre(KivoState::cancelled));
    expectSignedOut();
}

TEST_F(Logout, ByTheMerchantLastsToo)
{
    signIn();
    abandonPayment();
    Kivo::logout();

    expectSignedOut();
}

TEST_F(Logout, ByTheMerchantOnAnotherThreadLastsToo)
{
    signIn();
    abandonPayment();
    // Without this wait, the later one for an empty keyring could succeed before the sign-in was
    // ever written.
    ASSERT_TRUE(waitUntil(keyringHoldsSignIn));
    std::thread(&Kivo::logout).join();

    // What the calling thread leaves on the disk is not all: the GUI thread takes the items away too.
    EXPECT_TRUE(waitUntil([] { return !keyringHoldsSignIn(); }));
    expectSignedOut();
}

TEST_F(Logout, ByTheMerchantOnAnotherThreadHoldsThoughTheApplicationEndsBeforeItsNextTurn)
{
    signIn();
    abandonPayment();
    const auto host = launchAgain({u"logout-on-another-thread"_s});
    ASSERT_TRUE(waitUntil([&] { return host->state() == QProcess::NotRunning; }));
    EXPECT_EQ(host->exitCode(), 0);
    EXPECT_THAT(host->readAllStandardError().toStdString(),
                HasSubstr("Kivo::logout was handed over to the GUI thread, whose application ended"));

    // Only a new launch is checked, since the logout took place in the other process and not in
    // this one.
    EXPECT_FALSE(nextLaunchSendsSavedSignIn());
}

TEST_F(Logout, ForgetsTheCookiesOfPagesEitherWay)
{
    const auto signInAndTellCookies = [&] {
        confirmOnSignInPage(*this);
        waitForPaymentScreen();
        return bank.requests(Endpoint::authorizePage).back().header("Cookie");
    };
    openSignInPage();
    signInAndTellCookies();
    abandonPayment();
    openSignInPage();
    // Shows that the second visit does send the first one's cookie, so the empty headers below are
    // the work of the logout.
    ASSERT_THAT(signInAndTellCookies(), HasSubstr("id_session"));

    logOutOnScreen();
    customer.click("Авторизоваться");
    customer.click("Продолжить");
    EXPECT_EQ(signInAndTellCookies(), "");

    // Each sign-in leaves the page's cookies for the next.
    for (const auto& logOut : {+[] { Kivo::logout(); }, +[] { std::thread(&Kivo::logout).join(); }}) {
        abandonPayment();
        logOut();
        openSignInPage();
        EXPECT_EQ(signInAndTellCookies(), "");
    }
}

} // namespace
} // namespace kivo::test
