#pragma once
// The one-line field editor every entry screen uses. Positions are absolute
// screen rows and columns. Every entry operation returns the exit key that
// ended the edit.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "platform/console/console.h"

namespace zelvo::field_editor {

// The keys that can end an edit. Up and Down are the extended cursor keys;
// a typed letter H or P is never one of them.
enum class ExitKey : std::uint8_t { kUp, kDown, kEnter, kEsc };

class ExitKeySet {
 public:
  constexpr ExitKeySet(std::initializer_list<ExitKey> keys) {
    for (ExitKey key : keys) bits_ = static_cast<std::uint8_t>(bits_ | Bit(key));
  }
  constexpr bool Contains(ExitKey key) const { return (bits_ & Bit(key)) != 0; }

 private:
  static constexpr std::uint8_t Bit(ExitKey key) {
    return static_cast<std::uint8_t>(1U << static_cast<unsigned>(key));
  }
  std::uint8_t bits_ = 0;
};

// Up, Down, Enter, Esc: the exit keys every caller passes.
constexpr ExitKeySet ExitKeys() {
  return {ExitKey::kUp, ExitKey::kDown, ExitKey::kEnter, ExitKey::kEsc};
}

// What a field takes besides the exit keys; Backspace is taken by all.
enum class FieldType : std::uint8_t {
  kText,     // any character that can be shown
  kDigits,   // digits
  kInteger,  // digits, the number at most 32767
  kReal,     // digits and "."
  kDate,     // digits, "-" and "/"
};

// A real field refuses a second "." once its decimals are being typed.
enum class DecimalPoint : std::uint8_t { kAccepted, kRefused };

struct FieldKey {
  std::optional<ExitKey> exit_key;
  std::uint8_t code = 0;  // the typed key, upper-cased, when it is no exit key
};

// Waits for a key the field type accepts or an exit key of `exit_keys`;
// every other key is dropped without a sound.
FieldKey ReadFieldKey(platform::Console& console, ExitKeySet exit_keys, FieldType type,
                      DecimalPoint decimal_point);

enum class TextCharacters : std::uint8_t { kAny, kDigitsOnly };

// `value` changes as the user types, so what was typed before an Esc stays.
ExitKey EditTextField(platform::Console& console, ExitKeySet exit_keys, int width, int column,
                      int row, std::string& value, TextCharacters characters);
// A date typed as digits with "-" or "/" between them (MM-DD-YYYY, MM/DD/YY).
ExitKey EditDateField(platform::Console& console, ExitKeySet exit_keys, int width, int column,
                      int row, std::string& value);
// `value` is written when the edit ends; 0 shows as an empty field.
ExitKey EditIntegerField(platform::Console& console, ExitKeySet exit_keys, int width, int column,
                         int row, std::int16_t& value);
// One character of `choices`, or nothing; anything else beeps and empties
// the field.
ExitKey EditChoiceField(platform::Console& console, ExitKeySet exit_keys, int column, int row,
                        std::string& value, std::string_view choices);
// A non-negative number with two decimals, typed as on a pocket calculator.
ExitKey EditRealField(platform::Console& console, ExitKeySet exit_keys, int width, int column,
                      int row, double& value);

// The field being edited is blue on light grey; every entry operation returns
// with the entry colours, light grey on blue. Both set the border to blue.
void SetFieldHighlightColours(platform::Console& console);
void SetEntryColours(platform::Console& console);

bool IsOneOf(std::string_view c, std::string_view set);

}  // namespace zelvo::field_editor
