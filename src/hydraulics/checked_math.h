#pragma once
// Arithmetic of the calculation steps that can leave the finite numbers.
// Each raises ProgramError with the fault's type number, naming the step,
// instead of returning an infinity or NaN.

#include <cmath>

#include "errors/program_error.h"

namespace zelvo::hydraulics::checked {

[[noreturn]] void Fail(int type, const char* step);

// The value itself; an infinity or NaN (the result of an overflow) fails.
inline double Finite(double value, const char* step) {
  if (!std::isfinite(value)) Fail(error_type::kOverflow, step);
  return value;
}

inline double Divide(double numerator, double denominator, const char* step) {
  if (denominator == 0) Fail(error_type::kDivisionByZero, step);
  return Finite(numerator / denominator, step);
}

inline double SquareRoot(double value, const char* step) {
  if (value < 0) Fail(error_type::kInvalidArgument, step);
  return Finite(std::sqrt(value), step);
}

inline double Log10(double value, const char* step) {
  if (value <= 0) Fail(error_type::kInvalidArgument, step);
  return Finite(std::log10(value), step);
}

}  // namespace zelvo::hydraulics::checked
