/*
 * Decodes JSON into small records described by their field lists, encodes them again, and checks
 * how wrong values and malformed text are refused. A nested record shows that errors name the path
 * to the bad value.
 */
#include "Platform/Json/Json.h"

#include "Tests/Support/Awaiting.h"

#include <gmock/gmock.h>

namespace kivo::test {
namespace {

using Kind = json::DecodingError::Kind;

enum class Unit { gram };

constexpr auto rawValues(Unit)
{
    return std::to_array<RawValue<Unit>>({{Unit::gram, u"GRAM"}});
}

struct Line {
    qint64 amount = 0;
    std::optional<Unit> unit;

    static constexpr auto fields =
        json::fields(json::field("amount", &Line::amount), json::field("unit", &Line::unit));
};

struct Basket {
    std::vector<Line> lines;

    static constexpr auto fields = json::fields(json::field("lines", &Basket::lines));
};

TEST(Json, ARecordIgnoresUnknownKeysAndWritesOnlyWhatIsPresent)
{
    // The unknown key holds an escaped quote and brackets, which must not confuse the skipping.
    // 2.0 counts as the integer 2, and a null unit is left out when written.
    const auto basket = json::decode<Basket>(
        R"({"x": "[\"[", "lines": [{"amount": 2.0, "unit": "GRAM"}, {"amount": -1, "unit": null}]})");

    EXPECT_EQ(json::encode(basket).toStdString(), R"({"lines":[{"amount":2,"unit":"GRAM"},{"amount":-1}]})");
}

TEST(Json, OneBadValueFailsTheWholeRecord)
{
    // The large amount is 2^63, one more than qint64 holds. Raw values are matched by case, so
    // "gram" is refused.
    const std::pair<QByteArray, Kind> lines[] = {
        {R"({})", Kind::keyNotFound},
        {R"({"amount": null})", Kind::valueNotFound},
        {R"({"amount": "1"})", Kind::typeMismatch},
        {R"({"amount": true})", Kind::typeMismatch},
        {R"({"amount": 1.5})", Kind::dataCorrupted},
        {R"({"amount": 9223372036854775808})", Kind::dataCorrupted},
        {R"({"amount": 1, "unit": "gram"})", Kind::dataCorrupted},
        {R"([])", Kind::typeMismatch},
    };
    for (const auto& [line, kind] : lines) {
        SCOPED_TRACE(line.constData());
        try {
            // A valid line goes first, so a decoder that kept the good lines would be noticed.
            json::decode<Basket>(R"({"lines": [{"amount": 1}, )" + line + "]}");
            ADD_FAILURE() << "decoded";
        } catch (const json::DecodingError& error) {
            EXPECT_EQ(error.kind, kind);
            EXPECT_EQ(error.codingPath.value(0), "lines");
        }
    }
}

TEST(Json, HostileTextIsRefused)
{
    const QByteArray texts[] = {
        "",
        "{\"a\": 1",
        "\"\xff\"",
        QByteArray("{}\0{", 4),
        QByteArray(100'000, '[') + QByteArray(100'000, ']'),
    };
    for (const auto& text : texts)
        EXPECT_FALSE(json::parse(text)) << text.left(20).constData();
}

} // namespace
} // namespace kivo::test
