/*
 * Packs the framebuffer into one-bit rows and has libpng write them to a file. The file handle
 * closes itself on every way out, but the libpng structs must be destroyed by hand on each path
 * once they exist.
 */
#include "support/png_writer.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace zelvo::testing {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

void WritePng(const platform::GraphicsScreen& screen, const std::string& path, int row_repeat) {
  using platform::GraphicsScreen;
  // Checked before fopen, because mode "wb" would already have emptied an existing file.
  if (row_repeat < 1) throw std::invalid_argument("row_repeat must be at least 1");
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) throw std::runtime_error("cannot open " + path);

  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) throw std::runtime_error("png_create_write_struct failed");
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    throw std::runtime_error("png_create_info_struct failed");
  }
  // Rows are built before libpng is called, so its error jump skips no
  // destructors of live objects.
  std::vector<std::vector<png_byte>> rows(GraphicsScreen::kHeight,
                                          std::vector<png_byte>(GraphicsScreen::kWidth / 8));
  for (int y = 0; y < GraphicsScreen::kHeight; ++y) {
    for (int x = 0; x < GraphicsScreen::kWidth; ++x) {
      // PNG keeps the leftmost pixel in the highest bit: x = 10 sets 0x20 in byte 1. A set bit is
      // white.
      if (screen.Pixel(x, y)) rows[y][x / 8] |= static_cast<png_byte>(0x80 >> (x % 8));
    }
  }
  std::vector<png_bytep> row_pointers;
  for (auto& row : rows) {
    // Repeats share one buffer: 200 rows with row_repeat 2 give 400 pointers, matching the height
    // put in the header. The buffers must stay in place until the write ends.
    for (int i = 0; i < row_repeat; ++i) row_pointers.push_back(row.data());
  }

  // A libpng error in the calls below returns here with a nonzero value, so the jump point must be
  // set before them.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("libpng failed writing " + path);
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, GraphicsScreen::kWidth,
               static_cast<png_uint_32>(GraphicsScreen::kHeight * row_repeat), 1,
               PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_rows(png, info, row_pointers.data());
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
}

}  // namespace zelvo::testing
