#include "Benchmarks/Payment/Stage.h"

#include "Benchmarks/Support/FrameApplication.h"
#include "KivoSdk/Core/KeychainStorage.h"
#include "Sandbox/Customer/Sight.h"

#include <QAbstractEventDispatcher>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>
#include <QUuid>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace kivo::bench {

namespace {

/// How long the cards may take before the bench gives up on them.
constexpr auto cardsPatience = std::chrono::seconds(30);

/// Raises a flag at each event that can put a text on the screen: a widget shown, or a widget that asks to be
/// laid out or repainted, as one whose text changes does. It looks at nothing itself, so that it costs the
/// thread no more than a comparison an event.
class ScreenChanges final : public QObject {
public:
    bool hasChanged = true;

    bool eventFilter(QObject*, QEvent* event) override
    {
        const auto type = event->type();
        hasChanged |= type == QEvent::Show || type == QEvent::LayoutRequest || type == QEvent::UpdateRequest;
        return false;
    }
};

/// The moment that a screen in `window` shows `loadedCard`.
///
/// Asking the widgets over and over would take the thread from the library that it measures, so the widgets
/// are looked at only when the event loop has run out of work for the moment, and only if something was
/// shown, laid out or repainted since the last look. A widget shown with its text, or shown and given its
/// text in the same call, as the card's row is, is seen at the end of that pass of the loop, before anything
/// else has run: sooner than a poll would see it. A text set on a widget that is already on the screen is
/// seen only at the end of the next pass, which delivers its repaint.
std::chrono::steady_clock::time_point waitForLoadedCard(QWidget* window)
{
    ScreenChanges changes;
    QEventLoop loop;
    std::optional<std::chrono::steady_clock::time_point> seenAt;
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &loop,
                     [&] {
                         if (seenAt || !changes.hasChanged)
                             return;
                         changes.hasChanged = false;
                         if (showsLoadedCard(window)) {
                             seenAt = std::chrono::steady_clock::now();
                             loop.quit();
                         }
                     });
    QTimer::singleShot(cardsPatience, &loop, &QEventLoop::quit);
    QCoreApplication::instance()->installEventFilter(&changes);
    loop.exec();
    QCoreApplication::instance()->removeEventFilter(&changes);
    if (!seenAt)
        throw sandbox::CustomerStuck("The customer waited in vain for the cards to load.");
    return *seenAt;
}

} // namespace

const QString loadedCard = u"Норв Классика •• 4821"_s;

void openShop(Scene scene, const sandbox::Order& order, const sandbox::RefreshCookies& signIn)
{
    // A customer who has paid on this machine before has an identifier there too.
    DefaultKeychainStorage().save(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(),
                                  KeychainKey::userId);
    sandbox::saveSignIn(signIn);
    showShop(scene, order);
}

void showShop(Scene scene, const sandbox::Order& order)
{
    bool hasPainted = false;
    frameApplication().onFrame = [&hasPainted](const Frame&) { hasPainted = true; };
    scene.shop.show(order);
    scene.customer.waitUntil(u"the shop to paint"_s, [&] { return hasPainted; });
    frameApplication().onFrame = {};
    scene.customer.find(u"Оплатить"_s);
}

void notePayCall(Scene scene, std::chrono::steady_clock::time_point& payCalledAt)
{
    auto& shop = scene.shop;
    shop.window()->setPayAction([&shop, &payCalledAt] {
        payCalledAt = std::chrono::steady_clock::now();
        Kivo::pay(shop.window(), shop.method, shop.paymentRequest(shop.order()), shop.payCompletion());
    });
}

bool showsLoadedCard(QWidget* window)
{
    const auto widgets = window->findChildren<QWidget*>();
    return std::ranges::any_of(widgets, [](const QWidget* widget) {
        return widget->isVisible() && sandbox::sight::namesOf(widget).contains(loadedCard);
    });
}

KivoState payByCard(Scene scene,
                    const std::function<void(std::chrono::steady_clock::time_point)>& onCardsLoaded)
{
    auto& [shop, customer] = scene;
    const auto replies = shop.replies().size();
    customer.click(u"Оплатить"_s);
    // The cards have loaded when the screen that shows them is put up, while it is still fading in.
    const auto cardsLoadedAt = waitForLoadedCard(shop.window());
    if (onCardsLoaded)
        onCardsLoaded(cardsLoadedAt);
    customer.click(u"Оплатить"_s);
    customer.click(u"Закрыть"_s);
    const auto outcomes = shop.outcomes();
    return outcomes.size() > replies ? outcomes.back() : KivoState::error;
}

std::chrono::steady_clock::time_point firstRequestSince(const sandbox::Bank& bank, sandbox::Host host,
                                                        std::chrono::steady_clock::time_point since)
{
    // The record is in the order of arrival.
    for (const auto& request : bank.requests(host)) {
        if (request.receivedAt >= since)
            return request.receivedAt;
    }
    throw std::runtime_error("the bank received no request");
}

Milliseconds median(std::vector<Milliseconds> figures)
{
    std::ranges::sort(figures);
    return figures.at((figures.size() - 1) / 2);
}

void pause(Scene scene, std::chrono::milliseconds duration)
{
    const QDeadlineTimer end(duration);
    scene.customer.waitUntil(u"a pause to end"_s, [&] { return end.hasExpired(); });
}

} // namespace kivo::bench
