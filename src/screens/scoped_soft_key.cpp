/*
 * Binds a key in the constructor and undoes it in the destructor, so the key does not keep a
 * handler whose screen is gone.
 */
#include "screens/scoped_soft_key.h"

#include <utility>

namespace zelvo::screens {

ScopedSoftKey::ScopedSoftKey(platform::Console& console, int key_number, std::string label,
                             int location, std::function<void()> handler)
    : console_(console), key_number_(key_number) {
  console_.SetSoftKeyLabel(key_number_, std::move(label));
  console_.SetSoftKeyHandler(key_number_, [&console, location, handler = std::move(handler)] {
    // Counted at each key press, so windows the screen itself opened since the binding stay open.
    const int open_before = console.OpenWindowCount();
    platform::Guarded(console, location, handler);
    console.CloseWindowsDownTo(open_before);
  });
  console_.SetSoftKeyTrapping(key_number_, true);
}

ScopedSoftKey::~ScopedSoftKey() {
  console_.SetSoftKeyTrapping(key_number_, false);
  console_.SetSoftKeyLabel(key_number_, "");
  console_.SetSoftKeyHandler(key_number_, nullptr);
}

}  // namespace zelvo::screens
