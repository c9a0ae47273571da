#include "Platform/WebView/WebView.h"

#include "Platform/WebView/WebEngineLoader.h"
#include "Sandbox/Bank/Bank.h"
#include "Sandbox/Customer/Customer.h"
#include "Tests/Support/Awaiting.h"
#include "Tests/Support/HostApp.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QPointer>

#include <gmock/gmock.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace testing;

namespace kivo::test {
namespace {

using sandbox::Endpoint;
using sandbox::Fault;
using sandbox::Host;
using sandbox::TlsFlaw;

class WebViewTest : public Test {
protected:
    WebViewTest() { makeView({QByteArray::fromStdString(bank.authorityPem())}); }

    void makeView(QByteArrayList anchors)
    {
        view = std::make_unique<WebView>(std::move(anchors));
        view->setNavigationHandler([this](const QUrl& url) {
            addresses.append(url.toString());
            return url.scheme() == u"shop" ? WebNavigation::stop : WebNavigation::proceed;
        });
        QObject::connect(view.get(), &WebView::finished, [this](const QUrl&, const QString& title) {
            events.append(u"finished "_s + title);
        });
        QObject::connect(view.get(), &WebView::failed, [this] { events.append(u"failed"_s); });
        QObject::connect(view.get(), &WebView::unavailable, [this] { events.append(u"unavailable"_s); });
        QObject::connect(view.get(), &WebView::formSubmitted, [this] { events.append(u"submitted"_s); });
        view->resize(390, 500);
        view->show();
    }

    QString agreement() const { return QString::fromStdString(bank.url(Host::documents) + "/agreement"); }

    /// The agreement's address answers with this once.
    void serve(sandbox::Answer answer)
    {
        Fault fault;
        fault.replacement = std::move(answer);
        bank.inject(Endpoint::agreement, fault);
    }

    void serve(const std::string& html) { serve(sandbox::Answer::html(html)); }

    /// How the load ends.
    QString open(const QString& url)
    {
        events.clear();
        view->load(QUrl(url));
        EXPECT_TRUE(waitUntil([&] { return !events.isEmpty(); })) << url.toStdString();
        return events.value(0);
    }

    [[nodiscard]] bool hears(const QString& address)
    {
        return waitUntil([&] { return addresses.contains(address); });
    }

