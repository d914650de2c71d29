#include "platform/terminal/terminal_renderer.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

#include "platform/text/cp437.h"

namespace zelvo::platform {
namespace {

// The CGA colour order (blue 1, green 2, cyan 3, red 4, magenta 5, brown 6)
// against the ANSI one (red 1, green 2, yellow 3, blue 4, magenta 5, cyan 6).
constexpr std::array<int, 8> kCgaToAnsi = {0, 4, 2, 6, 1, 5, 3, 7};

// Shown for the graphics screen: white dots on black.
constexpr std::uint8_t kGraphicsAttribute = TextAttribute(15, 0);
constexpr char32_t kBrailleBlank = U'\u2800';

constexpr std::string_view kClear = "\x1b[0m\x1b[H\x1b[2J";
// Leaves out the reset, so that a terminal that erases in colour fills the screen with the
// background just set. Erasing the display does not move the cursor, hence the explicit move home.
constexpr std::string_view kClearInPen = "\x1b[H\x1b[2J";
constexpr std::string_view kEraseToLineEnd = "\x1b[K";

// The colours of the CGA palette, for their luminance.
struct Rgb {
  int red, green, blue;
};
constexpr std::array<Rgb, 16> kCgaRgb = {{{0, 0, 0},
                                          {0, 0, 170},
                                          {0, 170, 0},
                                          {0, 170, 170},
                                          {170, 0, 0},
                                          {170, 0, 170},
                                          {170, 85, 0},
                                          {170, 170, 170},
                                          {85, 85, 85},
                                          {85, 85, 255},
                                          {85, 255, 85},
                                          {85, 255, 255},
                                          {255, 85, 85},
                                          {255, 85, 255},
                                          {255, 255, 85},
                                          {255, 255, 255}}};

// Rec. 601 luma, 0 to 255000.
int Luma(int colour) {
  const Rgb& rgb = kCgaRgb[static_cast<size_t>(colour)];
  return 299 * rgb.red + 587 * rgb.green + 114 * rgb.blue;
}
// Light grey stays normal; white, yellow and light cyan are bold; black,
// blue, red, magenta and dark grey dim.
constexpr int kBoldLuma = 192000;
// The limits fall in gaps between the palette's lumas: dark grey 85000 is dim and green 99790
// normal, light green 184790 is normal and light cyan 204170 bold.
constexpr int kDimLuma = 96000;

constexpr std::uint8_t kBlinkBit = 0x80;

// The low three bits choose the hue and colours above 7 use the bright range: yellow, 14, has hue
// 6, which maps to ANSI 3, and gives 93.
int ForegroundSgr(std::uint8_t attribute) {
  const int colour = ForegroundOf(attribute);
  return (colour > 7 ? 90 : 30) + kCgaToAnsi[static_cast<size_t>(colour & 7)];
}
int BackgroundSgr(std::uint8_t attribute) {
  return 40 + kCgaToAnsi[static_cast<size_t>(BackgroundOf(attribute))];
}

// The SGR codes that take the terminal from attribute `now` (nothing when
// it is not known) to `want`: in colour, and in the monochrome looks.
std::vector<int> ColourSgrCodes(std::optional<std::uint8_t> now, std::uint8_t want) {
  if (!now) {
    // With an unknown pen the leading 0 drops whatever is set, so blinking only needs to be
    // switched on, never off.
    std::vector<int> codes = {0, ForegroundSgr(want), BackgroundSgr(want)};
    if (BlinksIn(want)) codes.push_back(5);
    return codes;
  }
  std::vector<int> codes;
  if (ForegroundSgr(*now) != ForegroundSgr(want)) codes.push_back(ForegroundSgr(want));
  if (BackgroundSgr(*now) != BackgroundSgr(want)) codes.push_back(BackgroundSgr(want));
  if (BlinksIn(*now) != BlinksIn(want)) codes.push_back(BlinksIn(want) ? 5 : 25);
  return codes;
}
std::vector<int> MonochromeSgrCodes(std::optional<std::uint8_t> now, std::uint8_t want) {
  const MonochromeLook to = MonochromeLookOf(want);
  // An unknown pen is reset by the 0 below, after which it equals the default look: not reversed,
  // normal, not blinking.
  const MonochromeLook from = now ? MonochromeLookOf(*now) : MonochromeLook{};
  std::vector<int> codes;
  if (!now) codes.push_back(0);
  if (from.intensity != to.intensity) {
    // Code 22 ends both bold and dim, and neither of them cancels the other. Going from bold to
    // dim therefore sends 22;2, from bold to normal just 22, and from normal to bold just 1.
    if (to.intensity == 0 || from.intensity != 0) codes.push_back(22);
    if (to.intensity != 0) codes.push_back(to.intensity > 0 ? 1 : 2);
  }
  if (from.reverse != to.reverse) codes.push_back(to.reverse ? 7 : 27);
  if (from.blink != to.blink) codes.push_back(to.blink ? 5 : 25);
  return codes;
}

void AppendSgr(std::string& out, const std::vector<int>& codes) {
  // Must send nothing here: an SGR sequence without codes means a full reset, which would lose the
  // pen the caller wants to keep.
  if (codes.empty()) return;
  out += "\x1b[";
  for (size_t i = 0; i < codes.size(); ++i) {
    if (i > 0) out += ';';
    out += std::to_string(codes[i]);
  }
  out += 'm';
}

// terminfo's rep sends the character it repeats with %c, as one byte:
// terminals repeat printable ASCII, and only some (VTE's, not xterm's or
// tmux) a UTF-8 character.
bool Repeatable(char32_t glyph, const TerminalLook& look) {
  if (glyph >= 0x20 && glyph < 0x7F) return true;
  return look.utf8 && look.repeats_utf8 && glyph >= 0xA0;
}

// REP: the character sent last, `count` times more.
std::string Repeat(int count) {
  return "\x1b[" + std::to_string(count) + "b";
}

// Erases in place without moving the cursor. The count must be at least 1; a count of 1 is the
// default and is left out to save a byte.
std::string EraseCharacters(int count) {
  return count == 1 ? std::string("\x1b[X") : "\x1b[" + std::to_string(count) + "X";
}

// Whether an erased cell looks like a blank in `attribute`: in colour where
// the terminal erases in the background set, in monochrome where the blank
// is not in reverse video (erased cells are on the default background).
bool ErasesAs(std::uint8_t attribute, const TerminalLook& look) {
  return look.monochrome ? !MonochromeLookOf(attribute).reverse
                         : look.capabilities.back_colour_erase;
}

// Where clearing the terminal leaves every cell a known blank: see Clear.
bool ClearLeavesCellsKnown(const TerminalLook& look) {
  return look.monochrome || look.capabilities.back_colour_erase;
}

int ChangedCells(const ShownScreen& before, const ShownScreen& now) {
  int changed = 0;
  for (size_t i = 0; i < now.cells.size(); ++i) changed += before.cells[i] != now.cells[i] ? 1 : 0;
  return changed;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The cast to unsigned char matters: tolower is undefined for negative values other than EOF,
  // which a signed char above 127 would become.
  for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return lower;
}

// Rows and columns count from 1. A missing column means 1, so row 5, column 1 is sent as 5H after
// the introducer.
void AppendCursorPosition(std::string& out, int row, int column) {
  out += "\x1b[";
  out += std::to_string(row);
  if (column != 1) {
    out += ';';
    out += std::to_string(column);
  }
  out += 'H';
}

std::string CursorPosition(int row, int column) {
  std::string out;
  AppendCursorPosition(out, row, column);
  return out;
}

// CUF for a positive count, CUB for a negative one.
std::string CursorAlongRow(int count) {
  // The count must not be 0: terminals take a 0 step as 1. MoveTo and EraseRun only pass real
  // distances.
  const char final = count > 0 ? 'C' : 'D';
  const int steps = count > 0 ? count : -count;
  return steps == 1 ? std::string("\x1b[") + final : "\x1b[" + std::to_string(steps) + final;
}

// Never a control byte, whatever a glyph table holds.
bool IsControl(char32_t glyph) {
  return glyph < 0x20 || (glyph >= 0x7F && glyph < 0xA0);
}

// Used to weigh redrawing against moving, so it has to agree with what PutCell sends: without
// UTF-8 that is one byte whatever the glyph, as others become '?'.
size_t EncodedLength(char32_t glyph, const TerminalLook& look) {
  if (!look.utf8 || glyph < 0x80) return 1;
  if (glyph < 0x800) return 2;
  return glyph < 0x10000 ? 3 : 4;
}

}  // namespace

// Fills in only the character set and the graphics style; monochrome and capabilities keep their
// defaults and are for the caller to set.
TerminalLook LookFor(std::string_view term, std::string_view locale) {
  TerminalLook look;
  const std::string charset = Lower(locale);
  look.utf8 =
      charset.find("utf-8") != std::string::npos || charset.find("utf8") != std::string::npos;
  if (!look.utf8) {
    look.graphics = GraphicsGlyphStyle::kAscii;
  } else if (term.starts_with("linux")) {
    look.graphics = GraphicsGlyphStyle::kBlock;
  } else {
    look.graphics = GraphicsGlyphStyle::kBraille;
  }
  return look;
}

MonochromeLook MonochromeLookOf(std::uint8_t attribute) {
  MonochromeLook look;
  const int foreground = Luma(ForegroundOf(attribute));
  // Equal lumas do not count as reverse, so text in its own background colour is drawn dim, normal
  // or bold. A reversed look keeps intensity 0, which lets one attribute stand for all of them.
  look.reverse = Luma(BackgroundOf(attribute)) > foreground;
  if (!look.reverse) look.intensity = foreground >= kBoldLuma ? 1 : foreground < kDimLuma ? -1 : 0;
  look.blink = BlinksIn(attribute);
  return look;
}

// The result maps to itself: dark grey on black has luma 85000, is dim, and gives dark grey on
// black again. MonochromeSgrCodes depends on this, since it derives the look anew from attributes
// already converted here.
std::uint8_t MonochromeAttribute(std::uint8_t attribute) {
  const MonochromeLook look = MonochromeLookOf(attribute);
  const std::uint8_t plain = look.reverse         ? TextAttribute(0, 7)
                             : look.intensity > 0 ? TextAttribute(15, 0)
                             : look.intensity < 0 ? TextAttribute(8, 0)
                                                  : TextAttribute(7, 0);
  return static_cast<std::uint8_t>(plain | (look.blink ? kBlinkBit : 0));
}

char AsciiLookAlike(std::uint8_t code) {
  // 128..175: accented letters and signs; 224..255: Greek and mathematics.
  constexpr std::string_view kLetters =
      "CueaaaaceeeiiiAA"
      "EaAooouuyOUcLYPf"
      "aiounNao?--?\?!<>";
  constexpr std::string_view kSymbols = "aBGpSsutFTOd?fen=+><?\?/~o..Vn2# ";
  static_assert(kLetters.size() == 48 && kSymbols.size() == 32);
  if (code >= 0x20 && code < 0x7F) return static_cast<char>(code);
  if (code >= 128 && code < 176) return kLetters[code - 128];
  if (code >= 224) return kSymbols[static_cast<size_t>(code - 224)];
  switch (code) {
    case 0:
      return ' ';
    case 7:
    case 15:
      return '*';
    case 16:
    case 26:
      return '>';
    case 17:
    case 27:
      return '<';
    case 24:
    case 30:
      return '^';
    case 25:
    case 31:
      return 'v';
    case 179:
    case 186:
      return '|';
    case 196:
      return '-';
    case 205:
      return '=';
    default:
      break;
  }
  // The light shade of the shadows stays lighter than the full blocks.
  if (code == 176) return ':';
  if ((code >= 177 && code <= 178) || (code >= 219 && code <= 223)) return '#';
  if (code >= 180 && code <= 218) return '+';
  return '?';
}

ShownScreen ComposeScreen(const TextScreen& text, const GraphicsScreen* graphics,
                          const TerminalLook& look) {
  ShownScreen shown;
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      const Cell cell = text.At(row, column);
      ShownCell& out = shown.At(row, column);
      if (graphics != nullptr && cell.code == 0 && cell.attribute == 0) {
        out.glyph = GraphicsCellGlyph(*graphics, row, column, look.graphics);
        // Braille without dots is a blank: one byte, and blanks erase and
        // repeat.
        if (out.glyph == kBrailleBlank) out.glyph = U' ';
        out.attribute = kGraphicsAttribute;
      } else {
        out.glyph = look.utf8 ? Cp437ToUnicode(cell.code)
                              : static_cast<char32_t>(AsciiLookAlike(cell.code));
        out.attribute = cell.attribute;
      }
      if (look.monochrome) out.attribute = MonochromeAttribute(out.attribute);
    }
  }
  shown.cursor_row = std::clamp(text.cursor_row, 1, kScreenRows);
  shown.cursor_column = std::clamp(text.cursor_column, 1, kScreenColumns);
  shown.cursor_visible = text.cursor_visible;
  return shown;
}

