// Amounts in whole cents: reading them from texts, their arithmetic at the limits, and their
// patterns.
#include <gtest/gtest.h>

#include <limits>
#include <type_traits>

#include "platform/Money.h"
#include "platform/NumberFormat.h"

namespace velmora {
namespace {

constexpr int64_t kMax = Money::kMaxCents;

// No floating point gets in or out, not even by a slip: no conversion either way, and no
// product with a fraction.
static_assert(!std::is_constructible_v<Money, double>);
static_assert(!std::is_constructible_v<Money, float>);
static_assert(!std::is_convertible_v<int, Money>);
static_assert(!std::is_convertible_v<Money, double>);
template <typename M>
concept TimesAFraction = requires(M m) {
  m * 0.5;
}
|| requires(M m) { 2.5f * m; };
template <typename M>
concept PlusABareNumber = requires(M m) {
  m + 1;
}
|| requires(M m) { m + 1.0; };
static_assert(!TimesAFraction<Money>);
static_assert(!PlusABareNumber<Money>);
static_assert(TimesAFraction<int64_t> && PlusABareNumber<int64_t>);  // the checks can fail

TEST(MoneyTest, TextReadsToTheCentRoundingHalfAwayFromZero) {
  struct Case {
    const char* text;
    int64_t cents;
  } cases[] = {
      {"1000", 100000},
      {"1000.00", 100000},
      {"0.05", 5},
      {"  42.5xyz", 4250},
      {"+3", 300},
      {".5", 50},
      {"7.", 700},
      {"1234567.88", 123456788},
      {"2226767.25", 222676725},
      {"-12.75", -1275},
      // Three and more decimals, as only a hand-edited file has them: the third decides.
      {"2.675", 268},
      {"2.674999999", 267},
      {"2.665", 267},
      {"0.005", 1},
      {"0.0049", 0},
      {"9.995", 1000},
      {"-0.125", -13},
      {"-2.665", -267},
      {"1.0000000000000000000001", 100},
      // No number at all, and what a number ends at.
      {"", 0},
      {"-", 0},
      {".", 0},
      {"abc", 0},
      {"1,234", 100},
      {"1e5", 100},
      {"\t9", 900},
      {"-0.00", 0},
      // Beyond the largest amount: the largest amount.
      {"9999999999999999.99", kMax},
      {"10000000000000000", kMax},
      {"99999999999999999999999999999999999999999.99", kMax},
      {"-99999999999999999999999999999999999999999", -kMax},
      {"340282346638528859811704183484516925440.00", kMax},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Money::FromText(QString::fromLatin1(c.text)).Cents(), c.cents) << c.text;
  }
}

TEST(MoneyTest, ArithmeticIsExactAndStopsAtTheLargestAmount) {
  const Money nickel = Money::FromCents(5);
  EXPECT_EQ(Money::FromDollars(600) - nickel, Money::FromCents(59995));
  EXPECT_EQ(nickel * 64, Money::FromCents(320));
  EXPECT_EQ(int16_t{3} * Money::FromCents(25), Money::FromCents(75));
  EXPECT_EQ(-nickel, Money::FromCents(-5));
  Money m = Money::FromDollars(1);
  m += nickel;
  m -= Money::FromCents(10);
  EXPECT_EQ(m, Money::FromCents(95));
  EXPECT_LT(Money::FromCents(-1), Money());
  EXPECT_GT(Money::FromDollars(1), Money::FromCents(99));

  // Sums and products past the limit, and past int64 itself, stop at the limit.
  EXPECT_EQ(Money::Max() + Money::FromCents(1), Money::Max());
  EXPECT_EQ(Money::Max() + Money::Max(), Money::Max());
  EXPECT_EQ(-Money::Max() - Money::Max(), -Money::Max());
  EXPECT_EQ(Money::Max() * 2, Money::Max());
  EXPECT_EQ(Money::Max() * -3, -Money::Max());
  EXPECT_EQ(Money::FromCents(-2) * std::numeric_limits<int64_t>::max(), -Money::Max());
  EXPECT_EQ(Money::FromCents(std::numeric_limits<int64_t>::min()), -Money::Max());
  EXPECT_EQ(Money::FromDollars(std::numeric_limits<int64_t>::max()), Money::Max());
  EXPECT_EQ(Money::FromDollars(-100000000000000000), -Money::Max());
  EXPECT_EQ(Money::Max() - Money::Max(), Money());
}

TEST(MoneyTest, PatternsShowEveryCent) {
  struct Case {
    int64_t cents;
    const char* pattern;
    const char* expected;
  } cases[] = {
      {123450, "$#,###,##0.00", "$1,234.50"},
      {0, "$#,###,##0.00", "$0.00"},
      {100000, "######0.00", "1000.00"},
      {25, "#0.00", "0.25"},
      {6400, "#0.00", "64.00"},
      {123450, "0000000.00", "0001234.50"},
      {100000, "#########0", "1000"},
      {5, "0.00", "0.05"},
      {150, "00.00", "01.50"},
      {1230, "0000.00", "0012.30"},
      {505, "00000.00", "00005.05"},
      {250, "$#0.00", "$2.50"},
      {5, "$######0.00", "$0.05"},
      // Amounts no single-precision number holds keep their cents.
      {104857595, "0000000.00", "1048575.95"},
      {419430425, "$#,###,##0.00", "$4,194,304.25"},
      {1677721601, "######0.00", "16777216.01"},
      {Money::kMaxCents, "$#,###,##0.00", "$9,999,999,999,999,999.99"},
      // Fewer decimals than cents: halves away from zero.
      {5050, "#########0", "51"},
      {5049, "#########0", "50"},
      {-5050, "#########0", "-51"},
      // Negative amounts: the sign before everything.
      {-1250, "$#,###,##0.00", "-$12.50"},
      {-123457, "######0.00", "-1234.57"},
      {-1, "#########0", "0"},
      // A percent pattern shows the amount in hundreds.
      {95, "###0.00%", "95.00%"},
      {12345, "###0.00%", "12345.00%"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatNumber(Money::FromCents(c.cents), QString::fromLatin1(c.pattern)),
              QString::fromLatin1(c.expected))
        << c.cents << " as " << c.pattern;
  }
}

TEST(MoneyTest, RatiosAreExactToThePatternsLastDigit) {
  struct Case {
    int64_t part, whole;
    const char* pattern;
    const char* expected;
  } cases[] = {
      {9512, 10000, "###0.00%", "95.12%"},
      {0, 10000, "###0.00%", "0.00%"},
      {12500, 10000, "###0.00%", "125.00%"},
      {1, 3, "###0.00%", "33.33%"},
      {2, 3, "###0.00%", "66.67%"},
      // Exactly half a hundredth of a percent rounds up, a hair below it does not.
      {19025, 20000, "###0.00%", "95.13%"},
      {190249999, 200000000, "###0.00%", "95.12%"},
      {-1, 4, "###0.00%", "-25.00%"},
      {-1, 300000, "###0.00%", "0.00%"},
      {Money::kMaxCents, 1, "###0.00%", "99999999999999999900.00%"},
      {1, Money::kMaxCents, "###0.00%", "0.00%"},
      {7, 0, "###0.00%", "0.00%"},
      {1, 8, "0.000", "0.125"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatRatio(Money::FromCents(c.part), Money::FromCents(c.whole),
                          QString::fromLatin1(c.pattern)),
              QString::fromLatin1(c.expected))
        << c.part << " / " << c.whole << " as " << c.pattern;
  }
}

}  // namespace
}  // namespace velmora
