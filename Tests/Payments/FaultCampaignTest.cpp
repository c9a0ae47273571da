#include "Tests/Payments/FaultCampaign.h"

#include "KivoSdk/Composition/KWPayService.h"
#include "KivoSdk/Logging/Log.h"
#include "KivoSdk/Presentation/SheetView.h"
#include "KivoSdk/Public/KivoAnalyticsProvider.h"
#include "KivoSdk/Services/BankAppManager/BankAppManager.h"
#include "Platform/Http/HttpMessage.h"
#include "Platform/Time/Clock.h"
#include "Sandbox/BankApp/BankAppWindow.h"
#include "Sandbox/Customer/PageSight.h"
#include "Sandbox/Customer/Sight.h"
#include "Tests/Payments/PaymentTest.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QScopedValueRollback>

#include <nlohmann/json.hpp>

#include <limits>
#include <map>
#include <mutex>
#include <set>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace kivo::test {
namespace {

using campaign::Injection;
using enum KivoState;
using sandbox::ReceivedRequest;
using enum sandbox::Host;

/// Keeps every event that the SDK gives a merchant's analytics, as text.
class RecordingProvider final : public KivoAnalyticsProvider {
public:
    QString toggleName() const override { return u"campaignRecorder"_s; }
    QString userId() const override { return m_userId; }
    void setUserId(const QString& userId) override { record(u"user "_s + (m_userId = userId)); }
    void sendEvent(const QString& event) override { record(event); }
    void sendEvent(const QString& event, const QString& value) override { record(event + ' ' + value); }
    void sendEvent(const QString& event, const Parameters& parameters) override
    {
        auto line = event;
        for (const auto& [key, value] : parameters.asKeyValueRange())
            line += ' ' + key + '=' + value;
        record(line);
    }
    void sendError(const QString& event, const std::exception& error,
                   const std::optional<QVariantMap>& parameters) override
    {
        auto line = event + ' ' + QString::fromUtf8(error.what());
        for (const auto& [key, value] : parameters.value_or(QVariantMap()).asKeyValueRange())
            line += ' ' + key + '=' + value.toString();
        record(line);
    }
    void config() override {}
    void startSession() override {}
    void finishSession() override {}

    std::string events;

private:
    void record(const QString& line) { events += line.toStdString() + '\n'; }

    QString m_userId;
};

/// The way out of each screen that ends a payment without paying, the most direct first.
const QString exits[] = {u"Закрыть"_s, u"Отменить оплату"_s, u"Отменить"_s, u"Вернуться в магазин"_s,
                         u"Назад"_s};

/// Where a fault strikes: the request of that index to the host, or the customer's action of that index.
struct Place {
    Host host;
    int index;
};

using Case = std::tuple<campaign::Row, Injection, Place>;

/// What the customer does after the fault: leave by the most direct way, or take what the screens offer
/// to go on with and pay all the same.
enum class Resolve { leave, recover };

/// One story of the demo with one fault at one place, then the customer's way out or on, then the next
/// payment.
class FaultedPayment : public PaymentTest {
protected:
    explicit FaultedPayment(const Case& faulted)
        : m_scenario(campaign::scenarioNamed(std::get<0>(faulted).scenario))
        , m_row(std::get<0>(faulted))
        , m_injection(std::get<1>(faulted))
        , m_host(std::get<2>(faulted).host)
        , m_place(std::get<2>(faulted).index)
    {
        Kivo::registerAnalyticsProvider(m_provider);
        bank.observe([this](const sandbox::Notice& notice) {
            if (notice.kind == sandbox::Notice::Kind::oneTimeCode) {
                const std::lock_guard lock(m_codesMutex);
                m_codes.push_back(notice.text);
            }
        });
        customer.setNarrator([this](const QString& sentence) {
            lookAtScreen(sentence);
            act(sentence);
        });
    }

    void payWithFault(Resolve resolve = Resolve::leave)
    {
        if (resolve == Resolve::recover)
            customer.setDetour(
                [this](const QString& expectation, bool hasCome) { return takeWayOn(expectation, hasCome); });
        if (campaign::strikesRequest(m_injection))
            bank.inject(m_host, campaign::faultOf(m_injection).skipping(m_place));
        m_scenario.prepare(*this);
        // The log is on, as in the test environments, so that a secret that reaches it is found in its file.
        if (!Kivo::isReadyForKivo())
            shop.setUpSdk();
        Log::setEnabled(true);

        customer.setPatience(m_patience);
        m_isPlayingFaultedRun = true;
        try {
            m_scenario.play(*this);
        } catch (const sandbox::CustomerStuck&) {
            // The fault has changed the story; what follows is the customer's own way out.
        }
        m_isPlayingFaultedRun = false;
        customer.setDetour({});
        leave();
    }

