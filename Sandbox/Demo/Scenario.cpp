/*
 * Joins the groups of scenarios into one list, built at the first call and shared by later ones;
 * the order of the `add` calls is the order of the stories.
 */
#include "Sandbox/Demo/Scenario.h"

namespace kivo::sandbox {

const std::vector<Scenario>& allScenarios()
{
    static const auto scenarios = [] {
        std::vector<Scenario> all;
        const auto add = [&all](const std::vector<Scenario>& group) {
            all.insert(all.end(), group.begin(), group.end());
        };
        add(mainRoadScenarios());
        add(confirmationScenarios());
        add(signInScenarios());
        add(returningCustomerScenarios());
        add(featureScenarios());
        return all;
    }();
    return scenarios;
}

} // namespace kivo::sandbox
