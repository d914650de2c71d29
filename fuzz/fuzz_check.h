#pragma once
// A property that fails stops the fuzzer like a crash, with what was wrong;
// libFuzzer then saves the input that did it.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <type_traits>

namespace zelvo::fuzzing {

[[noreturn]] inline void Fail(const std::string& what) {
  std::fprintf(stderr, "property failed: %s\n", what.c_str());
  std::abort();
}

// `what` says what is wrong: a text, or a function that makes it, so that a
// check made at every key costs nothing while it holds.
template <typename What>
void Expect(bool holds, const What& what) {
  if (holds) return;
  if constexpr (std::is_invocable_v<What>) {
    Fail(what());
  } else {
    Fail(what);
  }
}

// Bytes shown with C escapes, for the messages.
inline std::string Shown(std::string_view bytes) {
  std::string shown = "\"";
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 32 && byte < 127 && c != '"' && c != '\\') {
      shown.push_back(c);
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02X", byte);
      shown += escape;
    }
  }
  return shown + "\"";
}

}  // namespace zelvo::fuzzing
