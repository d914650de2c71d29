#pragma once
// The 640x200 graphics screen as a black-and-white PNG of 640x480: the
// screen's 4:3 shape, on which the plot's circles look round.

#include <string>

#include "platform/graphics/graphics_screen.h"

namespace zelvo::screen_picture {

inline constexpr int kPictureWidth = platform::GraphicsScreen::kWidth;  // 640
inline constexpr int kPictureHeight = 480;

// The screen row shown on picture row `picture_row`: each 5 screen rows
// fill 12 picture rows, repeated 3, 2, 3, 2 and 2 times (row r shows screen
// row r x 5 / 12, rounded down).
int ScreenRowOf(int picture_row);

// The PNG file's bytes. Raises ProgramError should the drawing module be
// missing or libpng fail.
std::string PngOfScreen(const platform::GraphicsScreen& screen);

}  // namespace zelvo::screen_picture
