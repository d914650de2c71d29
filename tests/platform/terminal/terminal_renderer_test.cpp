#include "platform/terminal/terminal_renderer.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "platform/text/cp437.h"
#include "platform/graphics/graphics_glyphs.h"
#include "platform/graphics/graphics_screen.h"

namespace zelvo::platform {
namespace {

// SGR codes each CGA colour must come out as.
constexpr std::array<int, 16> kWantForeground = {30, 34, 32, 36, 31, 35, 33, 37,
                                                 90, 94, 92, 96, 91, 95, 93, 97};
constexpr std::array<int, 8> kWantBackground = {40, 44, 42, 46, 41, 45, 43, 47};

// A terminal that knows only what the renderer may send: CUP, CUF, ED 2,
// SGR with the codes in use, cursor visibility and UTF-8 text. Anything else
// fails the test, so a stray byte cannot hide.
class FakeTerminal {
 public:
  struct Shown {
    char32_t glyph = U' ';
    int foreground = 39;
    int background = 49;
    bool blink = false;
  };

  void Feed(const std::string& bytes) {
    size_t i = 0;
    while (i < bytes.size()) {
      const auto byte = static_cast<unsigned char>(bytes[i]);
      if (byte == 0x1b) {
        i = Control(bytes, i);
      } else if (byte < 0x20 || byte == 0x7f) {
        ADD_FAILURE() << "control byte " << int(byte) << " at " << i;
        ++i;
      } else {
        i = Text(bytes, i);
      }
    }
  }

  const Shown& At(int row, int column) const { return cells_[Index(row, column)]; }
  int row() const { return row_; }
  int column() const { return column_; }
  bool cursor_visible() const { return cursor_visible_; }

 private:
  static size_t Index(int row, int column) {
    return static_cast<size_t>((row - 1) * kScreenColumns + column - 1);
  }

  size_t Control(const std::string& bytes, size_t i) {
    if (i + 1 >= bytes.size() || bytes[i + 1] != '[') {
      ADD_FAILURE() << "escape that is not CSI at " << i;
      return i + 1;
    }
    size_t end = i + 2;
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
    if (!parameters.empty() && parameters[0] != '?') {
      size_t start = 0;
      for (;;) {
        const size_t semicolon = parameters.find(';', start);
        numbers.push_back(std::stoi("0" + parameters.substr(start, semicolon - start)));
        if (semicolon == std::string::npos) break;
        start = semicolon + 1;
      }
    }
    auto number = [&](size_t k, int fallback) {
      return k < numbers.size() && numbers[k] != 0 ? numbers[k] : fallback;
    };
    switch (bytes[end]) {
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
      case 'J':
        EXPECT_EQ(parameters, "2");
        cells_.fill(Shown{U' ', pen_.foreground, pen_.background, false});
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
    if (code == 0) {
      pen_ = Shown{};
    } else if ((code >= 30 && code <= 37) || (code >= 90 && code <= 97)) {
      pen_.foreground = code;
    } else if (code >= 40 && code <= 47) {
      pen_.background = code;
    } else if (code == 5 || code == 25) {
      pen_.blink = code == 5;
    } else {
      ADD_FAILURE() << "unexpected SGR " << code;
    }
  }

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
    EXPECT_FALSE(glyph >= 0x80 && glyph < 0xA0)
        << "C1 control U+" << std::hex << static_cast<unsigned>(glyph);
    Shown cell = pen_;
    cell.glyph = glyph;
    cells_[Index(row_, column_)] = cell;
    // Autowrap is off: the last column takes every further character.
    if (column_ < kScreenColumns) ++column_;
    return i + length;
  }

