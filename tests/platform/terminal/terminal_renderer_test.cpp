/*
 * Checks that a renderer turning a grid of coloured character cells into escape sequences sends
 * the right bytes, and no more than it needs. Some tests compare the bytes themselves. Others feed
 * them to FakeTerminal, a small emulator, and ExpectShows compares its cells with the wanted
 * screen through WantShown and LooksAlike. Renderer and emulator both carry state from frame to
 * frame (what is shown, the cursor, the current colours), so an emulator must be fed each frame's
 * bytes in order from the first, or from the first after Invalidate. The remaining tests cover how
 * a screen is composed and how a terminal's look is chosen.
 */
#include "platform/terminal/terminal_renderer.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/graphics/graphics_glyphs.h"
#include "platform/graphics/graphics_screen.h"
#include "platform/text/cp437.h"

namespace zelvo::platform {
namespace {

// SGR codes each CGA colour must come out as.
constexpr std::array<int, 16> kWantForeground = {30, 34, 32, 36, 31, 35, 33, 37,
                                                 90, 94, 92, 96, 91, 95, 93, 97};
// CGA holds blue in bit 0 and red in bit 2, SGR the other way round, so 1 and 4 change places, as
// do 3 and 6: background 1 (blue) is 44 and 4 (red) is 41. There are eight entries as backgrounds
// have no bright half here; WantShown checks blink on its own.
constexpr std::array<int, 8> kWantBackground = {40, 44, 42, 46, 41, 45, 43, 47};

// A terminal that knows only what the renderer may send: CUP, CUF, CUB,
// ED 2, ECH, EL, SGR with the codes in use, cursor visibility, UTF-8 text
// and REP where the terminal has it. Anything else fails the test, so a
// stray byte cannot hide. Erased cells are blanks in the default colours,
// but for the background set where the terminal has back-colour erase; in
// monochrome a colour code fails. REP fails unless a character came just
// before it, as terminals differ on what it repeats after anything else,
// and after a UTF-8 character unless the terminal repeats those (xterm and
// tmux do not).
class FakeTerminal {
 public:
  // Serves both as a cell on the screen and as the pen that new text is drawn with. The defaults
  // 39 and 49 are SGR's "default colour" codes and stand in neither colour table, so a cell nobody
  // coloured can be told from one drawn in black or grey.
  struct Shown {
    char32_t glyph = U' ';
    int foreground = 39;
    int background = 49;
    bool blink = false;
    bool bold = false;
    bool dim = false;
    bool reverse = false;
  };

  // With no arguments this is the most limited terminal: erasing leaves the default background and
  // any REP is a failure.
  explicit FakeTerminal(bool back_colour_erase = false, bool monochrome = false,
                        bool repeats = false, bool repeats_utf8 = false)
      : back_colour_erase_(back_colour_erase),
        monochrome_(monochrome),
        repeats_(repeats),
        repeats_utf8_(repeats_utf8) {}
  // Takes the abilities from the same look the renderer is given, so the emulator does just what
  // the renderer was told it could rely on.
  explicit FakeTerminal(const TerminalLook& look)
      : FakeTerminal(look.capabilities.back_colour_erase, look.monochrome,
                     look.capabilities.repeat_character, look.repeats_utf8) {}

  // Control and Text each return the index just past what they consumed, and that drives the loop.
  // Pen, cursor and cells survive between calls, so frames can be fed one after another, but a
  // sequence must be whole within one call: a CSI cut off at the end is reported as unfinished.
  void Feed(const std::string& bytes) {
    size_t i = 0;
    while (i < bytes.size()) {
      const auto byte = static_cast<unsigned char>(bytes[i]);
      if (byte == 0x1b) {
        i = Control(bytes, i);
      } else if (byte < 0x20 || byte == 0x7f) {
        // Newline, carriage return and backspace land here too, so the cursor may be moved by CSI
        // sequences and by drawing, not by control characters.
        ADD_FAILURE() << "control byte " << int(byte) << " at " << i;
        ++i;
      } else {
        i = Text(bytes, i);
      }
    }
  }

  // Rows and columns count from 1, as in the CUP sequence, which lets the tests use the same
  // numbers for the screen, the emulator and the expected bytes.
  const Shown& At(int row, int column) const { return cells_[CellIndex(row, column)]; }
  int row() const { return row_; }
  int column() const { return column_; }
  bool cursor_visible() const { return cursor_visible_; }

 private:
  // The pen gives at most its background. Reverse, bold, dim and blink are dropped, which is why a
  // blank in reverse video cannot be made by erasing: the result would show unreversed.
  Shown Erased() const {
    Shown erased;
    if (back_colour_erase_) erased.background = pen_.background;
    return erased;
  }

  // `last` is inclusive and cut off at the row's end, so an erase never runs into the next row.
  // The cursor is left alone, as ECH and EL require.
  void Erase(int row, int first, int last) {
    for (int column = first; column <= std::min(last, kScreenColumns); ++column) {
      cells_[CellIndex(row, column)] = Erased();
    }
  }

  // Applies the one CSI sequence that starts at `i` and returns the index after its final byte. If
  // no '[' follows the escape, only the escape is skipped, so what follows is still read and
  // checked.
  size_t Control(const std::string& bytes, size_t i) {
    if (i + 1 >= bytes.size() || bytes[i + 1] != '[') {
      ADD_FAILURE() << "escape that is not CSI at " << i;
      return i + 1;
    }
    size_t end = i + 2;
    // The first byte that is no digit, ';' or '?' is taken as the final byte that names the
    // command. In "\x1b[97;44m" the parameters are "97;44" and the command is 'm'.
    while (end < bytes.size() &&
           ((bytes[end] >= '0' && bytes[end] <= '9') || bytes[end] == ';' || bytes[end] == '?')) {
      ++end;
    }
    if (end >= bytes.size()) {
      ADD_FAILURE() << "unfinished CSI";
      return end;
    }
    const std::string parameters = bytes.substr(i + 2, end - i - 2);
    std::vector<int> numbers;
    // Private sequences such as "?25" stay out of `numbers` and are compared as text further down.
    if (!parameters.empty() && parameters[0] != '?') {
      size_t start = 0;
      for (;;) {
        const size_t semicolon = parameters.find(';', start);
        // The leading "0" turns an empty parameter into 0, where std::stoi would throw on an empty
        // string. For the last parameter `semicolon` is npos, so the length is huge and substr
        // takes all that is left.
        numbers.push_back(std::stoi("0" + parameters.substr(start, semicolon - start)));
        if (semicolon == std::string::npos) break;
        start = semicolon + 1;
      }
    }
    // An absent parameter and a 0 both mean the default, as the standard has it for moves and
    // counts: "\x1b[3H" is row 3, column 1, and "\x1b[D" goes one column left.
    auto number = [&](size_t k, int fallback) {
      return k < numbers.size() && numbers[k] != 0 ? numbers[k] : fallback;
    };
    // Emptied before the command is looked at, so any CSI, even a colour change, ends the chance
    // to repeat. Put does not fill it again, so a second REP straight after a first one fails as
    // well.
    const std::optional<Shown> repeated = std::exchange(last_character_, std::nullopt);
    switch (bytes[end]) {
      case 'b':
        EXPECT_TRUE(repeats_) << "REP on a terminal without it";
        if (!repeated) {
          ADD_FAILURE() << "REP not just after a character, at " << i;
          break;
        }
        if (repeated->glyph >= 0x80 && !repeats_utf8_) {
          ADD_FAILURE() << "REP after a UTF-8 character, at " << i;
          break;
        }
        // The count is of further copies, not of the whole run: "-" followed by "\x1b[77b" fills
        // 78 cells. Each copy takes the colours stored with the character and moves the cursor on.
        for (int k = number(0, 1); k > 0; --k) Put(*repeated);
        break;
      case 'H':
        row_ = number(0, 1);
        column_ = number(1, 1);
        break;
      case 'C':
        column_ = std::min(column_ + number(0, 1), kScreenColumns);
        break;
      case 'D':
        column_ = std::max(column_ - number(0, 1), 1);
        break;
      // The whole screen takes the pen's background where the terminal has back-colour erase, so
      // the colours must be set before this sequence. The cursor does not move.
      case 'J':
        EXPECT_EQ(parameters, "2");
        cells_.fill(Erased());
        break;
      // From column 11 a count of 20 erases 11 to 30. The cursor stays at 11, so whoever draws
      // after the run must first step over it.
      case 'X':
        Erase(row_, column_, column_ + number(0, 1) - 1);
        break;
      case 'K':
        EXPECT_EQ(parameters, "") << "only EL to the line's end";
        Erase(row_, column_, kScreenColumns);
        break;
      case 'm':
        for (int code : numbers) Sgr(code);
        break;
      case 'h':
      case 'l':
        EXPECT_EQ(parameters, "?25");
        cursor_visible_ = bytes[end] == 'h';
        break;
      default:
        ADD_FAILURE() << "unexpected CSI final " << bytes[end];
    }
    return end + 1;
  }