    bool struck() const
    {
        if (campaign::strikesRequest(m_injection))
            return std::ssize(bank.requests(m_host)) > m_place;
        return m_hasStruck;
    }

    /// What the story has had the customer do so far: a click on a control, or in a field and then typing.
    struct Step {
        QString target;
        bool isOnPage = false;
        std::optional<QString> text = {};
    };

    void recordStep(const QString& sentence)
    {
        static const QRegularExpression click(u"^clicks “(.*)”( on the page)?$"_s);
        static const QRegularExpression typing(u"^types “(.*)”$"_s);
        if (const auto match = click.match(sentence); match.hasMatch())
            m_story.push_back({match.captured(1), match.hasCaptured(2)});
        else if (const auto typed = typing.match(sentence); typed.hasMatch() && !m_story.empty())
            m_story.back().text = typed.captured(1);
    }

    /// Takes what the screen offers to go on with, as a customer who still means to pay: called while the
    /// story waits in vain for what it expects next, and when the story is about to act.
    bool takeWayOn(const QString& expectation, bool hasCome)
    {
        if (!struck() || !shop.isWaitingForAnswer())
            return false;
        const QScopedValueRollback onDetour(m_isOnDetour, true);
        try {
            // An alert that offers a way on can be left by the very button with which the story ends, and
            // the customer who means to pay takes the way on, however soon the alert has come.
            if (hasCome)
                return isLeaving(expectation) && takeOffer();
            const bool hasActed = goOn(expectation);
            if (hasActed)
                m_expectation.clear();
            return hasActed;
        } catch (const sandbox::CustomerStuck&) {
            // The screen changed under the customer's hand; the story looks again.
            return true;
        }
    }

    bool goOn(const QString& expectation)
    {
        // A request that the bank holds ends when the SDK stops waiting for it.
        if (const auto held = bank.heldRequests(); held > m_heldRequestsTimedOut) {
            m_heldRequestsTimedOut = held;
            Clock::instance().advance(HttpRequest().timeout + 1s);
            return true;
        }
        // A way on may start the sign-in again, and the bank's app then asks again for what the story has
        // already approved.
        const bool isWaitingForTheApp = expectation.contains(sandbox::BankAppWindow::approveTitle)
                                        || expectation.contains(sandbox::BankAppWindow::declineTitle);
        if (bankApp.isOpen() && !isWaitingForTheApp) {
            bankApp.approve();
            return true;
        }
        if (takeOffer())
            return true;
        // The story's own next step may only be slow to come.
        if (expectation != m_expectation) {
            m_expectation = expectation;
            m_waitingInVain.start();
        }
        return m_hasTakenWayOn && m_waitingInVain.hasExpired(1000) && replayStory();
    }

    /// Whether the story means to click one of the ways out.
    static bool isLeaving(const QString& expectation)
    {
        return std::ranges::any_of(
            exits, [&](const QString& exit) { return expectation == u"to reach “%1”"_s.arg(exit); });
    }

    /// Clicks the first of what the screen offers to go on with.
    bool takeOffer()
    {
        std::vector<QString> offers(std::begin(campaign::waysOn), std::end(campaign::waysOn));
        if (customer.sees(u"Не получилось открыть приложение"_s)) {
            for (const auto& app : bank.setup().configuration.bankApps)
                offers.push_back(QString::fromStdString(app.name));
        }
        const auto offer =
            std::ranges::find_if(offers, [&](const QString& name) { return customer.canClick(name); });
        if (offer == offers.end())
            return false;
        m_hasTakenWayOn = true;
        m_hasPaidInFull = m_hasPaidInFull || *offer == campaign::payInFull;
        m_storyAtWayOn = m_story;
        m_replayed = 0;
        customer.click(*offer);
        return true;
    }

