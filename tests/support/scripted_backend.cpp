/*
 * Plays the user from a queue: Press and Type append keys, WaitKey takes them from the front.
 * Present notes the latest screen, and WaitKey copies it once the queue is empty, just before it
 * throws InputClosed.
 */
#include "support/scripted_backend.h"

#include <stdexcept>
#include <string>

#include "errors/program_error.h"

namespace zelvo::platform {

ScriptedBackend& ScriptedBackend::Press(std::string_view name) {
  const auto key = KeyFromName(name);
  // A misspelt name stops the test here instead of shifting the later keys.
  if (!key) throw std::invalid_argument("unknown key name: " + std::string(name));
  keys_.push_back(*key);
  return *this;
}

ScriptedBackend& ScriptedBackend::Press(std::initializer_list<std::string_view> names) {
  for (auto name : names) Press(name);
  return *this;
}

ScriptedBackend& ScriptedBackend::Press(Key key) {
  keys_.push_back(key);
  return *this;
}

ScriptedBackend& ScriptedBackend::Type(std::string_view text) {
  for (char ch : text) keys_.push_back(Char(static_cast<std::uint8_t>(ch)));
  return *this;
}

void ScriptedBackend::Present(const TextScreen& text, const GraphicsScreen* graphics) {
  ++presents_;
  // Only the address is kept, so the screen must still exist when WaitKey runs out of keys.
  last_presented_ = &text;
  graphics_presented_ = graphics != nullptr;
  if (on_present_) on_present_(text);
}

Key ScriptedBackend::WaitKey() {
  if (keys_.empty()) {
    if (last_presented_ != nullptr) screen_at_end_ = *last_presented_;
    throw InputClosed{};
  }
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

void ScriptedBackend::Pause(int pause_ms) {
  // Only a bounded record: soak tests open many exploding windows.
  if (pauses_ms_.size() < 1000) pauses_ms_.push_back(pause_ms);
}

}  // namespace zelvo::platform
