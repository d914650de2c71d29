/*
 * Checks zero filling of integers: the width counts the minus sign, and a number longer than the
 * width is kept whole.
 */
#include "platform/text/zero_padded.h"

#include <gtest/gtest.h>

#include <climits>

namespace zelvo::platform {
namespace {

TEST(ZeroPadded, FillsTheWidthWithZerosAfterTheSign) {
  struct Case {
    long long value;
    int width;
    const char* want;
  };
  // LLONG_MIN has no positive counterpart in long long, so negating it first would overflow.
  const Case cases[] = {
      {7, 2, "07"},          {7, 3, "007"},
      {12, 2, "12"},         {2024, 4, "2024"},
      {123456, 4, "123456"}, {0, 3, "000"},
      {-7, 2, "-7"},         {-7, 4, "-007"},
      {5, 0, "5"},           {LLONG_MIN, 2, "-9223372036854775808"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ZeroPadded(c.value, c.width), c.want) << c.value << " in " << c.width;
  }
}

}  // namespace
}  // namespace zelvo::platform