std::string TerminalRenderer::Render(const ShownScreen& screen, const TerminalLook& look) {
  if (!valid_ || !ClearLeavesCellsKnown(look) || ChangedCells(last_, screen) < kScreenColumns) {
    return Draw(screen, look);
  }
  // Much has changed (a screen closed, another opened): the new screen on a
  // cleared terminal may be shorter.
  TerminalRenderer cleared = *this;
  cleared.valid_ = false;
  std::string changes = Draw(screen, look);
  std::string redrawn = cleared.Draw(screen, look);
  if (redrawn.size() >= changes.size()) return changes;
  *this = cleared;
  return redrawn;
}

std::string TerminalRenderer::Draw(const ShownScreen& screen, const TerminalLook& look) {
  std::string out;
  // Unknown cells are all drawn.
  const bool known = valid_ || Clear(out, screen, look);
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      const ShownCell& cell = screen.At(row, column);
      if (known && cell == last_.At(row, column)) continue;
      if (const int erased_to = EraseRun(out, row, column, screen, look, known)) {
        column = erased_to;
        continue;
      }
      MoveTo(out, row, column, screen, look);
      SetAttribute(out, cell.attribute, look);
      PutCell(out, cell, look);
      column = RepeatRun(out, row, column, screen, look, known);
    }
  }
  if (screen.cursor_visible) MoveTo(out, screen.cursor_row, screen.cursor_column, screen, look);
  if (cursor_visible_ != screen.cursor_visible) {
    out += screen.cursor_visible ? "\x1b[?25h" : "\x1b[?25l";
    cursor_visible_ = screen.cursor_visible;
  }
  last_ = screen;
  valid_ = true;
  return out;
}