  void Sgr(int code) {
    const bool colour =
        (code >= 30 && code <= 37) || (code >= 90 && code <= 97) || (code >= 40 && code <= 47);
    // Only the colour codes fail here. Code 0 stays allowed in monochrome, since it resets the
    // attributes too.
    if (colour && monochrome_) ADD_FAILURE() << "colour SGR " << code << " in monochrome";
    if (code == 0) {
      pen_ = Shown{};
    } else if ((code >= 30 && code <= 37) || (code >= 90 && code <= 97)) {
      pen_.foreground = code;
    } else if (code >= 40 && code <= 47) {
      pen_.background = code;
    } else if (code == 5 || code == 25) {
      pen_.blink = code == 5;
    } else if (code == 1 || code == 2 || code == 22) {
      // Bold and dim are independent flags: 1 keeps dim, 2 keeps bold, and only 22 (or 0) clears
      // them. Going from bold to dim therefore takes "22;2": 22 leaves both off, then 2 sets dim.
      // A bare 2 would leave the cell bold and dim at once, and LooksAlike would refuse it for a
      // visible glyph.
      pen_.bold = code == 1 || (pen_.bold && code == 2);
      pen_.dim = code == 2 || (pen_.dim && code == 1);
    } else if (code == 7 || code == 27) {
      pen_.reverse = code == 7;
    } else {
      ADD_FAILURE() << "unexpected SGR " << code;
    }
  }

  // Decodes one UTF-8 character, its length read from the lead byte. For U+2550, sent as E2 95 90,
  // the lead gives 2, the next byte makes it 0x95 and the last 0x2550. It expects well-formed
  // input, with all continuation bytes in the same call.
  size_t Text(const std::string& bytes, size_t i) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t glyph = lead < 0x80   ? lead
                     : lead < 0xE0 ? lead & 0x1F
                     : lead < 0xF0 ? lead & 0x0F
                                   : lead & 0x07;
    for (size_t k = 1; k < length; ++k) {
      glyph = (glyph << 6) | (static_cast<unsigned char>(bytes[i + k]) & 0x3F);
    }
    // These code points are valid UTF-8 but are control characters, U+009B being CSI itself. A
    // CP437 code sent as if it were a Unicode value would end up here, for instance 132 as U+0084.
    EXPECT_FALSE(glyph >= 0x80 && glyph < 0xA0)
        << "C1 control U+" << std::hex << static_cast<unsigned>(glyph);
    Shown cell = pen_;
    cell.glyph = glyph;
    Put(cell);
    // The cell is remembered with the colours it was drawn in, ready for a REP that follows at
    // once.
    last_character_ = cell;
    return i + length;
  }

  // Shared by Text and REP so that both move the cursor alike. Nothing ever goes on to the next
  // row by itself; the renderer has to send a move.
  void Put(const Shown& cell) {
    cells_[CellIndex(row_, column_)] = cell;
    // Autowrap is off: the last column takes every further character.
    if (column_ < kScreenColumns) ++column_;
  }

  bool back_colour_erase_;
  bool monochrome_;
  bool repeats_;
  bool repeats_utf8_;
  // What REP would repeat: the character just before, if nothing came since.
  std::optional<Shown> last_character_;
  // Starts as blanks in the default colours. In colour these match no wanted cell, as the
  // backgrounds differ, so a first frame that leaves a cell out is noticed. In monochrome a plain
  // blank is already right.
  std::array<Shown, kScreenCells> cells_{};
  Shown pen_;
  int row_ = 1;
  int column_ = 1;
  bool cursor_visible_ = true;
};

// What a cell in `attribute` must look like on the terminal.
FakeTerminal::Shown WantShown(const ShownCell& cell, bool monochrome) {
  // Whatever the branch below leaves alone must stay at its default on the terminal. In monochrome
  // that is both colours; in colour it is bold, dim and reverse, so bright text has to come from
  // codes 90 to 97 and not from bold.
  FakeTerminal::Shown want;
  want.glyph = cell.glyph;
  if (monochrome) {
    const MonochromeLook look = MonochromeLookOf(cell.attribute);
    want.reverse = look.reverse;
    want.bold = look.intensity > 0;
    want.dim = look.intensity < 0;
    want.blink = look.blink;
  } else {
    want.foreground = kWantForeground[ForegroundOf(cell.attribute)];
    want.background = kWantBackground[BackgroundOf(cell.attribute)];
    want.blink = BlinksIn(cell.attribute);
  }
  return want;
}

// A blank shows only its background (its foreground, in reverse video):
// what an erase leaves of the rest, in the default colours, is as good.
bool LooksAlike(const FakeTerminal::Shown& got, const FakeTerminal::Shown& want) {
  // Accepts the wanted value or the default that an erase leaves behind.
  auto same = [](int got_value, int want_value, int erased) {
    return got_value == want_value || got_value == erased;
  };
  // Compared strictly even for blanks: reverse decides whether the foreground or the background
  // fills the cell.
  if (got.glyph != want.glyph || got.reverse != want.reverse) return false;
  // A reversed blank is filled with its foreground, so that must match exactly, while the
  // background may be the default.
  if (want.glyph == U' ' && want.reverse) {
    return got.foreground == want.foreground && same(got.background, want.background, 49);
  }
  // The test on blink, bold and dim is one-sided: a blank may lack one it should have, since an
  // erase drops them, but may not have one that was not asked for.
  if (want.glyph == U' ') {
    return got.background == want.background && same(got.foreground, want.foreground, 39) &&
           (!got.blink || want.blink) && (!got.bold || want.bold) && (!got.dim || want.dim);
  }
  return got.foreground == want.foreground && got.background == want.background &&
         got.blink == want.blink && got.bold == want.bold && got.dim == want.dim;
}

// The terminal shows exactly `want`: glyphs, colours, cursor.
void ExpectShows(const FakeTerminal& terminal, const ShownScreen& want, const std::string& when,
                 bool monochrome = false) {
  int mismatches = 0;
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      const ShownCell& cell = want.At(row, column);
      const auto& got = terminal.At(row, column);
      // The counter goes up only on a mismatch, and the first five are printed. One misplaced move
      // can put a whole row or screen out, and the rest of the list would say nothing new.
      if (!LooksAlike(got, WantShown(cell, monochrome)) && ++mismatches <= 5) {
        ADD_FAILURE() << when << ": cell " << row << "," << column << " got U+" << std::hex
                      << static_cast<unsigned>(got.glyph) << std::dec << " fg " << got.foreground
                      << " bg " << got.background << " blink " << got.blink << " bold " << got.bold
                      << " dim " << got.dim << " reverse " << got.reverse << ", want U+" << std::hex
                      << static_cast<unsigned>(cell.glyph) << std::dec << " attribute "
                      << int(cell.attribute);
      }
    }
  }
  EXPECT_EQ(terminal.cursor_visible(), want.cursor_visible) << when;
  // A hidden cursor may rest anywhere, which lets the renderer leave out the final move.
  if (want.cursor_visible) {
    EXPECT_EQ(terminal.row(), want.cursor_row) << when;
    EXPECT_EQ(terminal.column(), want.cursor_column) << when;
  }
}

