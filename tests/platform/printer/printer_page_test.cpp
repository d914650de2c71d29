/*
 * Feeds byte strings to InterpretPrinterBytes and PrinterPageText and compares what would stand on
 * the paper. The mode cases check glyph, place, width and style of the characters on one line, the
 * layout cases check where lines and sheets break, and the last cases check the plain-text
 * reading. Expected characters are written as short styled runs and expanded before the
 * comparison. Each case passes its bytes in one call and counts on a fresh start, with no mode
 * left from the case before.
 */
#include "platform/printer/printer_page.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/printer/printer_page_text.h"

namespace zelvo::platform {

// So a failing case shows each character it got.
void PrintTo(const PrintedCharacter& c, std::ostream* out) {
  *out << "{U+" << std::hex << static_cast<unsigned>(c.glyph) << std::dec << " at " << c.position
       << " width " << c.width << (c.bold ? " bold" : "") << (c.italic ? " italic" : "")
       << (c.underline ? " underline" : "") << "}";
}

namespace {

using namespace std::string_literals;

// Characters of one style from `position` on, each `width` wide.
struct Strikes {
  std::string text;
  int position;
  int width = kPicaWidth;
  bool bold = false, italic = false, underline = false;
};

// Runs are laid out independently, so two runs at 0 describe a strike-over. The result keeps the
// order of the runs, which is the order of striking and not left to right.
std::vector<PrintedCharacter> Characters(const std::vector<Strikes>& runs) {
  std::vector<PrintedCharacter> characters;
  for (const auto& run : runs) {
    int position = run.position;
    for (char ch : run.text) {
      // Going through unsigned char keeps a byte above 127 at its own value; where char is signed,
      // 0xDA would otherwise widen to 0xFFFFFFDA.
      characters.push_back({static_cast<char32_t>(static_cast<unsigned char>(ch)), position,
                            run.width, run.bold, run.italic, run.underline});
      position += run.width;
    }
  }
  return characters;
}

// Literals are split where a hex digit follows a hex escape, as the escape would swallow it. Those
// holding \x00 take the s suffix, because a plain literal would end at the zero when turned into a
// string.
TEST(PrinterPage, ModesGivePlacesWidthsAndStyles) {
  struct Case {
    std::string name;
    std::string bytes;  // one line
    std::vector<Strikes> want;
  };
  const int pica = kPicaWidth, elite = kEliteWidth, condensed = kCondensedWidth;
  // Reset clears the modes but leaves the carriage where it is, so B follows at twice the
  // condensed width. A backspace at the left edge stays there. Among the commands passed over, ESC
  // K counts two data bytes and ESC * one, 0x41, which would print as an extra A if the count were
  // misread.
  const Case cases[] = {
      {"pica", "AB", {{"AB", 0}}},
      {"condensed by SI, off by DC2",
       "\x0f"
       "AB\x12"
       "C",
       {{"AB", 0, condensed}, {"C", 2 * condensed}}},
      {"condensed by ESC SI",
       "A\x1b\x0f"
       "B",
       {{"A", 0}, {"B", pica, condensed}}},
      {"elite and back to pica", "\x1bMAB\x1bPC", {{"AB", 0, elite}, {"C", 2 * elite}}},
      {"elite wins over condensed", "\x0f\x1bMA", {{"A", 0, elite}}},
      {"double width by ESC W 1 and 0",
       "\x1bW\x01"
       "AB\x1bW\x00"
       "C"s,
       {{"AB", 0, 2 * pica}, {"C", 4 * pica}}},
      {"double width by ESC W '1' and '0'",
       "\x1bW1A\x1bW0B",
       {{"A", 0, 2 * pica}, {"B", 2 * pica}}},
      {"double width by SO, off by DC4",
       "\x0e"
       "A\x14"
       "B",
       {{"A", 0, 2 * pica}, {"B", 2 * pica}}},
      {"double condensed",
       "\x0f\x0e"
       "A",
       {{"A", 0, 2 * condensed}}},
      {"emphasized",
       "A\x1b"
       "EB\x1b"
       "FC",
       {{"A", 0}, {"B", pica, pica, true}, {"C", 2 * pica}}},
      {"double-strike", "\x1bGA\x1bHB", {{"A", 0, pica, true}, {"B", pica}}},
      {"italic",
       "\x1b"
       "4A\x1b"
       "5B",
       {{"A", 0, pica, false, true}, {"B", pica}}},
      {"underline",
       "\x1b-1A\x1b-\x00"
       "B"s,
       {{"A", 0, pica, false, false, true}, {"B", pica}}},
      {"master select: condensed double width, underlined",
       "\x1b!\xA4"
       "A\x1b!\x00"
       "B"s,
       {{"A", 0, 2 * condensed, false, false, true}, {"B", 2 * condensed}}},
      {"master select: elite, emphasized, italic",
       "\x1b!\x49"
       "A",
       {{"A", 0, elite, true, true}}},
      {"reset ends every mode",
       "\x1b"
       "E\x1b-1\x0e\x0f"
       "A\x1b@B",
       {{"A", 0, 2 * condensed, true, false, true}, {"B", 2 * condensed}}},
      {"carriage return strikes over", "AB\r_", {{"AB", 0}, {"_", 0}}},
      {"backspace steps back one character", "A\bB\b\bC", {{"A", 0}, {"B", 0}, {"C", 0}}},
      {"other commands pass with their arguments",
       "\x1b"
       "3\x18"
       "A\x1b$\x10\x00"
       "B\x1bK\x02\x00\xFF\xFF"
       "C\x1b*\x01\x01\x00\x41"
       "D"
       "\x1b"
       "B\x08\x10\x00"
       "E\x1b"
       "C\x00\x0b"
       "F\x1bx1G"s,
       {{"ABCDEFG", 0}}},
      {"control characters and DEL leave nothing",
       "\x00\x07\x09\x0b\x7f"
       "A"s,
       {{"A", 0}}},
      {"a command cut off at the end", "A\x1bW", {{"A", 0}}},
  };
  for (const auto& c : cases) {
    auto sheets = InterpretPrinterBytes(c.bytes);
    // Both size checks must be fatal, as the line after them indexes element 0.
    ASSERT_EQ(sheets.size(), 1u) << c.name;
    ASSERT_EQ(sheets[0].lines.size(), 1u) << c.name;
    EXPECT_EQ(sheets[0].lines[0].characters, Characters(c.want)) << c.name;
  }
}

TEST(PrinterPage, CodePage437IsDrawnInUnicode) {
  auto sheets = InterpretPrinterBytes("\xDA\xC4\xBF\xB3\xC9\xCD\xBB\xB0\xDB");
  std::u32string glyphs;
  for (const auto& c : sheets.at(0).lines.at(0).characters) glyphs.push_back(c.glyph);
  EXPECT_EQ(glyphs, U"\u250C\u2500\u2510\u2502\u2554\u2550\u2557\u2591\u2588");
}

TEST(PrinterPage, LinesAndSheets) {
  struct Case {
    std::string name;
    std::string bytes;
    // Per sheet, the characters of each line; the sheet the paper was
    // fed on to after the last is left out when nothing stands on it.
    std::vector<std::vector<std::string>> want;
  };
  // One more than the 80 pica columns of a line, so the last x wraps.
  const std::string eighty_one(81, 'x');
  const std::string condensed_137 = "\x0f" + std::string(137, 'c');
  // Sixty-six line feeds fill the first sheet with empty lines, and the A after them opens the
  // second.
  const std::vector<std::string> sixty_six_blank(66, "");
  const Case cases[] = {
      {"a line feed returns the carriage", "AB\nC", {{"AB", "C"}}},
      {"blank lines stay", "A\r\n\r\nB", {{"A", "", "B"}}},
      {"81 pica characters fill a line and a bit", eighty_one, {{std::string(80, 'x'), "x"}}},
      {"137 condensed characters fit on one line", condensed_137, {{std::string(137, 'c')}}},
      {"double width makes a line of 40",
       std::string("\x1bW1") + std::string(41, 'd'),
       {{std::string(40, 'd'), "d"}}},
      {"a form feed starts a sheet", "A\fB\r\n", {{"A"}, {"B"}}},
      {"after 66 lines the next sheet", std::string(66, '\n') + "A", {sixty_six_blank, {"A"}}},
  };
  for (const auto& c : cases) {
    auto sheets = InterpretPrinterBytes(c.bytes);
    std::vector<std::vector<std::string>> got;
    for (const auto& sheet : sheets) {
      std::vector<std::string> lines;
      for (const auto& line : sheet.lines) {
        std::string text;
        for (const auto& ch : line.characters) text.push_back(static_cast<char>(ch.glyph));
        lines.push_back(text);
      }
      // The address tells the last sheet from the others, which works because the loop variable is
      // a reference. An empty sheet before the last is kept as an empty entry.
      if (!lines.empty() || &sheet != &sheets.back()) got.push_back(lines);
    }
    EXPECT_EQ(got, c.want) << c.name;
  }
}

TEST(PrinterPageText, OneTextLinePerPrintedLine) {
  struct Case {
    std::string name;
    std::string bytes;
    std::string want;
  };
  // In the struck-over case A and B hold their columns against the underscores, while the two
  // blanks give way to C and the last underscore: "ABC_".
  const Case cases[] = {
      {"a line not ended has no line end", "AB\r\nCD", "AB\nCD"},
      {"styles and widths are not shown",
       "\x1b"
       "EA\x1b"
       "F\x0e"
       "B\x14\x0f"
       "C",
       "ABC"},
      {"struck over: the first mark that is not a blank", "AB  \r__C_", "ABC_"},
      {"a form feed ends the line", "AB\fCD\r\n", "AB\nCD\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(PrinterPageText(c.bytes), c.want) << c.name;
}

}  // namespace
}  // namespace zelvo::platform
