/*
 * Stores a label, a handler and a trapping flag for each soft key and runs the handler when its
 * key is dispatched. Setters ignore key numbers outside 1 to 10.
 */
#include "platform/console/soft_keys.h"

#include <utility>

namespace zelvo::platform {
namespace {
const std::string kNoLabel;
}

void SoftKeys::SetLabel(int key_number, std::string label) {
  if (Valid(key_number)) At(key_number).label = std::move(label);
}

const std::string& SoftKeys::Label(int key_number) const {
  return Valid(key_number) ? At(key_number).label : kNoLabel;
}

void SoftKeys::SetHandler(int key_number, Handler handler) {
  if (Valid(key_number)) At(key_number).handler = std::move(handler);
}

void SoftKeys::SetTrapping(int key_number, bool on) {
  if (Valid(key_number)) At(key_number).trapping = on;
}

bool SoftKeys::IsLive(int key_number) const {
  return Valid(key_number) && At(key_number).trapping && At(key_number).handler;
}

void SoftKeys::Dispatch(int key_number) {
  if (!IsLive(key_number)) return;
  Slot& slot = At(key_number);
  // Reached when a running handler leads to a dispatch of its own key; several such presses still
  // give one rerun.
  if (slot.running) {
    slot.held = true;
    return;
  }
  // A restart unwinds through here; the flags must not stay set behind it.
  struct RunningFlag {
    Slot& slot;
    ~RunningFlag() {
      slot.running = false;
      slot.held = false;
    }
  } running_flag{slot};
  slot.running = true;
  do {
    // Cleared before the call, so only a press made during this run causes another.
    slot.held = false;
    Handler handler = slot.handler;  // the handler may rebind its own key
    if (handler) handler();
  } while (slot.held && slot.trapping);
}

void SoftKeys::Reset() {
  slots_ = {};
}

}  // namespace zelvo::platform
