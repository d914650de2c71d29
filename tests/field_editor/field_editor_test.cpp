/*
 * Runs the text, date, integer and choice editors on scripted keys and checks what each edit
 * stores, returns, beeps and leaves on the screen. An editor reads keys until an exit key it
 * accepts, so a test queues its whole script first and then calls the editor, which changes the
 * caller's value in place. Most tests are tables whose cases each get a fresh FieldScreen, so no
 * cells, beeps or unread keys carry over. The state during an edit comes from F9 looks kept in
 * `sights`; the state afterwards is read with Look().
 */
#include "field_editor/field_editor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "field_editor/field_screen.h"

namespace zelvo::field_editor {
namespace {

using field_testing::FieldScreen;
using field_testing::kColumn;
using field_testing::kEntry;
using field_testing::kHighlight;
using field_testing::kRow;

// A key script of one key name n times.
std::string Times(const std::string& name, int n) {
  // Every name is followed by a blank, so a caller can append the next key directly: Times("x",
  // 26) + "Enter" is a valid script of 27 keys.
  std::string keys;
  for (int i = 0; i < n; ++i) keys += name + " ";
  return keys;
}

// Fills with blanks up to the width, but also cuts a longer text: "ABCDEF" at width 4 becomes
// "ABCD". The case of a text longer than its field relies on the cut.
std::string Padded(std::string text, int width) {
  text.resize(static_cast<size_t>(width), ' ');
  return text;
}

// What every entry operation leaves: the field redrawn in the entry colours,
// the cursor behind it, the entry colours current, nothing outside touched.
void ExpectLeftField(const FieldScreen& screen, const std::string& shown, int width) {
  const auto sight = screen.Look();
  EXPECT_EQ(sight.text, Padded(shown, width));
  // Compares the attribute of every cell, so the blank cells behind the text must have changed
  // colour too.
  EXPECT_EQ(sight.attributes, screen.Attributes(kEntry));
  EXPECT_EQ(sight.cursor_row, kRow);
  // The field covers kColumn to kColumn + width - 1, so this is the first column past it: column
  // 15 for a field of 5 cells, however short the text is.
  EXPECT_EQ(sight.cursor_column, kColumn + width);
  EXPECT_EQ(sight.colours, kEntry);
  // Catches an edit that draws one cell too many on either side, which the text comparison cannot
  // see because it reads the field's cells only.
  EXPECT_TRUE(screen.NeighboursUntouched());
}

TEST(ExitKeysTest, AreUpDownEnterEsc) {
  for (ExitKey key : {ExitKey::kUp, ExitKey::kDown, ExitKey::kEnter, ExitKey::kEsc}) {
    // PrintToString finds the PrintTo overload in field_screen.h, so a failure names the key.
    EXPECT_TRUE(ExitKeys().Contains(key)) << ::testing::PrintToString(key);
  }
}

// A key that is not in the caller's set of exit keys is dropped like any
// other key the field does not take.
TEST(ExitKeysTest, OnlyTheGivenKeysEndAnEdit) {
  struct Case {
    const char* name;
    ExitKeySet exit_keys;
    std::string keys;
    ExitKey last_key;
  };
  // Each script puts exit keys outside the set between "a" and "b". If one of them ended the edit,
  // the value would be "A" and the returned key a different one, so "AB" proves they were passed
  // over.
  const std::vector<Case> cases = {
      {"Enter only", {ExitKey::kEnter}, "a Up Down Esc b Enter", ExitKey::kEnter},
      {"Esc only", {ExitKey::kEsc}, "a Enter Up b Esc", ExitKey::kEsc},
      {"Up and Down", {ExitKey::kUp, ExitKey::kDown}, "a Enter Esc b Down", ExitKey::kDown},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FieldScreen screen(5);
    screen.Script(c.keys);
    std::string value;
    EXPECT_EQ(
        EditTextField(screen.console, c.exit_keys, 5, kColumn, kRow, value, TextCharacters::kAny),
        c.last_key);
    EXPECT_EQ(value, "AB");
    // Dropping a key is silent; the beep is kept for a character that finds the field full.
    EXPECT_EQ(screen.backend.beeps(), 0);
  }
}

TEST(IsOneOfTest, MatchesOneCharacterAgainstTheSet) {
  struct Case {
    std::string c, set;
    bool want;
  };
  // The set is a list of single characters, not a text to search in. An empty string and "12" both
  // occur inside "12" as substrings, yet neither is one character, so both must give false.
  const std::vector<Case> cases = {
      {"1", "12", true}, {"2", "12", true}, {"3", "12", false},
      {"", "12", false}, {"1", "", false},  {"12", "12", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsOneOf(c.c, c.set), c.want) << "IsOneOf(\"" << c.c << "\", \"" << c.set << "\")";
  }
}

// One edit of a text or date field. `stored` is also the text expected on the screen, padded or
// cut to `width`, and `beeps` is the exact number for the whole script.
struct TextCase {
  const char* name;
  int width;
  TextCharacters characters;
  std::string initial;
  std::string keys;
  std::string stored;
  ExitKey last_key;
  int beeps;
};

// Runs each case's keys through `edit` and checks the stored text, the last
// key, the beeps and the field as it is left.
template <typename Edit>
void CheckTextCases(const std::vector<TextCase>& cases, Edit edit) {
  // `edit` receives the screen, the case and the value to change, and returns the exit key. That
  // lets editors with different parameters share these checks.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FieldScreen screen(c.width);
    screen.Script(c.keys);
    std::string value = c.initial;
    // The edit happens inside this expectation; the checks below read what it left behind and so
    // must follow it.
    EXPECT_EQ(edit(screen, c, value), c.last_key);
    EXPECT_EQ(value, c.stored);
    EXPECT_EQ(screen.backend.beeps(), c.beeps);
    ExpectLeftField(screen, c.stored, c.width);
  }
}

TEST(EditTextFieldTest, KeysGiveStoredTextLastKeyAndBeeps) {
  // The width limits typing, not the caller's text. "ABCDEFG" in 4 cells loses its G to Backspace,
  // and the six characters left still fill the field, so x beeps; "ABCDEF" is stored while the
  // cells show "ABCD". With 26 x's in 25 cells only the last one beeps. The blank after a hex
  // escape separates the key names and also ends the escape: without it, "\x0c b" would be read as
  // one longer escape.
  const std::vector<TextCase> cases = {
      {"letters are stored in capitals", 5, TextCharacters::kAny, "", "a b c Enter", "ABC",
       ExitKey::kEnter, 0},
      {"a typed H is the letter, not Up", 5, TextCharacters::kAny, "", "h H Enter", "HH",
       ExitKey::kEnter, 0},
      {"typing goes on behind the text", 5, TextCharacters::kAny, "AB", "c Enter", "ABC",
       ExitKey::kEnter, 0},
      {"the key past the width beeps", 3, TextCharacters::kAny, "", "a b c d Enter", "ABC",
       ExitKey::kEnter, 1},
      {"25 cells take 25 characters", 25, TextCharacters::kAny, "", Times("x", 26) + "Enter",
       std::string(25, 'X'), ExitKey::kEnter, 1},
      {"Backspace removes the last character", 5, TextCharacters::kAny, "",
       "a b c Backspace d Enter", "ABD", ExitKey::kEnter, 0},
      {"Backspace in an empty field does nothing", 5, TextCharacters::kAny, "",
       "Backspace Backspace a Enter", "A", ExitKey::kEnter, 0},
      {"Esc keeps what was typed", 5, TextCharacters::kAny, "", "x y Esc", "XY", ExitKey::kEsc, 0},
      {"Up ends the edit", 5, TextCharacters::kAny, "Q", "Up", "Q", ExitKey::kUp, 0},
      {"Down ends the edit", 5, TextCharacters::kAny, "Q", "Down", "Q", ExitKey::kDown, 0},
      {"CP437 letters are capitalised", 8, TextCharacters::kAny, "",
       "\x84 \x94 \x81 \x82 \xa4 \x86 \x87 Enter", "\x8e\x99\x9a\x90\xa5\x8f\x80", ExitKey::kEnter,
       0},
      {"blanks and codes up to 255 are taken", 5, TextCharacters::kAny, "",
       "Space \x80 \xff ~ Enter", " \x80\xff~", ExitKey::kEnter, 0},
      {"control characters are dropped silently", 5, TextCharacters::kAny, "",
       "a Tab \x01 \x7f \x1f \x0c b Enter", "AB", ExitKey::kEnter, 0},
      {"extended keys that are no exit keys are dropped", 5, TextCharacters::kAny, "",
       "a Left Right Home End PgUp Del F5 b Enter", "AB", ExitKey::kEnter, 0},
      {"a digit field ignores letters and the point", 5, TextCharacters::kDigitsOnly, "",
       "1 a . - 2 Enter", "12", ExitKey::kEnter, 0},
      {"a full digit field beeps", 2, TextCharacters::kDigitsOnly, "", "1 2 3 Enter", "12",
       ExitKey::kEnter, 1},
      {"a text longer than its field stays in its cells", 4, TextCharacters::kAny, "ABCDEFG",
       "Backspace x Enter", "ABCDEF", ExitKey::kEnter, 1},
  };
  CheckTextCases(cases, [](FieldScreen& screen, const TextCase& c, std::string& value) {
    return EditTextField(screen.console, ExitKeys(), c.width, kColumn, kRow, value, c.characters);
  });
}

TEST(EditTextFieldTest, FieldIsHighlightedWithTheCursorBehindTheText) {
  FieldScreen screen(5);
  // The text goes from "AB" to "ABC", then to "A" after two Backspaces. The next pair removes the
  // A and then finds nothing to remove, so the last look sees an empty field.
  screen.Script("F9 c F9 Backspace Backspace F9 Backspace Backspace F9 Enter");
  std::string value = "AB";
  EditTextField(screen.console, ExitKeys(), 5, kColumn, kRow, value, TextCharacters::kAny);

  struct Want {
    std::string text;
    int cursor_column;
  };
  const std::vector<Want> wants = {
      {"AB   ", kColumn + 2}, {"ABC  ", kColumn + 3}, {"A    ", kColumn + 1}, {"     ", kColumn}};
  // Fatal, because the loop indexes `sights` by the size of `wants`.
  ASSERT_EQ(screen.sights.size(), wants.size());
  for (size_t i = 0; i < wants.size(); ++i) {
    SCOPED_TRACE("look " + std::to_string(i + 1));
    EXPECT_EQ(screen.sights[i].text, wants[i].text);
    // The highlight covers the whole field, blanks included, while the edit runs; the entry
    // colours appear only once it ends.
    EXPECT_EQ(screen.sights[i].attributes, screen.Attributes(kHighlight));
    EXPECT_EQ(screen.sights[i].cursor_row, kRow);
    EXPECT_EQ(screen.sights[i].cursor_column, wants[i].cursor_column);
    EXPECT_EQ(screen.sights[i].colours, kHighlight);
  }
}

TEST(EditTextFieldTest, FullFieldBeepsAndKeepsCursorAfterTheLastCell) {
  FieldScreen screen(3);
  // One look when the third letter has filled the field and one after the refused d. Both must be
  // the same.
  screen.Script("a b c F9 d F9 Enter");
  std::string value;
  EditTextField(screen.console, ExitKeys(), 3, kColumn, kRow, value, TextCharacters::kAny);
  ASSERT_EQ(screen.sights.size(), 2u);
  EXPECT_EQ(screen.backend.beeps(), 1);
  for (const auto& sight : screen.sights) {
    EXPECT_EQ(sight.text, "ABC");
    // One column past the last cell, where the next character would go if there were room.
    EXPECT_EQ(sight.cursor_column, kColumn + 3);
  }
}

TEST(EditTextFieldTest, SoftKeyDuringAnEditReturnsToTheSamePlace) {
  FieldScreen screen(5);
  // The help handler holds a reference to this counter, so the counter must outlive the edit that
  // can call it.
  int helps = 0;
  screen.TrapHelpOverField(helps);
  // F1 opens and closes a window over the field in mid-edit. The F9 look comes before c, so it
  // sees what the help left and not a redraw caused by the next key.
  screen.Script("a b F1 F9 c Enter");
  std::string value;
  const ExitKey last_key =
      EditTextField(screen.console, ExitKeys(), 5, kColumn, kRow, value, TextCharacters::kAny);

  EXPECT_EQ(helps, 1);
  ASSERT_EQ(screen.sights.size(), 1u);
  EXPECT_EQ(screen.sights[0].text, "AB   ");
  EXPECT_EQ(screen.sights[0].attributes, screen.Attributes(kHighlight));
  EXPECT_EQ(screen.sights[0].cursor_row, kRow);
  EXPECT_EQ(screen.sights[0].cursor_column, kColumn + 2);
  // The help sets colours of its own. Were they still current, the next character typed would be
  // drawn in them.
  EXPECT_EQ(screen.sights[0].colours, kHighlight);
  EXPECT_EQ(value, "ABC");
  EXPECT_EQ(last_key, ExitKey::kEnter);
  ExpectLeftField(screen, "ABC", 5);
}

TEST(EditDateFieldTest, TakesDigitsHyphensAndSlashesOnly) {
  // The editor filters characters and limits the length but does not judge the date: "12" and ten
  // 1s are stored as typed.
  const std::vector<TextCase> cases = {
      {"hyphens", 10, TextCharacters::kAny, "", "0 3 - 0 7 - 2 0 2 6 Enter", "03-07-2026",
       ExitKey::kEnter, 0},
      {"slashes", 10, TextCharacters::kAny, "", "1 2 / 3 1 / 9 9 Esc", "12/31/99", ExitKey::kEsc,
       0},
      {"letters, points and blanks are dropped", 10, TextCharacters::kAny, "",
       "a 1 . Space 2 Enter", "12", ExitKey::kEnter, 0},
      {"the eleventh character beeps", 10, TextCharacters::kAny, "", Times("1", 11) + "Enter",
       "1111111111", ExitKey::kEnter, 1},
  };
  // `characters` is not passed on, since the date editor has its own fixed set; the kAny in these
  // cases has no effect.
  CheckTextCases(cases, [](FieldScreen& screen, const TextCase& c, std::string& value) {
    return EditDateField(screen.console, ExitKeys(), c.width, kColumn, kRow, value);
  });
}

// `shown` is separate from `stored` because the field keeps the digits as typed: "007" stays on
// the screen while the value is 7.
struct IntegerCase {
  const char* name;
  int width;
  std::int16_t initial;
  std::string keys;
  std::int16_t stored;
  ExitKey last_key;
  std::string shown;
  int beeps;
};

TEST(EditIntegerFieldTest, KeysGiveStoredValueLastKeyAndBeeps) {
  // A digit is refused when the number would pass 32767, even with cells free. After 3276 an 8
  // would make 32768, so it beeps and 3276 stays; the fifth 9 in a field of 6 cells fails likewise
  // and leaves 9999. The limit is on the value, not the digit count, so "032767" is taken. An
  // initial -32768 appears without its sign as "32768", which a 16-bit integer cannot hold, and is
  // stored as 32767.
  const std::vector<IntegerCase> cases = {
      {"zero shows empty and stays 0", 3, 0, "Enter", 0, ExitKey::kEnter, "", 0},
      {"007 stores 7", 3, 0, "0 0 7 Enter", 7, ExitKey::kEnter, "007", 0},
      {"the fourth digit of three beeps", 3, 0, "1 2 3 4 Enter", 123, ExitKey::kEnter, "123", 1},
      {"letters and the point are ignored", 3, 0, "1 a . Z 2 Enter", 12, ExitKey::kEnter, "12", 0},
      {"Backspace then a digit", 3, 45, "Backspace 6 Enter", 46, ExitKey::kEnter, "46", 0},
      {"emptied field stores 0", 3, 5, "Backspace Enter", 0, ExitKey::kEnter, "", 0},
      {"Backspace on empty does nothing", 3, 0, "Backspace Backspace 4 Esc", 4, ExitKey::kEsc, "4",
       0},
      {"Up keeps the value", 3, 12, "Up", 12, ExitKey::kUp, "12", 0},
      {"the largest count is taken", 5, 0, "3 2 7 6 7 Enter", 32767, ExitKey::kEnter, "32767", 0},
      {"a digit past 32767 beeps", 5, 0, "3 2 7 6 8 Down", 3276, ExitKey::kDown, "3276", 1},
      {"99999 does not wrap", 6, 0, "9 9 9 9 9 Enter", 9999, ExitKey::kEnter, "9999", 1},
      {"leading zeros do not count towards the limit", 6, 0, "0 3 2 7 6 7 Enter", 32767,
       ExitKey::kEnter, "032767", 0},
      {"a caller's -32768 does not wrap", 5, -32768, "Enter", 32767, ExitKey::kEnter, "32768", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FieldScreen screen(c.width);
    screen.Script(c.keys);
    std::int16_t value = c.initial;
    EXPECT_EQ(EditIntegerField(screen.console, ExitKeys(), c.width, kColumn, kRow, value),
              c.last_key);
    EXPECT_EQ(value, c.stored);
    EXPECT_EQ(screen.backend.beeps(), c.beeps);
    ExpectLeftField(screen, c.shown, c.width);
  }
}

TEST(EditIntegerFieldTest, SevenEnteredAs007ShowsAs7NextTime) {
  FieldScreen screen(3);
  // Holds the keys of both edits. The first call stops at the first Enter and leaves the rest for
  // the second, so there is one look per edit, each before any digit is typed.
  screen.Script("F9 0 0 7 Enter F9 Enter");
  std::int16_t value = 0;
  EditIntegerField(screen.console, ExitKeys(), 3, kColumn, kRow, value);
  EditIntegerField(screen.console, ExitKeys(), 3, kColumn, kRow, value);
  ASSERT_EQ(screen.sights.size(), 2u);
  // A value of 0 starts as an empty field, so the first digit typed does not land behind a zero.
  EXPECT_EQ(screen.sights[0].text, "   ");
  EXPECT_EQ(screen.sights[0].attributes, screen.Attributes(kHighlight));
  EXPECT_EQ(screen.sights[0].cursor_column, kColumn);
  // Only the number survives between edits: the second field is built from 7, not from the typed
  // "007".
  EXPECT_EQ(screen.sights[1].text, "7  ");
  EXPECT_EQ(screen.sights[1].cursor_column, kColumn + 1);
  EXPECT_EQ(value, 7);
  ExpectLeftField(screen, "7", 3);
}

// Has no width, because a choice field is one cell wide.
struct ChoiceCase {
  const char* name;
  std::string initial;
  std::string keys;
  std::string stored;
  ExitKey last_key;
  int beeps;
};

TEST(EditChoiceFieldTest, KeysGiveStoredChoiceLastKeyAndBeeps) {
  // The choice is checked when an exit key arrives, not while typing. In "3 Enter 1 Up" the 3
  // enters the cell silently; Enter then beeps, empties the field and starts over, and Up returns
  // with "1". In "3 Esc Enter" the Esc is used up by the rejection, so Enter is the key returned,
  // with an empty value. The same check catches a caller's "5" that nobody typed.
  const std::vector<ChoiceCase> cases = {
      {"1 is a choice", "", "1 Enter", "1", ExitKey::kEnter, 0},
      {"2 is a choice", "", "2 Down", "2", ExitKey::kDown, 0},
      {"empty is accepted", "", "Enter", "", ExitKey::kEnter, 0},
      {"3 beeps, empties and edits again", "", "3 Enter 1 Up", "1", ExitKey::kUp, 1},
      {"the exit key of a rejected entry is not returned", "", "3 Esc Enter", "", ExitKey::kEnter,
       1},
      {"a second character beeps", "", "1 2 Enter", "1", ExitKey::kEnter, 1},
      {"Backspace replaces the choice", "2", "Backspace 1 Enter", "1", ExitKey::kEnter, 0},
      {"a caller's stray value is rejected", "5", "Enter Esc", "", ExitKey::kEsc, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FieldScreen screen(1);
    screen.Script(c.keys);
    std::string value = c.initial;
    // The last argument lists the allowed characters, here 1 and 2. Empty is accepted without
    // being listed.
    EXPECT_EQ(EditChoiceField(screen.console, ExitKeys(), kColumn, kRow, value, "12"), c.last_key);
    EXPECT_EQ(value, c.stored);
    EXPECT_EQ(screen.backend.beeps(), c.beeps);
    ExpectLeftField(screen, c.stored, 1);
  }
}

TEST(EditChoiceFieldTest, RejectedChoiceKeepsTheCursorInAnEmptyHighlightedField) {
  FieldScreen screen(1);
  // The first Enter rejects the 3 and the edit goes on, so F9 sees the field after the rejection.
  // The second Enter leaves it empty, which is accepted.
  screen.Script("3 Enter F9 Enter");
  std::string value;
  EditChoiceField(screen.console, ExitKeys(), kColumn, kRow, value, "12");
  ASSERT_EQ(screen.sights.size(), 1u);
  EXPECT_EQ(screen.backend.beeps(), 1);
  EXPECT_EQ(screen.sights[0].text, " ");
  // Still highlighted: a rejection does not pass through the entry colours that mark a finished
  // edit.
  EXPECT_EQ(screen.sights[0].attributes, screen.Attributes(kHighlight));
  EXPECT_EQ(screen.sights[0].cursor_column, kColumn);
  EXPECT_EQ(value, "");
}

}  // namespace
}  // namespace zelvo::field_editor
