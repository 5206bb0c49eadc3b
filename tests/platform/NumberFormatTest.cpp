// The game's number patterns and the reading of a leading number.
#include <gtest/gtest.h>

#include "platform/NumberFormat.h"

namespace velmora {
namespace {

TEST(NumberFormatTest, PatternsRoundAndPadAsTheGameShowsThem) {
  struct Case {
    double value;
    const char* pattern;
    const char* expected;
  } cases[] = {
      // The documented examples.
      {1234.5, "$#,###,##0.00", "$1,234.50"},
      {0, "$#,###,##0.00", "$0.00"},
      {0.9512, "###0.00%", "95.12%"},
      {1000, "######0.00", "1000.00"},
      {0, "######0.00", "0.00"},
      {0.25, "#0.00", "0.25"},
      {64, "#0.00", "64.00"},
      {1234, "###,##0", "1,234"},
      {1234.5, "0000000.00", "0001234.50"},
      {1000, "#########0", "1000"},
      {1000, "#####0", "1000"},
      {6, "0", "6"},
      // Every other pattern the game uses.
      {1234567.891, "$#,###,##0.00", "$1,234,567.89"},
      {999.5, "###,##0", "1,000"},
      {0, "###,##0", "0"},
      {0.5, "0.00", "0.50"},
      {42, "000000", "000042"},
      {1.5, "00.00", "01.50"},
      {12.3, "0000.00", "0012.30"},
      {5.05, "00000.00", "00005.05"},
      {7, "#0", "7"},
      {0, "###0", "0"},
      {123, "##0", "123"},
      {2.5, "$#0.00", "$2.50"},
      {0.05, "$######0.00", "$0.05"},
      {0, "###0.00%", "0.00%"},
      {1.25, "###0.00%", "125.00%"},
      // Halves round away from zero, also across digits and on single-precision values.
      {9.995, "#0.00", "10.00"},
      {0.005, "0.00", "0.01"},
      {2.675, "#0.00", "2.68"},
      {static_cast<float>(2.675), "######0.00", "2.68"},
      {static_cast<float>(1.005), "0.00", "1.01"},
      // A large single-precision amount keeps the cents it really holds.
      {static_cast<float>(2226767.25), "$#,###,##0.00", "$2,226,767.25"},
      {static_cast<float>(1234567.875), "######0.00", "1234567.88"},
      {static_cast<float>(0.95125), "###0.00%", "95.13%"},
      {999999.995, "$#,###,##0.00", "$1,000,000.00"},
      {0.5, "0", "1"},
      {2.5, "#0", "3"},
      {1.4999, "0", "1"},
      {0.1 + 0.2, "0.00", "0.30"},
      // Negative values: the sign goes before everything; a value rounding to zero has none.
      {-12.5, "$#,###,##0.00", "-$12.50"},
      {-1234.567, "######0.00", "-1234.57"},
      {-0.5, "0", "-1"},
      {-0.004, "0.00", "0.00"},
      {-0.0, "$#0.00", "$0.00"},
      {-0.25, "###0.00%", "-25.00%"},
      // Values wider than the pattern show all their digits.
      {1234567, "00.00", "1234567.00"},
      {12345678, "#####0", "12345678"},
      {123456789012.0, "$#,###,##0.00", "$123,456,789,012.00"},
      {1e20, "0", "100000000000000000000"},
      {1234567, "000000", "1234567"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatNumber(c.value, QString::fromLatin1(c.pattern)),
              QString::fromLatin1(c.expected))
        << c.value << " as " << c.pattern;
  }
}

TEST(NumberFormatTest, LeadingNumberReadsTheNumberAtTheStartOfATextOnly) {
  struct Case {
    const char* text;
    double expected;
  } cases[] = {
      {"1000.00", 1000.0},  {"1000      ", 1000.0},
      {"   42.5xyz", 42.5}, {"-12.75", -12.75},
      {"+3", 3.0},          {".5", 0.5},
      {"7.", 7.0},          {"-", 0.0},
      {".", 0.0},           {"", 0.0},
      {"abc", 0.0},         {"1,234", 1.0},
      {"12-3", 12.0},       {"1.2.3", 1.2},
      {"0000123", 123.0},   {"  -0.25 ", -0.25},
      {"\t9", 9.0},         {"1e5", 1.0},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(LeadingNumber(QString::fromLatin1(c.text)), c.expected) << c.text;
  }
}

}  // namespace
}  // namespace velmora
