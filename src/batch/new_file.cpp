/*
 * Creates a file that must not exist yet, writes all the bytes and removes it again when writing
 * or closing fails.
 */
#include "batch/new_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zelvo::batch {

Expected<void, std::string> WriteNewFile(const std::string& path, std::string_view bytes) {
  // O_EXCL makes the test for an existing file and the creation one step, so no other process can
  // slip a file in between.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0644);
  if (fd < 0) {
    if (errno == EEXIST) return Unexpected(path + " exists; not overwritten");
    return Unexpected("cannot create " + path + ": " + std::strerror(errno));
  }
  int failure = 0;
  while (!bytes.empty() && failure == 0) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      // An interrupted write leaves `failure` at 0 and the same bytes are tried again.
      if (errno != EINTR) failure = errno;
    } else {
      bytes.remove_prefix(static_cast<size_t>(written));
    }
  }
  if (::close(fd) != 0 && failure == 0) failure = errno;
  if (failure == 0) return {};
  ::unlink(path.c_str());
  return Unexpected("cannot write " + path + ": " + std::strerror(failure));
}

}  // namespace zelvo::batch
