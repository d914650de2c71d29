#pragma once
// The one-line field editor every entry screen uses. Positions are absolute
// screen rows and columns. Exit keys are named as in ExitKeys(): one-byte
// keys by their code, extended keys by their second byte.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/console/console.h"
#include "platform/console/key.h"

namespace zelvo::entry {

// Up, Down, Enter, Esc: the exit keys every caller passes.
inline constexpr char kUpKey = 'H';
inline constexpr char kDownKey = 'P';
inline constexpr char kEnterKey = '\r';
inline constexpr char kEscKey = '\x1b';
std::string ExitKeys();

struct FieldKey {
  platform::Key key;
  bool is_exit = false;
};

// Waits for a key the field type accepts ('C', 'N', 'I', 'R', 'D' for dates),
// upper-cased.
FieldKey ReadFieldKey(platform::Console& console, std::string_view exit_keys, char type,
                      bool no_decimal_point);

// lastKey receives the exit key's name in the exit-key set (one character).
void EditTextField(platform::Console& console, std::string_view exit_keys, int width, int column,
                   int row, std::string_view mask, std::string& value, std::string& last_key,
                   int digits_only);
// A date typed as digits with "-" or "/" between them (MM-DD-YYYY, MM/DD/YY).
void EditDateField(platform::Console& console, std::string_view exit_keys, int width, int column,
                   int row, std::string& value, std::string& last_key);
void EditIntegerField(platform::Console& console, std::string_view exit_keys, int width, int column,
                      int row, std::int16_t& value, std::string& last_key);
void EditChoiceField(platform::Console& console, std::string_view exit_keys, int column, int row,
                     std::string& value, std::string& last_key, std::string_view choices);
void EditRealField(platform::Console& console, std::string_view exit_keys, int width, int column,
                   int row, double& value, std::string& last_key);

// The field being edited is blue on light grey; every entry operation returns
// with the entry colours, light grey on blue. Both set the border to blue.
void SetFieldHighlightColours(platform::Console& console);
void SetEntryColours(platform::Console& console);

bool IsOneOf(std::string_view c, std::string_view set);

// The screen column of the decimal point of the last real-field edit.
int DecimalPointColumn();

}  // namespace zelvo::entry
