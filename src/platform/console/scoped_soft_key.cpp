/*
 * Runs a soft key's handler through Guarded and then closes the windows it left open. The scoped
 * class makes this binding in its constructor and undoes it in its destructor.
 */
#include "platform/console/scoped_soft_key.h"

#include <utility>

namespace zelvo::platform {

void BindGuardedSoftKey(Console& console, int key_number, std::string label, int location,
                        std::function<void()> handler) {
  console.SetSoftKeyLabel(key_number, std::move(label));
  console.SetSoftKeyHandler(key_number, [&console, location, handler = std::move(handler)] {
    // Counted before the handler runs, so windows already open stay: with 2 open beforehand,
    // closing goes down to 2.
    const int open_before = console.OpenWindowCount();
    Guarded(console, location, handler);
    console.CloseWindowsDownTo(open_before);
  });
  console.SetSoftKeyTrapping(key_number, true);
}

ScopedSoftKey::ScopedSoftKey(Console& console, int key_number, std::string label, int location,
                             std::function<void()> handler)
    : console_(console), key_number_(key_number) {
  BindGuardedSoftKey(console, key_number, std::move(label), location, std::move(handler));
}

ScopedSoftKey::~ScopedSoftKey() {
  console_.SetSoftKeyTrapping(key_number_, false);
  console_.SetSoftKeyLabel(key_number_, "");
  console_.SetSoftKeyHandler(key_number_, nullptr);
}

}  // namespace zelvo::platform
