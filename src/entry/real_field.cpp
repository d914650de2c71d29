#include <algorithm>
#include <cmath>
#include <string>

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

void WriteAt(platform::Console& console, int row, int column, std::string_view text) {
  console.Locate(row, column);
  console.Write(text);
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

  RealDigits digits = SplitValue(value);
  bool modified = false;

  SetFieldHighlightColours(console);
  if (value == 0) {
    WriteAt(console, row, point, ".00");
    WriteAt(console, row, column, std::string(static_cast<size_t>(integer_places), ' '));
  } else {
    WriteAt(console, row, column, platform::MaskedNumber(value, mask));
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
        console.Locate(row, cursor_column);
      } else if (backspace) {
        if (digits.integer.empty()) continue;
        WriteAt(console, row, cursor_column, " ");
        ++cursor_column;
        digits.integer.pop_back();
        WriteAt(console, row, cursor_column, digits.integer);
        console.Locate(row, point);
      } else if (static_cast<int>(digits.integer.size()) < integer_places) {
        digits.integer.push_back(code);
        --cursor_column;
        WriteAt(console, row, cursor_column, digits.integer);
        console.Locate(row, point);
      }
      continue;
    }
    if (backspace) {
      if (decimals_typed == 0) {
        console.Locate(row, point);
        cursor_column = point - static_cast<int>(digits.integer.size());
        in_decimals = false;
        continue;
      }
      --cursor_column;
      --decimals_typed;
      if (static_cast<int>(digits.decimals.size()) > decimals_typed) {
        digits.decimals.resize(static_cast<size_t>(decimals_typed));
      }
      WriteAt(console, row, cursor_column, "0");
      console.Locate(row, cursor_column);
      continue;
    }
    if (decimals_typed == 2) continue;
    ++decimals_typed;
    if (static_cast<int>(digits.decimals.size()) >= decimals_typed) {
      digits.decimals[static_cast<size_t>(decimals_typed - 1)] = code;
    } else {
      digits.decimals.push_back(code);
    }
    WriteAt(console, row, cursor_column, std::string(1, code));
    ++cursor_column;
    // The second decimal leaves the cursor on its own cell, the field's last.
    console.Locate(row, std::min(cursor_column, last_decimal));
  }

  if (modified) value = platform::TextToNumber(digits.integer + "." + digits.decimals);
  SetEntryColours(console);
  WriteAt(console, row, column, std::string(static_cast<size_t>(width), ' '));
  if (value != 0) WriteAt(console, row, column, platform::MaskedNumber(value, mask));
  return last_key;
}

}  // namespace zelvo::entry
