#pragma once
// The graphics screen as a picture, for looking at what a test drew.

#include <string>

#include "platform/graphics/graphics_screen.h"

namespace zelvo::testing {

// Writes the 640x200 framebuffer as a black-and-white PNG. Each pixel row is
// written `row_repeat` times, so 2 gives a 640x400 picture with roughly the
// proportions of the real display. Throws std::runtime_error on failure.
void WritePng(const platform::GraphicsScreen& screen, const std::string& path, int row_repeat = 1);

}  // namespace zelvo::testing
