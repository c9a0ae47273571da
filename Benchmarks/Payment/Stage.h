#pragma once

#include "Sandbox/Demo/World.h"

#include <chrono>
#include <vector>

namespace kivo::bench {

using Milliseconds = std::chrono::duration<double, std::milli>;

/// The card that the payment screen shows once the customer's cards have loaded.
extern const QString loadedCard;

/// The shop and the customer at it, whether the bank runs in this process or in one of its own.
struct Scene {
    /// Not explicit: a world, with its bank inside, is a scene wherever one is asked for.
    Scene(sandbox::World& world)
        : shop(world.shop)
        , customer(world.customer)
    {
    }
    Scene(sandbox::Shop& theShop, sandbox::Customer& theCustomer)
        : shop(theShop)
        , customer(theCustomer)
    {
    }

    sandbox::Shop& shop;
    sandbox::Customer& customer;
};

/// Saves what an earlier payment leaves behind, `signIn` among it, so that the customer needs no bank app.
/// Then shows `order` and waits until the shop's window has painted.
void openShop(Scene scene, const sandbox::Order& order, const sandbox::RefreshCookies& signIn);

/// Shows `order` as a first visit to the shop would, with nothing saved, and waits until the window has
/// painted.
void showShop(Scene scene, const sandbox::Order& order);

/// Has the pay button of the shop note the time of its pay call in `payCalledAt`.
void notePayCall(Scene scene, std::chrono::steady_clock::time_point& payCalledAt);

/// Whether a screen in the window shows `loadedCard`, even one that is still fading in.
bool showsLoadedCard(QWidget* window);

/// From the shop's pay button to the outcome: the customer pays with the card shown and closes the sheet.
/// Returns the outcome. `onCardsLoaded` runs when the screen with the cards is put up, and hears the moment
/// that it was seen.
KivoState payByCard(Scene scene,
                    const std::function<void(std::chrono::steady_clock::time_point)>& onCardsLoaded = {});

/// The moment at which the bank received the first request of `host` since `since`.
std::chrono::steady_clock::time_point firstRequestSince(const sandbox::Bank& bank, sandbox::Host host,
                                                        std::chrono::steady_clock::time_point since);

/// The middle one of `figures`, which must not be empty.
Milliseconds median(std::vector<Milliseconds> figures);

/// Lets the event loop run for a while.
void pause(Scene scene, std::chrono::milliseconds duration);

} // namespace kivo::bench
