#include "Platform/WebView/WebView.h"
#include "Sandbox/Demo/Scenarios/Confirmations.h"
#include "Tests/Payments/WebSignInTest.h"
#include "Tests/Support/HostApp.h"
#include "Tests/Support/Warnings.h"

#include <QApplication>
#include <QPointer>

#include <memory>
#include <string>
#include <vector>

using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::IsNull;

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

    /// Every page of the engine, as the widget that shows it.
    static std::vector<QPointer<QWidget>> enginePages()
    {
        std::vector<QPointer<QWidget>> pages;
        for (auto* widget : QApplication::allWidgets())
            if (widget->inherits("QWebEngineView"))
                pages.emplace_back(widget);
        return pages;
    }

    /// Has a page let go of by its view while the page tells it something, so that the page's deletion
    /// waits for a turn of the event loop. No such turn comes until the test lets it.
    void leavePageForTheNextTurn()
    {
        auto leaving =
            std::make_unique<WebView>(QByteArrayList{QByteArray::fromStdString(bank.authorityPem())});
        leaving->setNavigationHandler([&](const QUrl& url) {
            if (url.scheme() == u"shop") {
                qApp->installEventFilter(&m_lastTurn);
                leaving.reset();
            }
            return WebNavigation::proceed;
        });
        Fault back;
        back.replacement = sandbox::Answer::redirect("shop://back");
        bank.inject(Endpoint::agreement, back);
        leaving->load(QUrl(QString::fromStdString(bank.url(Host::documents) + "/agreement")));
        customer.waitUntil("the page to be let go of", [&] { return !leaving; });
    }

    /// Lets the turns come again.
    void letTurnsCome() { qApp->removeEventFilter(&m_lastTurn); }

private:
    /// Holds back what was handed to the application for its next turn.
    struct LastTurn final : QObject {
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            return watched == qApp && event->type() == QEvent::MetaCall;
        }
    } m_lastTurn;
};

TEST_P(PagesAtTheEnd, ThePaymentIsAnsweredOnceAndTheNextApplicationHasNoPage)
{
    if (!HostApp::runsAlone())
        return;
    const auto [page, ending, window] = GetParam();

    openPage(page);
    customer.waitForPage(textOn(page));
    // The application may end before that turn comes; a quit runs the loop, and the turn with it.
    leavePageForTheNextTurn();
    if (ending == Ending::leavesItsLoop)
        letTurnsCome();
    const auto answered = shop.replies().size();
    const auto pages = enginePages();
    const auto requests = bank.requests().size();
    makeApplicationAnew(ending, window);

    ASSERT_EQ(shop.replies().size(), answered + 1);
    EXPECT_EQ(shop.replies().back().state, cancelled);
    // The engine's own end would leave a page unusable, and the deletion of one after it would crash.
    EXPECT_THAT(pages, Each(IsNull()));
    drainEvents();
    EXPECT_EQ(bank.requests().size(), requests);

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
        if (page == Page::issuers)
            EXPECT_THAT(bank.charges(order), IsEmpty());
    }
    EXPECT_EQ(shop.replies().size(), answered + 2);
    EXPECT_THAT(warnings.take(),
                Contains(HasSubstr("the web engine ended with the application that started it")));
}

INSTANTIATE_TEST_SUITE_P(, PagesAtTheEnd, testing::ValuesIn(allEnds()), nameOf);

} // namespace
} // namespace kivo::test