    /// A way on may lead back to a screen that the story has passed: the customer does there again what the
    /// story did, in its order, each once, with the code that the bank sent last.
    bool replayStory()
    {
        for (auto index = m_replayed; index < m_storyAtWayOn.size(); ++index) {
            const auto& step = m_storyAtWayOn[index];
            const bool isThere = step.isOnPage ? sandbox::sight::spotOnPage(step.target).has_value()
                                               : customer.canClick(step.target);
            if (!isThere)
                continue;
            m_replayed = index + 1;
            auto text = step.text;
            if (text && isCode(*text))
                text = QString::fromStdString(bank.currentCode());
            if (step.isOnPage)
                text ? customer.typeOnPage(step.target, *text) : customer.clickOnPage(step.target);
            else
                text ? customer.type(step.target, *text) : customer.click(step.target);
            return true;
        }
        return false;
    }

    bool isCode(const QString& text)
    {
        const std::lock_guard lock(m_codesMutex);
        return std::ranges::find(m_codes, text.toStdString()) != m_codes.end();
    }

    /// Whatever the screen offers to end the payment, until the shop has its answer.
    void leave()
    {
        m_isOutOfScript = true;
        customer.setPatience(1s);
        const QDeadlineTimer deadline(30s);
        int idleRounds = 0;
        while (shop.isWaitingForAnswer() && !deadline.hasExpired()) {
            if (bank.heldRequests() > 0)
                Clock::instance().advance(HttpRequest().timeout + 1s);
            const auto* exit =
                std::ranges::find_if(exits, [&](const QString& name) { return customer.canClick(name); });
            try {
                if (exit != std::end(exits)) {
                    customer.click(*exit);
                    idleRounds = 0;
                } else if (++idleRounds % 5 == 0) {
                    customer.press(Qt::Key_Escape);
                }
            } catch (const sandbox::CustomerStuck&) {
            }
            (void)waitUntil([&] { return !shop.isWaitingForAnswer(); }, 200ms);
        }
        // A bank app that was left asking would answer for an old sign-in in the next payment.
        for (int windows = 0; windows < 3 && customer.canClick(u"Отклонить"_s); ++windows)
            bankApp.closeWithoutAnswer();
        m_isOutOfScript = false;
        ASSERT_FALSE(shop.isWaitingForAnswer())
            << "a dead end: " << customer.visibleTexts().join(u" | "_s).toStdString();
    }

    /// Called just before each action of the customer.
    void act(const QString& sentence)
    {
        if (m_isInjecting)
            return;
        if (!m_isOnDetour)
            recordStep(sentence);
        // Once the shop has its answer, the story is over: a click on the shop's own pay button would start
        // a payment of the customer's own.
        m_hasBegun = m_hasBegun || shop.isWaitingForAnswer();
        if (m_isPlayingFaultedRun && m_hasBegun
            && (!shop.replies().empty() || !KWPayService::instance()->isInProgress()))
            throw sandbox::CustomerStuck("the payment is over");
        m_actionMarks.push_back(bank.requests().size());
        // The places are the actions on the SDK's screens, from the first after the accepted pay call.
        if (campaign::strikesRequest(m_injection) || m_isOutOfScript || !shop.isWaitingForAnswer()
            || m_actions++ != m_place)
            return;

        m_isInjecting = true;
        inject(sentence);
        m_isInjecting = false;
        // What the customer meant to click has gone from under the pointer; a click there would reach the
        // shop's window behind the sheet.
        if (m_injection == Injection::swipe || m_injection == Injection::hostWindowDestroyed)
            throw sandbox::CustomerStuck("the screen has changed under the customer's hand");
    }

    void inject(const QString& sentence)
    {
        switch (m_injection) {
        case Injection::doubleClick: {
            // The customer's click comes right after this one.
            static const QRegularExpression click(u"^clicks “(.*)”$"_s);
            if (const auto match = click.match(sentence); match.hasMatch()) {
                m_hasStruck = true;
                customer.click(match.captured(1));
            }
            break;
        }
        case Injection::swipe: {
            m_hasStruck = true;
            // The sheet is pulled down by its upper edge; a page in a window of its own has only its key.
            const auto widgets = sandbox::sight::visibleWidgets();
            const auto sheet = std::ranges::find_if(
                widgets, [](const QWidget* widget) { return qobject_cast<const SheetView*>(widget); });
            if (sheet != widgets.end())
                customer.drag(*sheet, {100, 20}, {0, (*sheet)->height()});
            else
                customer.press(Qt::Key_Escape);
            break;
        }
        case Injection::hostWindowDestroyed:
            m_hasStruck = true;
            delete shop.window();
            break;
        case Injection::secondPayCall:
            m_hasStruck = true;
            Kivo::pay(
                shop.window(), shop.method, shop.paymentRequest(order),
                [this](KivoState, const QString&, const QString&, const QString&) { ++m_secondCompletions; });
            break;
        default:
            break;
        }
    }

