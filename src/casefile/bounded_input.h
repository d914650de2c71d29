#pragma once
// The bytes of one input read in pieces and never more than a limit, the
// same for a file, a pipe, a FIFO, a device or a /proc file: the size is
// found by reading, never taken from the file system, and a read that
// fails is an error, never a shorter input.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "casefile/case_error.h"
#include "errors/expected.h"

namespace zelvo::casefile {

// The name that stands for standard input on the command line.
inline constexpr std::string_view kStandardInputName = "-";

class BoundedInput {
 public:
  // The file at `path` ("-" for standard input), or why it cannot be read.
  static Expected<std::unique_ptr<BoundedInput>, CaseError> Open(const std::string& path,
                                                                 std::uintmax_t largest_bytes);
  // Bytes already in memory.
  explicit BoundedInput(std::string_view text);
  ~BoundedInput();
  BoundedInput(const BoundedInput&) = delete;
  BoundedInput& operator=(const BoundedInput&) = delete;

  // The next byte, or -1 at the end and after a failure.
  int Get() {
    if (at_ == end_ && !Refill()) return -1;
    return static_cast<unsigned char>(*at_++);
  }
  int Peek() {
    if (at_ == end_ && !Refill()) return -1;
    return static_cast<unsigned char>(*at_);
  }
  // Gives `bytes` again, ahead of what is not yet read: what was read to
  // look at the start of an input that cannot be read twice (a pipe).
  void PutBack(std::string bytes);
  // What stopped the reading before the end: a read error, or more bytes
  // than the limit.
  const std::optional<std::string>& Failure() const { return failure_; }

 private:
  BoundedInput(int descriptor, bool owned, std::uintmax_t largest_bytes);
  bool Refill();

  int descriptor_ = -1;
  bool owned_ = false;
  std::uintmax_t largest_bytes_ = 0;
  std::uintmax_t bytes_read_ = 0;
  std::vector<char> buffer_;
  std::string put_back_;
  const char* at_ = nullptr;
  const char* end_ = nullptr;
  std::optional<std::string> failure_;
};

// "1 MB", "1 GB": a limit as the messages give it.
std::string SizeText(std::uintmax_t bytes);

// The whole input, or what kept it from being read ("is larger than 1 MB",
// "cannot read: Input/output error", "cannot read: out of memory").
// The input's own limit holds, or `largest_bytes` when that is smaller.
Expected<std::string, CaseError> ReadAll(BoundedInput& input, std::uintmax_t largest_bytes);

}  // namespace zelvo::casefile
