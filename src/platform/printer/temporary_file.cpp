#include "platform/printer/temporary_file.h"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "platform/process/unfinished_files.h"

namespace zelvo::platform {
namespace {

constexpr mode_t kFileMode = 0644;
constexpr int kNameAttempts = 100;

int CreateExclusive(const std::string& path) {
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, kFileMode);
}

// A part of the name no other program's temporary file is likely to have;
// creating it exclusively settles it.
std::string RandomPart() {
  std::uint32_t value = 0;
  if (getrandom(&value, sizeof value, GRND_NONBLOCK) != sizeof value) {
    value = static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  }
  constexpr std::string_view kHexDigits = "0123456789abcdef";
  std::string text;
  for (int shift = 28; shift >= 0; shift -= 4) text.push_back(kHexDigits[(value >> shift) & 0xF]);
  return text;
}

// `from` renamed to `to` unless `to` exists, by whatever means the file
// system offers: an atomic rename that will not replace, a second link,
// or at worst a name claimed empty and then replaced by the rename.
int MoveWithoutReplacing(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return errno;
  if (::link(from.c_str(), to.c_str()) == 0) {
    ::unlink(from.c_str());
    return 0;
  }
  if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS) return errno;
  const int claim = CreateExclusive(to);
  if (claim < 0) return errno;
  ::close(claim);
  if (::rename(from.c_str(), to.c_str()) == 0) return 0;
  const int failure = errno;
  ::unlink(to.c_str());
  return failure;
}

}  // namespace

TemporaryFile::TemporaryFile(TemporaryFile&& other) noexcept
    : fd_(std::move(other.fd_)),
      path_(std::exchange(other.path_, {})),
      slot_(std::exchange(other.slot_, -1)) {}

TemporaryFile& TemporaryFile::operator=(TemporaryFile&& other) noexcept {
  if (this != &other) {
    Remove();
    fd_ = std::move(other.fd_);
    path_ = std::exchange(other.path_, {});
    slot_ = std::exchange(other.slot_, -1);
  }
  return *this;
}

int TemporaryFile::Create(const std::string& folder, std::string_view extension) {
  Remove();
  const std::string start =
      (folder.empty() ? "" : folder + "/") + ".zelvo-" + std::to_string(::getpid()) + "-";
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    std::string path = start + RandomPart() + "." + std::string(extension) + ".part";
    if (path.size() >= kLongestUnfinishedName) return ENAMETOOLONG;
    // Noted only once it is ours, as a handler must never remove a file of
    // someone else's that had the name first, and with no signal between.
    const SignalsHeld held;
    UniqueFd fd(CreateExclusive(path));
    if (!fd.valid()) {
      if (errno == EEXIST) continue;
      return errno;
    }
    const int slot = NoteUnfinishedFile(path);
    if (slot < 0) {
      ::unlink(path.c_str());
      return EMFILE;
    }
    fd_ = std::move(fd);
    path_ = std::move(path);
    slot_ = slot;
    return 0;
  }
  return EEXIST;
}

int TemporaryFile::Write(std::string_view bytes) {
  return WriteWithin(fd_.get(), bytes, kPrinterTimeoutMs);
}

int TemporaryFile::Close() {
  return fd_.Close();
}

int TemporaryFile::MoveTo(const std::string& path) {
  const int failure = MoveWithoutReplacing(path_, path);
  if (failure != 0) return failure;
  // Only now: a name noted before the move could be someone else's file.
  RenameUnfinishedFile(slot_, path);
  path_ = path;
  return 0;
}

void TemporaryFile::Keep() noexcept {
  fd_.Reset();
  ForgetUnfinishedFile(slot_);
  slot_ = -1;
  path_.clear();
}

void TemporaryFile::Remove() noexcept {
  fd_.Reset();
  if (path_.empty()) return;
  ::unlink(path_.c_str());
  ForgetUnfinishedFile(slot_);
  slot_ = -1;
  path_.clear();
}

}  // namespace zelvo::platform