// Only the cells are set; the cursor keeps ShownScreen's own defaults.
ShownScreen Filled(std::uint8_t attribute) {
  ShownScreen screen;
  for (auto& cell : screen.cells) cell = ShownCell{U' ', attribute};
  return screen;
}

TerminalLook Look(bool utf8, GraphicsGlyphStyle graphics) {
  TerminalLook look;
  look.utf8 = utf8;
  look.graphics = graphics;
  return look;
}

// Capabilities and monochrome are left at their defaults. The "no erase" terminal below is this
// look unchanged, and Erasing builds on it.
const TerminalLook kUtf8 = Look(true, GraphicsGlyphStyle::kBraille);

TEST(TerminalRendererTest, ColoursFollowTheCgaOrderAndBlink) {
  ShownScreen screen = Filled(0x07);
  // Foregrounds 16 to 31 are the first sixteen again, blinking, so the loops cover all 256
  // attributes.
  for (int fg = 0; fg < 32; ++fg) {
    for (int bg = 0; bg < 8; ++bg) {
      // Gives each pair a cell of its own. Foreground 24 goes to row 25, columns 1 to 8, and
      // foreground 25 starts again at row 1, columns 9 to 16.
      screen.At(1 + fg % 25, 1 + bg + 8 * (fg / 25)) = ShownCell{U'x', TextAttribute(fg, bg)};
    }
  }
  TerminalRenderer renderer;
  FakeTerminal terminal;
  terminal.Feed(renderer.Render(screen, kUtf8));
  ExpectShows(terminal, screen, "first frame");
}

TEST(TerminalRendererTest, EveryCodeIsItsGlyphAndNoneSendsAControlByte) {
  TextScreen text;
  for (int code = 0; code < 256; ++code) {
    // Codes run on at 80 to a row, so code 176 is at row 3, column 17. The checks by position at
    // the end of this test rely on it.
    text.Put(1 + code / 80, 1 + code % 80, Cell{static_cast<std::uint8_t>(code), 0x1E});
  }
  const ShownScreen screen = ComposeScreen(text, nullptr, kUtf8);
  for (int code = 0; code < 256; ++code) {
    EXPECT_EQ(screen.At(1 + code / 80, 1 + code % 80).glyph,
              Cp437ToUnicode(static_cast<std::uint8_t>(code)))
        << "code " << code;
  }
  TerminalRenderer renderer;
  FakeTerminal terminal;
  terminal.Feed(renderer.Render(screen, kUtf8));
  ExpectShows(terminal, screen, "all codes");

  // Without UTF-8 every byte sent is ASCII.
  const TerminalLook ascii = Look(false, GraphicsGlyphStyle::kAscii);
  // The replacement characters are already chosen when the screen is composed, so composing and
  // rendering must be given the same look.
  const ShownScreen plain = ComposeScreen(text, nullptr, ascii);
  TerminalRenderer ascii_renderer;
  const std::string bytes = ascii_renderer.Render(plain, ascii);
  // ASSERT stops at the first byte that is not ASCII, instead of reporting each one.
  for (unsigned char byte : bytes) ASSERT_LT(byte, 0x80);
  FakeTerminal ascii_terminal;
  ascii_terminal.Feed(bytes);
  ExpectShows(ascii_terminal, plain, "ascii");
  EXPECT_EQ(plain.At(1, 66).glyph, U'A');  // 65
  EXPECT_EQ(plain.At(3, 42).glyph, U'+');  // 201, double top-left corner
  EXPECT_EQ(plain.At(3, 46).glyph, U'=');  // 205, double horizontal
  EXPECT_EQ(plain.At(2, 53).glyph, U'a');  // 132, a umlaut
  EXPECT_EQ(plain.At(3, 17).glyph, U':');  // 176, light shade of the shadows
  EXPECT_EQ(plain.At(3, 60).glyph, U'#');  // 219, full block of the logo
}

