/*
 * Table-driven checks of the parsers that look at the front of the input and say what one step
 * makes of it: a key, bytes to drop, a cursor position, or a wait for more. Describe flattens a
 * result into a short string and ExpectParses compares it with the one in the table row, so
 * outcome, key and byte count are checked together. No clock or decoder takes part. Where a
 * sequence is already under way, the test passes its OpenSequence state in by hand. Bytes trailing
 * a complete sequence show that the count stops before them.
 */
#include "platform/terminal/key_parsers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zelvo::platform {
namespace {

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// newly added state. kNone leaves the switch for the empty string; Describe tests for kNone before
// it calls here, so that empty name does not reach an expected string.
const char* OpenName(OpenSequence open) {
  switch (open) {
    case OpenSequence::kEscapeString:
      return "string";
    case OpenSequence::kC1String:
      return "c1 string";
    case OpenSequence::kParameterBytes:
      return "parameters";
    case OpenSequence::kIntermediateBytes:
      return "intermediates";
    case OpenSequence::kNone:
      break;
  }
  return "";
}

// "F5 5" (the key and the bytes it takes), "drop 3", "more" (nothing yet),
// "string open 11" (11 bytes of an open escape string gone) or "none".
std::string Describe(const std::optional<KeyParse>& parse) {
  // An empty optional means the bytes are not this parser's business at all, unlike "more", where
  // they may still grow into a match. In these tables only the terminal key strings expect it.
  if (!parse) return "none";
  const std::string length = std::to_string(parse->length);
  switch (parse->outcome) {
    case KeyParse::Outcome::kKey:
      // The last number is the byte count, even when the key's own name is a digit: "9 3" is the
      // key 9 taking three bytes.
      return KeyName(parse->key) + " " + length;
    case KeyParse::Outcome::kDrop:
      return "drop " + length;
    case KeyParse::Outcome::kCursorReport:
      return "cursor " + std::to_string(parse->cursor.row) + ";" +
             std::to_string(parse->cursor.column) + " " + length;
    // Incomplete results leave the switch because their text also depends on the open state and on
    // whether bytes were taken.
    case KeyParse::Outcome::kIncomplete:
      break;
  }
  // Plain "more" means no byte was taken, so the caller has to offer the same bytes again with
  // later ones added. "more N" would be bytes taken with no open state to continue from; no row
  // expects that, so such a result fails with its count visible.
  if (parse->open == OpenSequence::kNone) return parse->length == 0 ? "more" : "more " + length;
  // Here the counted bytes are already gone, and the rest of the sequence has to go to
  // ParseOpenSequence with this state. The count can be less than the input: an escape string of
  // 11 bytes whose last is an Esc gives "string open 10", with the Esc held back.
  return std::string(OpenName(parse->open)) + " open " + length;
}

// `bytes` is a std::string so that a row can hold a NUL. Built from a bare literal it would end at
// the first NUL, so such rows pass a length, as in std::string("\0x", 2). `parse` is written in
// the form Describe gives.
struct Case {
  std::string bytes;
  std::string parse;
};

using Parser = std::function<std::optional<KeyParse>(std::string_view)>;

// EXPECT_EQ rather than ASSERT_EQ lets the remaining rows run after a mismatch, and the printed
// bytes tell which row failed.
void ExpectParses(const Parser& parser, const std::vector<Case>& cases) {
  for (const auto& c : cases) {
    EXPECT_EQ(Describe(parser(c.bytes)), c.parse) << "bytes: " << testing::PrintToString(c.bytes);
  }
}

// The count comes first, as in the std::string constructor. Swapped arguments still compile, since
// integers and char convert to each other: Repeated('1', 40) would be 49 copies of '('.
std::string Repeated(std::size_t count, char ch) {
  return std::string(count, ch);
}

// One byte is taken whatever follows it. Both codes a terminal may send for Backspace give the
// same key, as do CR and LF for Enter. BEL is an ordinary Code7 here, since no string is open; the
// same byte ends a string in the tests further down.
TEST(KeyParsersTest, PlainBytes) {
  ExpectParses(ParsePlainByte, {
                                   {"a", "a 1"},
                                   {"ab", "a 1"},
                                   {"a\x1b", "a 1"},
                                   {" ", "Space 1"},
                                   {"\x7f", "Backspace 1"},
                                   {"\x08", "Backspace 1"},
                                   {"\r", "Enter 1"},
                                   {"\n", "Enter 1"},
                                   {"\t", "Tab 1"},
                                   {"\x03", "Code3 1"},
                                   {"\a", "Code7 1"},
                                   {std::string("\0x", 2), "drop 1"},  // would open an extended key
                               });
}

// The count depends on whether the bytes are well formed. A valid character without a usable code
// is dropped whole, as the euro sign's 3 bytes are, but a malformed one loses just its first byte,
// so that what follows is read anew: after "\xc3(" drops 1, the "(" is still a key. For ä, C3 A4
// is U+00E4, which code page 437 has at 0x84, hence Code132.
TEST(KeyParsersTest, Utf8) {
  // The malformed rows sit close to the limits. F0 8F BF BF would be U+FFFF, which fits in three
  // bytes, and F4 90 80 80 would be U+110000, one past the last code point. "more" is right only
  // while the bytes can still become valid: E2 94 waits, but E2 94 1B drops 1 at once, so the Esc
  // is not held up. The arrow and the heart must not be mapped, or they would arrive as the
  // control codes 27 and 3.
  ExpectParses(ParseUtf8, {
                              {"\xc3\xa4", "Code132 2"},  // ä
                              {"\xc3\xa4x", "Code132 2"},
                              {"\xc3\xa9", "Code130 2"},       // é
                              {"\xc2\xb1", "Code241 2"},       // ±
                              {"\xc2\xb0", "Code248 2"},       // °
                              {"\xe2\x94\x80", "Code196 3"},   // box drawing line
                              {"\xe2\x82\xac", "drop 3"},      // euro sign: not in 437
                              {"\xe2\x86\x90", "drop 3"},      // arrow: 437 has it at 27 (Esc)
                              {"\xe2\x99\xa5", "drop 3"},      // heart: at 3
                              {"\xf0\x9f\x98\x80", "drop 4"},  // emoji
                              {"\xc3", "more"},
                              {"\xe2\x94", "more"},
                              {"\xf0\x9f\x98", "more"},
                              {"\xc3(", "drop 1"},  // lead without continuation
                              {"\xe2\x94\x1b", "drop 1"},
                              {"\x80", "drop 1"},  // continuation on its own
                              {"\xbf\xbf", "drop 1"},
                              {"\xff", "drop 1"},
                              {"\xfe", "drop 1"},
                              {"\xc0\xaf", "drop 1"},  // overlong forms
                              {"\xc1\xbf", "drop 1"},
                              {"\xe0\x80\xaf", "drop 1"},
                              {"\xf0\x8f\xbf\xbf", "drop 1"},
                              {"\xed\xa0\x80", "drop 1"},      // surrogate
                              {"\xf4\x90\x80\x80", "drop 1"},  // past U+10FFFF
                              {"\xf5\x80\x80\x80", "drop 1"},
                          });
}

// Counts include the opening Esc and bracket: "\x1b[15;5~x" is 2 for the opener, 4 for "15;5" and
// 1 for the "~", so 7, and the x stays. The first number picks the key and the modifier after the
// semicolon is ignored. An R counts as a cursor report only with exactly two numbers, the row at
// least 2 and the column not 0; other R forms without a "?" are F3. A byte that breaks a sequence
// off is left in the input, so "\x1b[12\rx" drops 4 and the Enter survives.
TEST(KeyParsersTest, Csi) {
  // The limit is on parameter bytes, not on the value: 31 zeros and a 1 make 32 bytes and still
  // give Home, with 2 + 32 + 1 = 35 taken, while one more zero drops all 36. Past the limit an
  // unfinished sequence no longer answers "more"; its bytes are taken and the state is kept as
  // "parameters open", so input of any length need not be buffered. The three bytes after "\x1b[M"
  // have to be counted, not inspected, because an Esc, NUL or CR among them is data.
  ExpectParses(ParseCsi, {
                             {"\x1b[A", "Up 3"},
                             {"\x1b[Bx", "Down 3"},
                             {"\x1b[1;5C", "Right 6"},  // Ctrl-Right
                             {"\x1b[a", "Up 3"},        // rxvt Shift-Up
                             {"\x1b[H", "Home 3"},
                             {"\x1b[F", "End 3"},
                             {"\x1b[1;2P", "F1 6"},
                             {"\x1b[11~", "F1 5"},  // rxvt, PuTTY
                             {"\x1b[14~", "F4 5"},
                             {"\x1b[15~", "F5 5"},
                             {"\x1b[21~", "F10 5"},
                             {"\x1b[15;5~x", "F5 7"},
                             {"\x1b[21^", "F10 5"},  // rxvt Ctrl
                             {"\x1b[17$", "F6 5"},   // rxvt Shift
                             {"\x1b[18@", "F7 5"},   // rxvt Ctrl-Shift
                             {"\x1b[1~", "Home 4"},
                             {"\x1b[7~", "Home 4"},
                             {"\x1b[4~", "End 4"},
                             {"\x1b[8~", "End 4"},
                             {"\x1b[2$", "Ins 4"},
                             {"\x1b[3;5~", "Del 6"},
                             {"\x1b[5~", "PgUp 4"},
                             {"\x1b[6~", "PgDn 4"},
                             // The Linux console's F1 to F5.
                             {"\x1b[[A", "F1 4"},
                             {"\x1b[[E", "F5 4"},
                             {"\x1b[[Z", "drop 4"},
                             {"\x1b[[\r", "drop 3"},
                             {"\x1b[[", "more"},
                             // Not keys of the program's.
                             {"\x1b[23~", "drop 5"},  // F11
                             {"\x1b[24~", "drop 5"},  // F12
                             {"\x1b[16~", "drop 5"},
                             {"\x1b[99~", "drop 5"},
                             {"\x1b[Z", "drop 3"},          // Shift-Tab
                             {"\x1b[I", "drop 3"},          // focus in
                             {"\x1b[<0;10;5M", "drop 10"},  // mouse report (SGR)
                             {"\x1b[?1;2c", "drop 7"},      // device attributes
                             // Cursor reports from row 2 down; on row 1 they are
                             // F3 with modifiers.
                             {"\x1b[2;3Rx", "cursor 2;3 6"},
                             {"\x1b[25;80R", "cursor 25;80 8"},
                             {"\x1b[1;2R", "F3 6"},  // Shift-F3
                             {"\x1b[1;5R", "F3 6"},
                             {"\x1b[R", "F3 3"},
                             {"\x1b[2R", "F3 4"},
                             {"\x1b[2;R", "F3 5"},
                             {"\x1b[;3R", "F3 5"},
                             {"\x1b[2;0R", "F3 6"},
                             {"\x1b[2;3;4R", "F3 8"},
                             {"\x1b[?2;3R", "drop 7"},  // the private form: no answer of ours
                             {"\x1b[2;3", "more"},
                             // X10 and normal mouse reports: three bytes of any value.
                             {"\x1b[M !!x", "drop 6"},
                             {"\x1b[M#\xff\x1b", "drop 6"},
                             {"\x1b[M\x7f" + std::string("\0\r", 2), "drop 6"},
                             {"\x1b[M ", "more"},
                             // Mode reports: '$' after parameters other than one plain
                             // number is an intermediate byte.
                             {"\x1b[?2004;2$yx", "drop 11"},
                             {"\x1b[?2004;2$", "more"},
                             {"\x1b[4;1$y", "drop 7"},
                             {"\x1b[2$y", "Ins 4"},             // rxvt Shift-Insert, then a y typed
                             {"\x1b[2 q", "drop 5"},            // intermediate byte
                             {"\x1b[99999999999~", "drop 14"},  // no overflow into a key
                             // Unfinished, or broken off by a byte that is no part of one.
                             {"\x1b[", "more"},
                             {"\x1b[1;5", "more"},
                             {"\x1b[12\rx", "drop 4"},
                             {"\x1b[1\x1b[A", "drop 3"},
                             {"\x1b[1\xc3\xa4", "drop 3"},
                             {"\x1b[1\x7f", "drop 3"},
                             // At most 32 parameter bytes make a key; more are dropped whole.
                             {"\x1b[" + Repeated(31, '0') + "1~", "Home 35"},
                             {"\x1b[" + Repeated(32, '0') + "1~x", "drop 36"},
                             {"\x1b[" + Repeated(40, '1') + "~", "drop 43"},
                             {"\x1b[" + Repeated(40, '1'), "parameters open 42"},
                             // However long, dropped whole up to its end.
                             {"\x1b[" + Repeated(5000, '1') + "~x", "drop 5003"},
                             {"\x1b[" + Repeated(5000, '1'), "parameters open 5002"},
                         });
}

// In the keypad rows other than "=", the letter lies 0x40 above the ASCII code of its key: 'p' is
// 0x70 and '0' is 0x30, 'M' is 0x4d and CR is 0x0d. 'X' for "=" does not fit, so that offset alone
// cannot yield it. The last two rows go past 32 parameter bytes: with a final Q all 2 + 33 + 1 =
// 36 bytes are dropped, while a space is an intermediate byte, so the state moves on to
// "intermediates open".
TEST(KeyParsersTest, Ss3) {
  ExpectParses(ParseSs3, {
                             // xterm's F1 to F4, cursor keys in application mode.
                             {"\x1bOP", "F1 3"},
                             {"\x1bOS", "F4 3"},
                             {"\x1bO2Q", "F2 4"},  // modified, older xterm
                             {"\x1bOA", "Up 3"},
                             {"\x1bOd", "Left 3"},  // rxvt Ctrl-Left
                             {"\x1bOH", "Home 3"},
                             {"\x1bOF", "End 3"},
                             // The keypad in application mode.
                             {"\x1bOM", "Enter 3"},
                             {"\x1bOp", "0 3"},
                             {"\x1bOy", "9 3"},
                             {"\x1bOj", "* 3"},
                             {"\x1bOk", "+ 3"},
                             {"\x1bOn", ". 3"},
                             {"\x1bOo", "/ 3"},
                             {"\x1bOX", "= 3"},
                             {"\x1bO~", "drop 3"},
                             {"\x1bOz", "drop 3"},
                             {"\x1bO", "more"},
                             {"\x1bO1;2", "more"},
                             {"\x1bO\x1b[B", "drop 2"},
                             {"\x1bO" + Repeated(33, '2') + "Q", "drop 36"},
                             {"\x1bO" + Repeated(33, '2') + " ", "intermediates open 36"},
                         });
}

// BEL and Esc backslash are part of the count, so nothing of the terminator is left to show up as
// a key. An Esc followed by another byte is not taken: "\x1b]0;title\x1b[A" drops 2 + 7 = 9 and
// leaves a whole cursor key. An Esc at the very end could be either, so it stays uncounted until
// the next byte comes.
TEST(KeyParsersTest, EscapeStrings) {
  const std::string st = "\x1b\\";
  ExpectParses(
      ParseEscapeString,
      {
          // Each kind, with either terminator; what follows is not taken.
          {"\x1b_Gi=31;OK" + st + "x", "drop 12"},       // application program command
          {"\x1b]11;rgb:ffff/ffff/ffff\ax", "drop 24"},  // operating system command
          {"\x1bP1$r0m" + st, "drop 9"},                 // device control
          {"\x1b^private\a", "drop 10"},                 // privacy message
          {"\x1bXstart" + st, "drop 9"},                 // start of string
          {"\x1b]" + st, "drop 4"},
          {"\x1b]\a", "drop 3"},
          // Anything but BEL and Esc is part of the string.
          {"\x1bPa\r\n\x7f\x03\x9c\xc3\xa4" + st, "drop 12"},
          // Any other Esc ends it and starts what comes next.
          {"\x1b]0;title\x1b[A", "drop 9"},
          {"\x1b]\x1b\x1b", "drop 2"},
          // Unfinished.
          {"\x1b_", "string open 2"},
          {"\x1b_Gi=31;OK", "string open 10"},
          {"\x1b_Gi=31;OK\x1b", "string open 10"},  // the Esc waits
                                                    // However long, dropped whole up to its end.
          {"\x1b_" + Repeated(9000, 'a') + "\ax", "drop 9003"},
          {"\x1b_" + Repeated(9000, 'a'), "string open 9002"},
      });
}

// Counts start at the continued bytes, since the opener was taken by an earlier step. "drop 0"
// says that the sequence is over but the next byte does not belong to it; a caller has to clear
// its open state on that result even though no byte was taken, or it would see the same answer
// again.
TEST(KeyParsersTest, OpenSequences) {
  // Turns the two-argument ParseOpenSequence into the one-argument Parser form. The inner lambda
  // must copy `open`, because it outlives the call whose parameter that is.
  const auto continuing = [](OpenSequence open) {
    return [=](std::string_view bytes) { return ParseOpenSequence(bytes, open); };
  };
  ExpectParses(continuing(OpenSequence::kEscapeString),
               {
                   {"", "string open 0"},
                   {"abc", "string open 3"},
                   {"ab\a", "drop 3"},
                   {"ab\x1b\\x", "drop 4"},
                   {"\x1b", "string open 0"},
                   {"\x1b\\", "drop 2"},
                   {"\x1b[A", "drop 0"},         // ended by the Esc, which starts anew
                   {"ab\x9c", "string open 3"},  // the 8-bit terminator is text here
               });
  // A string opened by an 8-bit control also ends at 0x9c, alone or as C2 9C, where the count
  // covers both bytes. That is why it needs a state apart from kEscapeString, which takes 0x9c as
  // text.
  ExpectParses(continuing(OpenSequence::kC1String), {
                                                        {"abc", "c1 string open 3"},
                                                        {"ab\x9cx", "drop 3"},
                                                        {"ab\xc2\x9cx", "drop 4"},
                                                        {"ab\a", "drop 3"},
                                                        {"ab\x1b\\", "drop 4"},
                                                        {"ab\x1b", "c1 string open 2"},
                                                    });
  // Even a proper ending such as "12~" is only dropped here, since the parameters before it are
  // gone and no key can be told from the rest. A space switches to the intermediate state, and a
  // CR or Esc is left for the next step.
  ExpectParses(continuing(OpenSequence::kParameterBytes), {
                                                              {"", "parameters open 0"},
                                                              {"1;3", "parameters open 3"},
                                                              {"12~x", "drop 3"},
                                                              {"1 ", "intermediates open 2"},
                                                              {"1 ~", "drop 3"},
                                                              {"1\r", "drop 1"},
                                                              {"1\x1b[A", "drop 1"},
                                                          });
  // Once an intermediate byte has come, a digit can no longer continue the sequence, so "1" ends
  // it with nothing taken, whereas the parameter state would accept it.
  ExpectParses(continuing(OpenSequence::kIntermediateBytes), {
                                                                 {" !", "intermediates open 2"},
                                                                 {"!~", "drop 2"},
                                                                 {"1", "drop 0"},
                                                                 {"$y", "drop 2"},
                                                             });
}

// A single control byte replaces Esc and its partner, so counts are one less than in the Esc form:
// the report "5;3" takes 5 bytes after 0x9b and 6 after C2 9B. These go through ParseUtf8 because
// their first byte is not ASCII. The literals are split since a hex escape swallows each hex digit
// after it: "\x9b5" would be one oversized escape, not two bytes.
TEST(KeyParsersTest, EightBitControls) {
  // Replies of a terminal set to send C1 controls, as single bytes and in
  // their UTF-8 form (C2 and the byte).
  ExpectParses(ParseUtf8, {
                              {"\x9b?1;2cx", "drop 6"},  // device attributes
                              {"\xc2\x9b?1;2cx", "drop 7"},
                              {"\x9b?2004;2$yx", "drop 10"},  // mode report
                              {"\x9b"
                               "5;3Rx",
                               "cursor 5;3 5"},
                              {"\xc2\x9b"
                               "5;3Rx",
                               "cursor 5;3 6"},
                              {"\x9bM !!x", "drop 5"},  // mouse report
                              {"\x9b<0;10;5Mx", "drop 9"},
                              {"\x9b" + Repeated(50, '1') + "~x", "drop 52"},
                              {"\x9b", "more"},
                              {"\x9b"
                               "12",
                               "more"},
                              // Device control and the other strings end at the
                              // 8-bit terminator, BEL or ESC \.
                              {"\x90"
                               "1$r0m\x9cx",
                               "drop 7"},
                              {"\xc2\x90"
                               "1$r0m\xc2\x9cx",
                               "drop 9"},
                              {"\x9d"
                               "11;rgb:0/0/0\ax",
                               "drop 14"},
                              {"\x9f"
                               "Gi=1;OK\x1b\\x",
                               "drop 10"},
                              {"\x9e"
                               "pm\x9c",
                               "drop 4"},
                              {"\x98"
                               "sos\x9c",
                               "drop 5"},
                              {"\x90"
                               "abc",
                               "c1 string open 4"},
                              {"\x90" + Repeated(5000, 'a') + "\x9cx", "drop 5002"},
                              // Keys in 8-bit form read as in their Esc form.
                              {"\x9b"
                               "A",
                               "Up 2"},
                              {"\x9b"
                               "15~",
                               "F5 4"},
                              {"\x9b"
                               "[A",
                               "F1 3"},
                              {"\x8fP", "F1 2"},
                              {"\xc2\x8fQ", "F2 3"},
                              // Any other C1 control goes alone.
                              {"\x9cx", "drop 1"},
                              {"\x85x", "drop 1"},
                              {"\xc2\x85x", "drop 2"},
                              {"\xc2", "more"},
                              {"\xc2\xb0", "Code248 2"},  // not a control: the degree sign
                          });
}

// The second byte decides. A lone Esc stays "more", because without a clock it cannot be told from
// the start of a sequence. Of two, only the first is taken, as the second may open a sequence
// itself: "\x1b\x1b[A" gives Esc and leaves a whole Up. Openers win over Alt, so "\x1bP" is a
// string and not a dropped Alt+P. For "\x1b\xc3\xa4" only the lead byte goes with the Esc; the A4
// left behind is a lone continuation byte, a kind that ParseUtf8 drops.
TEST(KeyParsersTest, EscapeAndWhatFollowsIt) {
  ExpectParses(ParseEscape, {
                                {"\x1b", "more"},
                                {"\x1b\x1b", "Esc 1"},  // Esc pressed twice
                                {"\x1b\x1b[A", "Esc 1"},
                                // Alt+1 .. Alt+0 stand in for F1 .. F10.
                                {"\x1b" + std::string("1"), "F1 2"},
                                {"\x1b" + std::string("5x"), "F5 2"},
                                {"\x1b" + std::string("9"), "F9 2"},
                                {"\x1b" + std::string("0"), "F10 2"},
                                // Other Alt keys are dropped.
                                {"\x1bx", "drop 2"},
                                {"\x1b!", "drop 2"},
                                {"\x1b:", "drop 2"},
                                {"\x1b\r", "drop 2"},
                                {"\x1b\x7f", "drop 2"},
                                {"\x1b\xc3\xa4", "drop 2"},
                                // The sequences Esc opens.
                                {"\x1b[A", "Up 3"},
                                {"\x1bOP", "F1 3"},
                                {"\x1bP", "string open 2"},
                                {"\x1bX", "string open 2"},
                                {"\x1b]", "string open 2"},
                                {"\x1b^", "string open 2"},
                                {"\x1b_", "string open 2"},
                                {"\x1b_\a", "drop 3"},
                            });
}

// One row or more for each kind of first byte, to show that it reaches the right parser and that
// the result, "more" included, comes back unchanged. The details are left to the tests of the
// single parsers.
TEST(KeyParsersTest, BuiltInKeyByFirstByte) {
  ExpectParses(ParseBuiltInKey, {
                                    {"q", "q 1"},
                                    {"\x1b[15~", "F5 5"},
                                    {"\x1b", "more"},
                                    {"\xc3\xa4", "Code132 2"},
                                    {"\x9b" + std::string("A"), "Up 2"},  // the 8-bit form of CSI
                                });
}

// The longest string that fits wins, so a match has to wait while a longer one is still possible:
// "\x1bOw" alone gives "more", a following x makes it F3 with 4 bytes, and a y falls back to F9
// with 3, leaving the y.
TEST(KeyParsersTest, TerminalKeyStrings) {
  // Three of the entries are prefixes of one another on purpose. "\x1bOa" rules out both longer
  // ones at its third byte and falls back to the two-byte entry, leaving the a.
  const std::vector<TerminalKeyString> known = {
      {"\x1b[[[1", FunctionKey(2)},
      {"\x1bO", Extended(keys::kUp)},
      {"\x1bOw", FunctionKey(9)},
      {"\x1bOwx", FunctionKey(3)},
  };
  // The lambda supplies the table as the second argument. Capturing `known` by reference is
  // enough, as the parser is used only during this call.
  ExpectParses([&](std::string_view bytes) { return ParseTerminalKeyString(bytes, known); },
               {
                   {"\x1b[[[", "more"},
                   {"\x1b[[[1x", "F2 5"},
                   {"\x1b", "more"},
                   {"\x1bOw", "more"},  // the longer one may still come
                   {"\x1bOwx", "F3 4"},
                   {"\x1bOwy", "F9 3"},  // the longest that fits
                   {"\x1bOa", "Up 2"},
                   {"\x1b[A", "none"},
                   {"\x1b[[[2", "none"},
                   {"a", "none"},
               });
}

}  // namespace
}  // namespace zelvo::platform