bool TerminalRenderer::Clear(std::string& out, const ShownScreen& screen,
                             const TerminalLook& look) {
  // Forgetting the pen forces a complete SGR before the next output. Position 1,1 holds because
  // both clearing strings move the cursor home.
  attribute_.reset();
  row_ = 1;
  column_ = 1;
  std::optional<std::uint8_t> fill;
  if (look.monochrome) {
    fill = MonochromeAttribute(TextAttribute(7, 0));
  } else if (look.capabilities.back_colour_erase) {
    // The screen cleared in the colours most of its blanks have.
    std::array<int, 256> blanks{};
    for (const ShownCell& cell : screen.cells) {
      if (cell.glyph == U' ') ++blanks[cell.attribute];
    }
    // On a tie the lowest attribute wins, and with no blanks at all it is 0; either is correct,
    // since Render draws the cells that differ.
    fill =
        static_cast<std::uint8_t>(std::max_element(blanks.begin(), blanks.end()) - blanks.begin());
  }
  if (!fill) {
    out += kClear;
    return false;
  }
  SetAttribute(out, *fill, look);
  out += kClearInPen;
  // Records what the terminal now shows, so Render skips blanks in the fill attribute and draws
  // only the rest.
  last_.cells.fill(ShownCell{U' ', *fill});
  return true;
}

