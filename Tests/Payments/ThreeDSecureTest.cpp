/*
 * Checks how a payment gets through the issuer's 3-D Secure page, first by judging return
 * addresses alone, then by whole payments against a sandbox bank. A payment test pays `order`,
 * answers the issuer's page through `customer` and reads two separate records: the outcomes told
 * to the shop and what reached the bank. Faults put into the bank beforehand make it hang,
 * redirect or show a bad certificate.
 */
#include "KivoSdk/Modules/ThreeDS/ThreeDSReturn.h"
#include "Platform/WebView/WebView.h"
#include "Sandbox/Demo/Scenarios/Confirmations.h"
#include "Tests/Payments/PaymentTest.h"

namespace kivo::test {
namespace {

using enum KivoState;

const QString cancel = "Отменить";
const std::string returnUrl = std::string("https://") + sandbox::agreed::returnDomain + "/3dsreturn";

TEST(ThreeDSReturnAddress, CountsOnlyOverHttpsOnItsOwnHostAndPath)
{
    using enum ThreeDSReturn::Verdict;
    // Where `state` is repeated, the last one with an equals sign decides: a bare `state` is
    // passed over, an empty `state=` fails. The right address without a success is `failed`, not
    // `notAReturn`. Hosts are compared whole, and what stands before an `@` is user info, so the
    // last case is on other.invalid.
    const std::pair<const char*, ThreeDSReturn::Verdict> cases[] = {
        {"https://back.invalid/3dsreturn?state=success", passed},
        {"https://back.invalid/3dsreturn?state=failure&state=success&state", passed},
        {"https://back.invalid/3dsreturn?state=success&state=", failed},
        {"https://back.invalid/3dsreturn?state=SUCCESS", failed},
        {"https://back.invalid/3dsreturn#state=success", failed},
        {"http://back.invalid/3dsreturn?state=success", notAReturn},
        {"https://back.invalid/3dsreturn/more?state=success", notAReturn},
        {"https://back.invalid.example/3dsreturn?state=success", notAReturn},
        {"https://back.invalid@other.invalid/3dsreturn?state=success", notAReturn},
    };
    const ThreeDSReturn address("back.invalid");
    for (const auto& [url, verdict] : cases)
        EXPECT_EQ(address.judge(QUrl(url)), verdict) << url;

    // The existing query must survive byte for byte. Decoded, `1%2B2%26` would become `1+2&` and
    // change the value of `b`. The new parameter goes before the fragment, which is not sent to a
    // server.
    EXPECT_EQ(address.addedTo(QUrl("https://issuer.invalid/?b=1%2B2%26&a#top")).toEncoded(),
              "https://issuer.invalid/?b=1%2B2%26&a&returnDomain=back.invalid#top");
}

class ThreeDSecure : public PaymentTest {
protected:
    ThreeDSecure() { useBoundCard(*this, {.region = "DOMESTIC", .needsThreeDSecure = true}); }
};

TEST_F(ThreeDSecure, TheIssuersFormPaysAndASwipeKeepsTheSuccess)
{
    shop.pay(order);
    customer.waitForPage("Введите код из СМС");
    customer.find(cancel);
    takeScreenshots("three-d-secure");
    customer.typeOnPage("Код из СМС", "0");
    customer.clickOnPage("Подтвердить");
    customer.waitForPage("Неверный код");
    takeScreenshots("three-d-secure-wrong");
    EXPECT_THAT(bank.charges(), IsEmpty());

    enterCodeOnIssuerPage(*this);
    customer.find("Закрыть");
    // The success is already settled here, so closing by Escape instead of the button must neither
    // turn it into a cancellation nor report it twice.
    customer.press(Qt::Key_Escape);

    EXPECT_THAT(shop.outcomes(), ElementsAre(success));
    EXPECT_THAT(bank.charges(order), ElementsAre(150'000));
}

TEST_F(ThreeDSecure, AFailedCheckIsAnErrorThatNoLaterReturnChanges)
{
    shop.pay(order);
    customer.waitForPage("Введите код из СМС");
    auto* page = shop.window()->findChild<WebView*>();
    customer.clickOnPage("Отказаться");
    customer.find("Отменить оплату");

    bool hasReturnedAgain = false;
    // Connected before the load, so that the signal cannot be missed. Without the wait below,
    // Escape could close the sheet before the late return was seen, and the test would prove
    // nothing.
    QObject::connect(page, &WebView::navigationRequested, page, [&] { hasReturnedAgain = true; });
    page->load(QUrl(QString::fromStdString(returnUrl + "?state=success")));
    ASSERT_TRUE(waitUntil([&] { return hasReturnedAgain; }));
    customer.press(Qt::Key_Escape);

    EXPECT_THAT(shop.outcomes(), ElementsAre(error));
    EXPECT_THAT(bank.charges(), IsEmpty());
}

TEST_F(ThreeDSecure, WhileTheIssuersFormIsAnsweredNoCloseIsACancellation)
{
    // A wrong code is the issuer's answer, after which nothing has been taken.
    shop.pay(order);
    customer.waitForPage("Введите код из СМС");
    customer.typeOnPage("Код из СМС", "0");
    customer.clickOnPage("Подтвердить");
    customer.waitForPage("Неверный код");
    customer.click(cancel);
    EXPECT_THAT(shop.outcomes(), ElementsAre(cancelled));

    // Here the bank has taken the money, and its answer to the form has not come yet.
    bank.inject(Endpoint::issuerForm, Fault::hang(Fault::afterWork));
    // A fresh order keeps the charge of this second payment apart from the first one, which ended
    // without any.
    order = bank.registerOrder();
    shop.pay(order);
    enterCodeOnIssuerPage(*this);
    // Escape must come while the form's answer is outstanding; pressed earlier, it would meet a
    // sheet that is not locked yet.
    waitForHeldRequest();
    customer.press(Qt::Key_Escape);
    drainEvents();
    EXPECT_TRUE(shop.isWaitingForAnswer()) << "The sheet is locked";
    EXPECT_FALSE(customer.canClick(cancel));

    // An answer that does not come in time counts as lost, and the way out opens again.
    Clock::instance().advance(WebView::loadTimeout);
    customer.click(cancel);
    bank.release();

    // The second close gives `waiting`, not `cancelled`: the sheet cannot know whether the money
    // was taken, and the bank's record shows that it was.
    EXPECT_THAT(shop.outcomes(), ElementsAre(cancelled, waiting));
    EXPECT_THAT(bank.charges(order), ElementsAre(150'000));
}

TEST_F(ThreeDSecure, AReturnOnAnotherHostIsJustAPage)
{
    bank.inject(Endpoint::issuerForm,
                Fault::redirect(bank.url(Host::documents) + "/3dsreturn?state=success"));
    // Gives the other host a page of its own, whose text shows that the redirect was followed
    // before the customer cancels.
    bank.inject(Host::documents, Fault::answer(200, "Elsewhere"));
    shop.pay(order);
    enterCodeOnIssuerPage(*this);
    customer.waitForPage("Elsewhere");
    customer.click(cancel);

    EXPECT_THAT(shop.outcomes(), ElementsAre(cancelled));
    EXPECT_THAT(bank.charges(), IsEmpty());
}

TEST_F(ThreeDSecure, APageThatMayNotBeLoadedLeavesTheWayOutAndGivesNoSuccess)
{
    // Were such a server believed, it would send the customer straight to the return address.
    bank.inject(Endpoint::issuerPage, Fault::redirect(returnUrl + "?state=success").always());
    const auto pageWith = [this](sandbox::TlsFlaw flaw) {
        return bank.startFlawedServer(flaw) + "/challenge";
    };
    const auto payWithForm = [this](const std::string& formUrl) {
        // The address is pasted into the JSON as it is, so it must hold no quotes or backslashes.
        bank.inject(Endpoint::payBinding,
                    Fault::answer(200, R"({"result":"success","formUrl":")" + formUrl + "\"}"));
        shop.pay(order);
    };

    using enum sandbox::TlsFlaw;
    for (const auto& formUrl : std::vector<std::string>{
             "file:///etc/hostname", "http" + returnUrl.substr(5) + "?state=success", "https://[",
             pageWith(selfSigned), pageWith(expired), pageWith(wrongHost)}) {
        payWithForm(formUrl);
        customer.waitFor("выберите другой способ оплаты");
        if (formUrl.starts_with("file"))
            takeScreenshots("three-d-secure-failed");
        customer.click(cancel);
        EXPECT_EQ(shop.outcomes().back(), cancelled) << formUrl;
    }
    // The connection has to fail at the certificate, before any HTTP request goes out.
    EXPECT_THAT(bank.requests(Host::flawed), IsEmpty());

    // The counterpart to the loop: the same route with a good certificate ends in success, so the
    // refusals above come from the certificates and not from the setup.
    payWithForm(pageWith(none));
    customer.click("Закрыть");
    EXPECT_EQ(shop.outcomes().back(), success) << "The same server with a sound certificate";
}

} // namespace
} // namespace kivo::test