TEST(TerminalRendererTest, SendsOnlyWhatChanged) {
  const std::uint8_t grey_on_blue = TextAttribute(7, 1);
  ShownScreen screen = Filled(grey_on_blue);
  screen.cursor_row = 10;
  screen.cursor_column = 5;
  TerminalRenderer renderer;
  // The result is dropped, as this frame only sets the starting point. Every step below builds on
  // the one before: the expected bytes depend on the cursor and colours the last frame left, so
  // steps cannot be reordered or removed on their own.
  renderer.Render(screen, kUtf8);

  EXPECT_EQ(renderer.Render(screen, kUtf8), "") << "nothing changed";

  // A character typed at the cursor: the glyph and nothing else.
  screen.At(10, 5).glyph = U'X';
  screen.cursor_column = 6;
  // The cursor stands at column 5 already and drawing moves it to 6, where it is wanted, so no
  // move is sent either way.
  EXPECT_EQ(renderer.Render(screen, kUtf8), "X");

  // Elsewhere in a new colour: a move, the colour that changed, the glyph,
  // and the cursor back.
  screen.At(3, 7) = ShownCell{U'Q', TextAttribute(14, 1)};
  // Only the foreground goes out, 14 being 93; the blue background is still set.
  EXPECT_EQ(renderer.Render(screen, kUtf8), "\x1b[3;7H\x1b[93mQ\x1b[10;6H");

  // Within a row a short gap is drawn again, a long one stepped over.
  screen.At(10, 8).glyph = U'a';
  screen.At(10, 20).glyph = U'b';
  // From column 6 two steps right reach 8. The pen is still yellow from the 'Q', hence the 37.
  // After 'a' the cursor is at 9, eleven short of 20, and after 'b' it is at 21, fifteen past
  // where it belongs.
  EXPECT_EQ(renderer.Render(screen, kUtf8), "\x1b[2C\x1b[37ma\x1b[11Cb\x1b[15D");
  screen.At(10, 7).glyph = U'c';
  screen.At(10, 10).glyph = U'd';
  // The five characters are columns 6 to 10. Columns 6, 8 and 9 have not changed, but drawing one
  // or two cells again takes fewer bytes than a CSI move, which is at least three.
  EXPECT_EQ(renderer.Render(screen, kUtf8), " ca d\x1b[5D");

  // Backspace in a field: the blank before the cursor, the cursor onto it.
  screen.At(10, 5).glyph = U' ';
  screen.cursor_column = 5;
  EXPECT_EQ(renderer.Render(screen, kUtf8), "\x1b[D \x1b[D");
}

TEST(TerminalRendererTest, CursorVisibilityIsSentWhenItChanges) {
  ShownScreen screen = Filled(0x07);
  TerminalRenderer renderer;
  const std::string first = renderer.Render(screen, kUtf8);
  // Only searched for, as a first frame also holds the clear and the cells.
  EXPECT_NE(first.find("\x1b[?25h"), std::string::npos);
  screen.cursor_visible = false;
  EXPECT_EQ(renderer.Render(screen, kUtf8), "\x1b[?25l");
  EXPECT_EQ(renderer.Render(screen, kUtf8), "");
  screen.cursor_visible = true;
  screen.cursor_row = 25;
  screen.cursor_column = 80;
  // The move comes before the show, so the cursor is in place when it appears.
  EXPECT_EQ(renderer.Render(screen, kUtf8), "\x1b[25;80H\x1b[?25h");
}

TEST(TerminalRendererTest, InvalidateRedrawsEverything) {
  ShownScreen screen = Filled(TextAttribute(15, 4));
  screen.At(12, 40).glyph = U'\u2554';
  TerminalRenderer renderer;
  renderer.Render(screen, kUtf8);
  // From here the renderer may rely on nothing it sent before: cells, colours and cursor position
  // must all go out again, or the fresh terminal below will lack them.
  renderer.Invalidate();
  FakeTerminal terminal;  // a terminal that lost everything
  terminal.Feed(renderer.Render(screen, kUtf8));
  ExpectShows(terminal, screen, "after invalidate");
}

// The terminals the renderer must keep in step, by what they can erase.
struct TerminalCase {
  const char* name;
  TerminalLook look;
};

// The flags are easy to mix up at the call: back-colour erase, ECH, EL, monochrome, then REP.
// UTF-8 and Braille come from kUtf8.
TerminalLook Erasing(bool back_colour_erase, bool characters, bool to_line_end, bool monochrome,
                     bool repeats = false) {
  TerminalLook look = kUtf8;
  look.capabilities.known = look.capabilities.cursor_addressing = true;
  look.capabilities.back_colour_erase = back_colour_erase;
  look.capabilities.erase_characters = characters;
  look.capabilities.erase_to_line_end = to_line_end;
  look.capabilities.repeat_character = repeats;
  look.monochrome = monochrome;
  return look;
}

TerminalLook WithRepeat(TerminalLook look) {
  look.capabilities.repeat_character = true;
  return look;
}

// A terminal that said it repeats UTF-8 characters too.
TerminalLook RepeatingUtf8(TerminalLook look) {
  look.repeats_utf8 = true;
  return look;
}

// Built at start-up from kUtf8, so it must stay below it: within a source file such objects are
// initialised in the order they are defined.
const std::vector<TerminalCase> kTerminals = {
    {"no erase", kUtf8},
    {"bce, ech, el", Erasing(true, true, true, false)},
    {"ech and el without bce", Erasing(false, true, true, false)},
    {"bce and el only", Erasing(true, false, true, false)},
    {"monochrome, ech and el without bce", Erasing(false, true, true, true)},
    {"monochrome, bce, ech, el", Erasing(true, true, true, true)},
    {"rep alone", WithRepeat(kUtf8)},
    {"bce, ech, el, rep (xterm)", Erasing(true, true, true, false, true)},
    {"el and rep without bce", Erasing(false, false, true, false, true)},
    {"monochrome, ech, el, rep", Erasing(false, true, true, true, true)},
    {"bce, ech, el, rep of UTF-8 too (VTE)", RepeatingUtf8(Erasing(true, true, true, false, true))},
    {"rep of UTF-8 too, nothing else", RepeatingUtf8(WithRepeat(kUtf8))},
};

TEST(TerminalRendererTest, RandomEditsKeepTheTerminalInStep) {
  for (const auto& terminal_case : kTerminals) {
    SCOPED_TRACE(terminal_case.name);
    const TerminalLook& look = terminal_case.look;
    // Seeded afresh for each terminal, and no draw depends on the look, so all of them go through
    // the same edits and a failure can be repeated with the same standard library.
    std::mt19937 random(20240601);
    auto pick = [&random](int low, int high) {
      return std::uniform_int_distribution<int>(low, high)(random);
    };
    // U+2800 is the Braille pattern without dots. It looks empty but is not a space, so it must be
    // sent as a character and never be replaced by an erase.
    const std::array<char32_t, 6> glyphs = {U' ', U'A', U'\u2550', U'\u2588', U'\u00e4', U'\u2800'};
    ShownScreen screen = Filled(0x17);
    TerminalRenderer renderer;
    FakeTerminal terminal(look);
    for (int frame = 0; frame < 300; ++frame) {
      // About one frame in four is a heavy one with 100 to 400 edits; the others have 0 to 12, so
      // both near-full redraws and sparse changes occur.
      const int edits = pick(0, 3) == 0 ? pick(100, 400) : pick(0, 12);
      for (int i = 0; i < edits; ++i) {
        ShownCell& cell = screen.At(pick(1, kScreenRows), pick(1, kScreenColumns));
        cell.glyph = glyphs[static_cast<size_t>(pick(0, 5))];
        // Two edits in three keep the cell's colours, which leaves stretches of one colour with
        // different glyphs.
        if (pick(0, 2) == 0) cell.attribute = static_cast<std::uint8_t>(pick(0, 255));
      }
      // Runs of one cell, some to the row's end, as windows and their
      // frames leave them; mostly blanks.
      for (int run = pick(0, 3); run > 0; --run) {
        const int row = pick(1, kScreenRows), first = pick(1, kScreenColumns);
        // Half of the runs go to column 80, where erasing to the line's end becomes possible.
        const int last = pick(0, 1) == 0 ? kScreenColumns : pick(first, kScreenColumns);
        const auto attribute = static_cast<std::uint8_t>(pick(0, 255));
        const char32_t glyph = pick(0, 2) == 0 ? glyphs[static_cast<size_t>(pick(1, 5))] : U' ';
        for (int column = first; column <= last; ++column) {
          screen.At(row, column) = ShownCell{glyph, attribute};
        }
      }
      // In the frames where the whole screen is replaced further down, these three values are lost
      // again and the cursor takes its defaults.
      screen.cursor_row = pick(1, kScreenRows);
      screen.cursor_column = pick(1, kScreenColumns);
      screen.cursor_visible = pick(0, 4) != 0;
      // Happens at frames 96, 193 and 290. The emulator is not reset, so the full redraw must also
      // cover whatever was still on it.
      if (frame % 97 == 96) renderer.Invalidate();
      // Now and then the whole screen in one cell, as when every window
      // has closed, and back.
      if (frame % 41 == 40) screen = Filled(static_cast<std::uint8_t>(pick(0, 255)));
      terminal.Feed(renderer.Render(screen, look));
      ExpectShows(terminal, screen, "frame " + std::to_string(frame), look.monochrome);
      // Each frame builds on the last, so after one mismatch the following frames would mostly
      // report it again.
      if (HasFailure()) return;
    }
  }
}

