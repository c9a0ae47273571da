#include "Benchmarks/Payment/Stage.h"

#include "Benchmarks/Support/FrameApplication.h"
#include "KivoSdk/Core/KeychainStorage.h"
#include "Sandbox/Customer/Sight.h"

#include <QDeadlineTimer>
#include <QUuid>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kivo::bench {

const QString loadedCard = u"Норв Классика •• 4821"_s;

void openShop(Scene scene, const sandbox::Order& order, const sandbox::RefreshCookies& signIn)
{
    // A customer who has paid on this machine before has an identifier there too.
    DefaultKeychainStorage().save(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(),
                                  KeychainKey::userId);
    sandbox::saveSignIn(signIn);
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

KivoState payByCard(Scene scene, const std::function<void()>& onCardsLoaded)
{
    auto& [shop, customer] = scene;
    const auto replies = shop.replies().size();
    customer.click(u"Оплатить"_s);
    // The cards have loaded when the screen that shows them is put up, while it is still fading in.
    customer.waitUntil(u"the cards to load"_s, [&] { return showsLoadedCard(shop.window()); });
    if (onCardsLoaded)
        onCardsLoaded();
    customer.click(u"Оплатить"_s);
    customer.click(u"Закрыть"_s);
    const auto outcomes = shop.outcomes();
    return outcomes.size() > replies ? outcomes.back() : KivoState::error;
}

void pause(Scene scene, std::chrono::milliseconds duration)
{
    const QDeadlineTimer end(duration);
    scene.customer.waitUntil(u"a pause to end"_s, [&] { return end.hasExpired(); });
}

} // namespace kivo::bench
