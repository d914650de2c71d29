#pragma once
// Soft keys F1..F10: a label on the bottom row and, when trapping is on, a
// handler that runs instead of the key arriving. While a handler runs one
// further press of its own key is held and reruns it afterwards; other live
// keys run nested inside it.

#include <array>
#include <functional>
#include <string>

namespace zelvo::platform {

inline constexpr int kSoftKeyCount = 10;

class SoftKeys {
 public:
  using Handler = std::function<void()>;

  void SetLabel(int key_number, std::string label);
  const std::string& Label(int key_number) const;
  void SetHandler(int key_number, Handler handler);
  void SetTrapping(int key_number, bool on);
  bool IsLive(int key_number) const;
  // Runs the handler of a live key, or holds the press when that handler is
  // already running.
  void Dispatch(int key_number);
  void Reset();

 private:
  struct Slot {
    std::string label;
    Handler handler;
    bool trapping = false;
    bool running = false;
    bool held = false;
  };
  Slot& At(int key_number) { return slots_[static_cast<size_t>(key_number - 1)]; }
  const Slot& At(int key_number) const { return slots_[static_cast<size_t>(key_number - 1)]; }
  static bool Valid(int key_number) { return key_number >= 1 && key_number <= kSoftKeyCount; }

  std::array<Slot, kSoftKeyCount> slots_;
};

}  // namespace zelvo::platform
