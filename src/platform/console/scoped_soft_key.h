#pragma once
// Soft keys whose handler failures reach the error window: bound for the
// whole run, or for as long as one screen runs.

#include <functional>
#include <string>

#include "platform/console/console.h"

namespace zelvo::platform {

// Labels the key, binds the handler and switches trapping on. A failure in
// the handler goes to the error window at `location`, and the windows the
// handler left open are closed.
void BindGuardedSoftKey(Console& console, int key_number, std::string label, int location,
                        std::function<void()> handler);

// BindGuardedSoftKey for one screen. The destructor switches trapping off,
// empties the label and drops the handler, also when a restart or a failure
// unwinds through the screen.
class ScopedSoftKey {
 public:
  ScopedSoftKey(Console& console, int key_number, std::string label, int location,
                std::function<void()> handler);
  ~ScopedSoftKey();
  ScopedSoftKey(const ScopedSoftKey&) = delete;
  ScopedSoftKey& operator=(const ScopedSoftKey&) = delete;

 private:
  Console& console_;
  int key_number_;
};

}  // namespace zelvo::platform
