#pragma once
// A PNG file read back as grey levels, for looking at what a test drew.

#include <cstdint>
#include <string>
#include <vector>

namespace zelvo::testing {

struct GreyImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // row after row, 0 black, 255 white

  std::uint8_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Throws std::runtime_error when the file cannot be read as a PNG.
GreyImage ReadGreyPng(const std::string& path);

}  // namespace zelvo::testing
