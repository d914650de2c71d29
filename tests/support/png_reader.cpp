/*
 * Decodes a PNG into one grey byte per pixel through libpng's simplified API, reading the header
 * first and then the pixels into a buffer sized from it.
 */
#include "support/png_reader.h"

#include <png.h>

#include <stdexcept>

namespace zelvo::testing {

GreyImage ReadGreyPng(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
    throw std::runtime_error("cannot read " + path + ": " + image.message);
  }
  image.format = PNG_FORMAT_GRAY;
  GreyImage grey;
  grey.width = static_cast<int>(image.width);
  grey.height = static_cast<int>(image.height);
  grey.pixels.resize(PNG_IMAGE_SIZE(image));
  // A white background under any transparency, as on paper.
  png_color white{255, 255, 255};
  // Stride 0 means rows without padding, top row first, which the index y * width + x in At relies
  // on.
  if (png_image_finish_read(&image, &white, grey.pixels.data(), 0, nullptr) == 0) {
    png_image_free(&image);
    throw std::runtime_error("cannot decode " + path + ": " + image.message);
  }
  return grey;
}

}  // namespace zelvo::testing
