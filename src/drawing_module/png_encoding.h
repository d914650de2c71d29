#pragma once
// A one-bit grey picture as a PNG file, by libpng.

#include <string>

#include "drawing_abi/drawing_abi.h"

namespace zelvo::drawing {

// Throws std::runtime_error should libpng fail.
std::string PngOfGreyBitmap(const ZelvoGreyBitmap& bitmap);

}  // namespace zelvo::drawing
