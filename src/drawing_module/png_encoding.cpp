/*
 * Encodes a one-bit grey bitmap as PNG bytes in memory. PngOfGreyBitmap lists the row addresses
 * and hands libpng the output string as its I/O pointer, and AppendBytes gathers there what libpng
 * writes. A libpng failure comes out as a std::runtime_error.
 */
#include "drawing_module/png_encoding.h"

#include <png.h>

#include <stdexcept>
#include <vector>

namespace zelvo::drawing {
namespace {

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::string*>(png_get_io_ptr(png));
  out->append(reinterpret_cast<const char*>(data), length);
}

// Passed in place of null, for which libpng would use its own flush on a FILE.
void NoFlush(png_structp) {}

}  // namespace

std::string PngOfGreyBitmap(const ZelvoGreyBitmap& bitmap) {
  // The row list is built before libpng is called, so its error jump skips
  // no destructors of live objects. libpng only reads the rows it is given.
  std::vector<png_bytep> row_pointers;
  for (int32_t r = 0; r < bitmap.height; ++r) {
    row_pointers.push_back(const_cast<png_bytep>(bitmap.pixels + r * bitmap.row_bytes));
  }
  std::string bytes;

  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) throw std::runtime_error("png_create_write_struct failed");
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    throw std::runtime_error("png_create_info_struct failed");
  }
  // Gives 0 when set; a libpng error in the calls below jumps back here with a nonzero value.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("libpng failed");
  }
  png_set_write_fn(png, &bytes, AppendBytes, NoFlush);
  png_set_IHDR(png, info, bitmap.width, bitmap.height, 1, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_rows(png, info, row_pointers.data());
  // No transform is needed: PNG's one-bit grey also has 1 for white and the leftmost pixel in the
  // high bit.
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

}  // namespace zelvo::drawing
