#pragma once
// A file written under a hidden temporary name in the folder it belongs
// in, and given its own name only once it is whole, never over a file that
// has that name. Until then an ending signal's handler knows the name
// (platform/process/unfinished_files.h), and the file is removed when this
// object goes without Keep().

#include <string>
#include <string_view>

#include "platform/printer/printer_io.h"

namespace zelvo::platform {

class TemporaryFile {
 public:
  TemporaryFile() = default;
  ~TemporaryFile() { Remove(); }
  TemporaryFile(TemporaryFile&& other) noexcept;
  TemporaryFile& operator=(TemporaryFile&& other) noexcept;
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  // Creates it, open for writing, in `folder` (empty: the current
  // directory), its name ending in `extension`. 0 or the errno.
  int Create(const std::string& folder, std::string_view extension);
  // All of `bytes`; 0 or the errno.
  int Write(std::string_view bytes);
  // 0 or the errno of the close.
  int Close();
  // Gives the file the name `path` unless that name exists: 0, EEXIST or
  // another errno. Moving it back undoes it.
  int MoveTo(const std::string& path);
  // The file stays where it is for good.
  void Keep() noexcept;
  // Unlinks it under the name it has now, if it has not been kept.
  void Remove() noexcept;

  bool exists() const { return !path_.empty(); }
  const std::string& path() const { return path_; }

 private:
  UniqueFd fd_;
  std::string path_;  // empty when there is no file
  int slot_ = -1;     // in the signal handlers' list
};

}  // namespace zelvo::platform
