#include "hydraulics/significant_number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace zelvo::hydraulics {
namespace {

TEST(SignificantNumberTextTest, FourDigitsInPlainDecimals) {
  struct Case {
    double value;
    std::string text;
  };
  const Case cases[] = {
      {699.0365, "699"},  // trailing zeros and the bare point dropped
      {699.44, "699.4"},
      {2050.6, "2051"},
      {123456, "123500"},  // zeros stand in for the digits not kept
      {1.0e14, "100000000000000"},
      {0.25, "0.25"},              // a 0 before the point, as a sentence writes it
      {0.0012345678, "0.001235"},  // a small flow keeps its digits, never 0.0
      {0.000009876543, "0.000009877"},
      {0.99996, "1"},  // rounding carries into a new digit
      {9999.6, "10000"},
      {-1.5, "-1.5"},
      {0, "0"},
      {1.23456e-7, "1.235e-07"},  // exponent form only where decimals would run on
      {4e16, "4e+16"},
      {std::numeric_limits<double>::infinity(), "inf"},
      {-std::numeric_limits<double>::infinity(), "-inf"},
      {std::nan(""), "nan"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SignificantNumberText(c.value), c.text) << "value " << c.value;
  }
}

TEST(SignificantNumberTextTest, OtherDigitCounts) {
  EXPECT_EQ(SignificantNumberText(699.0365, 6), "699.037");
  EXPECT_EQ(SignificantNumberText(699.0365, 1), "700");
  EXPECT_EQ(SignificantNumberText(0.015, 2), "0.015");
}

}  // namespace
}  // namespace zelvo::hydraulics
