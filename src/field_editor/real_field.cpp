#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "field_editor/field_cells.h"
#include "field_editor/field_editor.h"
#include "platform/console/key.h"
#include "platform/text/number_text.h"

namespace zelvo::field_editor {
namespace {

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

// One edit of a real field: the digits typed or kept, where the cursor
// stands, and the field's cells that show them.
class RealFieldEdit {
 public:
  RealFieldEdit(platform::Console& console, int width, int column, int row, double value)
      : console_(console),
        cells_{row, column, width},
        integer_places_(width - 3),
        mask_(std::string(static_cast<size_t>(integer_places_), '#') + ".##"),
        point_(column + integer_places_),
        digits_(SplitValue(value)),
        // Integer digits stand right-aligned against the point, so the cursor
        // column is the leftmost digit's cell while they are typed.
        cursor_column_(point_ - IntegerDigitCount()) {}

  DecimalPoint PointWanted() const {
    return in_decimals_ ? DecimalPoint::kRefused : DecimalPoint::kAccepted;
  }
  double TypedValue() const {
    return platform::TextToNumber(digits_.integer + "." + digits_.decimals);
  }

  // The value in the field's highlight colours, the cursor on the point.
  void ShowStart(double value) {
    SetFieldHighlightColours(console_);
    if (value == 0) {
      cells_.Write(console_, point_, ".00");
      cells_.Write(console_, cells_.column, std::string(static_cast<size_t>(integer_places_), ' '));
    } else {
      cells_.Write(console_, cells_.column, ValueCells(value, mask_, cells_.width));
    }
    console_.Locate(cells_.row, point_);
  }

  // A digit, the point or Backspace.
  void Type(const FieldKey& key) {
    const char code = static_cast<char>(key.code);
    const bool backspace = key.code == platform::keys::kBackspace;
    if (!in_decimals_) {
      TypeInInteger(code, backspace);
    } else if (backspace) {
      EraseDecimal();
    } else {
      TypeDecimal(code);
    }
  }

  // After a key the field shows what Enter would store, its digits, not the
  // value's rounding: 1.57 with ".", 3 and Backspace shows 1.00, not 1.07;
  // 99.997, shown as 100.00, becomes 99.59 with ".", 5. Integer digits too
  // many for the field show its overflow form instead. The cursor stands on
  // the point while the integer digits are typed, then on the next decimal;
  // the second stays on its own cell, the field's last.
  void ShowTyped() {
    cells_.Write(console_, cells_.column, FieldText(digits_, mask_, cells_.width));
    console_.Locate(cells_.row, in_decimals_ ? std::min(cursor_column_, point_ + 2) : point_);
  }

  // The value the field keeps, in the entry colours.
  void ShowEnd(double value) {
    SetEntryColours(console_);
    cells_.Write(console_, cells_.column,
                 value != 0 ? ValueCells(value, mask_, cells_.width)
                            : std::string(static_cast<size_t>(cells_.width), ' '));
  }

 private:
  int IntegerDigitCount() const { return static_cast<int>(digits_.integer.size()); }

  void TypeInInteger(char code, bool backspace) {
    if (code == '.') {
      in_decimals_ = true;
      decimals_typed_ = 0;
      cursor_column_ = point_ + 1;
    } else if (backspace) {
      if (digits_.integer.empty()) return;
      ++cursor_column_;
      digits_.integer.pop_back();
    } else if (IntegerDigitCount() < integer_places_) {
      digits_.integer.push_back(code);
      --cursor_column_;
    }
  }

  // Backspace in the decimals; before the first one it goes back to the
  // integer digits.
  void EraseDecimal() {
    if (decimals_typed_ == 0) {
      cursor_column_ = point_ - IntegerDigitCount();
      in_decimals_ = false;
      return;
    }
    --cursor_column_;
    --decimals_typed_;
    if (static_cast<int>(digits_.decimals.size()) > decimals_typed_) {
      digits_.decimals.resize(static_cast<size_t>(decimals_typed_));
    }
  }

  void TypeDecimal(char code) {
    if (decimals_typed_ >= 2) return;
    ++decimals_typed_;
    if (static_cast<int>(digits_.decimals.size()) >= decimals_typed_) {
      digits_.decimals[static_cast<size_t>(decimals_typed_ - 1)] = code;
    } else {
      digits_.decimals.push_back(code);
    }
    ++cursor_column_;
  }

  platform::Console& console_;
  const FieldCells cells_;
  const int integer_places_;
  const std::string mask_;
  const int point_;
  RealDigits digits_;
  int cursor_column_;
  bool in_decimals_ = false;
  int decimals_typed_ = 0;
};

}  // namespace

ExitKey EditRealField(platform::Console& console, ExitKeySet exit_keys, int width, int column,
                      int row, double& value) {
  RealFieldEdit edit(console, width, column, row, value);
  edit.ShowStart(value);
  bool modified = false;
  for (;;) {
    const FieldKey field_key =
        ReadFieldKey(console, exit_keys, FieldType::kReal, edit.PointWanted());
    if (field_key.exit_key) {
      if (modified) value = edit.TypedValue();
      edit.ShowEnd(value);
      return *field_key.exit_key;
    }
    modified = true;
    edit.Type(field_key);
    edit.ShowTyped();
  }
}

}  // namespace zelvo::field_editor
