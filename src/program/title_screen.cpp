/*
 * Draws the opening screen: the logo, a subtitle and the maker's address in one framed window that
 * stays until a key is pressed. The logo is stored as rows of text per letter, and LogoLine joins
 * one row across the letters for ShowTitleScreen to centre.
 */
#include "program/title_screen.h"

#include <array>
#include <string>
#include <string_view>

#include "program/maker.h"

namespace zelvo::program {
namespace {

using platform::TextAttribute;

// The logo, letter by letter: 'X' stands for the full block (219). Letters
// are 9 cells wide with two blanks between them, 53 cells a row, so the
// centred rows all start in the same column.
constexpr int kLogoRows = 7;
constexpr std::array<std::array<std::string_view, kLogoRows>, 5> kLogoLetters = {{
    {"XXXXXXXXX", "       X ", "      X  ", "    X    ", "  X      ", " X       ", "XXXXXXXXX"},
    {"XXXXXXXXX", "X        ", "X        ", "XXXX     ", "X        ", "X        ", "XXXXXXXXX"},
    {"X        ", "X        ", "X        ", "X        ", "X        ", "X        ", "XXXXXXXXX"},
    {"X       X", "X       X", "X       X", " X     X ", "  X   X  ", "   X X   ", "    X    "},
    {"XXXXXXXXX", "X       X", "X       X", "X       X", "X       X", "X       X", "XXXXXXXXX"},
}};

// Row counts from 0 and must stay below kLogoRows, since the index isn't checked.
std::string LogoLine(int row) {
  std::string line;
  for (const auto& letter : kLogoLetters) {
    // The blanks go between letters only: 5 letters of 9 and 4 gaps of 2 make 53.
    if (!line.empty()) line += "  ";
    line += letter[static_cast<size_t>(row)];
  }
  for (char& ch : line) {
    // 219 is above the range of a signed char, hence the explicit cast.
    if (ch == 'X') ch = static_cast<char>(219);
  }
  return line;
}

}  // namespace

void ShowTitleScreen(platform::Console& console) {
  console.OpenWindow({.top = 1,
                      .left = 1,
                      .height = 24,
                      .width = 80,
                      .text_attribute = TextAttribute(7, 1),
                      .frame_attribute = TextAttribute(7, 4),
                      .frame_style = platform::FrameStyle::kDouble});
  console.WindowTitle(5, TextAttribute(23, 1), " Hit Any Key to Continue ");
  // Logo rows 0 to 6 land on window rows 2 to 8, leaving row 9 blank above the subtitle.
  for (int row = 0; row < kLogoRows; ++row) console.WindowCentre(row + 2, LogoLine(row));
  console.WindowCentre(10, "Pipeline Pressure Drop and Flow Calculations");
  console.WindowCentre(11, "by");
  console.WindowCentre(13, maker::kName);
  console.WindowCentre(14, maker::kStreet);
  console.WindowCentre(15, maker::kTown);
  console.WindowCentre(16, maker::kTelephone);
  console.WaitForKey();
  console.CloseWindow();
}

}  // namespace zelvo::program
