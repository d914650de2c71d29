/*
 * Serves an input byte by byte from the span between at_ and end_, which points into the caller's
 * text, the read buffer or the bytes put back. When the span is used up, Refill reads the next
 * piece from the descriptor and points the span at it. Get answers -1 both at the end and after a
 * failure, so a reader has to ask Failure() once the bytes stop, as ReadAll does.
 */
#include "casefile/bounded_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>

namespace zelvo::casefile {
namespace {

constexpr size_t kPieceBytes = size_t{1} << 16;

std::string CannotRead(int error) {
  return std::string("cannot read: ") + std::strerror(error);
}

}  // namespace

Expected<std::unique_ptr<BoundedInput>, CaseError> BoundedInput::Open(
    const std::string& path, std::uintmax_t largest_bytes) {
  if (path == kStandardInputName) {
    return std::unique_ptr<BoundedInput>(new BoundedInput(STDIN_FILENO, false, largest_bytes));
  }
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return Unexpected(CaseError{0, 0, CannotRead(errno)});
  struct stat status {};
  // Opening a directory read-only succeeds on Linux and only a later read fails, so it is refused
  // here.
  if (::fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode)) {
    ::close(descriptor);
    return Unexpected(CaseError{0, 0, "is a directory"});
  }
  return std::unique_ptr<BoundedInput>(new BoundedInput(descriptor, true, largest_bytes));
}

BoundedInput::BoundedInput(std::string_view text)
    : at_(text.data()), end_(text.data() + text.size()) {}

BoundedInput::BoundedInput(int descriptor, bool owned, std::uintmax_t largest_bytes)
    : descriptor_(descriptor), owned_(owned), largest_bytes_(largest_bytes) {}

BoundedInput::~BoundedInput() {
  if (owned_) ::close(descriptor_);
}

void BoundedInput::PutBack(std::string bytes) {
  // The unread rest is copied before put_back_ is replaced, because at_ may already point into
  // put_back_.
  put_back_ = std::move(bytes) + std::string(at_, end_);
  at_ = put_back_.data();
  end_ = at_ + put_back_.size();
}

bool BoundedInput::Refill() {
  if (descriptor_ < 0 || failure_) return false;
  if (buffer_.empty()) buffer_.resize(kPieceBytes);
  ssize_t count = 0;
  do {
    count = ::read(descriptor_, buffer_.data(), buffer_.size());
  } while (count < 0 && errno == EINTR);
  if (count < 0) {
    failure_ = CannotRead(errno);
    return false;
  }
  if (count == 0) {
    descriptor_ = -1;  // the end: no further read
    return false;
  }
  bytes_read_ += static_cast<std::uintmax_t>(count);
  // Counts what was read in all, so exactly the limit passes; the piece that goes beyond it is not
  // handed out.
  if (bytes_read_ > largest_bytes_) {
    failure_ = "is larger than " + SizeText(largest_bytes_);
    return false;
  }
  at_ = buffer_.data();
  end_ = at_ + count;
  return true;
}

std::string SizeText(std::uintmax_t bytes) {
  // The shift rounds down: 1536 bytes give "1 KB".
  if (bytes >= (std::uintmax_t{1} << 30)) return std::to_string(bytes >> 30) + " GB";
  if (bytes >= (std::uintmax_t{1} << 20)) return std::to_string(bytes >> 20) + " MB";
  if (bytes >= (std::uintmax_t{1} << 10)) return std::to_string(bytes >> 10) + " KB";
  return std::to_string(bytes) + " bytes";
}

Expected<std::string, CaseError> ReadAll(BoundedInput& input, std::uintmax_t largest_bytes) {
  std::string content;
  try {
    for (int byte = input.Get(); byte >= 0; byte = input.Get()) {
      // Tested before the byte is added, so content of exactly the limit passes and one byte more
      // is refused.
      if (content.size() >= largest_bytes) {
        return Unexpected(CaseError{0, 0, "is larger than " + SizeText(largest_bytes)});
      }
      content.push_back(static_cast<char>(byte));
    }
  } catch (const std::bad_alloc&) {
    return Unexpected(CaseError{0, 0, "cannot read: out of memory"});
  }
  if (input.Failure()) return Unexpected(CaseError{0, 0, *input.Failure()});
  return content;
}

}  // namespace zelvo::casefile
