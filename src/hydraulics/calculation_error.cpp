/*
 * Builds the message of a calculation exception from its fault number and step name.
 */
#include "hydraulics/calculation_error.h"

#include <utility>

namespace zelvo::hydraulics {
namespace {

std::string Describe(int type, const std::string& step) {
  switch (type) {
    case error_type::kInvalidArgument:
      return step + ": logarithm or square root of a negative number";
    case error_type::kOverflow:
      return step + ": overflow";
    case error_type::kDivisionByZero:
      return step + ": division by zero";
    default:
      return step + ": calculation failed";
  }
}

}  // namespace

// Describe reads step before std::move empties it, because a base class is initialised ahead of
// the members.
CalculationError::CalculationError(int type, std::string step)
    : std::runtime_error(Describe(type, step)), type_(type), step_(std::move(step)) {}

}  // namespace zelvo::hydraulics
