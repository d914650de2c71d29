/*
 * Encodes the graphics screen as a one-bit grey PNG in memory. PngOfScreen packs each screen row
 * once and lists row pointers in picture order, so repeated rows point to the same bytes; libpng
 * then writes through AppendBytes into the returned string.
 */
#include "picture/png_picture.h"

#include <png.h>

#include <stdexcept>
#include <vector>

namespace zelvo::picture {
namespace {

using platform::GraphicsScreen;

constexpr int kScreenRowsPerRun = 5;
constexpr int kPictureRowsPerRun = 12;

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::string*>(png_get_io_ptr(png));
  out->append(reinterpret_cast<const char*>(data), length);
}

// Needed although it does nothing: given a null flush function, libpng falls back on its own,
// which takes the io pointer for a FILE.
void NoFlush(png_structp) {}

}  // namespace

// The last picture row, 479, gives 2395 / 12 = 199, the last screen row, so the result stays
// inside the screen.
int ScreenRowOf(int picture_row) {
  return picture_row * kScreenRowsPerRun / kPictureRowsPerRun;
}

std::string PngOfScreen(const GraphicsScreen& screen) {
  // Rows are built before libpng is called, so its error jump skips no
  // destructors of live objects.
  std::vector<std::vector<png_byte>> rows(GraphicsScreen::kHeight,
                                          std::vector<png_byte>(GraphicsScreen::kWidth / 8));
  for (int y = 0; y < GraphicsScreen::kHeight; ++y) {
    for (int x = 0; x < GraphicsScreen::kWidth; ++x) {
      // The leftmost pixel is the high bit: x = 10 sets 0x20 in byte 1. A set bit is white.
      if (screen.Pixel(x, y)) rows[y][x / 8] |= static_cast<png_byte>(0x80 >> (x % 8));
    }
  }
  std::vector<png_bytep> row_pointers;
  for (int r = 0; r < kPictureHeight; ++r) row_pointers.push_back(rows[ScreenRowOf(r)].data());
  std::string bytes;

  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) throw std::runtime_error("png_create_write_struct failed");
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    throw std::runtime_error("png_create_info_struct failed");
  }
  // libpng's errors jump back here with a nonzero value, and the exception is thrown from this
  // frame instead of through libpng's C code.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("libpng failed");
  }
  png_set_write_fn(png, &bytes, AppendBytes, NoFlush);
  png_set_IHDR(png, info, kPictureWidth, kPictureHeight, 1, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_rows(png, info, row_pointers.data());
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

}  // namespace zelvo::picture
