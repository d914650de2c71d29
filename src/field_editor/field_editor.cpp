#include "field_editor/field_editor.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "field_editor/field_cells.h"
#include "platform/console/key.h"

namespace zelvo::field_editor {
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

// The exit key a key is, if any: Enter and Esc are one-byte keys, Up and
// Down extended ones.
std::optional<ExitKey> AsExitKey(platform::Key key) {
  if (key.extended) {
    if (key.code == platform::keys::kUp) return ExitKey::kUp;
    if (key.code == platform::keys::kDown) return ExitKey::kDown;
    return std::nullopt;
  }
  if (key.code == platform::keys::kEnter) return ExitKey::kEnter;
  if (key.code == platform::keys::kEsc) return ExitKey::kEsc;
  return std::nullopt;
}

// Control characters would reach the printed report as printer commands, so
// a text field takes only what can be shown.
bool IsPrintable(std::uint8_t code) {
  return code >= 32 && code != 127;
}

bool Accepts(FieldType type, std::uint8_t code, DecimalPoint decimal_point) {
  if (code == platform::keys::kBackspace) return true;
  switch (type) {
    case FieldType::kReal:
      return IsDigit(code) || (code == '.' && decimal_point == DecimalPoint::kAccepted);
    case FieldType::kInteger:
    case FieldType::kDigits:
      return IsDigit(code);
    case FieldType::kDate:
      return IsDigit(code) || code == '-' || code == '/';
    case FieldType::kText:
      return IsPrintable(code);
  }
  return false;
}

// Whether the number an integer field's digits form fits a 16-bit count.
bool FitsInteger(std::string_view digits) {
  std::int32_t number = 0;
  for (char digit : digits) {
    number = number * 10 + (digit - '0');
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
  if (static_cast<int>(shown.size()) < width) shown.resize(static_cast<size_t>(width), ' ');
  FieldCells{row, column, width}.Write(console, column, shown);
}

// The common routine of the text, digit, integer and choice fields: edits
// `text` in place at the end only, and returns with the entry colours set.
ExitKey EditField(platform::Console& console, ExitKeySet exit_keys, int width, int column, int row,
                  FieldType type, std::string& text) {
  SetFieldHighlightColours(console);
  WriteField(console, row, column, width, text);
  int cursor_column = column + static_cast<int>(text.size());
  console.Locate(row, cursor_column);
  ExitKey last_key{};
  for (;;) {
    const FieldKey field_key = ReadFieldKey(console, exit_keys, type, DecimalPoint::kAccepted);
    if (field_key.exit_key) {
      last_key = *field_key.exit_key;
      break;
    }
    const std::uint8_t code = field_key.code;
    if (code == platform::keys::kBackspace) {
      if (text.empty()) continue;
      text.pop_back();
      --cursor_column;
      FieldCells{row, column, width}.Write(console, cursor_column, " ");
      console.Locate(row, cursor_column);
      continue;
    }
    const bool full = static_cast<int>(text.size()) >= width;
    if (full || (type == FieldType::kInteger && !FitsInteger(text + static_cast<char>(code)))) {
      console.Beep();
      continue;
    }
    text.push_back(static_cast<char>(code));
    FieldCells{row, column, width}.Write(console, cursor_column, std::string_view(&text.back(), 1));
    ++cursor_column;
  }
  SetEntryColours(console);
  WriteField(console, row, column, width, text);
  return last_key;
}

}  // namespace

void SetFieldHighlightColours(platform::Console& console) {
  console.SetColours(1, 7, 1);
}
void SetEntryColours(platform::Console& console) {
  console.SetColours(7, 1, 1);
}

FieldKey ReadFieldKey(platform::Console& console, ExitKeySet exit_keys, FieldType type,
                      DecimalPoint decimal_point) {
  for (;;) {
    platform::Key key = console.ReadKey();
    const std::optional<ExitKey> exit_key = AsExitKey(key);
    if (exit_key && exit_keys.Contains(*exit_key)) return FieldKey{exit_key, 0};
    if (key.extended) continue;
    key.code = UpperCase(key.code);
    if (Accepts(type, key.code, decimal_point)) return FieldKey{std::nullopt, key.code};
  }
}

ExitKey EditTextField(platform::Console& console, ExitKeySet exit_keys, int width, int column,
                      int row, std::string& value, TextCharacters characters) {
  const FieldType type =
      characters == TextCharacters::kDigitsOnly ? FieldType::kDigits : FieldType::kText;
  return EditField(console, exit_keys, width, column, row, type, value);
}

ExitKey EditDateField(platform::Console& console, ExitKeySet exit_keys, int width, int column,
                      int row, std::string& value) {
  return EditField(console, exit_keys, width, column, row, FieldType::kDate, value);
}

ExitKey EditIntegerField(platform::Console& console, ExitKeySet exit_keys, int width, int column,
                         int row, std::int16_t& value) {
  std::string digits;
  if (value != 0) {
    const int magnitude = value < 0 ? -static_cast<int>(value) : value;
    digits = std::to_string(magnitude);
  }
  const ExitKey last_key =
      EditField(console, exit_keys, width, column, row, FieldType::kInteger, digits);
  value = IntegerFromDigits(digits);
  return last_key;
}

ExitKey EditChoiceField(platform::Console& console, ExitKeySet exit_keys, int column, int row,
                        std::string& value, std::string_view choices) {
  for (;;) {
    const ExitKey last_key = EditField(console, exit_keys, 1, column, row, FieldType::kText, value);
    if (value.empty() || IsOneOf(value.substr(0, 1), choices)) return last_key;
    console.Beep();
    value.clear();
  }
}

bool IsOneOf(std::string_view c, std::string_view set) {
  if (c.size() != 1 || set.empty()) return false;
  return set.find(c.front()) != std::string_view::npos;
}

}  // namespace zelvo::field_editor
