#pragma once
// What a terminal is sent to show the screens: the characters and colours of
// each cell, and the bytes that bring the terminal from what it showed last
// to what it must show now. Pure: the terminal backend does the writing.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/graphics/graphics_glyphs.h"
#include "platform/terminal/terminfo_capabilities.h"
#include "platform/text/text_screen.h"

namespace zelvo::platform {

struct ShownCell {
  char32_t glyph = U' ';
  std::uint8_t attribute = 0x07;
  bool operator==(const ShownCell&) const = default;
};

// The 80x25 cells as the terminal shows them, and the cursor.
struct ShownScreen {
  std::array<ShownCell, kScreenCells> cells{};
  int cursor_row = 1;
  int cursor_column = 1;
  bool cursor_visible = true;

  // 1-based, on the screen only.
  ShownCell& At(int row, int column) { return cells[CellIndex(row, column)]; }
  const ShownCell& At(int row, int column) const { return cells[CellIndex(row, column)]; }
};

// What the terminal can draw.
struct TerminalLook {
  // Whether the terminal takes UTF-8; without it every cell is drawn in
  // ASCII, since UTF-8 sent to an 8-bit terminal holds C1 control bytes.
  bool utf8 = true;
  GraphicsGlyphStyle graphics = GraphicsGlyphStyle::kBraille;
  // NO_COLOR: no colour is sent; attributes are drawn in the monochrome
  // looks below.
  bool monochrome = false;
  // From terminfo: the erase operations that runs of blanks may use, and
  // whether runs of one cell may be repeated.
  TerminfoCapabilities capabilities;
  // The terminal said that it repeats UTF-8 characters too (repeat_probe.h);
  // otherwise only printable ASCII ones are.
  bool repeats_utf8 = false;
};

// An attribute without colour: reverse video where the background is the
// lighter of the two colours, otherwise bold for light text and dim for dark
// text; blinking as it was.
struct MonochromeLook {
  bool reverse = false;
  int intensity = 0;  // 1 bold, 0 normal, -1 dim
  bool blink = false;
  bool operator==(const MonochromeLook&) const = default;
};
MonochromeLook MonochromeLookOf(std::uint8_t attribute);

// One attribute standing for each monochrome look, so that attributes that
// look alike compare equal: light grey on black (normal), white (bold) or
// dark grey (dim) on black, black on light grey (reverse), blink kept.
std::uint8_t MonochromeAttribute(std::uint8_t attribute);

// From TERM and the character set of the locale (the first of LC_ALL,
// LC_CTYPE and LANG that is set): braille where the locale is UTF-8, half
// blocks on the Linux console (its font has no braille), ASCII elsewhere.
TerminalLook LookFor(std::string_view term, std::string_view locale);

// The ASCII character drawn for a code page 437 code where UTF-8 cannot be
// sent: itself for printable ASCII, line characters for box drawing, the
// base letter for accented ones, '?' when nothing is near.
char AsciiLookAlike(std::uint8_t code);

// The text screen, with the graphics screen behind it when one shows: a text
// cell of code 0 on attribute 0 lets the graphics cell through, in white on
// black (a braille cell without dots as a blank). In monochrome every
// attribute becomes its MonochromeAttribute.
ShownScreen ComposeScreen(const TextScreen& text, const GraphicsScreen* graphics,
                          const TerminalLook& look);

class TerminalRenderer {
 public:
  // The bytes that make the terminal show `screen`: only the cells that
  // changed since the last call, the cursor moved within a row where that is
  // shorter, colours set only where they change, runs of blanks erased where
  // the terminal erases in the run's colours and that is shorter, runs of
  // one cell sent as the cell and a repeat (REP) where the terminal has it
  // (for a UTF-8 cell, where it said it repeats those) and that is shorter.
  // Never a control byte inside a cell. The first call, and the first after
  // Invalidate, clears the terminal (in the colours of most blanks, where it
  // erases in colour) and draws every cell the clearing did not; a later
  // call does the same where that is shorter than the changes and the
  // clearing leaves the cells known.
  std::string Render(const ShownScreen& screen, const TerminalLook& look);

  // The terminal's content is unknown (a resize, another program drew on it).
  void Invalidate() {
    valid_ = false;
    cursor_visible_.reset();
  }

 private:
  // Render without the choice of clearing first.
  std::string Draw(const ShownScreen& screen, const TerminalLook& look);
  // Returns whether the cells are known afterwards (blank, in last_).
  bool Clear(std::string& out, const ShownScreen& screen, const TerminalLook& look);
  // Erases the run of blanks that starts with the changed cell at (row,
  // column) when that is shorter than drawing it; returns the last column
  // dealt with, or 0 when it drew nothing.
  int EraseRun(std::string& out, int row, int column, const ShownScreen& screen,
               const TerminalLook& look, bool known);
  // Just after the cell at (row, column) went out: repeats it over the
  // cells after it that are the same, up to the last that changed, when
  // that is shorter than drawing them; returns the last column dealt with.
  int RepeatRun(std::string& out, int row, int column, const ShownScreen& screen,
                const TerminalLook& look, bool known);
  void MoveTo(std::string& out, int row, int column, const ShownScreen& screen,
              const TerminalLook& look);
  void SetAttribute(std::string& out, std::uint8_t attribute, const TerminalLook& look);
  void PutCell(std::string& out, const ShownCell& cell, const TerminalLook& look);

  bool valid_ = false;
  ShownScreen last_;
  // Where the terminal's cursor stands; 0 when that is not known.
  int row_ = 0;
  int column_ = 0;
  std::optional<std::uint8_t> attribute_;
  std::optional<bool> cursor_visible_;
};

// The screen shown while the terminal is smaller than 80x25: a clear
// message, fitted to the size it has.
std::string TooSmallNotice(int columns, int rows);

}  // namespace zelvo::platform
