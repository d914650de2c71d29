#pragma once
// The 80x25 text screen as video memory holds it: one CP437 code and one
// attribute byte per cell, plus the cursor.

#include <array>
#include <cstddef>
#include <cstdint>

namespace zelvo::platform {

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenColumns = 80;
inline constexpr std::size_t kScreenCells = std::size_t{kScreenRows} * kScreenColumns;

// Where a cell (1-based, on the screen) stands among the screen's cells
// kept row by row.
constexpr std::size_t CellIndex(int row, int column) {
  const std::size_t row_index = static_cast<std::size_t>(row) - 1;
  const std::size_t column_index = static_cast<std::size_t>(column) - 1;
  return row_index * kScreenColumns + column_index;
}

struct Cell {
  std::uint8_t code = 0;
  std::uint8_t attribute = 0;
  bool operator==(const Cell&) const = default;
};

// Attribute byte = bg*16 + fg; foreground 16..31 is colour fg-16 blinking
// (bit 7 of the byte).
constexpr std::uint8_t TextAttribute(int fg, int bg) {
  return static_cast<std::uint8_t>(bg * 16 + fg + (fg > 15 ? 112 : 0));
}
constexpr int ForegroundOf(std::uint8_t attribute) {
  return attribute & 0x0F;
}
constexpr int BackgroundOf(std::uint8_t attribute) {
  return (attribute >> 4) & 0x07;
}
constexpr bool BlinksIn(std::uint8_t attribute) {
  return (attribute & 0x80) != 0;
}

class TextScreen {
 public:
  // Rows and columns are 1-based, as on the screen; positions outside the
  // screen are ignored on write and read as a blank.
  Cell At(int row, int column) const;
  void Put(int row, int column, Cell cell);
  static bool OnScreen(int row, int column) {
    return row >= 1 && row <= kScreenRows && column >= 1 && column <= kScreenColumns;
  }

  int cursor_row = 1;
  int cursor_column = 1;
  bool cursor_visible = true;

  bool operator==(const TextScreen&) const = default;

 private:
  std::array<Cell, kScreenCells> cells_{};
};

}  // namespace zelvo::platform
