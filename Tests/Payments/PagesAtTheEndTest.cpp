#include "Sandbox/Demo/Scenarios/Confirmations.h"
#include "Tests/Payments/WebSignInTest.h"
#include "Tests/Support/HostApp.h"
#include "Tests/Support/Warnings.h"

#include <string>
#include <vector>

using testing::Contains;
using testing::HasSubstr;

namespace kivo::test {
namespace {

using enum KivoState;

/// The issuer's 3-D Secure page, the ID service's sign-in page, and a document that the customer opens.
enum class Page { issuers, signIn, document };
struct End {
    Page page;
    Ending ending;
    Window window;
};

std::vector<End> allEnds()
{
    std::vector<End> ends;
    for (const auto page : {Page::issuers, Page::signIn, Page::document})
        for (const auto ending : {Ending::leavesItsLoop, Ending::isDestroyedBetweenTurns})
            for (const auto window : {Window::deletedFirst, Window::leftToTheProcess})
                ends.push_back({page, ending, window});
    return ends;
}

std::string nameOf(const testing::TestParamInfo<End>& info)
{
    const auto [page, ending, window] = info.param;
    const std::string pageNames[] = {"IssuersPage", "SignInPage", "Document"};
    return pageNames[static_cast<int>(page)]
           + (ending == Ending::leavesItsLoop ? "AfterItsLoop" : "BetweenTurns")
           + (window == Window::deletedFirst ? "WindowDeletedFirst" : "WindowLeft");
}

/// The web engine starts once in a process, and each of these ends it: so each runs in a process of its own.
class PagesAtTheEnd : public WebSignInTest, public testing::WithParamInterface<End> {
protected:
    /// Pays a new order as far as the page.
    void openPage(Page page)
    {
        order = bank.registerOrder();
        switch (page) {
        case Page::issuers:
            useBoundCard(*this, {.region = "DOMESTIC", .needsThreeDSecure = true});
            shop.pay(order);
            break;
        case Page::signIn:
            openSignInPage();
            break;
        case Page::document:
            shop.method = KivoMethod::withPhoneNumber(KPaymentTool::card);
            shop.pay(order);
            customer.click("условия сервиса");
            break;
        }
    }

    static QString textOn(Page page)
    {
        return page == Page::document ? "Оплата заказа" : "Введите код из СМС";
    }
};

TEST_P(PagesAtTheEnd, ThePaymentIsAnsweredOnceAndTheNextApplicationHasNoPage)
{
    if (!HostApp::runsAlone())
        return;
    const auto [page, ending, window] = GetParam();

    openPage(page);
    customer.waitForPage(textOn(page));
    const auto answered = shop.replies().size();
    makeApplicationAnew(ending, window);

    ASSERT_EQ(shop.replies().size(), answered + 1);
    EXPECT_EQ(shop.replies().back().state, cancelled);

    // The engine went with the application that started it, and cannot start again.
    const Warnings warnings;
    openPage(page);
    if (page == Page::document) {
        // The payment does not need it: the customer goes back to the sign-in, and may leave it there.
        customer.click("Назад");
        customer.find("Введите номер телефона");
        customer.click("Закрыть");
        EXPECT_EQ(shop.outcomes().back(), cancelled);
    } else {
        EXPECT_EQ(shop.outcomes().back(), error);
    }
    EXPECT_THAT(bank.charges(order), IsEmpty());
    EXPECT_EQ(shop.replies().size(), answered + 2);
    EXPECT_THAT(warnings.take(),
                Contains(HasSubstr("the web engine ended with the application that started it")));
}

INSTANTIATE_TEST_SUITE_P(, PagesAtTheEnd, testing::ValuesIn(allEnds()), nameOf);

} // namespace
} // namespace kivo::test
