#pragma once
// Agreement of a figure with a reference as a share of the reference, for
// the tests that measure the exact method against other solutions.

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>

namespace zelvo::hydraulics::fixtures {

inline ::testing::AssertionResult WithinShare(const char* got_text, const char* want_text,
                                              const char* /*share_text*/, double got, double want,
                                              double share) {
  if (std::abs(got - want) <= share * std::abs(want)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << std::setprecision(12) << got_text << " is " << got << ", want " << want_text << " = "
         << want << " within " << share * 100 << " % (off by "
         << (got - want) / std::abs(want) * 100 << " %)";
}

#define EXPECT_WITHIN_SHARE(got, want, share) \
  EXPECT_PRED_FORMAT3(::zelvo::hydraulics::fixtures::WithinShare, got, want, share)

}  // namespace zelvo::hydraulics::fixtures