    sandbox::Bank bank;
    sandbox::Customer customer;
    QStringList addresses;
    QStringList events;
    std::unique_ptr<WebView> view;
};

TEST_F(WebViewTest, SubmitsAFormAndHandsOverTheReturnWithoutFailing)
{
    serve("<title>Form</title><form><input name=code aria-label=Code><button>Send</button></form>");
    serve(sandbox::Answer::redirect("shop://back?code=1"));
    ASSERT_EQ(open(agreement()), u"finished Form"_s);

    customer.typeOnPage(u"Code"_s, u"40213"_s);
    customer.clickOnPage(u"Send"_s);

    ASSERT_TRUE(hears(u"shop://back?code=1"_s));
    EXPECT_EQ(bank.requests(Endpoint::agreement).back().parameter("code"), "40213");
    // A later page proves that the stopped navigation has had its say.
    view->load(QUrl(agreement()));
    ASSERT_TRUE(waitUntil([&] { return events.size() > 2; }));
    EXPECT_THAT(events, ElementsAre(u"finished Form"_s, u"submitted"_s, u"finished Условия сервиса"_s));
}

TEST_F(WebViewTest, RefusesOtherSchemesWithoutLoadingTheEngine)
{
    if (!HostApp::runsAlone())
        return;
    for (const auto& url : {u"file:///etc/passwd"_s, u"http://127.0.0.1/"_s, u"javascript:alert(1)"_s,
                            u"data:text/html,page"_s, u"about:blank"_s, u""_s}) {
        EXPECT_EQ(open(url), u"failed"_s);
        EXPECT_EQ(addresses.last(), url);
    }
    WebView::forgetCookies();
    EXPECT_EQ(loadedWebEngine(), nullptr);
}

TEST_F(WebViewTest, FailsWhenTheAddressLeadsToNoPage)
{
    const auto faults = std::to_array<std::pair<const char*, Fault>>({
        {"open connection", Fault::redirect("http://127.0.0.1:8/")},
        {"local file", Fault::redirect("file:///etc/passwd")},
        {"another application", Fault::redirect("other://open")},
        {"error page", Fault::badGateway()},
        {"dropped", Fault::drop().always()},
    });
    for (const auto& [name, fault] : faults) {
        bank.inject(Endpoint::agreement, fault);
        EXPECT_EQ(open(agreement()), u"failed"_s) << name;
        bank.clearFaults();
    }

    serve({.body = "program", .contentType = "application/octet-stream"});
    EXPECT_EQ(open(agreement()), u"failed"_s);
}

TEST_F(WebViewTest, TrustsOnlyASoundChainToAnAnchor)
{
    const auto pageOf = [&](TlsFlaw flaw) {
        return QString::fromStdString(bank.startFlawedServer(flaw) + "/agreement");
    };
    for (const auto flaw :
         {TlsFlaw::expired, TlsFlaw::selfSigned, TlsFlaw::wrongHost, TlsFlaw::untrusted, TlsFlaw::tls11Only})
        EXPECT_EQ(open(pageOf(flaw)), u"failed"_s) << static_cast<int>(flaw);
    EXPECT_EQ(bank.bytesReceived(Host::flawed), 0);
    EXPECT_THAT(open(pageOf(TlsFlaw::none)).toStdString(), StartsWith("finished"));

    WebView::forgetCookies();
    makeView({});
    EXPECT_EQ(open(agreement()), u"failed"_s);
}

TEST_F(WebViewTest, LinksOpenNoWindowNoDialogAndNoOtherScheme)
{
    serve(
        "<script>alert(1); confirm(2); prompt(3)</script><a href=https://pop.invalid/ target=_blank>Window</a> "
        "<a href=http://plain.invalid/>Plain</a> <a href=shop://back>Back</a>");
    ASSERT_EQ(open(agreement()), u"finished "_s);

    for (const auto& [link, address] : {std::pair{u"Window"_s, u"https://pop.invalid/"_s},
                                        {u"Plain"_s, u"http://plain.invalid/"_s},
                                        {u"Back"_s, u"shop://back"_s}}) {
        customer.clickOnPage(link);
        EXPECT_TRUE(hears(address));
    }
    EXPECT_THAT(events, SizeIs(1));
    EXPECT_THAT(QApplication::topLevelWidgets(), ElementsAre(view.get()));
}

TEST_F(WebViewTest, ShowsAPdf)
{
    EXPECT_THAT(open(QString::fromStdString(bank.url(Host::documents) + "/oferta.pdf")).toStdString(),
                StartsWith("finished"));
    // The document's green heading.
    EXPECT_TRUE(waitUntil([&] {
        const auto picture = view->grab().toImage();
        for (int y = 0; y < picture.height(); ++y) {
            if (const auto color = picture.pixelColor(picture.width() / 2, y);
                color.green() > color.red() + 80)
                return true;
        }
        return false;
    }));
}

TEST_F(WebViewTest, KeepsCookiesInMemoryUntilTheyAreForgotten)
{
    const auto cookieSent = [&] {
        makeView({QByteArray::fromStdString(bank.authorityPem())});
        open(agreement());
        return bank.requests(Endpoint::agreement).back().header("Cookie");
    };
    auto page = sandbox::Answer::html("<p>Page");
    page.headers.emplace("Set-Cookie", "lasting_cookie=1; Max-Age=9999; Secure");
    serve(page);
    open(agreement());

    EXPECT_EQ(cookieSent(), "lasting_cookie=1");
    WebView::forgetCookies();
    EXPECT_EQ(cookieSent(), "");

    for (QDirIterator files(QDir::homePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         files.hasNext();) {
        QFile file(files.next());
        EXPECT_FALSE(file.open(QIODevice::ReadOnly) && file.readAll().contains("lasting_cookie"));
    }
}

TEST_F(WebViewTest, GivesUpOnASilentServer)
{
    bank.inject(Endpoint::agreement, Fault::hang());
    view->load(QUrl(agreement()));
    ASSERT_TRUE(waitUntil([&] { return bank.heldRequests() == 1; }));

    Clock::instance().advance(WebView::loadTimeout);

    EXPECT_THAT(events, ElementsAre(u"failed"_s));
    EXPECT_THAT(open(agreement()).toStdString(), StartsWith("finished"));
}

TEST_F(WebViewTest, MayBeDestroyedByItsHandler)
{
    serve(sandbox::Answer::redirect("shop://back"));
    view->setNavigationHandler([&](const QUrl& url) {
        if (url.scheme() == u"shop")
            view.reset();
        return WebNavigation::proceed;
    });
    view->load(QUrl(agreement()));

    EXPECT_TRUE(waitUntil([&] { return !view && QApplication::topLevelWidgets().isEmpty(); }));
}

/// The engine's widget of the page that `view` shows.
QPointer<QWidget> pageOf(const WebView& view)
{
    auto* page = view.findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    EXPECT_TRUE(page && page->inherits("QWebEngineView"));
    return page;
}

TEST_F(WebViewTest, PagesGoWithTheApplicationThatStartedTheEngineAndNoLaterOneHasAny)
{
    if (!HostApp::runsAlone())
        return;
    ASSERT_THAT(open(agreement()).toStdString(), StartsWith("finished"));
    const auto shown = pageOf(*view);

    // A view that goes while its page tells it something leaves the page's deletion to the next turn, which
    // never comes here.
    struct LastTurn final : QObject {
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            return watched == qApp && event->type() == QEvent::MetaCall;
        }
    } lastTurn;
    auto leaving = std::make_unique<WebView>(QByteArrayList{QByteArray::fromStdString(bank.authorityPem())});
    QPointer<QWidget> released;
    leaving->setNavigationHandler([&](const QUrl& url) {
        if (url.scheme() == u"shop") {
            released = pageOf(*leaving);
            qApp->installEventFilter(&lastTurn);
            leaving.reset();
        }
        return WebNavigation::proceed;
    });
    serve(sandbox::Answer::redirect("shop://back"));
    leaving->load(QUrl(agreement()));
    ASSERT_TRUE(waitUntil([&] { return !leaving; }));
    ASSERT_TRUE(released);

    HostApp::makeApplicationAnew();
    EXPECT_FALSE(shown);
    EXPECT_FALSE(released);

    const auto requests = bank.requests(Endpoint::agreement).size();
    EXPECT_EQ(open(agreement()), u"unavailable"_s);
    makeView({});
    EXPECT_EQ(open(agreement()), u"unavailable"_s);
    EXPECT_EQ(bank.requests(Endpoint::agreement).size(), requests);
}

TEST_F(WebViewTest, AnEngineThatCannotStartFailsTheLoad)
{
    if (!HostApp::runsAlone())
        return;
    qputenv("QTWEBENGINEPROCESS_PATH", "/nowhere");
    EXPECT_EQ(open(agreement()), u"failed"_s);
    qunsetenv("QTWEBENGINEPROCESS_PATH");

    if (geteuid() == 0) {
        qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
        EXPECT_EQ(open(agreement()), u"failed"_s);
    }
}

} // namespace
} // namespace kivo::test
