#pragma once
// A calculation step that cannot yield a finite value stops the chain with
// this error, so the caller can show the error window instead of garbage.
// The type numbers are the ones the error window shows for the same faults.

#include <stdexcept>
#include <string>

namespace zelvo::hydraulics {

namespace error_type {
inline constexpr int kInvalidArgument = 5;  // log or square root of a negative number
inline constexpr int kOverflow = 6;
inline constexpr int kDivisionByZero = 11;
}  // namespace error_type

class CalculationError : public std::runtime_error {
 public:
  CalculationError(int type, std::string step);
  int type() const { return type_; }
  // The calculation step that failed, for example "FlowGeometry".
  const std::string& step() const { return step_; }

 private:
  int type_;
  std::string step_;
};

}  // namespace zelvo::hydraulics
