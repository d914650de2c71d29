// The field editor's entry operations driven through the scripted console
// by keys from the fuzz bytes (a 0 byte and the byte after it make an
// extended key, as on the PC keyboard): a text, digit, date, integer,
// choice or real-number field of any width at any place on the screen,
// holding a value it can hold. At every key wait and after the edit nothing
// outside the field's cells has changed, and the field shows what it
// stores: a text field its text at every key, the others their value when
// the edit ends; a real field shows blanks and digits against its point
// with two decimals, or its overflow form, and what it shows when the exit
// key is pressed is what it stores.

#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "field_editor/field_editor.h"
#include "fuzz_check.h"
#include "platform/console/console.h"
#include "platform/console/key.h"
#include "platform/text/number_text.h"
#include "platform/text/text_screen.h"
#include "scripted_console.h"
#include "support/scripted_backend.h"

namespace {

using namespace zelvo::platform;
using zelvo::field_editor::ExitKeys;
using zelvo::fuzzing::Expect;
using zelvo::fuzzing::Shown;

enum class Kind { kText, kDigits, kDate, kInteger, kChoice, kReal };

constexpr std::uint8_t kHighlight = TextAttribute(1, 7);
constexpr std::uint8_t kEntry = TextAttribute(7, 1);

struct Place {
  int row = 1;
  int column = 1;
  int width = 1;
  bool Holds(int r, int c) const { return r == row && c >= column && c < column + width; }
};

std::string Cells(const TextScreen& screen, const Place& field) {
  std::string cells;
  for (int c = field.column; c < field.column + field.width; ++c) {
    cells.push_back(static_cast<char>(screen.At(field.row, c).code));
  }
  return cells;
}

bool AllCellsIn(const TextScreen& screen, const Place& field, std::uint8_t attribute) {
  for (int c = field.column; c < field.column + field.width; ++c) {
    if (screen.At(field.row, c).attribute != attribute) return false;
  }
  return true;
}

// A text as the field's cells show it: blanks after it.
std::string Padded(std::string text, const Place& field) {
  text.resize(static_cast<size_t>(field.width), ' ');
  return text;
}

// Up to `width` characters of `allowed` (every character that can be shown
// when empty).
std::string ValueText(FuzzedDataProvider& fuzz, int width, std::string_view allowed) {
  std::string text = fuzz.ConsumeRandomLengthString(static_cast<size_t>(width));
  std::erase_if(text, [&](char c) {
    const auto code = static_cast<std::uint8_t>(c);
    return allowed.empty() ? code < 32 || code == 127 : allowed.find(c) == std::string_view::npos;
  });
  return text;
}

// Any value a real field meets: typed ones, and any size a calculation or
// a case file leaves (the system curve's 1.5 times a full field, a pipe
// size derived from a typed diameter).
double RealValue(FuzzedDataProvider& fuzz, int width) {
  switch (fuzz.ConsumeIntegralInRange(0, 2)) {
    case 0:
      return static_cast<double>(fuzz.ConsumeIntegralInRange<std::int64_t>(
                 0, static_cast<std::int64_t>(std::pow(10.0, width - 1)))) /
             100;
    case 1: {
      const double value = std::fabs(std::bit_cast<double>(fuzz.ConsumeIntegral<std::uint64_t>()));
      return std::isfinite(value) ? value : 0;
    }
    default:
      return fuzz.ConsumeFloatingPointInRange<double>(0, 1e7);
  }
}

// Blanks, digits, the point and two decimals; or an overflow form.
bool ShowsDigitsAgainstPoint(std::string_view cells) {
  if (cells.front() == '%') return true;
  const size_t point = cells.size() - 3;
  if (cells[point] != '.') return false;
  const size_t digits = cells.find_first_not_of(' ');
  for (size_t i = digits; i < cells.size(); ++i) {
    if (i != point && (cells[i] < '0' || cells[i] > '9')) return false;
  }
  return true;
}

void Type(ScriptedBackend& backend, std::string_view keys) {
  zelvo::fuzzing::PressFuzzKeys(backend, keys);
  // A rejected choice takes a second Enter.
  backend.Press(Char(keys::kEnter)).Press(Char(keys::kEnter));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  FuzzedDataProvider fuzz(data, size);
  const Kind kind = fuzz.PickValueInArray(
      {Kind::kText, Kind::kDigits, Kind::kDate, Kind::kInteger, Kind::kChoice, Kind::kReal});
  Place field;
  field.width = kind == Kind::kChoice    ? 1
                : kind == Kind::kInteger ? fuzz.ConsumeIntegralInRange(1, 5)
                : kind == Kind::kReal    ? fuzz.ConsumeIntegralInRange(4, 12)
                                         : fuzz.ConsumeIntegralInRange(1, 25);
  field.row = fuzz.ConsumeIntegralInRange(1, kScreenRows - 1);
  // Fields stand inside a window's frame: never in the last column, where
  // the cursor behind a full field would wrap to the next row.
  field.column = fuzz.ConsumeIntegralInRange(1, kScreenColumns - field.width);

  std::string text;
  std::int16_t integer = 0;
  double real = 0;
  const std::string choices = fuzz.PickValueInArray<std::string>({"12", "123", "12345"});
  switch (kind) {
    case Kind::kText:
      text = ValueText(fuzz, field.width, "");
      break;
    case Kind::kDigits:
      text = ValueText(fuzz, field.width, "0123456789");
      break;
    case Kind::kDate:
      text = ValueText(fuzz, field.width, "0123456789-/");
      break;
    case Kind::kChoice:
      text = ValueText(fuzz, 1, choices);
      break;
    case Kind::kInteger:
      integer = fuzz.ConsumeIntegralInRange<std::int16_t>(
          0, static_cast<std::int16_t>(std::min(32767.0, std::pow(10.0, field.width) - 1)));
      break;
    case Kind::kReal:
      real = RealValue(fuzz, field.width);
      break;
  }
  const double real_before = real;
  const std::string keys = fuzz.ConsumeRemainingBytesAsString();
  const std::string text_before = text;
  const std::int16_t integer_before = integer;
  const auto about = [&] {
    return "field kind " + std::to_string(static_cast<int>(kind)) + " width " +
           std::to_string(field.width) + " holding " + Shown(text_before) + " " +
           std::to_string(integer_before) + " " + PlainNumberText(real_before) + ", keys " +
           Shown(keys);
  };

  ScriptedBackend backend;
  Console console(backend);
  // Every cell around the field different, so that no stray write hides.
  zelvo::fuzzing::FillEveryCellDistinctly(console);
  const TextScreen before = console.Screen();
  const auto expect_outside_untouched = [&](const TextScreen& screen, std::string_view when) {
    for (int r = 1; r <= kScreenRows; ++r) {
      for (int c = 1; c <= kScreenColumns; ++c) {
        if (field.Holds(r, c) || screen.At(r, c) == before.At(r, c)) continue;
        zelvo::fuzzing::Fail(about() + ": " + std::string(when) + ", a cell changed at row " +
                             std::to_string(r) + " column " + std::to_string(c));
      }
    }
  };
  const bool edits_text = kind != Kind::kInteger && kind != Kind::kReal;
  std::string shown_at_exit;
  backend.OnPresent([&](const TextScreen& screen) {
    expect_outside_untouched(screen, "while editing");
    shown_at_exit = Cells(screen, field);
    const auto shows = [&] { return about() + ": shows " + Shown(shown_at_exit); };
    Expect(AllCellsIn(screen, field, kHighlight), [&] { return shows() + ", not highlighted"; });
    Expect(screen.cursor_row == field.row && screen.cursor_column >= field.column &&
               screen.cursor_column <= field.column + field.width,
           [&] { return shows() + ", the cursor outside"; });
    if (edits_text) {
      Expect(shown_at_exit == Padded(text, field),
             [&] { return shows() + " holding " + Shown(text); });
    }
    if (kind == Kind::kReal) Expect(ShowsDigitsAgainstPoint(shown_at_exit), shows);
  });
  Type(backend, keys);

  switch (kind) {
    case Kind::kText:
    case Kind::kDigits:
      zelvo::field_editor::EditTextField(
          console, ExitKeys(), field.width, field.column, field.row, text,
          kind == Kind::kDigits ? zelvo::field_editor::TextCharacters::kDigitsOnly
                                : zelvo::field_editor::TextCharacters::kAny);
      break;
    case Kind::kDate:
      zelvo::field_editor::EditDateField(console, ExitKeys(), field.width, field.column, field.row,
                                         text);
      break;
    case Kind::kChoice:
      zelvo::field_editor::EditChoiceField(console, ExitKeys(), field.column, field.row, text,
                                           choices);
      break;
    case Kind::kInteger:
      zelvo::field_editor::EditIntegerField(console, ExitKeys(), field.width, field.column,
                                            field.row, integer);
      break;
    case Kind::kReal:
      zelvo::field_editor::EditRealField(console, ExitKeys(), field.width, field.column, field.row,
                                         real);
      break;
  }

  const TextScreen& after = console.Screen();
  expect_outside_untouched(after, "after the edit");
  Expect(AllCellsIn(after, field, kEntry),
         [&] { return about() + ": the field is not in the entry colours"; });
  const std::string shown = Cells(after, field);
  const auto result = [&] {
    return about() + ": after the edit shows " + Shown(shown) + " holding " + Shown(text) + " " +
           std::to_string(integer) + " " + PlainNumberText(real);
  };
  if (edits_text) {
    Expect(text.size() <= static_cast<size_t>(field.width) && shown == Padded(text, field), result);
    if (kind == Kind::kChoice) {
      Expect(text.empty() || choices.find(text) != std::string::npos, result);
    }
  } else if (kind == Kind::kInteger) {
    // The digits as typed ("007" stores 7), blanks after them.
    const std::string digits = shown.substr(0, shown.find(' '));
    Expect(integer >= 0 && shown == Padded(digits, field) &&
               digits.find_first_not_of("0123456789") == std::string::npos &&
               (digits.empty() ? 0 : std::stol(digits)) == integer,
           result);
  } else if (real == 0) {
    Expect(shown == Padded("", field), result);
  } else {
    Expect(std::isfinite(real) && real > 0 && ShowsDigitsAgainstPoint(shown), result);
    if (shown.front() == '%') {
      // Only a value the field's digits cannot hold overflows.
      Expect(real >= std::pow(10.0, field.width - 3) - 0.005, result);
    } else if (real != real_before) {
      Expect(TextToNumber(shown) == real && TextToNumber(shown_at_exit) == real,
             [&] { return result() + ", at the exit key " + Shown(shown_at_exit); });
    } else {
      Expect(std::fabs(TextToNumber(shown) - real) <= 0.005 * (1 + 1e-9), result);
    }
  }
  return 0;
}
