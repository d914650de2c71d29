/*
 * Turns keystrokes into edits of a string and echoes them in the field's cells on the console.
 * ReadFieldKey drops keys the field type refuses, so the loop in EditField meets only exit keys,
 * Backspace and characters to append. The text, date, integer and choice editors choose a type
 * letter and hand over to that loop; integers pass through it as digits and are converted back
 * afterwards. Nothing is kept between calls: the result lies in the caller's value and last_key.
 */
#include "entry/field_editor.h"

#include <cstdint>
#include <limits>
#include <string>

#include "entry/field_cells.h"

namespace zelvo::entry {
namespace {

// Code page 437 letters that have a capital in the code page.
struct CasePair {
  std::uint8_t small;
  std::uint8_t capital;
};
constexpr CasePair kAccentedLetters[] = {
    {132, 142},  // ä Ä
    {148, 153},  // ö Ö
    {129, 154},  // ü Ü
    {130, 144},  // é É
    {164, 165},  // ñ Ñ
    {134, 143},  // å Å
    {135, 128},  // ç Ç
};

std::uint8_t UpperCase(std::uint8_t code) {
  if (code >= 'a' && code <= 'z') return static_cast<std::uint8_t>(code - 'a' + 'A');
  for (const CasePair& pair : kAccentedLetters) {
    if (pair.small == code) return pair.capital;
  }
  return code;
}

bool IsDigit(std::uint8_t code) {
  return code >= '0' && code <= '9';
}

// The set holds bare bytes, so the Up key and a typed H look alike here; the caller must tell them
// apart first.
bool IsExitKeyName(std::uint8_t code, std::string_view exit_keys) {
  return exit_keys.find(static_cast<char>(code)) != std::string_view::npos;
}

// Control characters would reach the printed report as printer commands, so
// a text field takes only what can be shown.
bool IsPrintable(std::uint8_t code) {
  return code >= 32 && code != 127;
}

bool Accepts(char type, std::uint8_t code, bool no_decimal_point) {
  // Backspace passes before the type is looked at, even for a type letter the switch does not
  // know.
  if (code == platform::keys::kBackspace) return true;
  switch (type) {
    case 'R':
      return IsDigit(code) || (code == '.' && !no_decimal_point);
    case 'I':
    case 'N':
      return IsDigit(code);
    case 'D':
      return IsDigit(code) || code == '-' || code == '/';
    case 'C':
      return IsPrintable(code);
    default:
      return false;
  }
}

// Whether the number an integer field's digits form fits a 16-bit count.
bool FitsInteger(std::string_view digits) {
  std::int32_t number = 0;
  for (char digit : digits) {
    number = number * 10 + (digit - '0');
    // Testing after each digit also keeps the sum within 32 bits: it is at most 32767 before the
    // next step.
    if (number > std::numeric_limits<std::int16_t>::max()) return false;
  }
  return true;
}

std::int16_t IntegerFromDigits(std::string_view digits) {
  std::int32_t number = 0;
  for (char digit : digits) {
    number = number * 10 + (digit - '0');
    // Only a caller's -32768 can come back as 32768: keep the largest count
    // rather than wrap round to a negative one.
    if (number > std::numeric_limits<std::int16_t>::max()) {
      return std::numeric_limits<std::int16_t>::max();
    }
  }
  return static_cast<std::int16_t>(number);
}

void WriteField(platform::Console& console, int row, int column, int width, std::string_view text) {
  std::string shown(text);
  // The blanks wipe what a longer text left behind; a text wider than the field is cut by
  // FieldCells.
  if (static_cast<int>(shown.size()) < width) shown.resize(static_cast<size_t>(width), ' ');
  FieldCells{row, column, width}.Write(console, column, shown);
}

// The common routine of the text, digit, integer and choice fields: edits
// `text` in place at the end only, and returns with the entry colours set.
void EditField(platform::Console& console, std::string_view exit_keys, int width, int column,
               int row, char type, std::string& text, std::string& last_key) {
  SetFieldHighlightColours(console);
  WriteField(console, row, column, width, text);
  // Stays at column plus text length throughout the loop, even beyond the field when the initial
  // text is too wide.
  int cursor_column = column + static_cast<int>(text.size());
  // The padded write left the cursor behind the blanks, not behind the text.
  console.Locate(row, cursor_column);
  for (;;) {
    const FieldKey field_key = ReadFieldKey(console, exit_keys, type, false);
    if (field_key.is_exit) {
      last_key = std::string(1, static_cast<char>(field_key.key.code));
      break;
    }
    const std::uint8_t code = field_key.key.code;
    if (code == platform::keys::kBackspace) {
      if (text.empty()) continue;
      text.pop_back();
      --cursor_column;
      FieldCells{row, column, width}.Write(console, cursor_column, " ");
      // Writing the blank moved the cursor on, so it is set back for the next character.
      console.Locate(row, cursor_column);
      continue;
    }
    const bool full = static_cast<int>(text.size()) >= width;
    // The digit is tried on a copy: after "3276" a 7 is taken, but an 8 would make 32768, so it
    // beeps and the text stays.
    if (full || (type == 'I' && !FitsInteger(text + static_cast<char>(code)))) {
      console.Beep();
      continue;
    }
    text.push_back(static_cast<char>(code));
    FieldCells{row, column, width}.Write(console, cursor_column, std::string_view(&text.back(), 1));
    ++cursor_column;
  }
  // Must precede the redraw, which repaints the cells in the colours then set.
  SetEntryColours(console);
  WriteField(console, row, column, width, text);
}

}  // namespace

void SetFieldHighlightColours(platform::Console& console) {
  console.SetColours(1, 7, 1);
}
void SetEntryColours(platform::Console& console) {
  console.SetColours(7, 1, 1);
}

std::string ExitKeys() {
  return {kUpKey, kDownKey, kEnterKey, kEscKey};
}

FieldKey ReadFieldKey(platform::Console& console, std::string_view exit_keys, char type,
                      bool no_decimal_point) {
  for (;;) {
    platform::Key key = console.ReadKey();
    // An extended key that is no exit key is dropped here; otherwise its second byte could be
    // typed as a letter.
    if (key.extended) {
      if (IsExitKeyName(key.code, exit_keys)) return FieldKey{key, true};
      continue;
    }
    key.code = UpperCase(key.code);
    // Only these two one-byte keys may end the edit, so a typed H or P remains text although Up
    // and Down share its code.
    const bool enter_or_esc =
        key.code == platform::keys::kEnter || key.code == platform::keys::kEsc;
    if (enter_or_esc && IsExitKeyName(key.code, exit_keys)) return FieldKey{key, true};
    if (Accepts(type, key.code, no_decimal_point)) return FieldKey{key, false};
  }
}

void EditTextField(platform::Console& console, std::string_view exit_keys, int width, int column,
                   int row, std::string_view /*mask: always plain cells*/, std::string& value,
                   std::string& last_key, int digits_only) {
  EditField(console, exit_keys, width, column, row, digits_only == 1 ? 'N' : 'C', value, last_key);
}

void EditDateField(platform::Console& console, std::string_view exit_keys, int width, int column,
                   int row, std::string& value, std::string& last_key) {
  // Only the characters are checked, so "99-99" is accepted as typed.
  EditField(console, exit_keys, width, column, row, 'D', value, last_key);
}

void EditIntegerField(platform::Console& console, std::string_view exit_keys, int width, int column,
                      int row, std::int16_t& value, std::string& last_key) {
  std::string digits;
  if (value != 0) {
    // Held as an int because 32768, the magnitude of -32768, does not fit 16 bits.
    const int magnitude = value < 0 ? -static_cast<int>(value) : value;
    digits = std::to_string(magnitude);
  }
  EditField(console, exit_keys, width, column, row, 'I', digits, last_key);
  // A field emptied with Backspace gives no digits, which convert to 0.
  value = IntegerFromDigits(digits);
}

void EditChoiceField(platform::Console& console, std::string_view exit_keys, int column, int row,
                     std::string& value, std::string& last_key, std::string_view choices) {
  for (;;) {
    EditField(console, exit_keys, 1, column, row, 'C', value, last_key);
    // Typed letters arrive upper-cased, so y matches only a capital Y in choices. A refused entry
    // also discards its exit key: with "YN", X and then Esc beeps and starts again on an empty
    // field.
    if (value.empty() || IsOneOf(value.substr(0, 1), choices)) return;
    console.Beep();
    value.clear();
  }
}

bool IsOneOf(std::string_view c, std::string_view set) {
  if (c.size() != 1 || set.empty()) return false;
  return set.find(c.front()) != std::string_view::npos;
}

}  // namespace zelvo::entry
