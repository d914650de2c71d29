/*
 * Rounds through whole millionths of an inch, exact halves going away from zero.
 */
#include "hydraulics/pipe_dimension.h"

#include <cmath>

namespace zelvo::hydraulics {

double RoundedPipeDimension(double inches) {
  const double millionths = inches * 1e6;
  // An overflowed product would stay infinite after the division.
  if (!std::isfinite(millionths)) return inches;
  return std::round(millionths) / 1e6;
}

}  // namespace zelvo::hydraulics
