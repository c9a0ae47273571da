#pragma once

#include "Sandbox/Demo/World.h"

#include <functional>
#include <vector>

namespace kivo::sandbox {

/// One story of a payment, which the demo tells and the tests check.
struct Scenario {
    QString name;
    QString summary;

    /// Sets the bank, the shop and the order up. A person may take over from here.
    std::function<void(World&)> prepare = [](World&) {};

    /// What the scripted customer does, from the shop's pay button to the last click.
    std::function<void(World&)> play;

    /// How the story ends for its last order.
    KivoState state = KivoState::success;
    std::vector<std::int64_t> charges = {150'000};
};

const std::vector<Scenario>& allScenarios();

/// Enters the code that the bank has sent on the page of its ID service.
void confirmOnSignInPage(World& world);

/// Each of these lives in a file of Scenarios/.
std::vector<Scenario> featureScenarios();
std::vector<Scenario> mainRoadScenarios();
std::vector<Scenario> confirmationScenarios();
std::vector<Scenario> signInScenarios();
std::vector<Scenario> returningCustomerScenarios();

} // namespace kivo::sandbox