// The bytes for one change on a screen of "x" in light grey on blue, the
// cursor hidden, by what the terminal can erase.
TEST(TerminalRendererTest, RunsOfBlanksAreErasedWhereThatIsShorter) {
  const TerminalLook all = Erasing(true, true, true, false);
  const TerminalLook no_bce = Erasing(false, true, true, false);
  const TerminalLook no_el = Erasing(true, true, false, false);
  const TerminalLook no_ech = Erasing(true, false, true, false);
  const TerminalLook mono = Erasing(false, true, true, true);
  const std::uint8_t grey_on_blue = TextAttribute(7, 1);
  const std::uint8_t grey_on_red = TextAttribute(7, 4);
  // Blue on light grey has the lighter colour behind, so it becomes reverse video.
  const std::uint8_t reverse = MonochromeAttribute(TextAttribute(1, 7));
  struct Case {
    const char* name;
    TerminalLook look;
    int first, last;  // blanked on row 5
    std::uint8_t blank_attribute;
    int changed_after;  // a 'y' there too, 0 for none
    std::string want;
  };
  const std::string twenty(20, ' ');
  // The choice goes by bytes. "\x1b[5X" is 4 bytes, so it beats 5 spaces and only equals 4, where
  // spaces are kept. With a change behind the run the step over it counts too: 20 blanks cost 5 +
  // 5 bytes against 20, but 7 blanks cost 4 + 4 against 7 and are drawn. Without back-colour erase
  // the blue would be lost, so spaces are sent at any length; plain monochrome blanks are in the
  // default colours and may still be erased.
  const std::vector<Case> cases = {
      {"20 blanks", all, 11, 30, grey_on_blue, 0, "\x1b[5;11H\x1b[20X"},
      {"20 blanks without bce", no_bce, 11, 30, grey_on_blue, 0, "\x1b[5;11H" + twenty},
      {"20 blanks without ech", no_ech, 11, 30, grey_on_blue, 0, "\x1b[5;11H" + twenty},
      {"3 blanks: spaces are shorter", all, 11, 13, grey_on_blue, 0, "\x1b[5;11H   "},
      {"4 blanks: as long erased, so spaces", all, 11, 14, grey_on_blue, 0, "\x1b[5;11H    "},
      {"5 blanks", all, 11, 15, grey_on_blue, 0, "\x1b[5;11H\x1b[5X"},
      {"to the row's end", all, 41, 80, grey_on_blue, 0, "\x1b[5;41H\x1b[K"},
      {"to the row's end without el", no_el, 41, 80, grey_on_blue, 0, "\x1b[5;41H\x1b[40X"},
      {"to the row's end without bce", no_bce, 77, 80, grey_on_blue, 0, "\x1b[5;77H    "},
      {"in another colour", all, 11, 30, grey_on_red, 0, "\x1b[5;11H\x1b[41m\x1b[20X"},
      {"a change after the run", all, 11, 30, grey_on_blue, 31, "\x1b[5;11H\x1b[20X\x1b[20Cy"},
      {"a change just after a short run", all, 11, 17, grey_on_blue, 18, "\x1b[5;11H       y"},
      {"monochrome without bce", mono, 11, 30, MonochromeAttribute(grey_on_blue), 0,
       "\x1b[5;11H\x1b[20X"},
      {"monochrome reverse: never erased", mono, 11, 30, reverse, 0, "\x1b[5;11H\x1b[7m" + twenty},
  };
  for (const auto& c : cases) {
    // The 'x' cells use the same mapped attribute as the plain blanks, so no SGR code appears in
    // the expected bytes unless the case changes the colours.
    std::uint8_t base = c.look.monochrome ? MonochromeAttribute(grey_on_blue) : grey_on_blue;
    ShownScreen screen;
    for (auto& cell : screen.cells) cell = ShownCell{U'x', base};
    screen.cursor_visible = false;
    TerminalRenderer renderer;
    FakeTerminal terminal(c.look);
    terminal.Feed(renderer.Render(screen, c.look));
    for (int column = c.first; column <= c.last; ++column) {
      screen.At(5, column) = ShownCell{U' ', c.blank_attribute};
    }
    if (c.changed_after != 0) screen.At(5, c.changed_after).glyph = U'y';
    const std::string bytes = renderer.Render(screen, c.look);
    EXPECT_EQ(bytes, c.want) << c.name;
    // The same bytes are also played back, so an expected string that would not give the right
    // picture fails as well.
    terminal.Feed(bytes);
    ExpectShows(terminal, screen, c.name, c.look.monochrome);
  }
}