int TerminalRenderer::EraseRun(std::string& out, int row, int column, const ShownScreen& screen,
                               const TerminalLook& look, bool known) {
  const ShownCell& blank = screen.At(row, column);
  const TerminfoCapabilities& can = look.capabilities;
  if (blank.glyph != U' ' || !ErasesAs(blank.attribute, look) ||
      !(can.erase_characters || can.erase_to_line_end)) {
    return 0;
  }
  auto changed = [&](int at) { return !known || screen.At(row, at) != last_.At(row, at); };
  int end = column;
  int last_changed = column;
  while (end < kScreenColumns && screen.At(row, end + 1) == blank) {
    if (changed(++end)) last_changed = end;
  }
  int next_change = 0;
  for (int at = end + 1; at <= kScreenColumns && next_change == 0; ++at) {
    if (changed(at)) next_change = at;
  }
  // Spaces (or a blank and its repeat) leave the cursor after the run, an
  // erase at its start: each then steps on to the next change in the row.
  const int count = last_changed - column + 1;
  size_t spaces = static_cast<size_t>(count);
  if (can.repeat_character && count > 1) spaces = std::min(spaces, 1 + Repeat(count - 1).size());
  if (next_change > last_changed + 1)
    spaces += CursorAlongRow(next_change - last_changed - 1).size();
  const std::string erase_characters = EraseCharacters(count);
  std::optional<size_t> erase;
  if (can.erase_characters) {
    erase = erase_characters.size();
    if (next_change != 0) *erase += CursorAlongRow(next_change - column).size();
  }
  const bool to_line_end = can.erase_to_line_end && end == kScreenColumns &&
                           kEraseToLineEnd.size() < std::min(spaces, erase.value_or(spaces));
  if (!to_line_end && !(erase && *erase < spaces)) return 0;
  MoveTo(out, row, column, screen, look);
  SetAttribute(out, blank.attribute, look);
  if (to_line_end) {
    out += kEraseToLineEnd;
    return kScreenColumns;
  }
  out += erase_characters;
  return last_changed;
}

