#include "Sandbox/Demo/Scenario.h"

#include "Tests/Payments/PaymentTest.h"

namespace kivo::test {
namespace {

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
        return QString(sandbox::allScenarios()[row.param].name).replace('-', '_').toStdString();
    });

} // namespace
} // namespace kivo::test
