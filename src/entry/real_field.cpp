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
  if (text.find('E') != std::string::npos && magnitude < 1) {
    // Below 0.1 the number text has an exponent, which no field digit can
    // hold; only the hundredths show in the field.
    const int hundredths = static_cast<int>(magnitude * 100 + 1e-9);
    return {"", {'0', static_cast<char>('0' + hundredths)}};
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
  // Set while the field shows the overflow form instead of the point and the
  // decimals in their own cells.
  bool overflow_shown = value != 0 && platform::MaskedNumber(value, mask).front() == '%';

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
        console.Locate(row, cursor_column);
      } else if (backspace) {
        if (digits.integer.empty()) continue;
        cells.Write(console, cursor_column, " ");
        ++cursor_column;
        digits.integer.pop_back();
        cells.Write(console, cursor_column, digits.integer);
        console.Locate(row, point);
      } else if (static_cast<int>(digits.integer.size()) < integer_places) {
        digits.integer.push_back(code);
        --cursor_column;
        cells.Write(console, cursor_column, digits.integer);
        console.Locate(row, point);
      }
    } else if (backspace && decimals_typed == 0) {
      console.Locate(row, point);
      cursor_column = point - static_cast<int>(digits.integer.size());
      in_decimals = false;
    } else if (backspace) {
      --cursor_column;
      --decimals_typed;
      if (static_cast<int>(digits.decimals.size()) > decimals_typed) {
        digits.decimals.resize(static_cast<size_t>(decimals_typed));
      }
      console.Locate(row, cursor_column);
    } else if (decimals_typed < 2) {
      ++decimals_typed;
      if (static_cast<int>(digits.decimals.size()) >= decimals_typed) {
        digits.decimals[static_cast<size_t>(decimals_typed - 1)] = code;
      } else {
        digits.decimals.push_back(code);
      }
      ++cursor_column;
      // The second decimal leaves the cursor on its own cell, the field's last.
      console.Locate(row, std::min(cursor_column, last_decimal));
    }
    // The decimal cells show what Enter would store (1.57, ".", a digit and
    // Backspace shows 1.00, not 1.07); integer digits too many for the field
    // show its overflow form instead.
    const int cursor = console.CursorColumn();
    const bool overflowing = static_cast<int>(digits.integer.size()) > integer_places;
    if (overflowing || overflow_shown) {
      cells.Write(console, column, FieldText(digits, mask, width));
    } else {
      cells.Write(console, point + 1, DecimalCells(digits));
    }
    console.Locate(row, cursor);
    overflow_shown = overflowing;
  }

  if (modified) value = platform::TextToNumber(digits.integer + "." + digits.decimals);
  SetEntryColours(console);
  cells.Write(console, column, value != 0 ? ValueCells(value, mask, width) : blank_field);
  return last_key;
}

}  // namespace zelvo::entry
