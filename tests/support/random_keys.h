#pragma once
// Seeded streams of random keys as a restless user types them: spells of
// typing and of navigating in turn, never an X, so the quit dialog always
// starts the program again and a stream never ends the program.

#include <cstdint>
#include <deque>
#include <iterator>
#include <random>
#include <string_view>

#include "platform/console/key.h"

namespace zelvo::testing {

// Parts of the whole for each kind of key.
struct KeyMix {
  int printable;  // letters (never X), punctuation, blank, CP437 letters and symbols
  int digit;
  int point;
  int backspace;
  int enter;
  int esc;
  int arrow;
  int function_key;  // F1 to F9, F6 the most
  int quit;          // F10
  int value;         // a value or answer a user might type, then Enter
};

// Long texts in the fields, few ways out of a screen.
constexpr KeyMix kTypingMix{250, 250, 40, 80, 120, 40, 100, 60, 4, 56};
// Quickly through the screens, many soft keys, frequent restarts.
constexpr KeyMix kNavigatingMix{100, 120, 20, 30, 200, 180, 100, 150, 10, 90};

// Sizes, schedules, values and answers to the lookup and quit windows; none
// of them reads as X, so the quit dialog always starts the program again.
constexpr std::string_view kValues[] = {
    "M",    "R",   "N",     "1",        "2",     "3",      "4",   "5",   "6",     "7",
    "8",    "24",  "40",    "80",       "160",   "999",    "0.5", "1.5", ".0002", "60",
    "14.7", "250", "32767", "99999999", "1E308", "1E-300", "-1",  "0",   "",      "  M,1",
};

std::discrete_distribution<int> KindsOf(const KeyMix& mix) {
  return {static_cast<double>(mix.printable), static_cast<double>(mix.digit),
          static_cast<double>(mix.point),     static_cast<double>(mix.backspace),
          static_cast<double>(mix.enter),     static_cast<double>(mix.esc),
          static_cast<double>(mix.arrow),     static_cast<double>(mix.function_key),
          static_cast<double>(mix.quit),      static_cast<double>(mix.value)};
}

// Spells of typing and of navigating in turn, as a user works.
constexpr int kKeysPerSpell = 1000;

class RandomKeys {
 public:
  explicit RandomKeys(std::uint32_t seed)
      : engine_(seed), typing_(KindsOf(kTypingMix)), navigating_(KindsOf(kNavigatingMix)) {}

  platform::Key Next() {
    if (pending_.empty()) Generate();
    const platform::Key key = pending_.front();
    pending_.pop_front();
    ++keys_given_;
    return key;
  }

 private:
  void Generate() {
    namespace keys = platform::keys;
    auto& kinds = (keys_given_ / kKeysPerSpell) % 2 == 0 ? typing_ : navigating_;
    switch (kinds(engine_)) {
      case 0:
        pending_.push_back(Printable());
        break;
      case 1:
        pending_.push_back(platform::Char(static_cast<std::uint8_t>('0' + Below(10))));
        break;
      case 2:
        pending_.push_back(platform::Char('.'));
        break;
      case 3:
        pending_.push_back(platform::Char(keys::kBackspace));
        break;
      case 4:
        pending_.push_back(platform::Char(keys::kEnter));
        break;
      case 5:
        pending_.push_back(platform::Char(keys::kEsc));
        break;
      case 6: {
        constexpr std::uint8_t kArrows[] = {keys::kUp, keys::kDown, keys::kLeft, keys::kRight};
        pending_.push_back(platform::Extended(kArrows[Below(4)]));
        break;
      }
      case 7:
        pending_.push_back(platform::FunctionKey(function_keys_(engine_)));
        break;
      case 8:
        pending_.push_back(platform::FunctionKey(10));
        break;
      default:
        for (char ch : kValues[Below(std::size(kValues))]) {
          pending_.push_back(platform::Char(static_cast<std::uint8_t>(ch)));
        }
        pending_.push_back(platform::Char(keys::kEnter));
        break;
    }
  }

  // Mostly ASCII, now and then a CP437 letter or symbol as a keyboard with
  // accents would give it.
  platform::Key Printable() {
    for (;;) {
      const int code = Below(8) == 0 ? 128 + Below(128) : 32 + Below(95);
      if (code == 'x' || code == 'X') continue;
      return platform::Char(static_cast<std::uint8_t>(code));
    }
  }

  int Below(size_t n) {
    return std::uniform_int_distribution<int>(0, static_cast<int>(n) - 1)(engine_);
  }

  std::mt19937 engine_;
  std::discrete_distribution<int> typing_;
  std::discrete_distribution<int> navigating_;
  long keys_given_ = 0;
  // F1 to F9; F6 more often, as it only counts on the results screen.
  std::discrete_distribution<int> function_keys_{0, 1, 1, 1, 1, 1, 4, 1, 1, 1};
  std::deque<platform::Key> pending_;
};

}  // namespace zelvo::testing
