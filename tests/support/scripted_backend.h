#pragma once
// A backend for tests: keys come from a script, the screen is read back from
// the console, beeps and pauses are counted, the clock is set by the test.
// When the script runs out, WaitKey throws InputClosed, so the program stops
// where it waited for the next key.

#include <deque>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/console/backend.h"

namespace zelvo::platform {

class ScriptedBackend : public Backend {
 public:
  // Named keys ("F1", "Enter", "Up", "a" ...), see KeyFromName.
  ScriptedBackend& Press(std::string_view name);
  ScriptedBackend& Press(std::initializer_list<std::string_view> names);
  ScriptedBackend& Press(Key key);
  // Every character of `text` as a one-byte key.
  ScriptedBackend& Type(std::string_view text);
  size_t KeysLeft() const { return keys_.size(); }

  void SetToday(CalendarDate date) { today_ = date; }
  // Called with every screen presented, for screens that no key waits on.
  void OnPresent(std::function<void(const TextScreen&)> observer) {
    on_present_ = std::move(observer);
  }
  int beeps() const { return beeps_; }
  int presents() const { return presents_; }
  const std::vector<int>& pauses_ms() const { return pauses_ms_; }
  bool graphics_presented() const { return graphics_presented_; }
  // The screen as it stood when the script ran out: what the user saw while
  // the program waited for the next key (read after the program has unwound).
  const TextScreen& screen_at_end() const { return screen_at_end_; }

  void Present(const TextScreen& text, const GraphicsScreen* graphics) override;
  Key WaitKey() override;
  void Beep() override { ++beeps_; }
  void Pause(int pause_ms) override;
  CalendarDate Today() override { return today_; }

 private:
  std::deque<Key> keys_;
  std::function<void(const TextScreen&)> on_present_;
  CalendarDate today_{2026, 3, 7};
  int beeps_ = 0;
  int presents_ = 0;
  std::vector<int> pauses_ms_;
  bool graphics_presented_ = false;
  const TextScreen* last_presented_ = nullptr;
  TextScreen screen_at_end_;
};

}  // namespace zelvo::platform