int TerminalRenderer::RepeatRun(std::string& out, int row, int column, const ShownScreen& screen,
                                const TerminalLook& look, bool known) {
  const ShownCell& cell = screen.At(row, column);
  if (!look.capabilities.repeat_character || !Repeatable(cell.glyph, look)) return column;
  int last_changed = column;
  size_t drawn_length = 0;  // of the changed cells alone: the least drawing them takes
  for (int at = column + 1; at <= kScreenColumns && screen.At(row, at) == cell; ++at) {
    if (!known || cell != last_.At(row, at)) {
      last_changed = at;
      drawn_length += EncodedLength(cell.glyph, look);
    }
  }
  const int count = last_changed - column;
  if (count == 0) return column;
  const std::string repeat = Repeat(count);
  if (repeat.size() >= drawn_length) return column;
  // REP repeats the character sent just before it: nothing may come between.
  out += repeat;
  // As after a cell on the last column: see PutCell.
  column_ = last_changed >= kScreenColumns ? 0 : last_changed + 1;
  return last_changed;
}

void TerminalRenderer::MoveTo(std::string& out, int row, int column, const ShownScreen& screen,
                              const TerminalLook& look) {
  if (row == row_ && column == column_) return;
  if (row == row_ && column_ > 0 && column > column_) {
    // Within the row: step over the cells between, or draw them again when
    // that is shorter (they are already right, so drawing them changes
    // nothing on the terminal).
    const std::string forward = CursorAlongRow(column - column_);
    size_t redraw_length = 0;
    bool redraw = true;
    for (int between = column_; between < column && redraw; ++between) {
      const ShownCell& cell = screen.At(row, between);
      // Redrawing is possible only in the pen already set; a colour change would cost more and
      // disturb the pen. An unknown pen matches no cell.
      redraw = attribute_ == cell.attribute;
      redraw_length += EncodedLength(cell.glyph, look);
    }
    // Four ASCII cells take 4 bytes, as does the move over them, and are redrawn; two braille
    // cells take 6 against 4 and are stepped over. PutCell advances column_ by itself.
    if (redraw && redraw_length <= forward.size()) {
      for (int between = column_; between < column; ++between) {
        PutCell(out, screen.At(row, between), look);
      }
    } else {
      out += forward;
      column_ = column;
    }
    return;
  }
  if (row == row_ && column_ > 0) {
    const std::string back = CursorAlongRow(column - column_);
    // From column 20 to column 1 of row 5, stepping back takes 5 bytes and the absolute position
    // 4, so the latter is sent.
    out += back.size() < CursorPosition(row, column).size() ? back : CursorPosition(row, column);
    column_ = column;
    return;
  }
  // Reached for another row, or when the column is unknown, as after drawing column 80; only an
  // absolute position is reliable then.
  AppendCursorPosition(out, row, column);
  row_ = row;
  column_ = column;
}

