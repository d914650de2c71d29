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

constexpr std::string_view kClear = "\x1b[0m\x1b[H\x1b[2J";

int ForegroundSgr(std::uint8_t attribute) {
  const int colour = ForegroundOf(attribute);
  return (colour > 7 ? 90 : 30) + kCgaToAnsi[static_cast<size_t>(colour & 7)];
}
int BackgroundSgr(std::uint8_t attribute) {
  return 40 + kCgaToAnsi[static_cast<size_t>(BackgroundOf(attribute))];
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return lower;
}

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
  const char final = count > 0 ? 'C' : 'D';
  const int steps = count > 0 ? count : -count;
  return steps == 1 ? std::string("\x1b[") + final : "\x1b[" + std::to_string(steps) + final;
}

// Never a control byte, whatever a glyph table holds.
bool IsControl(char32_t glyph) {
  return glyph < 0x20 || (glyph >= 0x7F && glyph < 0xA0);
}

size_t EncodedLength(char32_t glyph, const TerminalLook& look) {
  if (!look.utf8 || glyph < 0x80) return 1;
  if (glyph < 0x800) return 2;
  return glyph < 0x10000 ? 3 : 4;
}

}  // namespace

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
  if ((code >= 176 && code <= 178) || (code >= 219 && code <= 223)) return '#';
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
        out.attribute = kGraphicsAttribute;
      } else {
        out.glyph = look.utf8 ? Cp437ToUnicode(cell.code)
                              : static_cast<char32_t>(AsciiLookAlike(cell.code));
        out.attribute = cell.attribute;
      }
    }
  }
  shown.cursor_row = std::clamp(text.cursor_row, 1, kScreenRows);
  shown.cursor_column = std::clamp(text.cursor_column, 1, kScreenColumns);
  shown.cursor_visible = text.cursor_visible;
  return shown;
}

std::string TerminalRenderer::Render(const ShownScreen& screen, const TerminalLook& look) {
  std::string out;
  const bool full = !valid_;
  if (full) {
    out += kClear;
    row_ = 1;
    column_ = 1;
    attribute_.reset();
  }
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      const ShownCell& cell = screen.At(row, column);
      if (!full && cell == last_.At(row, column)) continue;
      MoveTo(out, row, column, screen, look);
      SetAttribute(out, cell.attribute);
      PutCell(out, cell, look);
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
      redraw = attribute_ == cell.attribute;
      redraw_length += EncodedLength(cell.glyph, look);
    }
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
    out += back.size() < CursorPosition(row, column).size() ? back : CursorPosition(row, column);
    column_ = column;
    return;
  }
  AppendCursorPosition(out, row, column);
  row_ = row;
  column_ = column;
}

void TerminalRenderer::SetAttribute(std::string& out, std::uint8_t attribute) {
  std::vector<int> codes;
  if (!attribute_) {
    codes = {0, ForegroundSgr(attribute), BackgroundSgr(attribute)};
    if (BlinksIn(attribute)) codes.push_back(5);
  } else if (*attribute_ != attribute) {
    if (ForegroundSgr(*attribute_) != ForegroundSgr(attribute)) {
      codes.push_back(ForegroundSgr(attribute));
    }
    if (BackgroundSgr(*attribute_) != BackgroundSgr(attribute)) {
      codes.push_back(BackgroundSgr(attribute));
    }
    if (BlinksIn(*attribute_) != BlinksIn(attribute)) codes.push_back(BlinksIn(attribute) ? 5 : 25);
  }
  attribute_ = attribute;
  if (codes.empty()) return;
  out += "\x1b[";
  for (size_t i = 0; i < codes.size(); ++i) {
    if (i > 0) out += ';';
    out += std::to_string(codes[i]);
  }
  out += 'm';
}

void TerminalRenderer::PutCell(std::string& out, const ShownCell& cell, const TerminalLook& look) {
  char32_t glyph = cell.glyph;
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
  const int shown_lines = std::min(static_cast<int>(lines.size()), std::max(rows, 1));
  for (int i = 0; i < shown_lines; ++i) {
    AppendCursorPosition(out, i + 1, 1);
    out += lines[static_cast<size_t>(i)].substr(0, width);
  }
  return out;
}

}  // namespace zelvo::platform