  std::array<Shown, kScreenRows * kScreenColumns> cells_{};
  Shown pen_;
  int row_ = 1;
  int column_ = 1;
  bool cursor_visible_ = true;
};

// The terminal shows exactly `want`: glyphs, colours, cursor.
void ExpectShows(const FakeTerminal& terminal, const ShownScreen& want, const std::string& when) {
  int mismatches = 0;
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      const ShownCell& cell = want.At(row, column);
      const auto& got = terminal.At(row, column);
      const bool same = got.glyph == cell.glyph &&
                        got.foreground == kWantForeground[ForegroundOf(cell.attribute)] &&
                        got.background == kWantBackground[BackgroundOf(cell.attribute)] &&
                        got.blink == BlinksIn(cell.attribute);
      if (!same && ++mismatches <= 5) {
        ADD_FAILURE() << when << ": cell " << row << "," << column << " got U+" << std::hex
                      << static_cast<unsigned>(got.glyph) << std::dec << " fg " << got.foreground
                      << " bg " << got.background << " blink " << got.blink << ", want U+"
                      << std::hex << static_cast<unsigned>(cell.glyph) << std::dec << " attribute "
                      << int(cell.attribute);
      }
    }
  }
  EXPECT_EQ(terminal.cursor_visible(), want.cursor_visible) << when;
  if (want.cursor_visible) {
    EXPECT_EQ(terminal.row(), want.cursor_row) << when;
    EXPECT_EQ(terminal.column(), want.cursor_column) << when;
  }
}

ShownScreen Filled(std::uint8_t attribute) {
  ShownScreen screen;
  for (auto& cell : screen.cells) cell = ShownCell{U' ', attribute};
  return screen;
}

const TerminalLook kUtf8{true, GraphicsGlyphStyle::kBraille};

