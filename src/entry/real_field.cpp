#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "entry/field_cells.h"
#include "entry/field_editor.h"
#include "platform/console/key.h"
#include "platform/text/number_text.h"

namespace zelvo::entry {
namespace {

int decimal_point_column = 0;

struct RealDigits {
  std::string integer;
  std::string decimals;
};

RealDigits SplitValue(double value) {
  if (value == 0) return {};
  const double magnitude = std::fabs(value);
  const std::string text = platform::PlainNumberText(value).substr(1);
  const size_t exponent = text.find('E');
  if (exponent != std::string::npos && magnitude < 1) {
    // Below 0.1 the number text has an exponent, which no field digit can
    // hold; only the hundredths show in the field.
    const int hundredths = static_cast<int>(magnitude * 100 + 1e-9);
    return {"", {'0', static_cast<char>('0' + hundredths)}};
  }
  if (exponent != std::string::npos) {
    // From 1E+016 on, every digit before the point ("1.5E+020" is 15 and
    // 19 zeros), so that Backspace takes the last of them, as for any
    // value too wide for the field.
    std::string integer;
    for (const char c : text.substr(0, exponent)) {
      if (c != '.') integer.push_back(c);
    }
    integer.resize(static_cast<size_t>(std::stoi(text.substr(exponent + 1))) + 1, '0');
    return {integer, "00"};
  }
  const size_t point = text.find('.');
  if (point == std::string::npos) return {text, "00"};
  // Decimals past the second are dropped, not rounded.
  return {text.substr(0, point), text.substr(point + 1, 2)};
}

// The two decimal cells as Enter would store them: the typed or kept
// decimals, zeros for the rest.
std::string DecimalCells(const RealDigits& digits) {
  return (digits.decimals + "00").substr(0, 2);
}

// A value in the field's cells: its masked form, or for a value the mask
// cannot hold (999999 in "###.##") the overflow form shortened to the field
// without understating the value, blanks after it.
std::string ValueCells(double value, std::string_view mask, int width) {
  std::string text = platform::MaskedNumberIn(value, mask, static_cast<size_t>(width));
  text.resize(static_cast<size_t>(width), ' ');
  return text;
}

// The whole field drawn from its digits: integer digits right-aligned
// against the point, or, while they are too many for the field, the value
// they form as ValueCells shows it.
std::string FieldText(const RealDigits& digits, std::string_view mask, int width) {
  const int spare = width - 3 - static_cast<int>(digits.integer.size());
  if (spare < 0) {
    return ValueCells(platform::TextToNumber(digits.integer + "." + digits.decimals), mask, width);
  }
  return std::string(static_cast<size_t>(spare), ' ') + digits.integer + "." + DecimalCells(digits);
}

}  // namespace

int DecimalPointColumn() {
  return decimal_point_column;
}

ExitKey EditRealField(platform::Console& console, ExitKeySet exit_keys, int width, int column,
                      int row, double& value) {
  const int integer_places = width - 3;
  const std::string mask = std::string(static_cast<size_t>(integer_places), '#') + ".##";
  decimal_point_column = column + width - 3;
  const int point = decimal_point_column;
  const int last_decimal = point + 2;
  const FieldCells cells{row, column, width};
  const std::string blank_field(static_cast<size_t>(width), ' ');

  RealDigits digits = SplitValue(value);
  bool modified = false;

  SetFieldHighlightColours(console);
  if (value == 0) {
    cells.Write(console, point, ".00");
    cells.Write(console, column, std::string(static_cast<size_t>(integer_places), ' '));
  } else {
    cells.Write(console, column, ValueCells(value, mask, width));
  }
  console.Locate(row, point);

  // Integer digits stand right-aligned against the point, so the cursor
  // column is the leftmost digit's cell while they are typed.
  int cursor_column = point - static_cast<int>(digits.integer.size());
  bool in_decimals = false;
  int decimals_typed = 0;
  ExitKey last_key{};
  for (;;) {
    const FieldKey field_key =
        ReadFieldKey(console, exit_keys, FieldType::kReal,
                     in_decimals ? DecimalPoint::kRefused : DecimalPoint::kAccepted);
    if (field_key.exit_key) {
      last_key = *field_key.exit_key;
      break;
    }
    modified = true;
    const char code = static_cast<char>(field_key.code);
    const bool backspace = field_key.code == platform::keys::kBackspace;
    if (!in_decimals) {
      if (code == '.') {
        in_decimals = true;
        decimals_typed = 0;
        cursor_column = point + 1;
      } else if (backspace) {
        if (!digits.integer.empty()) {
          ++cursor_column;
          digits.integer.pop_back();
        }
      } else if (static_cast<int>(digits.integer.size()) < integer_places) {
        digits.integer.push_back(code);
        --cursor_column;
      }
    } else if (backspace && decimals_typed == 0) {
      cursor_column = point - static_cast<int>(digits.integer.size());
      in_decimals = false;
    } else if (backspace) {
      --cursor_column;
      --decimals_typed;
      if (static_cast<int>(digits.decimals.size()) > decimals_typed) {
        digits.decimals.resize(static_cast<size_t>(decimals_typed));
      }
    } else if (decimals_typed < 2) {
      ++decimals_typed;
      if (static_cast<int>(digits.decimals.size()) >= decimals_typed) {
        digits.decimals[static_cast<size_t>(decimals_typed - 1)] = code;
      } else {
        digits.decimals.push_back(code);
      }
      ++cursor_column;
    }
    // Once edited the field shows what Enter would store, its digits, not
    // the value's rounding: 1.57 with ".", 3 and Backspace shows 1.00, not
    // 1.07; 99.997, shown as 100.00, becomes 99.59 with ".", 5. Integer
    // digits too many for the field show its overflow form instead.
    cells.Write(console, column, FieldText(digits, mask, width));
    // The cursor stands on the point while the integer digits are typed,
    // then on the next decimal; the second stays on its own cell, the last.
    console.Locate(row, in_decimals ? std::min(cursor_column, last_decimal) : point);
  }

  if (modified) value = platform::TextToNumber(digits.integer + "." + digits.decimals);
  SetEntryColours(console);
  cells.Write(console, column, value != 0 ? ValueCells(value, mask, width) : blank_field);
  return last_key;
}

}  // namespace zelvo::entry