// The bytes for one change on row 5 of a screen of "x" in light grey on
// blue, the cursor hidden, with and without REP: a run of one ASCII cell
// goes out as the cell and a repeat where that is shorter; a run of a
// UTF-8 character likewise where the terminal said it repeats those, and is
// drawn elsewhere, as terminfo's rep sends one byte.
TEST(TerminalRendererTest, RunsOfOneCellAreRepeatedWhereTheTerminalHasRep) {
  const TerminalLook rep = Erasing(true, true, true, false, true);
  const TerminalLook no_rep = Erasing(true, true, true, false, false);
  const TerminalLook rep_only = WithRepeat(kUtf8);
  const TerminalLook rep_utf8 = RepeatingUtf8(rep);
  const std::uint8_t grey_on_blue = TextAttribute(7, 1);
  const std::uint8_t white_on_blue = TextAttribute(15, 1);
  // std::string(count, ch) repeats a single byte, which does not do for "═", three bytes long in
  // UTF-8.
  auto times = [](int count, std::string_view text) {
    std::string out;
    for (int i = 0; i < count; ++i) out += text;
    return out;
  };
  struct Case {
    const char* name;
    TerminalLook look;
    int first, last;  // row 5, in `glyph` and `attribute`
    char32_t glyph;
    std::uint8_t attribute;
    int unchanged_from, unchanged_to;  // already so before, 0 for none
    int changed_after;                 // a 'y' there too, 0 for none
    std::string want;
  };
  // Again the shorter form wins and a tie is drawn. Six 'y' cost 6 bytes against 1 + 4 with REP,
  // five cost the same either way. "═" is 3 bytes, so two cells are 6 against 3 + 4, but three are
  // 9 against 7. A run may pass over cells that already hold the same thing, though it stops at
  // the last one that changed: with 21 to 30 already right, only 11 to 20 go out, one character
  // and nine repeats.
  const std::vector<Case> cases = {
      {"a line of 78", rep, 2, 79, U'-', white_on_blue, 0, 0, 0, "\x1b[5;2H\x1b[97m-\x1b[77b"},
      {"a line of 78 without rep", no_rep, 2, 79, U'-', white_on_blue, 0, 0, 0,
       "\x1b[5;2H\x1b[97m" + std::string(78, '-')},
      {"a frame line of 78: UTF-8, drawn", rep, 2, 79, U'═', white_on_blue, 0, 0, 0,
       "\x1b[5;2H\x1b[97m" + times(78, "═")},
      {"a frame line of 78 where UTF-8 repeats", rep_utf8, 2, 79, U'═', white_on_blue, 0, 0, 0,
       "\x1b[5;2H\x1b[97m═\x1b[77b"},
      {"2 frame cells where UTF-8 repeats: drawn", rep_utf8, 11, 12, U'═', grey_on_blue, 0, 0, 0,
       "\x1b[5;11H══"},
      {"3 frame cells", rep_utf8, 11, 13, U'═', grey_on_blue, 0, 0, 0, "\x1b[5;11H═\x1b[2b"},
      {"UTF-8 repeats said, but no rep", RepeatingUtf8(no_rep), 11, 20, U'═', grey_on_blue, 0, 0, 0,
       "\x1b[5;11H" + times(10, "═")},
      {"5 letters: drawn", rep, 11, 15, U'y', grey_on_blue, 0, 0, 0, "\x1b[5;11Hyyyyy"},
      {"6 letters", rep, 11, 16, U'y', grey_on_blue, 0, 0, 0, "\x1b[5;11Hy\x1b[5b"},
      {"to the last column, then a change on the next row", rep, 41, 80, U'-', white_on_blue, 0, 0,
       0, "\x1b[5;41H\x1b[97m-\x1b[39b"},
      {"over cells that were already so", rep, 11, 30, U'y', grey_on_blue, 15, 20, 0,
       "\x1b[5;11Hy\x1b[19b"},
      {"ending at the last change", rep, 11, 30, U'y', grey_on_blue, 21, 30, 0,
       "\x1b[5;11Hy\x1b[9b"},
      {"a like cell just after the run joins it", rep, 11, 30, U'y', grey_on_blue, 0, 0, 31,
       "\x1b[5;11Hy\x1b[20b"},
      {"blanks without erase", rep_only, 11, 30, U' ', grey_on_blue, 0, 0, 0,
       "\x1b[5;11H \x1b[19b"},
      {"blanks and a change: shorter than erase and step", rep, 11, 30, U' ', grey_on_blue, 0, 0,
       31, "\x1b[5;11H \x1b[19by"},
      {"blanks to the row's end: erased", rep, 41, 80, U' ', grey_on_blue, 0, 0, 0,
       "\x1b[5;41H\x1b[K"},
  };
  for (const auto& c : cases) {
    ShownScreen screen;
    for (auto& cell : screen.cells) cell = ShownCell{U'x', grey_on_blue};
    // Puts the target cells in place before the first frame, so that they count as unchanged in
    // the second. With 0 the loop does not run.
    for (int column = c.unchanged_from; c.unchanged_from != 0 && column <= c.unchanged_to;
         ++column) {
      screen.At(5, column) = ShownCell{c.glyph, c.attribute};
    }
    screen.cursor_visible = false;
    TerminalRenderer renderer;
    FakeTerminal terminal(c.look);
    terminal.Feed(renderer.Render(screen, c.look));
    for (int column = c.first; column <= c.last; ++column) {
      screen.At(5, column) = ShownCell{c.glyph, c.attribute};
    }
    if (c.changed_after != 0) screen.At(5, c.changed_after).glyph = U'y';
    std::string bytes = renderer.Render(screen, c.look);
    EXPECT_EQ(bytes, c.want) << c.name;
    terminal.Feed(bytes);
    ExpectShows(terminal, screen, c.name);
    // The cursor is where the renderer thinks: the next change lands right.
    screen.At(6, 1).glyph = U'z';
    // On the same row as the run, so it shows a wrong idea of how far REP moved the cursor. When
    // the run itself ended in column 80 the cursor is still there, as nothing wraps.
    screen.At(5, 80).glyph = U'z';
    bytes = renderer.Render(screen, c.look);
    terminal.Feed(bytes);
    ExpectShows(terminal, screen, std::string(c.name) + ", then one more change");
  }
}

// A run ends where the colour or the character changes: REP never
// repeats over a cell that is not the same.
TEST(TerminalRendererTest, RepeatNeverCrossesADifferentCell) {
  const TerminalLook rep = Erasing(true, true, true, false, true);
  ShownScreen screen = Filled(TextAttribute(7, 1));
  screen.cursor_visible = false;
  TerminalRenderer renderer;
  FakeTerminal terminal(rep);
  terminal.Feed(renderer.Render(screen, rep));
  for (int column = 1; column <= 80; ++column) {
    // Two runs of forty with one character but different colours. They must go out as two repeats
    // with a colour change between them, and no move, as the first one leaves the cursor at column
    // 41.
    screen.At(3, column) = ShownCell{U'-', TextAttribute(column <= 40 ? 15 : 14, 1)};
    // Nine dashes, then a '+', over and over. This row is not in the expected start; a repeat that
    // ran over a '+' would show in the picture at the end.
    screen.At(4, column) = ShownCell{column % 10 == 0 ? U'+' : U'-', TextAttribute(15, 1)};
  }
  const std::string bytes = renderer.Render(screen, rep);
  const std::string want_start = "\x1b[3H\x1b[97m-\x1b[39b\x1b[93m-\x1b[39b";
  EXPECT_EQ(bytes.substr(0, want_start.size()), want_start);
  terminal.Feed(bytes);
  ExpectShows(terminal, screen, "two colours, and a tee every ten");
}