    /// What the bank and the shop hold after the payment that the fault struck.
    void checkOutcome()
    {
        const auto requests = bank.requests();
        const auto paid = bank.charges(order);
        const auto state = shop.replies().front().state;
        const bool formWasSent = !bank.requests(Endpoint::issuerForm).empty();
        SCOPED_TRACE("ended in " + std::string(stateName(state)));

        ASSERT_EQ(shop.replies().size(), 1u);
        EXPECT_LE(paid.size(), 1u);
        switch (state) {
        case success:
            EXPECT_EQ(paid, charges());
            EXPECT_TRUE(bank.isPaid(order));
            break;
        case cancelled:
        case error:
            if (!formWasSent)
                EXPECT_THAT(paid, IsEmpty()) << "a charge reported as " << std::string(stateName(state));
            break;
        case waiting:
            EXPECT_TRUE(std::ranges::any_of(requests, campaign::isPaying, &ReceivedRequest::endpoint))
                << "waiting, but no paying request has left";
            break;
        default:
            break;
        }
        checkNoRepeats(requests);
        EXPECT_THAT(bank.violations(), IsEmpty());
        keepSecretsOf(requests);
    }

    /// Whether one of the customer's cards holds the whole order.
    bool canCoverWholeOrder() const
    {
        const auto cards = bank.setup().customer.cards;
        return std::ranges::any_of(cards, [&](const auto& card) { return card.balance >= order.amount; });
    }

    /// What the story charges, unless the customer gave up its instalments for a charge of the whole order.
    std::vector<std::int64_t> charges() const
    {
        return m_hasPaidInFull ? std::vector{order.amount} : m_scenario.charges;
    }

    /// A customer who went on after the fault pays what the story pays, once. Only where the bank may have
    /// taken the money under the fault may the SDK not know yet.
    void checkRecovery()
    {
        if (!m_hasTakenWayOn)
            return;
        const auto state = shop.replies().front().state;
        const auto paid = bank.charges(order);
        SCOPED_TRACE("went on after the fault, and ended in " + std::string(stateName(state)));
        const bool mayHaveMoved = campaign::strikesRequest(m_injection)
                                  && campaign::mayHaveMovedMoney(m_injection, m_requests[m_place].endpoint);
        if (mayHaveMoved && state == waiting) {
            EXPECT_LE(paid.size(), 1u);
            return;
        }
        // The whole order is more than some stories' customers can cover: the bank refuses the payment in
        // full, which then ends in that error or with the customer leaving it. Nothing is left unknown.
        if (m_hasPaidInFull && !canCoverWholeOrder()) {
            EXPECT_THAT(state, testing::AnyOf(cancelled, error));
            EXPECT_THAT(paid, IsEmpty());
            return;
        }
        // A story that ends unpaid may also end in the error that the fault left recorded.
        if (m_scenario.state != success && state == error)
            EXPECT_THAT(paid, IsEmpty());
        else
            EXPECT_EQ(state, m_scenario.state);
        EXPECT_EQ(paid, charges());
    }

    /// Between two actions of the customer each paying request goes at most once, and a payment order is
    /// only ever repeated under its first operation id.
    void checkNoRepeats(const std::vector<ReceivedRequest>& requests)
    {
        std::map<std::pair<std::size_t, Endpoint>, int> sent;
        std::set<std::string> operations;
        for (std::size_t index = 0; index < requests.size(); ++index) {
            const auto endpoint = requests[index].endpoint;
            if (!campaign::isPaying(endpoint))
                continue;
            if (endpoint == Endpoint::paymentOrder) {
                const auto body = nlohmann::json::parse(requests[index].body, nullptr, false);
                operations.insert(body.is_object() ? body.value("operationId", "") : "");
                continue;
            }
            const auto interval = std::ranges::upper_bound(m_actionMarks, index) - m_actionMarks.begin();
            const auto times = ++sent[std::pair(std::size_t(interval), endpoint)];
            EXPECT_EQ(times, 1) << "sent again by itself: " << endpoint;
        }
        EXPECT_LE(operations.size(), 1u) << "a payment order under a new operation id";
    }

