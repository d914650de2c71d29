#pragma once
// A soft key bound for as long as one screen runs.

#include <functional>
#include <string>

#include "platform/console.h"

namespace zelvo::screens {

// Labels the key, binds the handler and switches trapping on. A failure in
// the handler goes to the error window at `location`, and the windows the
// handler left open are closed. The destructor switches trapping off,
// empties the label and drops the handler, also when a restart or a failure
// unwinds through the screen.
class ScopedSoftKey {
 public:
  ScopedSoftKey(platform::Console& console, int key_number, std::string label, int location,
                std::function<void()> handler);
  ~ScopedSoftKey();
  ScopedSoftKey(const ScopedSoftKey&) = delete;
  ScopedSoftKey& operator=(const ScopedSoftKey&) = delete;

 private:
  platform::Console& console_;
  int key_number_;
};

}  // namespace zelvo::screens
