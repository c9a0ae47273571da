#pragma once

#include "Sandbox/Demo/World.h"

#include <chrono>

namespace kivo::bench {

using Milliseconds = std::chrono::duration<double, std::milli>;

/// The card that the payment screen shows once the customer's cards have loaded.
extern const QString loadedCard;

/// Saves what an earlier payment leaves behind, a sign-in among it, so that the customer needs no bank app.
/// Then waits until the shop's window has painted.
void openShop(sandbox::World& world);

/// Has the pay button of the shop note the time of its pay call in `payCalledAt`.
void notePayCall(sandbox::World& world, std::chrono::steady_clock::time_point& payCalledAt);

/// Whether a screen in the window shows `loadedCard`, even one that is still fading in.
bool showsLoadedCard(QWidget* window);

/// From the shop's pay button to the outcome: the customer pays with the card shown and closes the sheet.
/// Returns the outcome. `onCardsLoaded` runs when the screen with the cards is put up.
KivoState payByCard(sandbox::World& world, const std::function<void()>& onCardsLoaded = {});

/// Lets the event loop run for a while.
void pause(sandbox::World& world, std::chrono::milliseconds duration);

} // namespace kivo::bench