// Every window closed at once: one clear in the colours of the blanks where
// the terminal erases in colour, rather than each row erased.
TEST(TerminalRendererTest, AWholeScreenBlankedIsOneClear) {
  const std::uint8_t grey_on_blue = TextAttribute(7, 1);
  ShownScreen title = Filled(grey_on_blue);
  // A large block in other colours, so that blanking it changes far more than a single clear
  // costs.
  for (int row = 3; row <= 22; ++row) {
    for (int column = 5; column <= 76; ++column) {
      title.At(row, column) = ShownCell{row == 3 ? U'═' : U'T', TextAttribute(15, 4)};
    }
  }
  title.cursor_visible = false;
  ShownScreen blank = Filled(grey_on_blue);
  blank.cursor_visible = false;
  ShownScreen one_window = blank;  // the next screen's first window
  for (int column = 20; column <= 59; ++column) one_window.At(5, column).glyph = U'=';
  struct Case {
    const char* name;
    TerminalLook look;
    ShownScreen next;
    std::string want;  // empty: not cleared, only shown right
  };
  // The colours precede the clear because the erase takes its background from them. They also stay
  // set afterwards, so the forty '=' of the window need only a move, the character and "\x1b[39b".
  const std::vector<Case> cases = {
      {"bce", Erasing(true, true, true, false), blank, "\x1b[0;37;44m\x1b[H\x1b[2J"},
      {"bce and rep, a window drawn at once", Erasing(true, true, true, false, true), one_window,
       "\x1b[0;37;44m\x1b[H\x1b[2J\x1b[5;20H=\x1b[39b"},
      {"without bce, erased row by row", Erasing(false, true, true, false), blank, ""},
  };
  for (const auto& c : cases) {
    TerminalRenderer renderer;
    FakeTerminal terminal(c.look);
    terminal.Feed(renderer.Render(title, c.look));
    const std::string bytes = renderer.Render(c.next, c.look);
    if (!c.want.empty()) {
      EXPECT_EQ(bytes, c.want) << c.name;
    } else {
      // Clearing here would leave all cells in the default background and force a redraw of the
      // whole blue screen.
      EXPECT_EQ(bytes.find("\x1b[2J"), std::string::npos) << c.name;
    }
    terminal.Feed(bytes);
    ExpectShows(terminal, c.next, c.name);
    // A few changes later the screen is not cleared again.
    ShownScreen typed = c.next;
    // One changed cell must cost one move and one character. More bytes would mean the renderer
    // had not recorded what the clear left on the screen.
    typed.At(10, 10).glyph = U'A';
    EXPECT_EQ(renderer.Render(typed, c.look), "\x1b[10;10HA") << c.name;
  }
}

TEST(TerminalRendererTest, FirstFrameClearsInTheColoursOfMostBlanks) {
  ShownScreen screen = Filled(TextAttribute(7, 1));
  // Ten blanks on black against nearly two thousand on blue: the clear must follow the majority
  // and these be put right afterwards.
  for (int column = 1; column <= 10; ++column) screen.At(2, column).attribute = 0x07;
  screen.At(3, 5) = ShownCell{U'A', TextAttribute(15, 1)};
  screen.At(3, 6) = ShownCell{U'B', TextAttribute(15, 1)};
  screen.cursor_visible = false;
  struct Case {
    const char* name;
    TerminalLook look;
    std::string want_start;
  };
  // With back-colour erase the blue comes from the clear, so just the ten black blanks and the two
  // letters follow. Without it the clear leaves the default background and each row is drawn in
  // spaces. In monochrome light grey on blue and on black look the same, a plain blank, so the
  // clear does for both and only the bold letters are sent.
  const std::vector<Case> cases = {
      {"bce", Erasing(true, true, true, false),
       "\x1b[0;37;44m\x1b[H\x1b[2J\x1b[2H\x1b[40m\x1b[10X\x1b[3;5H\x1b[97;44mAB\x1b[?25l"},
      {"without bce every cell is drawn", Erasing(false, true, true, false),
       "\x1b[0m\x1b[H\x1b[2J\x1b[0;37;44m" + std::string(80, ' ') + "\x1b[2H\x1b[40m"},
      {"monochrome", Erasing(false, true, true, true),
       "\x1b[0m\x1b[H\x1b[2J\x1b[3;5H\x1b[1mAB\x1b[?25l"},
  };
  for (const auto& c : cases) {
    ShownScreen shown = screen;
    if (c.look.monochrome) {
      for (auto& cell : shown.cells) cell.attribute = MonochromeAttribute(cell.attribute);
    }
    TerminalRenderer renderer;
    const std::string bytes = renderer.Render(shown, c.look);
    // Just the start is compared, since the case without back-colour erase goes on for the rest of
    // the rows; the picture below covers the remainder.
    EXPECT_EQ(bytes.substr(0, c.want_start.size()), c.want_start) << c.name;
    FakeTerminal terminal(c.look);
    terminal.Feed(bytes);
    ExpectShows(terminal, shown, c.name, c.look.monochrome);
  }
}

// Every colour pair of the screens, and what it must look like without
// colour: the lighter colour behind the text gives reverse video, light text
// bold, dark text dim.
TEST(TerminalRendererTest, MonochromeLooksKeepTheScreensApart) {
  struct Case {
    const char* what;
    std::uint8_t attribute;
    MonochromeLook want;
  };
  // The members are reverse, intensity and blink, in that order; intensity is 1 for bold, -1 for
  // dim and 0 for normal.
  const MonochromeLook normal{}, bold{false, 1, false}, dim{false, -1, false},
      reverse{true, 0, false};
  auto blinking = [](MonochromeLook look) {
    look.blink = true;
    return look;
  };
  const std::vector<Case> cases = {
      {"entry windows, soft-key digits: light grey on blue", TextAttribute(7, 1), normal},
      {"titles and values: white on blue", TextAttribute(15, 1), bold},
      {"field being edited, soft-key labels: blue on light grey", TextAttribute(1, 7), reverse},
      {"Defaults windows: black on green", TextAttribute(0, 2), reverse},
      {"help, wait and error frames: black on cyan", TextAttribute(0, 3), reverse},
      {"frames and the error window: light grey on red", TextAttribute(7, 4), normal},
      {"maker window frame: white on red", TextAttribute(15, 4), bold},
      {"print window frame: yellow on green", TextAttribute(14, 2), bold},
      {"message window: yellow on blue", TextAttribute(14, 1), bold},
      {"shadows: dark grey on black", TextAttribute(8, 0), dim},
      {"wait window shadow: blue on black", TextAttribute(1, 0), dim},
      {"graphics: white on black", TextAttribute(15, 0), bold},
      {"black on black", TextAttribute(0, 0), dim},
      {"Esc captions: blinking white on blue", TextAttribute(31, 1), blinking(bold)},
      {"title caption: blinking light grey on blue", TextAttribute(23, 1), blinking(normal)},
      {"help caption: blinking black on cyan", TextAttribute(16, 3), blinking(reverse)},
  };
  for (const auto& c : cases) {
    // Looks are compared rather than attributes, as many colour pairs share one look: white on
    // blue and yellow on green are both bold.
    EXPECT_EQ(MonochromeLookOf(c.attribute), c.want) << c.what;
    // The attribute standing for the look looks the same.
    EXPECT_EQ(MonochromeLookOf(MonochromeAttribute(c.attribute)), c.want) << c.what;
  }
}