void TerminalRenderer::SetAttribute(std::string& out, std::uint8_t attribute,
                                    const TerminalLook& look) {
  AppendSgr(out, look.monochrome ? MonochromeSgrCodes(attribute_, attribute)
                                 : ColourSgrCodes(attribute_, attribute));
  attribute_ = attribute;
}

void TerminalRenderer::PutCell(std::string& out, const ShownCell& cell, const TerminalLook& look) {
  char32_t glyph = cell.glyph;
  // Comes before encoding, so neither branch below can emit a control byte, and the cast to char
  // only sees ASCII.
  if (IsControl(glyph) || (!look.utf8 && glyph >= 0x80)) glyph = U'?';
  if (look.utf8) {
    AppendUtf8(out, glyph);
  } else {
    out += static_cast<char>(glyph);
  }
  // With autowrap off the cursor stays on the last column or, on a wider
  // terminal, goes on past it: from there on it is not known.
  column_ = column_ >= kScreenColumns ? 0 : column_ + 1;
}

// Bypasses the renderer's memory of the terminal, so Invalidate is needed before Render draws
// again.
std::string TooSmallNotice(int columns, int rows) {
  auto size = [](int width, int height) {
    return std::to_string(width) + " x " + std::to_string(height);
  };
  // Phrases stay whole where the width allows, so that a size is not split.
  const std::vector<std::string> phrases = {
      "ZELVO needs a terminal", "of at least " + size(kScreenColumns, kScreenRows) + ";",
      "this one is " + size(columns, rows) + ".", "Please make it larger."};
  const size_t width = static_cast<size_t>(std::max(columns, 1));
  std::vector<std::string> lines(1);
  auto add = [&lines, width](const std::string& piece) {
    // The 1 is the joining space. At width 60 the first two phrases share a line of 43 characters;
    // the third would make it 64 and starts a new one.
    if (!lines.back().empty() && lines.back().size() + 1 + piece.size() > width)
      lines.emplace_back();
    if (!lines.back().empty()) lines.back() += ' ';
    lines.back() += piece;
  };
  for (const auto& phrase : phrases) {
    if (phrase.size() <= width) {
      add(phrase);
      continue;
    }
    size_t start = 0;
    while (start < phrase.size()) {
      size_t end = phrase.find(' ', start);
      if (end == std::string::npos) end = phrase.size();
      add(phrase.substr(start, end - start));
      start = end + 1;
    }
  }
  std::string out(kClear);
  out += "\x1b[?25l";
  // Lines that do not fit the height are dropped from the end, and at least one is shown even if
  // the reported height is 0.
  const int shown_lines = std::min(static_cast<int>(lines.size()), std::max(rows, 1));
  for (int i = 0; i < shown_lines; ++i) {
    AppendCursorPosition(out, i + 1, 1);
    // Cuts single words wider than the terminal, which the splitting above cannot break: at width
    // 5, "terminal" shows as "termi".
    out += lines[static_cast<size_t>(i)].substr(0, width);
  }
  return out;
}

}  // namespace zelvo::platform
