#pragma once
// What an Epson FX printer puts on paper for a stream of bytes: sheets of
// 66 lines at 6 lines per inch, each line the characters struck on it with
// their place, width and style. Understood: carriage return, line feed, form
// feed, backspace, emphasized and double-strike (ESC E/F, ESC G/H), double
// width (ESC W, and SO to the end of the line), condensed (SI, ESC SI, DC2),
// elite and pica (ESC M/P), italic (ESC 4/5), underline (ESC -), master
// select (ESC !) and reset (ESC @). Other commands are passed over with
// their arguments: the line spacing stays at 1/6 inch, no tab stops are
// set, and bytes 128 to 255 are always code page 437 (the table ESC t 1
// selects).

#include <string_view>
#include <vector>

namespace zelvo::platform {

// Horizontal places and widths in 1/120 inch from the left margin: pica
// 10 characters per inch, elite 12, condensed about 17, each twice as wide
// in double width. The line is 8 inches (80 pica columns).
inline constexpr int kPrinterUnitsPerInch = 120;
inline constexpr int kPicaWidth = 12;
inline constexpr int kEliteWidth = 10;
inline constexpr int kCondensedWidth = 7;
inline constexpr int kPrinterLineUnits = 8 * kPrinterUnitsPerInch;
inline constexpr int kPrinterLinesPerInch = 6;
inline constexpr int kPrinterLinesPerSheet = 66;  // 11 inches

struct PrintedCharacter {
  char32_t glyph;  // Unicode, from code page 437
  int position;    // left edge, 1/120 inch
  int width;       // 1/120 inch
  bool bold;       // emphasized or double-strike
  bool italic;
  bool underline;

  bool operator==(const PrintedCharacter&) const = default;
};

struct PrintedLine {
  std::vector<PrintedCharacter> characters;  // in the order they were struck
  bool ended = false;                        // the paper moved on from it
};

// Line i stands i/6 inch below the top of the form. A sheet ends at a form
// feed or after its 66th line.
struct PrintedSheet {
  std::vector<PrintedLine> lines;
};

std::vector<PrintedSheet> InterpretPrinterBytes(std::string_view printer_bytes);

}  // namespace zelvo::platform
