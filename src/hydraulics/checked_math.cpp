/*
 * Words a fault number and a step name as a thrown ProgramError, the one way out for the header's
 * inline checks.
 */
#include "hydraulics/checked_math.h"

#include <string>

namespace zelvo::hydraulics::checked {
namespace {

std::string Describe(int type, const char* step) {
  switch (type) {
    case error_type::kInvalidArgument:
      return std::string(step) + ": logarithm or square root of a negative number";
    case error_type::kOverflow:
      return std::string(step) + ": overflow";
    case error_type::kDivisionByZero:
      return std::string(step) + ": division by zero";
    default:
      return std::string(step) + ": calculation failed";
  }
}

}  // namespace

// Must not return: Divide goes straight on to the division after its zero check.
void Fail(int type, const char* step) {
  throw ProgramError(type, Describe(type, step));
}

}  // namespace zelvo::hydraulics::checked
