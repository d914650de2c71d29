#include "platform/terminal/terminfo_keys.h"

#include <array>
#include <string_view>

// term.h defines macros for every capability name (columns, lines, ...), so
// it comes last and nothing below uses such a name.
#include <term.h>

namespace zelvo::platform {
namespace {

struct Capability {
  const char* name;
  Key key;
};

constexpr std::array kCapabilities = {
    Capability{"kf1", FunctionKey(1)},
    Capability{"kf2", FunctionKey(2)},
    Capability{"kf3", FunctionKey(3)},
    Capability{"kf4", FunctionKey(4)},
    Capability{"kf5", FunctionKey(5)},
    Capability{"kf6", FunctionKey(6)},
    Capability{"kf7", FunctionKey(7)},
    Capability{"kf8", FunctionKey(8)},
    Capability{"kf9", FunctionKey(9)},
    Capability{"kf10", FunctionKey(10)},
    Capability{"kcuu1", Extended(keys::kUp)},
    Capability{"kcud1", Extended(keys::kDown)},
    Capability{"kcub1", Extended(keys::kLeft)},
    Capability{"kcuf1", Extended(keys::kRight)},
    Capability{"khome", Extended(keys::kHome)},
    Capability{"kend", Extended(keys::kEnd)},
    Capability{"kpp", Extended(keys::kPageUp)},
    Capability{"knp", Extended(keys::kPageDown)},
    Capability{"kich1", Extended(keys::kInsert)},
    Capability{"kdch1", Extended(keys::kDelete)},
};

}  // namespace

std::vector<TerminalKeyString> TerminfoKeyStrings(int fd) {
  std::vector<TerminalKeyString> found;
  int status = 0;
  // With a status pointer an unknown terminal is reported, not fatal.
  if (setupterm(nullptr, fd, &status) != 0 || status != 1) return found;
  for (const auto& capability : kCapabilities) {
    const char* value = tigetstr(capability.name);
    // nullptr: absent; (char*)-1: not a string capability.
    if (value == nullptr || value == reinterpret_cast<const char*>(-1) || *value == '\0') continue;
    found.push_back(TerminalKeyString{std::string(value), capability.key});
  }
  del_curterm(cur_term);
  return found;
}

}  // namespace zelvo::platform
