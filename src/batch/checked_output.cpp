#include "batch/checked_output.h"

#include <cerrno>
#include <cstring>

namespace zelvo::batch {

void CheckedOutput::Write(std::string_view text) {
  if (std::fwrite(text.data(), 1, text.size(), stream_) == text.size()) return;
  if (failure_ == 0) failure_ = errno != 0 ? errno : EIO;
}

Expected<void, std::string> CheckedOutput::Finish() {
  if (std::fflush(stream_) != 0 && failure_ == 0) failure_ = errno != 0 ? errno : EIO;
  // The stream's own mark catches a failure from before it was handed over.
  if (failure_ == 0 && std::ferror(stream_) != 0) failure_ = EIO;
  if (failure_ == 0) return {};
  return Unexpected<std::string>(std::strerror(failure_));
}

}  // namespace zelvo::batch
