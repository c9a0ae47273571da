/*
 * Plays the demo's scenarios as tests and compares the shop's last outcome and the order's charges
 * with what the scenario itself expects. One suite runs the whole list by index, the other runs
 * chosen scenarios by name in the test environments. In both, `prepare` comes before `play`.
 */
#include "Sandbox/Demo/Scenario.h"

#include "Tests/Payments/PaymentTest.h"

namespace kivo::test {
namespace {

// The parameter is an index into `allScenarios()`, so a scenario added to the list is tested
// without a change here.
class Scenarios : public PaymentTest, public testing::WithParamInterface<std::size_t> {};

TEST_P(Scenarios, EndAsTheyShould)
{
    const auto& scenario = sandbox::allScenarios()[GetParam()];
    scenario.prepare(*this);
    scenario.play(*this);

    EXPECT_EQ(shop.outcomes().back(), scenario.state);
    EXPECT_EQ(bank.charges(order), scenario.charges);
}

INSTANTIATE_TEST_SUITE_P(
    Demo, Scenarios, testing::Range(std::size_t(0), sandbox::allScenarios().size()), [](const auto& row) {
        // GoogleTest takes no hyphen in a test's name.
        return QString(sandbox::allScenarios()[row.param].name).replace('-', '_').toStdString();
    });

class MainRoad : public PaymentTest,
                 public testing::WithParamInterface<std::tuple<KEnvironment, const char*>> {};

TEST_P(MainRoad, EndsTheSameAtTheTestGateway)
{
    const auto [environment, name] = GetParam();
    // The result is dereferenced at once, so each name given to the suites below has to be in the
    // list.
    const auto& scenario = *std::ranges::find(sandbox::allScenarios(), name, &sandbox::Scenario::name);
    shop.options.environment = environment;
    scenario.prepare(*this);
    scenario.play(*this);

    EXPECT_EQ(shop.outcomes().back(), scenario.state);
    EXPECT_EQ(bank.charges(order), scenario.charges);
    // A payment in a test environment must not reach the real gateway's host.
    EXPECT_THAT(bank.requests(Host::gateway), IsEmpty());
    if (environment == KEnvironment::sandboxFakeBankApp)
        EXPECT_THAT(bankApp.openedLinks(), IsEmpty());
}

std::string nameOfEnvironmentRow(const testing::TestParamInfo<MainRoad::ParamType>& row)
{
    // The same scenario runs in both environments, and the suffix keeps the names apart, as in
    // `time_out_sandbox` and `time_out_fakeBankApp`.
    const auto* suffix = std::get<0>(row.param) == KEnvironment::sandbox ? "_sandbox" : "_fakeBankApp";
    return QString(std::get<1>(row.param)).replace('-', '_').toStdString() + suffix;
}

INSTANTIATE_TEST_SUITE_P(
    TestEnvironments, MainRoad,
    testing::Combine(testing::Values(KEnvironment::sandbox, KEnvironment::sandboxFakeBankApp),
                     testing::Values("card", "saved-sign-in", "other-card", "connect", "denied", "time-out")),
    nameOfEnvironmentRow);

// The stub of the bank's app opens no app, so only the test gateway has a picker to fall back on.
INSTANTIATE_TEST_SUITE_P(TestGateway, MainRoad,
                         testing::Combine(testing::Values(KEnvironment::sandbox),
                                          testing::Values("bank-app-picker")),
                         nameOfEnvironmentRow);

} // namespace
} // namespace kivo::test
