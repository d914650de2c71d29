/*
 * Runs the real number editor on scripted keys, once for the result of an edit and once for the
 * field in the middle of it. Digits enter from the right against a fixed decimal point with two
 * decimals behind it, and the point key moves the cursor among those decimals. The first table
 * checks the stored value, the exit key and the final cells; the second ends each script with an
 * F9 look to catch the cells and cursor before the edit is left. Both pin down when the value is
 * rounded, when it is cut, and how one too wide for its field is shown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field_editor/field_editor.h"
#include "field_editor/field_screen.h"

namespace zelvo::field_editor {
namespace {

using field_testing::FieldScreen;
using field_testing::kColumn;
using field_testing::kEntry;
using field_testing::kHighlight;
using field_testing::kRow;

// Has no beep count, because this editor is expected to stay silent in every case.
struct RealCase {
  const char* name;
  int width;
  double initial;
  std::string keys;
  double stored;
  ExitKey last_key;
  std::string shown;  // the field after the edit
};

TEST(EditRealFieldTest, KeysGiveStoredValueLastKeyAndFinalField) {
  // Two decimals and the point take three cells, so width 6 leaves three integer digits and width
  // 9 leaves six; further digits are ignored. An untouched 2.346 is shown as 2.35 but stored
  // unchanged, whereas pressing the point cuts it to 2.34. Backspace after one new decimal drops
  // both decimals: 1.57 becomes 1.37 with the 3 and then 1.00. A value too wide for the field can
  // only shrink: 999999 needs three Backspaces to reach 999, and a typed 5 is ignored.
  const std::vector<RealCase> cases = {
      {"6, then 8, Backspace twice, 8", 6, 6, "8 Backspace Backspace 8 Enter", 8, ExitKey::kEnter,
       "  8.00"},
      {"0 left at once shows blank", 6, 0, "Enter", 0, ExitKey::kEnter, "      "},
      {"2.346 left at once is kept", 6, 2.346, "Enter", 2.346, ExitKey::kEnter, "  2.35"},
      {"2.346 and the point drop the third decimal", 6, 2.346, ". Enter", 2.34, ExitKey::kEnter,
       "  2.34"},
      {"one new decimal", 6, 1.5, ". 2 Enter", 1.2, ExitKey::kEnter, "  1.20"},
      {"two new decimals", 6, 1.5, ". 2 7 Enter", 1.27, ExitKey::kEnter, "  1.27"},
      {"a third decimal is ignored", 6, 1.5, ". 2 7 9 Enter", 1.27, ExitKey::kEnter, "  1.27"},
      {"a digit pushes in before the point", 6, 0.75, "1 Enter", 1.75, ExitKey::kEnter, "  1.75"},
      {"point and Backspace rebuild the value", 6, 1.5, ". Backspace Enter", 1.5, ExitKey::kEnter,
       "  1.50"},
      {"point and Backspace rebuild two decimals", 6, 2.346, ". Backspace Enter", 2.34,
       ExitKey::kEnter, "  2.34"},
      {"back from the decimals the digits go on", 6, 1.5, ". Backspace 2 Enter", 12.5,
       ExitKey::kEnter, " 12.50"},
      {"Backspace among decimals cuts them", 6, 0, ". 5 3 Backspace Enter", 0.5, ExitKey::kEnter,
       "  0.50"},
      {"a second point is refused", 6, 0, ". 5 . 2 Enter", 0.52, ExitKey::kEnter, "  0.52"},
      {"the point alone gives 0", 6, 7, "Backspace . Enter", 0, ExitKey::kEnter, "      "},
      {"the fourth integer digit is ignored", 6, 0, "1 2 3 4 Enter", 123, ExitKey::kEnter,
       "123.00"},
      {"leading zeros", 6, 0, "0 0 7 Enter", 7, ExitKey::kEnter, "  7.00"},
      {"letters and signs are ignored", 6, 0, "1 a - + 2 Enter", 12, ExitKey::kEnter, " 12.00"},
      {"a wide field takes six digits", 9, 0, "1 2 3 4 5 6 7 Enter", 123456, ExitKey::kEnter,
       "123456.00"},
      {"Esc stores what was typed", 6, 0, "5 Esc", 5, ExitKey::kEsc, "  5.00"},
      {"Up leaves the value alone", 6, 3.5, "Up", 3.5, ExitKey::kUp, "  3.50"},
      {"Down", 6, 3.5, ". 2 Down", 3.2, ExitKey::kDown, "  3.20"},
      {"hundredths are kept", 6, 0.05, ". Enter", 0.05, ExitKey::kEnter, "  0.05"},
      {"hundredths take an integer digit", 6, 0.05, "1 Enter", 1.05, ExitKey::kEnter, "  1.05"},
      {"Backspace without integer digits keeps hundredths", 6, 0.05, "Backspace Enter", 0.05,
       ExitKey::kEnter, "  0.05"},
      {"Backspace after a new first decimal keeps none", 6, 1.57, ". 3 Backspace Enter", 1,
       ExitKey::kEnter, "  1.00"},
      {"a value wider than the field left at once", 6, 999999, "Enter", 999999, ExitKey::kEnter,
       "%%%%%%"},
      {"a value wider than the field, Backspace", 6, 999999, "Backspace Enter", 99999,
       ExitKey::kEnter, "%99999"},
      {"digits taken until the value fits", 6, 999999, "Backspace Backspace Backspace Enter", 999,
       ExitKey::kEnter, "999.00"},
      {"no digit joins a full field", 6, 999999, "5 Enter", 999999, ExitKey::kEnter, "%%%%%%"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FieldScreen screen(c.width);
    screen.Script(c.keys);
    double value = c.initial;
    const ExitKey last_key =
        EditRealField(screen.console, ExitKeys(), c.width, kColumn, kRow, value);
    // Allows a few units in the last place, since a value rebuilt from decimal digits need not
    // match the literal bit for bit.
    EXPECT_DOUBLE_EQ(value, c.stored);
    EXPECT_EQ(last_key, c.last_key);
    // Ignored digits, letters and a second point make no sound here, unlike a full text or integer
    // field.
    EXPECT_EQ(screen.backend.beeps(), 0);
    const auto sight = screen.Look();
    // `shown` is the full width of the field with its leading blanks, because the number stands
    // against the right edge.
    EXPECT_EQ(sight.text, c.shown);
    EXPECT_EQ(sight.attributes, screen.Attributes(kEntry));
    EXPECT_EQ(sight.cursor_row, kRow);
    // Leaving the field puts the cursor behind its last cell, wherever it stood among the digits.
    EXPECT_EQ(sight.cursor_column, kColumn + c.width);
    EXPECT_EQ(sight.colours, kEntry);
    EXPECT_TRUE(screen.NeighboursUntouched());
  }
}

// `cursor_offset` is 0 on the point, where integer digits enter, 1 on the first decimal and 2 on
// the second.
struct RealSightCase {
  const char* name;
  int width;
  double initial;
  std::string keys;  // before the look
  std::string shown;
  int cursor_offset;  // from the decimal point
};

TEST(EditRealFieldTest, FieldShowsEachStepWithTheCursorInPlace) {
  // Until a key changes it, the field shows the rounded value; after that it shows the digits
  // themselves. So 99.997 would start as 100.00, but ". 5" works on 99.99 and gives 99.59. A value
  // too wide gets a leading % and keeps its digits only if they fit: "%999999" needs seven cells
  // and becomes six % signs, while "%99999" fits. Shorter forms are filled with blanks, so "%1000
  // " leaves no old cell behind. In an exponent form Backspace divides by ten: 1.5e20 becomes
  // "%1.5E+019".
  const std::vector<RealSightCase> cases = {
      {"6 is shown against the point", 6, 6, "", "  6.00", 0},
      {"8 pushes 6 to the left", 6, 6, "8", " 68.00", 0},
      {"Backspace takes the last digit", 6, 6, "8 Backspace", "  6.00", 0},
      {"Backspace takes the only digit", 6, 6, "8 Backspace Backspace", "   .00", 0},
      {"0 shows the point and two zeros", 6, 0, "", "   .00", 0},
      {"2.346 is rounded on the screen", 6, 2.346, "", "  2.35", 0},
      {"0.75 shows a zero before the point", 6, 0.75, "", "  0.75", 0},
      {"1 replaces the shown zero", 6, 0.75, "1", "  1.75", 0},
      {"digits run in from the right", 9, 0, "1 2 3", "   123.00", 0},
      {"the fourth digit of a width 6 field", 6, 0, "1 2 3 4", "123.00", 0},
      {"the point moves to the first decimal", 6, 1.5, ".", "  1.50", 1},
      {"the first decimal replaces its cell", 6, 1.5, ". 2", "  1.20", 2},
      {"the second decimal keeps the cursor on it", 6, 1.5, ". 2 7", "  1.27", 2},
      {"a third decimal changes nothing", 6, 1.5, ". 2 7 9", "  1.27", 2},
      {"Backspace after two decimals", 6, 1.5, ". 2 7 Backspace", "  1.20", 2},
      {"Backspace after one decimal", 6, 1.5, ". 2 Backspace", "  1.00", 1},
      {"Backspace at the first decimal goes back", 6, 1.5, ". Backspace", "  1.50", 0},
      {"hundredths are shown", 6, 0.05, "", "  0.05", 0},
      // Both decimal cells show what Enter would store.
      {"Backspace after a new first decimal", 6, 1.57, ". 3 Backspace", "  1.00", 1},
      {"a new first decimal keeps the second", 6, 1.57, ". 3", "  1.37", 2},
      {"the point shows the decimals kept", 6, 2.346, ".", "  2.34", 1},
      {"an integer Backspace shows the decimals kept", 6, 2.346, "Backspace", "   .34", 0},
      // Once edited, the digits: not the rounding of the value.
      {"a Backspace without integer digits too", 6, 0.1676, "Backspace", "   .16", 0},
      {"a decimal typed drops the rounding's carry", 6, 99.997, ". 5", " 99.59", 2},
      {"the point drops it too", 11, 9999999.9977, ".", " 9999999.99", 1},
      // A value wider than the field shows its overflow form, shortened to
      // the field without understating it.
      {"999999 in a width 6 field", 6, 999999, "", "%%%%%%", 0},
      {"one Backspace still overflows", 6, 999999, "Backspace", "%99999", 0},
      {"two Backspaces", 6, 999999, "Backspace Backspace", "%9999 ", 0},
      {"three Backspaces and the value fits", 6, 999999, "Backspace Backspace Backspace", "999.00",
       0},
      {"a short overflow form leaves no stale cell", 6, 1000, "", "%1000 ", 0},
      {"its Backspace brings back the point", 6, 1000, "Backspace", "100.00", 0},
      {"decimals of an overflowing value stay hidden", 6, 999999, ". 5", "%%%%%%", 2},
      {"a wide field shortens the overflow form", 9, 12345678.9, "", "%12345678", 0},
      {"exponent forms keep their exponent", 9, 1e20, "", "%1E+020  ", 0},
      {"an exponent form's Backspace takes a digit", 9, 1.5e20, "Backspace", "%1.5E+019", 0},
      {"no digit joins an exponent form", 10, 1e20, "5", "%1E+020   ", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FieldScreen screen(c.width);
    // F9 looks after the case's last key and Esc then ends the edit. With no keys the script
    // starts with a blank, which the script reader skips.
    screen.Script(c.keys + " F9 Esc");
    double value = c.initial;
    EditRealField(screen.console, ExitKeys(), c.width, kColumn, kRow, value);
    // Fatal, because the next line takes the first look by reference.
    ASSERT_EQ(screen.sights.size(), 1u);
    const auto& sight = screen.sights[0];
    EXPECT_EQ(sight.text, c.shown);
    EXPECT_EQ(sight.attributes, screen.Attributes(kHighlight));
    EXPECT_EQ(sight.cursor_row, kRow);
    // The point is the third cell from the right, so at width 6 it stands at kColumn + 3, and the
    // offset counts on from there.
    EXPECT_EQ(sight.cursor_column, kColumn + c.width - 3 + c.cursor_offset);
    EXPECT_EQ(sight.colours, kHighlight);
    EXPECT_TRUE(screen.NeighboursUntouched());
  }
}

TEST(EditRealFieldTest, SoftKeyDuringAnEditReturnsToTheSamePlace) {
  FieldScreen screen(6);
  int helps = 0;
  screen.TrapHelpOverField(helps);
  // Calls the help twice because the editor has two cursor positions to restore: on the point
  // after 1, and on the second decimal after "2 . 5".
  screen.Script("1 F1 F9 2 . 5 F1 F9 Enter");
  double value = 0;
  EditRealField(screen.console, ExitKeys(), 6, kColumn, kRow, value);

  EXPECT_EQ(helps, 2);
  ASSERT_EQ(screen.sights.size(), 2u);
  EXPECT_EQ(screen.sights[0].text, "  1.00");
  // On the point, where the following 2 has to enter to turn 1 into 12.
  EXPECT_EQ(screen.sights[0].cursor_column, kColumn + 3);
  EXPECT_EQ(screen.sights[1].text, " 12.50");
  // On the second decimal: the 5 has filled the first one and the cursor has moved on.
  EXPECT_EQ(screen.sights[1].cursor_column, kColumn + 5);
  for (const auto& sight : screen.sights) {
    EXPECT_EQ(sight.attributes, screen.Attributes(kHighlight));
    EXPECT_EQ(sight.colours, kHighlight);
  }
  // Keys typed after each help continued the same number, so nothing was lost or started again.
  EXPECT_DOUBLE_EQ(value, 12.5);
}

}  // namespace
}  // namespace zelvo::field_editor
