/*
 * Checks that a location request without a service behind it ends unauthorized and without a
 * position, and that this outcome arrives after requestUpdate has returned.
 */
#include "Platform/Location/LocationSource.h"

#include "Tests/Support/Awaiting.h"

#include <gmock/gmock.h>

namespace kivo::test {

namespace {

TEST(LocationSource, WithoutAServiceSettlesLaterWithNoPosition)
{
    const auto isSettled = [] {
        return LocationSource::status().authorization != LocationStatus::Authorization::notDetermined;
    };

    LocationSource source;
    source.requestUpdate();
    // The status is static, so an outcome settled earlier in this process would fail here.
    EXPECT_FALSE(isSettled());

    ASSERT_TRUE(waitUntil(isSettled));
    EXPECT_NE(LocationSource::status().authorization, LocationStatus::Authorization::authorized);
    EXPECT_FALSE(LocationSource::status().position);
}

} // namespace

} // namespace kivo::test
