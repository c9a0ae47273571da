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

void openShop(sandbox::World& world)
{
    // A customer who has paid on this machine before has an identifier there too.
    DefaultKeychainStorage().save(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(),
                                  KeychainKey::userId);
    world.saveSignIn();
    bool hasPainted = false;
    frameApplication().onFrame = [&hasPainted](const Frame&) { hasPainted = true; };
    world.shop.show(world.order);
    world.customer.waitUntil(u"the shop to paint"_s, [&] { return hasPainted; });
    frameApplication().onFrame = {};
    world.customer.find(u"Оплатить"_s);
}

void notePayCall(sandbox::World& world, std::chrono::steady_clock::time_point& payCalledAt)
{
    auto& shop = world.shop;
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

KivoState payByCard(sandbox::World& world, const std::function<void()>& onCardsLoaded)
{
    const auto replies = world.shop.replies().size();
    world.customer.click(u"Оплатить"_s);
    // The cards have loaded when the screen that shows them is put up, while it is still fading in.
    world.customer.waitUntil(u"the cards to load"_s, [&] { return showsLoadedCard(world.shop.window()); });
    if (onCardsLoaded)
        onCardsLoaded();
    world.customer.click(u"Оплатить"_s);
    world.customer.click(u"Закрыть"_s);
    const auto outcomes = world.shop.outcomes();
    return outcomes.size() > replies ? outcomes.back() : KivoState::error;
}

void pause(sandbox::World& world, std::chrono::milliseconds duration)
{
    const QDeadlineTimer end(duration);
    world.customer.waitUntil(u"a pause to end"_s, [&] { return end.hasExpired(); });
}

} // namespace kivo::bench