    /// Whether the bank app of this name is the one that the next payment opens. A click on it is not enough:
    /// a fault may end the payment before the pick is taken.
    static bool isRemembered(const QString& appName)
    {
        if (appName.isEmpty())
            return false;
        const auto bankApps = KWPayService::instance()->locator().resolve<BankAppManager>();
        const auto app = bankApps->selectedBank();
        return app && app->name == appName;
    }

    void checkNextPayment()
    {
        bank.clearFaults();
        bank.release();
        Kivo::logout();
        bank.clearRequests();
        shop.method = KivoMethod::default_();
        order = bank.registerOrder();
        customer.setPatience(10s);
        m_isOutOfScript = true;
        const auto& next =
            campaign::scenarioNamed(isRemembered(m_row.nextOnceClicked) ? m_row.next : m_row.scenario);
        if (&next != &m_scenario || m_row.preparesAgain)
            next.prepare(*this);
        try {
            next.play(*this);
        } catch (const sandbox::CustomerStuck& stuck) {
            FAIL() << "the next payment is stuck after " << testing::PrintToString(bank.gatewaySteps())
                   << ": " << stuck.what();
        }

        const auto outcomes = shop.outcomes();
        ASSERT_EQ(outcomes.size(), 2u);
        EXPECT_EQ(outcomes.back(), next.state);
        EXPECT_EQ(bank.charges(order), next.charges);
        keepSecretsOf(bank.requests());
    }

    void keepSecretsOf(const std::vector<ReceivedRequest>& requests)
    {
        using enum campaign::Sessions;
        for (auto* list : {&m_secrets, &m_publicSecrets}) {
            const auto secrets = campaign::secretsOf(requests, list == &m_secrets ? areSecret : arePublic);
            list->insert(list->end(), secrets.begin(), secrets.end());
        }
    }

    void checkSecrets()
    {
        drainEvents();
        {
            const std::lock_guard lock(m_codesMutex);
            for (auto* list : {&m_secrets, &m_publicSecrets})
                list->insert(list->end(), m_codes.begin(), m_codes.end());
        }
        for (auto* list : {&m_secrets, &m_publicSecrets})
            list->push_back(bank.merchant().apiKey);
        // A code that is by chance the number of one of the bank's ports is in each address of that host.
        for (int host = 0; host < static_cast<int>(flawed); ++host) {
            try {
                const auto url = bank.url(static_cast<Host>(host));
                for (auto* list : {&m_secrets, &m_publicSecrets})
                    std::erase(*list, url.substr(url.rfind(':') + 1));
            } catch (const std::out_of_range&) {
                // The bank does not serve this host.
            }
        }
        for (const auto& secret : m_publicSecrets) {
            EXPECT_FALSE(campaign::contains(m_provider->events, secret))
                << "in an analytics event: " << secret;
        }
        const auto files = campaign::filesInHome();
        for (const auto& secret : m_secrets) {
            for (const auto& [name, text] : files)
                EXPECT_FALSE(campaign::contains(text, secret))
                    << "in " << name.toStdString() << ": " << secret;
        }
    }

    /// How long the customer waits for what the story expects next. A fault may leave them waiting in vain,
    /// and they then give up soon, so that a stuck story costs little.
    std::chrono::milliseconds m_patience = 3s;
    const std::shared_ptr<RecordingProvider> m_provider = std::make_shared<RecordingProvider>();
    const sandbox::Scenario& m_scenario;
    const campaign::Row m_row;
    const Injection m_injection;
    const Host m_host;
    const int m_place;
    int m_secondCompletions = 0;
    std::vector<ReceivedRequest> m_requests;
    std::vector<std::size_t> m_actionMarks;
    std::vector<std::string> m_secrets;
    /// Without the sessions, which analytics may name.
    std::vector<std::string> m_publicSecrets;
    std::mutex m_codesMutex;
    std::vector<std::string> m_codes;
    int m_actions = 0;
    int m_heldRequestsTimedOut = 0;
    bool m_hasStruck = false;
    bool m_hasTakenWayOn = false;
    bool m_hasPaidInFull = false;
    bool m_isOnDetour = false;
    std::vector<Step> m_story;
    std::vector<Step> m_storyAtWayOn;
    std::size_t m_replayed = 0;
    QString m_expectation;
    QElapsedTimer m_waitingInVain;
    bool m_isInjecting = false;
    bool m_isOutOfScript = false;
    bool m_isPlayingFaultedRun = false;
    bool m_hasBegun = false;
};

class FaultCampaign : public FaultedPayment, public testing::WithParamInterface<Case> {
protected:
    FaultCampaign()
        : FaultedPayment(GetParam())
    {
    }

