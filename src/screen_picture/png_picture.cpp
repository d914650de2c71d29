/*
 * Renders the graphics screen to PNG bytes. Each picture row is sampled from one screen row into a
 * bitmap of one bit per pixel, which the drawing module then encodes; the module has to live until
 * Take has turned its file into the returned string.
 */
#include "screen_picture/png_picture.h"

#include <cstdint>
#include <vector>

#include "drawing_abi/drawing_abi.h"
#include "drawing_loader/drawing_module.h"

namespace zelvo::screen_picture {
namespace {

using platform::GraphicsScreen;

constexpr int kScreenRowsPerRun = 5;
constexpr int kPictureRowsPerRun = 12;
constexpr size_t kRowBytes = kPictureWidth / 8;

}  // namespace

// The last picture row, 479, gives 2395 / 12 = 199, the last of the 200 screen rows, so no row
// falls off the screen.
int ScreenRowOf(int picture_row) {
  return picture_row * kScreenRowsPerRun / kPictureRowsPerRun;
}

std::string PngOfScreen(const GraphicsScreen& screen) {
  // Starts all zero at 80 bytes a row, so only lit pixels need a write.
  std::vector<uint8_t> pixels(kPictureHeight * kRowBytes);
  for (int r = 0; r < kPictureHeight; ++r) {
    const int y = ScreenRowOf(r);
    for (int x = 0; x < kPictureWidth; ++x) {
      // The leftmost of eight pixels is the top bit: x = 10 sets 0x20 in byte 1 of the row.
      if (screen.Pixel(x, y))
        pixels[r * kRowBytes + x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
    }
  }
  // libpng is the drawing module's, loaded at the first picture.
  drawing::DrawingModule module;
  const ZelvoGreyBitmap bitmap{sizeof bitmap, kPictureWidth, kPictureHeight, kRowBytes,
                               pixels.data()};
  ZelvoDrawnFile file{};
  module.Table().png_of_bitmap(&bitmap, &file);
  return module.Take(file);
}

}  // namespace zelvo::screen_picture