// From one look to the next: only what changes, never a colour.
TEST(TerminalRendererTest, MonochromeSendsOnlyTheAttributesThatChange) {
  // No erase and no repeat, so the changed cell comes out as a plain character behind its
  // attribute codes.
  const TerminalLook mono = Erasing(false, false, false, true);
  struct Case {
    std::uint8_t from, to;
    std::string want;
  };
  const std::uint8_t plain = TextAttribute(7, 1), bold = TextAttribute(15, 1),
                     dim = TextAttribute(8, 0), reverse = TextAttribute(0, 3),
                     blinking_bold = TextAttribute(31, 1);
  // Bold and dim have no off code of their own, only 22 for both, so bold to dim needs "22;2"
  // while reverse to bold can be "1;27". The last case changes the colours but not the look, so no
  // SGR is sent at all.
  const std::vector<Case> cases = {
      {plain, reverse, "\x1b[7mz"},         {reverse, bold, "\x1b[1;27mz"},
      {bold, dim, "\x1b[22;2mz"},           {dim, plain, "\x1b[22mz"},
      {plain, blinking_bold, "\x1b[1;5mz"}, {blinking_bold, plain, "\x1b[22;25mz"},
      {plain, TextAttribute(7, 4), "z"},
  };
  for (const auto& c : cases) {
    ShownScreen screen = Filled(c.from);
    screen.cursor_visible = false;
    screen.At(1, 1).glyph = U'y';
    TerminalRenderer renderer;
    // Made monochrome so that any colour code fails, in the first frame as well as in the change.
    FakeTerminal terminal(false, true);
    terminal.Feed(renderer.Render(screen, mono));
    screen.At(1, 2) = ShownCell{U'z', c.to};
    const std::string bytes = renderer.Render(screen, mono);
    EXPECT_EQ(bytes, "\x1b[1;2H" + c.want) << int(c.from) << " to " << int(c.to);
    terminal.Feed(bytes);
    ExpectShows(terminal, screen, "monochrome", true);
  }
}

TEST(TerminalRendererTest, GraphicsShowThroughCellsOfCodeZeroOnBlack) {
  GraphicsScreen graphics;
  graphics.SetPlotArea(0, 0, 639, 199);
  graphics.PlotLine(0, 0, 639, 0);  // along the top pixel row
  TextScreen text;
  // The line runs under all of row 1, so these two cells show what hides it: a character, and a
  // code 0 whose attribute is not that of an untouched cell.
  text.Put(1, 2, Cell{'A', TextAttribute(14, 1)});
  text.Put(1, 3, Cell{0, TextAttribute(7, 0)});  // code 0 in a colour: a blank

  const ShownScreen shown = ComposeScreen(text, &graphics, kUtf8);
  EXPECT_EQ(shown.At(1, 1).glyph, GraphicsCellGlyph(graphics, 1, 1, GraphicsGlyphStyle::kBraille));
  // Needed because the check above compares with the function that makes the glyph: if both came
  // out blank it would still pass.
  EXPECT_NE(shown.At(1, 1).glyph, U' ');
  EXPECT_EQ(shown.At(1, 1).attribute, TextAttribute(15, 0));
  // A cell without dots is a blank, which may be erased and repeated.
  EXPECT_EQ(shown.At(2, 1), (ShownCell{U' ', TextAttribute(15, 0)}));
  EXPECT_EQ(shown.At(1, 2), (ShownCell{U'A', TextAttribute(14, 1)}));
  EXPECT_EQ(shown.At(1, 3), (ShownCell{U' ', TextAttribute(7, 0)}));

  const TerminalLook console = Look(true, GraphicsGlyphStyle::kBlock);
  EXPECT_EQ(ComposeScreen(text, &graphics, console).At(1, 1).glyph,
            GraphicsCellGlyph(graphics, 1, 1, GraphicsGlyphStyle::kBlock));
  // Without graphics the same untouched cell is a blank of attribute 0; the white on black seen
  // above comes from the graphics.
  EXPECT_EQ(ComposeScreen(text, nullptr, kUtf8).At(1, 1), (ShownCell{U' ', 0}));
}

TEST(TerminalRendererTest, LookFollowsLocaleAndTerminal) {
  struct Case {
    std::string term, locale;
    bool utf8;
    GraphicsGlyphStyle graphics;
  };
  // The locale decides first: without UTF-8, which may be spelt "UTF-8" or "utf8", the graphics
  // are ASCII on any terminal, and an empty locale counts as without. Only then does the terminal
  // matter, "linux" getting blocks and the others here Braille.
  const std::vector<Case> cases = {
      {"xterm-256color", "C.UTF-8", true, GraphicsGlyphStyle::kBraille},
      {"screen-256color", "en_US.utf8", true, GraphicsGlyphStyle::kBraille},
      {"linux", "de_DE.UTF-8", true, GraphicsGlyphStyle::kBlock},
      {"xterm", "C", false, GraphicsGlyphStyle::kAscii},
      {"xterm", "de_DE.ISO-8859-1", false, GraphicsGlyphStyle::kAscii},
      {"linux", "", false, GraphicsGlyphStyle::kAscii},
  };
  for (const auto& c : cases) {
    const TerminalLook look = LookFor(c.term, c.locale);
    EXPECT_EQ(look.utf8, c.utf8) << c.term << " " << c.locale;
    EXPECT_EQ(look.graphics, c.graphics) << c.term << " " << c.locale;
  }
}

TEST(TerminalRendererTest, TooSmallNoticeFitsTheTerminal) {
  // One size too small both ways, one short by a single column, and one so narrow that the text
  // has to be wrapped.
  for (const auto& [columns, rows] :
       std::vector<std::pair<int, int>>{{60, 20}, {79, 25}, {12, 9}}) {
    // The emulator is always 80 x 25, larger than the size the notice is told, so text that would
    // not fit shows up beyond `columns` instead of piling up in the last column.
    FakeTerminal terminal;
    terminal.Feed(TooSmallNotice(columns, rows));
    std::string text;
    for (int row = 1; row <= rows; ++row) {
      for (int column = columns + 1; column <= kScreenColumns; ++column) {
        EXPECT_EQ(terminal.At(row, column).glyph, U' ')
            << columns << "x" << rows << ": text past the right edge at " << row << "," << column;
      }
      for (int column = 1; column <= columns; ++column) {
        text += static_cast<char>(terminal.At(row, column).glyph);
      }
      // Keeps the last word of one row apart from the first of the next when a row is filled to
      // its edge. Text placed below `rows` is not collected, so its words would be missing from
      // the searches.
      text += ' ';
    }
    std::string words;  // the lines joined, blanks collapsed
    for (char ch : text) {
      // Drops blanks at the start and after another blank, so the phrases are found wherever the
      // lines were broken or indented.
      if (ch != ' ' || (!words.empty() && words.back() != ' ')) words += ch;
    }
    EXPECT_NE(words.find("at least 80 x 25"), std::string::npos) << words;
    EXPECT_NE(words.find("this one is " + std::to_string(columns) + " x " + std::to_string(rows)),
              std::string::npos)
        << words;
    // The emulator starts with the cursor shown, so the notice itself must hide it.
    EXPECT_FALSE(terminal.cursor_visible());
  }
}

}  // namespace
}  // namespace zelvo::platform