    void run(Resolve resolve);
};

TEST_P(FaultCampaign, Survives)
{
    run(Resolve::leave);
}

TEST_P(FaultCampaign, Recovers)
{
    run(Resolve::recover);
}

void FaultCampaign::run(Resolve resolve)
{
    const auto name = testing::UnitTest::GetInstance()->current_test_info()->name();
    if (!campaign::isSampled(name))
        GTEST_SKIP() << "not in this sample";

    payWithFault(resolve);
    m_requests = bank.requests(m_host);
    if (!struck()) {
        // Nothing struck: the clean run is a case of its own already.
        GTEST_SKIP() << "the story is over before this place: " << m_requests.size() << " requests, "
                     << m_actions << " actions";
    }
    std::vector<Endpoint> steps;
    std::ranges::transform(m_requests, std::back_inserter(steps), &ReceivedRequest::endpoint);
    SCOPED_TRACE("the payment that the fault struck asked for " + testing::PrintToString(steps));
    ASSERT_FALSE(shop.replies().empty());
    checkOutcome();
    checkRecovery();
    checkNextPayment();
    checkSecrets();
    EXPECT_EQ(m_secondCompletions, 0);
}

/// The places of each story: its clean run's requests to each host and actions of the customer.
const campaign::Row rows[] = {
    {u"card"_s, {{gateway, 6}, {addressLookup, 1}, {pictures, 3}}, 3},
    {u"code"_s, {{gateway, 8}, {addressLookup, 1}, {pictures, 3}}, 6},
    {u"review"_s, {{gateway, 9}, {addressLookup, 1}, {pictures, 3}}, 7},
    {u"bound-card"_s, {{gateway, 3}, {addressLookup, 1}}, 1},
    {u"three-d-secure"_s, {{gateway, 3}, {addressLookup, 1}, {issuer, 2}}, 4},
    {u"time-out"_s, {{gateway, 6}, {addressLookup, 1}, {pictures, 3}}, 3},
    {u"instalments"_s, {{gateway, 6}, {addressLookup, 1}, {pictures, 4}}, 5},
    {u"phone"_s, {{gateway, 6}, {idService, 2}, {addressLookup, 1}, {pictures, 3}}, 8},
    {u"payment-account-review"_s, {{gateway, 7}, {idService, 2}, {addressLookup, 1}, {pictures, 2}}, 9},
    {u"other-card"_s, {{gateway, 7}, {addressLookup, 1}, {pictures, 5}}, 5},
    {u"connect"_s, {{gateway, 5}, {addressLookup, 1}, {pictures, 2}}, 3},
    {u"denied"_s, {{gateway, 6}, {addressLookup, 1}, {pictures, 3}}, 3},
    {u"bound-card-code"_s, {{gateway, 5}, {addressLookup, 1}}, 4},
    {u"bound-card-legacy"_s, {{gateway, 5}, {addressLookup, 1}}, 4},
    {u"seamless"_s, {{gateway, 6}, {idService, 2}, {addressLookup, 1}, {pictures, 3}}, 3},
    {u"payment-account"_s, {{gateway, 5}, {idService, 2}, {addressLookup, 1}, {pictures, 2}}, 8},
    {u"logout"_s, {{gateway, 12}, {addressLookup, 2}, {pictures, 3}}, 7},
    {u"saved-sign-in"_s, {{gateway, 6}, {addressLookup, 1}, {pictures, 3}}, 2},
    // Once picked, the bank app opens without the picker.
    {u"bank-app-picker"_s,
     {{gateway, 6}, {addressLookup, 1}, {pictures, 5}},
     4,
     u"card"_s,
     u"Норвбанк Лайт"_s,
     false},
    {u"part-pay"_s, {{gateway, 6}, {addressLookup, 1}, {pictures, 1}}, 3},
    {u"points"_s, {{gateway, 7}, {addressLookup, 1}, {pictures, 2}}, 3},
    {u"helper"_s, {{gateway, 7}, {addressLookup, 1}, {pictures, 5}}, 4},
    {u"no-cards"_s, {{gateway, 5}, {addressLookup, 1}, {pictures, 1}}, 2},
};

std::vector<Case> cases()
{
    std::vector<Case> all;
    for (const auto& row : rows) {
        for (int kind = 0; kind <= static_cast<int>(Injection::secondPayCall); ++kind) {
            const auto injection = static_cast<Injection>(kind);
            if (!campaign::strikesRequest(injection)) {
                for (int action = 0; action < row.actions; ++action)
                    all.emplace_back(row, injection, Place{gateway, action});
                continue;
            }
            for (const auto& [host, count] : row.requests) {
                if (campaign::canStrike(injection, host)) {
                    for (int request = 0; request < count; ++request)
                        all.emplace_back(row, injection, Place{host, request});
                }
            }
        }
    }
    return all;
}

std::string nameOfCase(const testing::TestParamInfo<Case>& row)
{
    const auto& [story, injection, place] = row.param;
    // Most places are at the gateway or on a screen; only the other hosts are named.
    const auto host = campaign::strikesRequest(injection) && place.host != gateway
                          ? std::string(campaign::nameOf(place.host)) + '_'
                          : std::string();
    return QString(story.scenario).replace('-', '_').toStdString() + '_' + host + campaign::nameOf(injection)
           + '_' + std::to_string(place.index);
}

INSTANTIATE_TEST_SUITE_P(Demo, FaultCampaign, testing::ValuesIn(cases()), nameOfCase);

} // namespace

