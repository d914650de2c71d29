#pragma once
// An output stream whose first failed write is kept, so that results lost
// to a full disk or a closed pipe are told instead of reported as written.

#include <cstdio>
#include <string>
#include <string_view>

#include "errors/expected.h"

namespace zelvo::batch {

class CheckedOutput {
 public:
  explicit CheckedOutput(std::FILE* stream) : stream_(stream) {}

  void Write(std::string_view text);
  // True once a write has failed: nothing more need be computed for it.
  bool Failed() const { return failure_ != 0; }
  // Flushes the stream. Success when every byte went out, otherwise why not
  // ("No space left on device").
  Expected<void, std::string> Finish();

 private:
  std::FILE* stream_;
  int failure_ = 0;  // errno of the first failed write
};

}  // namespace zelvo::batch
