#pragma once
// One exception type for every failure that ends in the error window, raised
// by the platform and the calculation alike. The type number is what the user
// sees ("An Error of Type  9"); the location is given by the guard that
// catches it, one stable number per guarded place.

#include <stdexcept>
#include <string>

namespace zelvo {

namespace error_type {
inline constexpr int kInvalidArgument = 5;  // log or square root of a negative number
inline constexpr int kOverflow = 6;
inline constexpr int kOutOfMemory = 7;
inline constexpr int kSubscriptOutOfRange = 9;
inline constexpr int kDivisionByZero = 11;
inline constexpr int kPrinterTimeOut = 24;
inline constexpr int kPrinterOutOfPaper = 27;
inline constexpr int kPrinterFault = 57;
inline constexpr int kInternal = 51;  // any other unexpected failure
}  // namespace error_type

class ProgramError : public std::runtime_error {
 public:
  explicit ProgramError(int type, const std::string& what = "program error")
      : std::runtime_error(what), type_(type) {}
  int type() const { return type_; }

 private:
  int type_;
};

}  // namespace zelvo