namespace campaign {

void PrintTo(const Row& row, std::ostream* stream)
{
    *stream << row.scenario.toStdString();
}

} // namespace campaign

namespace {

/// A story played as the campaign plays it, with a fault at a place that no story reaches.
class CleanRun : public FaultedPayment, public testing::WithParamInterface<campaign::Row> {
protected:
    CleanRun()
        : FaultedPayment(
            {GetParam(), Injection::secondPayCall, Place{gateway, std::numeric_limits<int>::max()}})
    {
        // Nothing strikes, so nothing leaves the customer waiting in vain: a step that is only slow to come
        // on a busy machine is waited for as in any other test.
        m_patience = sandbox::Customer::usualPatience;
    }
};

// A place that the table leaves out is never struck. The pictures that a screen asks for depend a little on
// how fast it is shown, so a place that a run does not reach is only a case that skips. Two views that ask
// for a picture while its first download is on its way start two downloads, which a quick machine seldom
// sees: so the table counts each picture once, and a picture that the table does not know still fails.
TEST_P(CleanRun, HasThePlacesOfTheTable)
{
    payWithFault();

    for (const auto host : {gateway, testGateway, idService, addressLookup, pictures, issuer, documents}) {
        const auto row = std::ranges::find(GetParam().requests, host, &campaign::Requests::host);
        const auto places = row == GetParam().requests.end() ? 0 : row->count;
        const auto requests = bank.requests(host);
        if (host != pictures) {
            EXPECT_EQ(std::ssize(requests), places) << "requests to " << campaign::nameOf(host);
            continue;
        }
        std::set<std::string> addresses;
        std::ranges::transform(requests, std::inserter(addresses, addresses.end()), &ReceivedRequest::path);
        EXPECT_LE(std::ssize(addresses), places)
            << "pictures asked for: " << testing::PrintToString(addresses) << " in " << requests.size()
            << " requests";
    }
    EXPECT_EQ(m_actions, GetParam().actions);
}

INSTANTIATE_TEST_SUITE_P(Demo, CleanRun, testing::ValuesIn(rows), [](const auto& row) {
    return QString(row.param.scenario).replace('-', '_').toStdString();
});

TEST(FaultCampaignTable, HasEveryStoryOfTheDemo)
{
    for (const auto& scenario : sandbox::allScenarios()) {
        EXPECT_TRUE(std::ranges::any_of(rows, [&](const auto& row) { return row.scenario == scenario.name; }))
            << scenario.name.toStdString();
    }
}

} // namespace
} // namespace kivo::test
