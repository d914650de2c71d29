#pragma once
// A printed page as readable UTF-8 text: printer commands and carriage
// returns removed, line feeds as line ends, code page 437 characters (the
// box frames) as their Unicode glyphs.

#include <string>
#include <string_view>

namespace zelvo::platform {

std::string PrinterPageText(std::string_view printer_bytes);

}  // namespace zelvo::platform
