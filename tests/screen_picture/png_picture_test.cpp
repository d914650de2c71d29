#include "screen_picture/png_picture.h"

#include <gtest/gtest.h>
#include <png.h>

#include <vector>

namespace zelvo::screen_picture {
namespace {

// Every 5 screen rows fill 12 picture rows: 3, 2, 3, 2, 2.
TEST(PngPicture, RowsRepeatedToTheScreensShape) {
  std::vector<int> repeats(platform::GraphicsScreen::kHeight, 0);
  for (int r = 0; r < kPictureHeight; ++r) ++repeats.at(ScreenRowOf(r));
  for (int y = 0; y < platform::GraphicsScreen::kHeight; ++y) {
    const int want[] = {3, 2, 3, 2, 2};
    EXPECT_EQ(repeats[y], want[y % 5]) << "screen row " << y;
  }
}

// Decoded, the picture is 640x480 and shows each screen pixel on the rows
// given to its screen row.
TEST(PngPicture, DecodesToTheScreensPixels) {
  platform::GraphicsScreen screen;
  screen.PlotLine(0, 0, 639, 199);  // a diagonal touches every row
  const std::string bytes = PngOfScreen(screen);

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()));
  EXPECT_EQ(image.width, 640u);
  EXPECT_EQ(image.height, 480u);
  image.format = PNG_FORMAT_GRAY;
  std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
  int mismatches = 0;
  for (int r = 0; r < kPictureHeight; ++r) {
    for (int x = 0; x < kPictureWidth; ++x) {
      const bool on = pixels[r * kPictureWidth + x] != 0;
      if (on != screen.Pixel(x, ScreenRowOf(r))) ++mismatches;
    }
  }
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace zelvo::screen_picture