TEST(TerminalRendererTest, ColoursFollowTheCgaOrderAndBlink) {
  ShownScreen screen = Filled(0x07);
  for (int fg = 0; fg < 32; ++fg) {
    for (int bg = 0; bg < 8; ++bg) {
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
  const TerminalLook ascii{false, GraphicsGlyphStyle::kAscii};
  const ShownScreen plain = ComposeScreen(text, nullptr, ascii);
  TerminalRenderer ascii_renderer;
  const std::string bytes = ascii_renderer.Render(plain, ascii);
  for (unsigned char byte : bytes) ASSERT_LT(byte, 0x80);
  FakeTerminal ascii_terminal;
  ascii_terminal.Feed(bytes);
  ExpectShows(ascii_terminal, plain, "ascii");
  EXPECT_EQ(plain.At(1, 66).glyph, U'A');  // 65
  EXPECT_EQ(plain.At(3, 42).glyph, U'+');  // 201, double top-left corner
  EXPECT_EQ(plain.At(3, 46).glyph, U'=');  // 205, double horizontal
  EXPECT_EQ(plain.At(2, 53).glyph, U'a');  // 132, a umlaut
}

TEST(TerminalRendererTest, SendsOnlyWhatChanged) {
  const std::uint8_t grey_on_blue = TextAttribute(7, 1);
  ShownScreen screen = Filled(grey_on_blue);
  screen.cursor_row = 10;
  screen.cursor_column = 5;
  TerminalRenderer renderer;
  renderer.Render(screen, kUtf8);

  EXPECT_EQ(renderer.Render(screen, kUtf8), "") << "nothing changed";

  // A character typed at the cursor: the glyph and nothing else.
  screen.At(10, 5).glyph = U'X';
  screen.cursor_column = 6;
  EXPECT_EQ(renderer.Render(screen, kUtf8), "X");

  // Elsewhere in a new colour: a move, the colour that changed, the glyph,
  // and the cursor back.
  screen.At(3, 7) = ShownCell{U'Q', TextAttribute(14, 1)};
  EXPECT_EQ(renderer.Render(screen, kUtf8), "\x1b[3;7H\x1b[93mQ\x1b[10;6H");

  // Within a row a short gap is drawn again, a long one stepped over.
  screen.At(10, 8).glyph = U'a';
  screen.At(10, 20).glyph = U'b';
  EXPECT_EQ(renderer.Render(screen, kUtf8), "\x1b[2C\x1b[37ma\x1b[11Cb\x1b[15D");
  screen.At(10, 7).glyph = U'c';
  screen.At(10, 10).glyph = U'd';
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
  EXPECT_NE(first.find("\x1b[?25h"), std::string::npos);
  screen.cursor_visible = false;
  EXPECT_EQ(renderer.Render(screen, kUtf8), "\x1b[?25l");
  EXPECT_EQ(renderer.Render(screen, kUtf8), "");
  screen.cursor_visible = true;
  screen.cursor_row = 25;
  screen.cursor_column = 80;
  EXPECT_EQ(renderer.Render(screen, kUtf8), "\x1b[25;80H\x1b[?25h");
}

TEST(TerminalRendererTest, InvalidateRedrawsEverything) {
  ShownScreen screen = Filled(TextAttribute(15, 4));
  screen.At(12, 40).glyph = U'\u2554';
  TerminalRenderer renderer;
  renderer.Render(screen, kUtf8);
  renderer.Invalidate();
  FakeTerminal terminal;  // a terminal that lost everything
  terminal.Feed(renderer.Render(screen, kUtf8));
  ExpectShows(terminal, screen, "after invalidate");
}

TEST(TerminalRendererTest, RandomEditsKeepTheTerminalInStep) {
  std::mt19937 random(20240601);
  auto pick = [&random](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  const std::array<char32_t, 6> glyphs = {U' ', U'A', U'\u2550', U'\u2588', U'\u00e4', U'\u2800'};
  ShownScreen screen = Filled(0x17);
  TerminalRenderer renderer;
  FakeTerminal terminal;
  for (int frame = 0; frame < 300; ++frame) {
    const int edits = pick(0, 3) == 0 ? pick(100, 400) : pick(0, 12);
    for (int i = 0; i < edits; ++i) {
      ShownCell& cell = screen.At(pick(1, kScreenRows), pick(1, kScreenColumns));
      cell.glyph = glyphs[static_cast<size_t>(pick(0, 5))];
      if (pick(0, 2) == 0) cell.attribute = static_cast<std::uint8_t>(pick(0, 255));
    }
    screen.cursor_row = pick(1, kScreenRows);
    screen.cursor_column = pick(1, kScreenColumns);
    screen.cursor_visible = pick(0, 4) != 0;
    if (frame % 97 == 96) renderer.Invalidate();
    terminal.Feed(renderer.Render(screen, kUtf8));
    ExpectShows(terminal, screen, "frame " + std::to_string(frame));
    if (HasFailure()) return;
  }
}

TEST(TerminalRendererTest, GraphicsShowThroughCellsOfCodeZeroOnBlack) {
  GraphicsScreen graphics;
  graphics.SetPlotArea(0, 0, 639, 199);
  graphics.PlotLine(0, 0, 639, 0);  // along the top pixel row
  TextScreen text;
  text.Put(1, 2, Cell{'A', TextAttribute(14, 1)});
  text.Put(1, 3, Cell{0, TextAttribute(7, 0)});  // code 0 in a colour: a blank

  const ShownScreen shown = ComposeScreen(text, &graphics, kUtf8);
  EXPECT_EQ(shown.At(1, 1).glyph, GraphicsCellGlyph(graphics, 1, 1, GraphicsGlyphStyle::kBraille));
  EXPECT_NE(shown.At(1, 1).glyph, U' ');
  EXPECT_EQ(shown.At(1, 1).attribute, TextAttribute(15, 0));
  EXPECT_EQ(shown.At(1, 2), (ShownCell{U'A', TextAttribute(14, 1)}));
  EXPECT_EQ(shown.At(1, 3), (ShownCell{U' ', TextAttribute(7, 0)}));

  const TerminalLook console{true, GraphicsGlyphStyle::kBlock};
  EXPECT_EQ(ComposeScreen(text, &graphics, console).At(1, 1).glyph,
            GraphicsCellGlyph(graphics, 1, 1, GraphicsGlyphStyle::kBlock));
  EXPECT_EQ(ComposeScreen(text, nullptr, kUtf8).At(1, 1), (ShownCell{U' ', 0}));
}

TEST(TerminalRendererTest, LookFollowsLocaleAndTerminal) {
  struct Case {
    std::string term, locale;
    bool utf8;
    GraphicsGlyphStyle graphics;
  };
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
  for (const auto& [columns, rows] :
       std::vector<std::pair<int, int>>{{60, 20}, {79, 25}, {12, 9}}) {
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
      text += ' ';
    }
    std::string words;  // the lines joined, blanks collapsed
    for (char ch : text) {
      if (ch != ' ' || (!words.empty() && words.back() != ' ')) words += ch;
    }
    EXPECT_NE(words.find("at least 80 x 25"), std::string::npos) << words;
    EXPECT_NE(words.find("this one is " + std::to_string(columns) + " x " + std::to_string(rows)),
              std::string::npos)
        << words;
    EXPECT_FALSE(terminal.cursor_visible());
  }
}

}  // namespace
}  // namespace zelvo::platform
