/*
 * Checks the conversions between amounts, numbers and the texts shown to a customer. Amounts are
 * whole numbers of minor units, so 1999 stands for 19.99, and both directions must be exact to the
 * last unit.
 */
#include "KivoSdk/Resources/Amounts.h"
#include "KivoSdk/Resources/TextHelpers.h"
#include "Tests/Support/Awaiting.h"

#include <gmock/gmock.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace kivo::test {

namespace {

TEST(Amounts, AreShownExactly)
{
    // A whole amount loses its fraction: 100'000'000 gives "1 000 000". The smallest qint64 has no
    // positive counterpart, so it cannot be formatted by negating it first.
    const std::pair<qint64, QString> cases[] = {
        {123'456, u"1 234,56"_s}, {100'000'000, u"1 000 000"_s},
        {10'001, u"100,01"_s},    {0, u"0"_s},
        {-50, u"-0,50"_s},        {std::numeric_limits<qint64>::min(), u"-92 233 720 368 547 758,08"_s},
    };
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(formattedAmount(amount), text);
}

TEST(Amounts, AreReadWithoutLosingAKopeck)
{
    // In binary floating point 19.99 * 100 is slightly below 1999, so cutting off the fraction
    // would lose a unit. Text that is no plain number, or is too large for qint64, gives 0.
    const std::pair<const char*, qint64> cases[] = {
        {"19.99", 1999}, {"0.29", 29}, {"8.2", 820}, {"-12", -1200}, {"1e2", 10'000}, {"12,5", 0},
        {" 12", 0},      {"12\n", 0},  {"", 0},      {"nan", 0},     {"1e30", 0},     {"1e999", 0},
    };
    for (const auto& [text, amount] : cases)
        EXPECT_EQ(minorUnits(QString::fromUtf8(text)), amount) << text;
    EXPECT_EQ(minorUnits(std::nullopt), 0);
}

TEST(TextHelpers, ChooseAWordFormByTheLastDigit)
{
    // Only the last digit counts, so 11 takes the form of 1. A fraction does not follow that rule:
    // 15.1 also ends in 1 but gets the last form.
    const PluralForms forms{u"бонус"_s, u"бонуса"_s, u"бонусов"_s, u"бонусов"_s};
    const std::pair<QString, QString> cases[] = {
        {u"11"_s, u"11 бонус"_s},
        {u"24"_s, u"24 бонуса"_s},
        {u"20"_s, u"20 бонусов"_s},
        {u"15.1"_s, u"15,1 бонусов"_s},
        {{}, {}},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(appendingPluralForm(number, forms), text);
}

TEST(TextHelpers, RemoveNestedParentheses)
{
    // Text stays only where the parentheses before it balance. In "a)b(c" the b follows an
    // unmatched parenthesis and goes, while the c comes after the pair has evened out.
    EXPECT_EQ(removingTextInParentheses(u"a(b(c)d)e"_s), u"ae"_s);
    EXPECT_EQ(removingTextInParentheses(u"a)b(c"_s), u"ac"_s);
}

} // namespace

} // namespace kivo::test
